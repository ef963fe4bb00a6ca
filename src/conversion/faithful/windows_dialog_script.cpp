/*
 * Builds a resource script for one dialog record and returns it as a string, without touching a
 * file. The control lines are gathered first, then the dialog's head, and both are joined around
 * BEGIN and END. The small helpers each turn one kind of value into script syntax, and no state is
 * kept between calls.
 */
#include "faithful/windows_dialog_script.h"

#include <cstdio>

#include "rc/c_escape.h"
#include "rc/hex_number.h"
#include "rc/window_styles.h"

namespace morvane::faithful {
namespace {

// A string literal the resource compiler reads back as `text`: quotes
// doubled, backslashes and control characters escaped, UTF-8 as it is.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte of 0x80 or more would be negative and pass the
        // control character test below without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') {
            out += "\"\"";
        } else if (const std::string_view simple = rc::CSimpleEscape(c); !simple.empty()) {
            out += simple;
        } else if (u < 0x20 || u == 0x7F) {
            char escape[8];
            // Padded to three digits, so 0x01 becomes \001; a bare \1 followed by the text's own 2
            // would read as \12.
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(u));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string ControlText(const rc::NameOrId& text)
{
    return text.isNumber ? std::to_string(text.number) : Quoted(text.text);
}

// The stored style as an expression the compiler stores unchanged: it adds
// WS_CHILD and WS_VISIBLE to every control, so the ones the control lacks are
// taken away again.
std::string ControlStyle(std::uint32_t style)
{
    namespace s = rc::style;
    std::string out = rc::Hex(style);
    // A style of 0x40000000 (WS_CHILD alone) gets one NOT term, for WS_VISIBLE; 0x50000000 has
    // both bits and gets none.
    for (const std::uint32_t implied : {s::kChild, s::kVisible}) {
        if ((style & implied) == 0) {
            out += " | NOT " + rc::Hex(implied);
        }
    }
    return out;
}

std::string Number(std::int32_t value)
{
    return std::to_string(value);
}

}  // namespace

std::string WriteWindowsDialogScript(const rc::Dialog& dialog, std::string_view resourceName)
{
    std::string controls;
    for (const rc::DialogControl& control : dialog.controls) {
        // A DIALOG keeps 16 bits of an id.
        const std::int32_t id = dialog.isEx ? control.id : static_cast<std::int16_t>(control.id);
        controls += "    CONTROL " + ControlText(control.text) + ", " + Number(id) + ", " + Quoted(control.className) +
                    ", " + ControlStyle(control.style) + ", " + Number(control.x) + ", " + Number(control.y) + ", " +
                    Number(control.width) + ", " + Number(control.height);
        if (control.exStyle != 0) {
            controls += ", " + rc::Hex(control.exStyle);
        }
        controls += "\n";
    }

    // Has to precede every string, because Quoted leaves UTF-8 bytes unescaped and the compiler
    // needs the code page to read them.
    std::string text = "#pragma code_page(65001)\n";
    text += std::string(resourceName) + (dialog.isEx ? " DIALOGEX " : " DIALOG ") + Number(dialog.x) + ", " +
            Number(dialog.y) + ", " + Number(dialog.width) + ", " + Number(dialog.height) + "\n";
    // Written even when zero, since the compiler puts in a default style where the statement is
    // absent.
    text += "STYLE " + rc::Hex(dialog.style) + "\n";
    if (dialog.exStyle != 0) {
        text += "EXSTYLE " + rc::Hex(dialog.exStyle) + "\n";
    }
    // Tests the flag and not the text, so a caption given as empty still yields a CAPTION
    // statement.
    if (dialog.captionGiven) {
        text += "CAPTION " + Quoted(dialog.caption) + "\n";
    }
    if (dialog.font.present) {
        text += "FONT " + std::to_string(dialog.font.pointSize) + ", " + Quoted(dialog.font.face);
        // Only the FONT statement of a DIALOGEX takes weight, italic and character set.
        if (dialog.isEx) {
            text += ", " + std::to_string(dialog.font.weight) + ", " + (dialog.font.italic ? "1" : "0") + ", " +
                    std::to_string(dialog.font.charset);
        }
        text += "\n";
    }
    return text + "BEGIN\n" + controls + "END\n";
}

}  // namespace morvane::faithful
