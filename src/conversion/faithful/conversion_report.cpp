#include "faithful/conversion_report.h"

#include <cstdio>

namespace morvane::faithful {
namespace {

std::string Hex(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", value);
    return JsonString(buffer);
}

std::string Rect(long long x, long long y, long long w, long long h)
{
    return "[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h) + "]";
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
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
    return out + "\"";
}

ConversionReport::ConversionReport(const rc::ScriptRecords& records, OutputStream& out) : records_(records), out_(out)
{
    out_.Write("{\n \"script\": " + JsonString(records_.files.empty() ? std::string() : records_.files[0]) +
               ",\n \"dialogs\": [\n");
}

std::string ConversionReport::Where(const rc::SourceLocation& where) const
{
    const std::string file = where.file < records_.files.size() ? records_.files[where.file] : std::string();
    return JsonString(file + ":" + std::to_string(where.line));
}

void ConversionReport::AddDialog(const rc::Dialog& dialog, const DialogForm& form)
{
    std::string out = anyDialog_ ? ",\n" : "";
    anyDialog_ = true;
    out += "  {\"name\": " + JsonString(dialog.name.symbol) + ", \"where\": " + Where(dialog.where) +
           ", \"form\": " + JsonString(form.fileStem + ".ui") + ", \"class\": " + JsonString(form.className) +
           ", \"qtClass\": " + JsonString(form.formClass) + ", \"style\": " + JsonString(dialog.styleText) +
           ", \"styleValue\": " + Hex(dialog.style) + ", \"baseUnits\": [" + std::to_string(form.base.x) + "," +
           std::to_string(form.base.y) + "], \"dlu\": " + Rect(dialog.x, dialog.y, dialog.width, dialog.height) +
           ", \"px\": " + Rect(0, 0, form.size.width, form.size.height) + ",\n   \"controls\": [";
    std::vector<const FormWidget*> widgetOf(dialog.controls.size(), nullptr);
    std::vector<PixelRect> absolute(form.widgets.size());
    for (std::size_t i = 0; i < form.widgets.size(); ++i) {
        const FormWidget& w = form.widgets[i];
        absolute[i] = w.rect;
        if (w.parent >= 0 && !w.isTabPage) {
            const PixelRect& p = absolute[static_cast<std::size_t>(w.parent)];
            absolute[i].x += p.x;
            absolute[i].y += p.y;
        } else if (w.isTabPage) {
            absolute[i] = absolute[static_cast<std::size_t>(w.parent)];
            absolute[i].x += 2;
            absolute[i].y += form.base.y + 10;
        }
        for (int c : {w.control, w.alsoControl}) {
            if (c >= 0 && static_cast<std::size_t>(c) < widgetOf.size()) {
                widgetOf[static_cast<std::size_t>(c)] = &w;
            }
        }
    }
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const rc::DialogControl& c = dialog.controls[i];
        const FormWidget* w = widgetOf[i];
        // The dialog names the file; a control only where it comes from another one.
        out += std::string(i == 0 ? "\n" : ",\n") + "    {" +
               (c.where.file == dialog.where.file ? "\"line\": " + std::to_string(c.where.line)
                                                  : "\"where\": " + Where(c.where)) +
               ", \"windowsClass\": " + JsonString(c.className) + ", \"id\": " + JsonString(c.idSymbol) +
               ", \"style\": " + JsonString(c.styleText) + ", \"styleValue\": " + Hex(c.style);
        if (c.exStyle != 0 || !c.exStyleText.empty()) {
            out += ", \"exStyle\": " + JsonString(c.exStyleText) + ", \"exStyleValue\": " + Hex(c.exStyle);
        }
        out += ", \"dlu\": " + Rect(c.x, c.y, c.width, c.height);
        if (w != nullptr) {
            const PixelRect& r = absolute[static_cast<std::size_t>(w - form.widgets.data())];
            out += ", \"qtClass\": " + JsonString(w->qtClass) + ", \"name\": " + JsonString(w->name) +
                   ", \"px\": " + Rect(r.x, r.y, r.width, r.height);
        }
        out += ", \"notCarried\": [";
        bool first = true;
        for (const rc::Diagnostic& d : form.diagnostics) {
            if (d.where.file == c.where.file && d.where.line == c.where.line) {
                out += (first ? "" : ", ") + JsonString(d.message);
                first = false;
            }
        }
        out += "]}";
    }
    out += "]}";
    out_.Write(out);
}

void ConversionReport::EndDialogs()
{
    if (!inNotes_) {
        out_.Write("\n ],\n \"diagnostics\": [");
        inNotes_ = true;
    }
}

void ConversionReport::AddNote(const rc::Diagnostic& diagnostic)
{
    EndDialogs();
    out_.Write((anyNote_ ? ",\n    " : "\n    ") + std::string("{\"where\": ") + Where(diagnostic.where) +
               ", \"severity\": " + JsonString(diagnostic.severity == rc::Severity::Error ? "error" : "warning") +
               ", \"message\": " + JsonString(diagnostic.message) + "}");
    anyNote_ = true;
}

void ConversionReport::Finish()
{
    EndDialogs();
    out_.Write("\n ]\n}\n");
}

}  // namespace morvane::faithful
