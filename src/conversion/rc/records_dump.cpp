/*
 * Turns a parsed resource script into plain text, one line per record or child entry, each led by
 * its source file and line. DumpRecords builds a temporary Dumper over the records and calls Run
 * once, which goes through the record lists in a fixed order and puts the diagnostics last. Run
 * and the recursive MenuItems compose the text of a line and pass it to Line, which appends it to
 * the shared buffer. Optional fields are printed only when set, so a plain record gives a short
 * line.
 */
#include "rc/records_dump.h"

#include <cstdio>

#include "rc/c_escape.h"
#include "rc/front_end.h"
#include "rc/hex_number.h"

namespace morvane::rc {
namespace {

// Keeps the low 16 bits and pads to four digits, so 0x10409 prints as 0x0409 and 9 as 0x0009. The
// mask also bounds the result to six characters, well inside the buffer.
std::string Hex4(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04X", value & 0xFFFF);
    return buffer;
}

// Escapes text so that control characters can't break a dump line in two. The order of tests
// matters: a short C escape wins, then \0, and only the remaining control characters fall to the
// two-digit hex form, such as \x01.
std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (const std::string_view escape = CSimpleEscape(c); !escape.empty()) {
            out += escape;
        } else if (c == '\0') {
            // The cast is needed where char is signed: a byte such as 0xE9 would be negative
            // there, compare below 0x20 and be escaped. With it, bytes from 0x80 up pass through
            // unchanged.
            out += "\\0";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(c));
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A name with no symbol, number or text prints as a bare -, which differs from the quoted "" and
// from a quoted "-". A symbol that merely spells its number is dropped: symbol 101 with number 101
// gives 101, while IDD_MAIN with 101 gives IDD_MAIN=101.
std::string Name(const NameOrId& name)
{
    if (name.symbol.empty() && !name.isNumber && name.text.empty()) {
        return "-";
    }
    if (name.isNumber) {
        return name.symbol.empty() || name.symbol == std::to_string(name.number)
                   ? std::to_string(name.number)
                   : name.symbol + "=" + std::to_string(name.number);
    }
    return Quote(name.text);
}

// Follows the same symbol=number form as Name, for ids that are always numeric. The signed 64-bit
// parameter holds negative values and the full unsigned 32-bit range alike; IDC_STATIC with -1
// gives IDC_STATIC=-1.
std::string Id(const std::string& symbol, std::int64_t value)
{
    const std::string number = std::to_string(value);
    return symbol.empty() || symbol == number ? number : symbol + "=" + number;
}

// Good for one Run, since that moves the buffer out. It holds the records by reference, so they
// must outlive it.
class Dumper {
public:
    explicit Dumper(const ScriptRecords& records) : records_(records) {}

    void Line(const SourceLocation& where, int indent, const std::string& text)
    {
        // A file index past the end of the list prints ? instead of reading out of bounds.
        out_ += where.file < records_.files.size() ? records_.files[where.file] : "?";
        out_ += ':' + std::to_string(where.line) + ": ";
        // Two spaces per level, added after the position, so an indent of 2 puts four spaces
        // before the text.
        out_.append(static_cast<std::size_t>(indent) * 2, ' ');
        out_ += text;
        out_ += '\n';
    }

    void MenuItems(const std::vector<MenuItem>& items, int indent)
    {
        for (const MenuItem& item : items) {
            // A separator has no other field printed, and the continue also skips its children.
            if (item.isSeparator) {
                Line(item.where, indent, "separator");
                continue;
            }
            std::string text = (item.isPopup ? "popup " : "item ") + Quote(item.text);
            // An ordinary item shows its id even when that is 0; a popup shows one only if it has
            // a symbol for it.
            if (!item.isPopup || !item.idSymbol.empty()) {
                text += " id " + Id(item.idSymbol, item.id);
            }
            if (item.flags != 0) {
                text += " flags " + Hex4(item.flags);
            }
            // One nonzero value prints all three, so the reader needn't work out which of them is
            // absent.
            if (item.type != 0 || item.state != 0 || item.helpId != 0) {
                text +=
                    " type " + Hex(item.type) + " state " + Hex(item.state) + " help " + std::to_string(item.helpId);
            }
            Line(item.where, indent, text);
            // Children follow their parent directly, one level deeper, so the indentation alone
            // shows the nesting. An empty list ends the recursion.
            MenuItems(item.children, indent + 1);
        }
    }

