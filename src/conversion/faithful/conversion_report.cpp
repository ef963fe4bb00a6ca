/*
 * Writes the conversion report as JSON, appended to a text buffer that goes to the output stream
 * in large pieces. The constructor opens the object and its dialog list, AddDialog adds entries,
 * and the first AddNote or Finish closes that list and opens the diagnostics. Dialogs must
 * therefore all be added before any note, and Finish must come once at the end, or the JSON is not
 * well formed. Flags remember whether a comma is due and which list is open.
 */
#include "faithful/conversion_report.h"

#include <charconv>
#include <cstdio>

namespace morvane::faithful {
namespace {

// Pieces written to the stream at once: one write per dialog cost a system
// call each on a script of many dialogs.
constexpr std::size_t kFlushSize = 1 << 16;

// The report is built from many small pieces, each appended in place.
void AppendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        // Compared as unsigned, since bytes from 0x80 up could be negative as char and be taken
        // for control characters. UTF-8 text thus passes through unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", u);
            out += buffer;
        } else {
            out += c;
        }
    }
}

void AppendJson(std::string& out, std::string_view text)
{
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

void AppendNumber(std::string& out, long long value)
{
    // The longest 64-bit value takes 20 characters with its sign, so to_chars has room for any
    // value. It writes no terminator, which is why the end comes from written.ptr.
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

void AppendHex(std::string& out, std::uint32_t value)
{
    // Written as a quoted string because JSON has no hexadecimal numbers: 255 becomes
    // "0x000000FF".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\"0x%08X\"", value);
    out += buffer;
}

void AppendRect(std::string& out, long long x, long long y, long long w, long long h)
{
    out += '[';
    AppendNumber(out, x);
    out += ',';
    AppendNumber(out, y);
    out += ',';
    AppendNumber(out, w);
    out += ',';
    AppendNumber(out, h);
    out += ']';
}

// A style as written and as applied: `, "style": "...", "styleValue": 0x...`.
void AppendStyle(std::string& out, const char* key, const std::string& text, std::uint32_t value)
{
    out += ", \"";
    out += key;
    out += "\": ";
    AppendJson(out, text);
    out += ", \"";
    out += key;
    out += "Value\": ";
    AppendHex(out, value);
}

// A layout as a line: its class, and a grid's rows and columns or a box's
// parts in order (`QVBoxLayout(QGridLayout 3x2, QGridLayout 1x3)`).
std::string LayoutText(const layout::LayoutNode& node)
{
    switch (node.kind) {
    case layout::NodeKind::Grid:
        return std::string(layout::QtLayoutClass(node.kind)) + " " + std::to_string(node.rowMinimum.size()) + "x" +
               std::to_string(node.columnMinimum.size());
    case layout::NodeKind::Form:
        // Two children count as one row, so six children give "3x2".
        return std::string(layout::QtLayoutClass(node.kind)) + " " + std::to_string(node.children.size() / 2) + "x2";
    case layout::NodeKind::HBox:
    case layout::NodeKind::VBox: {
        std::string text = std::string(layout::QtLayoutClass(node.kind)) + "(";
        bool first = true;
        for (const layout::LayoutNode& child : node.children) {
            // Only nested layouts are listed. A box holding nothing but widgets and spacers is
            // written as its class with empty parentheses.
            if (child.kind == layout::NodeKind::Widget || child.kind == layout::NodeKind::Spacer) {
                continue;
            }
            text += (first ? "" : ", ") + LayoutText(child);
            first = false;
        }
        return text + ")";
    }
    default:
        return "";
    }
}

// Each container's layout, or why it keeps its controls' rectangles; a form
// placed without layouts (--absolute) has none and writes nothing.
void AppendLayouts(std::string& out, const DialogForm& form)
{
    // Nothing is written at all, not even the comma, so the dialog's object stays valid without
    // the key.
    if (form.layouts.empty()) {
        return;
    }
    out += ",\n   \"layouts\": [";
    bool first = true;
    for (const layout::ContainerLayout& laid : form.layouts) {
        out += first ? "\n    {\"container\": " : ",\n    {\"container\": ";
        first = false;
        // An index outside the widgets stands for the form itself, which is then named by its
        // class.
        const bool widget = laid.container >= 0 && laid.container < static_cast<int>(form.widgets.size());
        AppendJson(out, widget ? form.widgets[static_cast<std::size_t>(laid.container)].name : form.className);
        if (laid.laidOut) {
            out += ", \"layout\": ";
            AppendJson(out, LayoutText(laid.root));
        } else {
            out += ", \"layout\": null, \"why\": ";
            AppendJson(out, laid.whyNot);
        }
        out += '}';
    }
    out += ']';
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string out;
    AppendJson(out, text);
    return out;
}

ConversionReport::ConversionReport(const rc::ScriptRecords& records, OutputStream* out) : records_(records), out_(out)
{
    text_ += "{\n \"script\": ";
    // The first file is reported as the script; with no files the name is an empty string.
    AppendJson(text_, records_.files.empty() ? std::string_view() : std::string_view(records_.files[0]));
    text_ += ",\n \"dialogs\": [\n";
}

void ConversionReport::AppendWhere(const rc::SourceLocation& where)
{
    // Gives "demo.rc:12". A file index outside the list leaves the name out but keeps the line, as
    // ":12".
    text_ += '"';
    if (where.file < records_.files.size()) {
        AppendEscaped(text_, records_.files[where.file]);
    }
    text_ += ':';
    AppendNumber(text_, where.line);
    text_ += '"';
}

void ConversionReport::Flush(std::size_t atLeast)
{
    // The buffer is emptied even without a stream, so a report with a null stream does not grow
    // without bound.
    if (!text_.empty() && text_.size() >= atLeast) {
        if (out_ != nullptr) {
            out_->Write(text_);
        }
        text_.clear();
    }
}

void ConversionReport::AddDialog(const rc::Dialog& dialog, const DialogForm& form)
{
    std::string& out = text_;
    // The separator goes before each entry after the first, because it is not known here whether
    // another dialog will follow.
    out += anyDialog_ ? ",\n" : "";
    anyDialog_ = true;
    out += "  {\"name\": ";
    AppendJson(out, dialog.name.symbol);
    out += ", \"where\": ";
    AppendWhere(dialog.where);
    out += ", \"form\": \"";
    AppendEscaped(out, form.fileStem);
    out += ".ui\", \"class\": ";
    AppendJson(out, form.className);
    out += ", \"qtClass\": ";
    AppendJson(out, form.formClass);
    AppendStyle(out, "style", dialog.styleText, dialog.style);
    out += ", \"baseUnits\": [";
    AppendNumber(out, form.base.x);
    out += ',';
    AppendNumber(out, form.base.y);
    out += "], \"dlu\": ";
    AppendRect(out, dialog.x, dialog.y, dialog.width, dialog.height);
    out += ", \"px\": ";
    AppendRect(out, 0, 0, form.size.width, form.size.height);
    out += ",\n   \"controls\": [";
    // Finds the widget made for a control by the control's index. An entry stays null where no
    // widget refers to the control, and the report then leaves out its Qt class, name and pixels.
    std::vector<const FormWidget*> widgetOf(dialog.controls.size(), nullptr);
    // Widget rectangles are relative to the parent, while the report gives them relative to the
    // dialog. A parent's entry must be complete before its children read it, so parents have to
    // precede children in form.widgets. A child at 5, 8 in a group at 10, 20 is reported at 15,
    // 28.
    std::vector<PixelRect> absolute(form.widgets.size());
    for (std::size_t i = 0; i < form.widgets.size(); ++i) {
        const FormWidget& w = form.widgets[i];
        absolute[i] = w.rect;
        if (w.parent >= 0 && !w.isTabPage) {
            const PixelRect& p = absolute[static_cast<std::size_t>(w.parent)];
            absolute[i].x += p.x;
            absolute[i].y += p.y;
        } else if (w.isTabPage) {
            // A tab page takes the tab widget's rectangle and moves only its origin, keeping the
            // size. With the tab widget at 10, 20 and a base height of 13, the page starts at 12,
            // 43. It needs a valid parent index, as none is checked here.
            absolute[i] = absolute[static_cast<std::size_t>(w.parent)];
            absolute[i].x += 2;
            absolute[i].y += form.base.y + 10;
        }
        // One widget can stand for two controls, and both then report it. Negative indices mean no
        // control and are skipped.
        for (int c : {w.control, w.alsoControl}) {
            if (c >= 0 && static_cast<std::size_t>(c) < widgetOf.size()) {
                widgetOf[static_cast<std::size_t>(c)] = &w;
            }
        }
    }
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const rc::DialogControl& c = dialog.controls[i];
        const FormWidget* w = widgetOf[i];
        out += i == 0 ? "\n    {" : ",\n    {";
        // The dialog names the file; a control only where it comes from another one.
        if (c.where.file == dialog.where.file) {
            out += "\"line\": ";
            AppendNumber(out, c.where.line);
        } else {
            out += "\"where\": ";
            AppendWhere(c.where);
        }
        out += ", \"windowsClass\": ";
        AppendJson(out, c.className);
        out += ", \"id\": ";
        AppendJson(out, c.idSymbol);
        AppendStyle(out, "style", c.styleText, c.style);
        if (c.exStyle != 0 || !c.exStyleText.empty()) {
            AppendStyle(out, "exStyle", c.exStyleText, c.exStyle);
        }
        out += ", \"dlu\": ";
        AppendRect(out, c.x, c.y, c.width, c.height);
        if (w != nullptr) {
            // The pointer's distance from the start of form.widgets is the widget's index, which
            // absolute shares.
            const PixelRect& r = absolute[static_cast<std::size_t>(w - form.widgets.data())];
            out += ", \"qtClass\": ";
            AppendJson(out, w->qtClass);
            out += ", \"name\": ";
            AppendJson(out, w->name);
            out += ", \"px\": ";
            AppendRect(out, r.x, r.y, r.width, r.height);
        }
        out += ", \"notCarried\": [";
        bool first = true;
        // Diagnostics are tied to a control by file and line alone, so controls written on the
        // same line list the same messages.
        for (const rc::Diagnostic& d : form.diagnostics) {
            if (d.where.file == c.where.file && d.where.line == c.where.line) {
                out += first ? "" : ", ";
                AppendJson(out, d.message);
                first = false;
            }
        }
        out += "]}";
    }
    out += ']';
    AppendLayouts(out, form);
    out += '}';
    // Writes only once enough text has gathered; a smaller remainder waits for a later call or for
    // Finish.
    Flush(kFlushSize);
}

void ConversionReport::EndDialogs()
{
    // Acts only the first time, so AddNote and Finish can both call it without tracking the state.
    if (!inNotes_) {
        text_ += "\n ],\n \"diagnostics\": [";
        inNotes_ = true;
    }
}

void ConversionReport::AddNote(const rc::Diagnostic& diagnostic)
{
    EndDialogs();
    text_ += anyNote_ ? ",\n    {\"where\": " : "\n    {\"where\": ";
    anyNote_ = true;
    AppendWhere(diagnostic.where);
    text_ += ", \"severity\": ";
    // Any severity other than error or note is reported as a warning.
    text_ += diagnostic.severity == rc::Severity::Error  ? "\"error\""
             : diagnostic.severity == rc::Severity::Note ? "\"note\""
                                                         : "\"warning\"";
    text_ += ", \"message\": ";
    AppendJson(text_, diagnostic.message);
    text_ += '}';
    Flush(kFlushSize);
}

void ConversionReport::Finish()
{
    // Without any notes this still opens the diagnostics list, so the closing brackets match and
    // the list is simply empty.
    EndDialogs();
    text_ += "\n ]\n}\n";
    // A threshold of 1 writes whatever is left, however short.
    Flush(1);
}

}  // namespace morvane::faithful