    std::string Run()
    {
        for (const Dialog& d : records_.dialogs) {
            std::string text = std::string(d.isEx ? "DIALOGEX " : "DIALOG ") + Name(d.name) + " lang " +
                               Hex4(d.language) + " rect " + std::to_string(d.x) + "," + std::to_string(d.y) + "," +
                               std::to_string(d.width) + "," + std::to_string(d.height) + " style " + Hex(d.style);
            if (d.exStyle != 0) {
                text += " exstyle " + Hex(d.exStyle);
            }
            if (d.captionGiven) {
                text += " caption " + Quote(d.caption);
            }
            if (d.font.present) {
                text += " font " + std::to_string(d.font.pointSize) + " " + Quote(d.font.face);
                // Weight, italic and charset are printed only for DIALOGEX, as the font statement
                // of a plain DIALOG has no place for them.
                if (d.isEx) {
                    text += " " + std::to_string(d.font.weight) + " " + (d.font.italic ? "1" : "0") + " " +
                            std::to_string(d.font.charset);
                }
            }
            if (!d.windowClass.symbol.empty()) {
                text += " class " + Name(d.windowClass);
            }
            if (!d.menu.symbol.empty()) {
                text += " menu " + Name(d.menu);
            }
            if (d.helpId != 0) {
                text += " help " + std::to_string(d.helpId);
            }
            Line(d.where, 0, text);
            for (const DialogControl& c : d.controls) {
                std::string line = c.keyword + " " + Quote(c.className);
                // The statements for these four controls take no text argument in a script, so
                // none is shown for them.
                if (c.keyword != "EDITTEXT" && c.keyword != "COMBOBOX" && c.keyword != "LISTBOX" &&
                    c.keyword != "SCROLLBAR") {
                    // Quote is called directly for non-numeric text because Name would turn an
                    // empty one into -; here it shows as "".
                    line += " text " + (c.text.isNumber ? Name(c.text) : Quote(c.text.text));
                }
                line += " id " + Id(c.idSymbol, c.id) + " rect " + std::to_string(c.x) + "," + std::to_string(c.y) +
                        "," + std::to_string(c.width) + "," + std::to_string(c.height) + " style " + Hex(c.style);
                if (c.exStyle != 0) {
                    line += " exstyle " + Hex(c.exStyle);
                }
                if (c.helpId != 0) {
                    line += " help " + std::to_string(c.helpId);
                }
                if (!c.data.empty()) {
                    // Only the size is shown, so two blocks of equal length but different bytes
                    // dump alike.
                    line += " data " + std::to_string(c.data.size()) + " bytes";
                }
                Line(c.where, 1, line);
            }
        }
        for (const Menu& m : records_.menus) {
            Line(m.where, 0, std::string(m.isEx ? "MENUEX " : "MENU ") + Name(m.name) + " lang " + Hex4(m.language));
            MenuItems(m.items, 1);
        }
        for (const AcceleratorTable& t : records_.accelerators) {
            Line(t.where, 0, "ACCELERATORS " + Name(t.name) + " lang " + Hex4(t.language));
            for (const Accelerator& a : t.entries) {
                std::string line = "key " + a.keyText + "=" + std::to_string(a.key) + " id " + Id(a.idSymbol, a.id);
                line += a.virtKey ? " VIRTKEY" : " ASCII";
                // The first operand must be a std::string, since + can't join two string literals.
                line += std::string(a.control ? " CONTROL" : "") + (a.shift ? " SHIFT" : "") + (a.alt ? " ALT" : "") +
                        (a.noInvert ? " NOINVERT" : "");
                Line(a.where, 1, line);
            }
        }
        for (const StringEntry& s : records_.strings) {
            Line(s.where, 0, "STRING " + Id(s.idSymbol, s.id) + " lang " + Hex4(s.language) + " " + Quote(s.text));
        }
        for (const Toolbar& t : records_.toolbars) {
            Line(t.where, 0,
                 "TOOLBAR " + Name(t.name) + " lang " + Hex4(t.language) + " button " + std::to_string(t.buttonWidth) +
                     "x" + std::to_string(t.buttonHeight));
            for (const ToolbarButton& b : t.buttons) {
                Line(b.where, 1, b.isSeparator ? "separator" : "button " + Id(b.idSymbol, b.id));
            }
        }
        for (const FileResource& f : records_.fileResources) {
            Line(f.where, 0, f.type + " " + Name(f.name) + " lang " + Hex4(f.language) + " file " + Quote(f.path));
        }
        for (const VersionInfo& v : records_.versions) {
            // Reads four consecutive values, so p must point to at least that many; 1, 0, 2, 5
            // gives 1.0.2.5.
            auto version = [](const std::uint16_t* p) {
                return std::to_string(p[0]) + "." + std::to_string(p[1]) + "." + std::to_string(p[2]) + "." +
                       std::to_string(p[3]);
            };
            Line(v.where, 0,
                 "VERSIONINFO " + Name(v.name) + " lang " + Hex4(v.language) + " file " + version(v.fileVersion) +
                     " product " + version(v.productVersion) + " flags " + Hex(v.fileFlags) + "/" +
                     Hex(v.fileFlagsMask) + " os " + Hex(v.fileOs) + " type " + Hex(v.fileType) + "/" +
                     Hex(v.fileSubtype));
            for (const VersionString& s : v.strings) {
                // Strings and translations carry the position of the whole VERSIONINFO, so their
                // lines share its line number.
                Line(v.where, 1, "value " + Quote(s.block) + " " + Quote(s.key) + " " + Quote(s.value));
            }
            for (const std::uint32_t t : v.translations) {
                Line(v.where, 1, "translation " + Hex(t));
            }
        }
        for (const DialogInit& init : records_.dialogInits) {
            Line(init.where, 0, "DLGINIT " + Name(init.name) + " lang " + Hex4(init.language));
            for (const DialogInitEntry& e : init.entries) {
                Line(init.where, 1,
                     "control " + std::to_string(e.controlId) + " message " + Hex4(e.message) + " " + Quote(e.text));
            }
        }
        for (const DialogLayout& layout : records_.dialogLayouts) {
            Line(layout.where, 0, "AFX_DIALOG_LAYOUT " + Name(layout.name) + " lang " + Hex4(layout.language));
            for (const ControlResizing& c : layout.controls) {
                // No control id is printed here; an entry is told apart only by its place in the
                // list.
                Line(layout.where, 1,
                     "move " + std::to_string(c.moveX) + "," + std::to_string(c.moveY) + " size " +
                         std::to_string(c.sizeX) + "," + std::to_string(c.sizeY));
            }
        }
        for (const Diagnostic& diagnostic : records_.diagnostics) {
            // FormatDiagnostic gets the records as well and supplies the whole line, so Line and
            // its position prefix are bypassed.
            out_ += FormatDiagnostic(records_, diagnostic);
            out_ += '\n';
        }
        // A member isn't moved implicitly on return, so without std::move the whole dump would be
        // copied.
        return std::move(out_);
    }

private:
    const ScriptRecords& records_;
    std::string out_;
};

}  // namespace

std::string DumpRecords(const ScriptRecords& records)
{
    return Dumper(records).Run();
}

}  // namespace morvane::rc
