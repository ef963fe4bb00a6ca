// The records the resource-script front end hands to the faithful conversion:
// every resource of a script as plain values, each with the file and line it
// came from. Texts are UTF-8, decoded from the script's code page. Numbers are
// the values the resource compiler would store; symbols keep the id as written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane::rc {

// A place in the sources: `file` indexes ScriptRecords::files.
struct SourceLocation {
    std::uint32_t file = 0;
    std::uint32_t line = 0;    // 1-based
    std::uint32_t column = 0;  // 1-based; 0 when not known
};

// A note tells what was done in the script's favour, or what was left out
// that changes nothing a user sees; the faithful conversion keeps notes in
// its report.
enum class Severity { Warning, Error, Note };

struct Diagnostic {
    Severity severity = Severity::Warning;
    SourceLocation where;
    std::string message;  // without "file:line: warning: "
};

// LANGUAGE primary, sub packed as Windows packs them: MAKELANGID(p, s).
using LanguageId = std::uint16_t;

// A resource or class name: an ordinal or a string.
struct NameOrId {
    bool isNumber = false;
    std::uint32_t number = 0;
    std::string text;    // the name, upper-cased as rc stores names; empty for ordinals
    std::string symbol;  // as written in the script (macro name, number or quoted text)
};

struct DialogFont {
    bool present = false;
    std::uint16_t pointSize = 0;
    std::string face;
    std::uint16_t weight = 0;  // DIALOGEX only
    bool italic = false;       // DIALOGEX only
    std::uint8_t charset = 1;  // DIALOGEX only; DEFAULT_CHARSET
};

struct DialogControl {
    SourceLocation where;
    std::string keyword;    // statement keyword, upper case: "LTEXT", "CONTROL", ...
    std::string className;  // Windows class: "Button", "Edit", "Static", "ListBox", "ScrollBar",
                            // "ComboBox" for the predefined ones (numbers 0x80..0x85 too);
                            // else as written in CONTROL, e.g. "SysListView32"
    NameOrId text;          // caption, or the ordinal of an ICON's image
    std::int32_t id = 0;    // DIALOG stores 16 bits, DIALOGEX 32
    std::string idSymbol;   // as written
    std::int32_t x = 0, y = 0, width = 0, height = 0;  // dialog units
    std::uint32_t style = 0;  // as the compiler stores it: implicit bits, written bits, NOT applied
    std::uint32_t exStyle = 0;
    std::uint32_t helpId = 0;
    std::string styleText;           // the style expression as written, if any
    std::string exStyleText;         // the extended style expression as written, if any
    std::vector<std::uint8_t> data;  // DIALOGEX control data block
};

struct Dialog {
    SourceLocation where;
    NameOrId name;
    LanguageId language = 0;
    bool isEx = false;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::uint32_t style = 0;  // final: rc's default when no STYLE, DS_SETFONT added for FONT
    bool styleGiven = false;
    std::uint32_t exStyle = 0;
    std::string styleText;
    std::string caption;
    bool captionGiven = false;
    NameOrId menu;         // empty symbol: none
    NameOrId windowClass;  // empty symbol: none
    DialogFont font;
    std::uint32_t helpId = 0;
    std::uint32_t characteristics = 0;
    std::uint32_t version = 0;
    std::vector<DialogControl> controls;
};

// MENU items carry MF_* option flags; MENUEX items carry type, state and help id.
struct MenuItem {
    SourceLocation where;
    std::string text;  // "&File\tCtrl+O" as decoded, with the tab
    std::uint32_t id = 0;
    std::string idSymbol;
    bool isPopup = false;
    bool isSeparator = false;
    std::uint32_t flags = 0;  // MENU: MF_CHECKED, MF_GRAYED, MF_INACTIVE, MF_MENUBREAK, MF_MENUBARBREAK, MF_HELP
    std::uint32_t type = 0;   // MENUEX: MFT_*
    std::uint32_t state = 0;  // MENUEX: MFS_*
    std::uint32_t helpId = 0;
    std::vector<MenuItem> children;
};

struct Menu {
    SourceLocation where;
    NameOrId name;
    LanguageId language = 0;
    bool isEx = false;
    std::vector<MenuItem> items;
};

struct Accelerator {
    SourceLocation where;
    std::uint32_t key = 0;  // virtual-key code, or the character for ASCII entries
    std::string keyText;    // as written: "O", "^C", VK_F1, 65
    std::uint32_t id = 0;
    std::string idSymbol;
    bool virtKey = false;
    bool control = false, shift = false, alt = false, noInvert = false;
};

struct AcceleratorTable {
    SourceLocation where;
    NameOrId name;
    LanguageId language = 0;
    std::vector<Accelerator> entries;
};

struct StringEntry {
    SourceLocation where;
    std::uint32_t id = 0;
    std::string idSymbol;
    LanguageId language = 0;
    std::string text;
};

struct ToolbarButton {
    SourceLocation where;
    bool isSeparator = false;
    std::uint32_t id = 0;
    std::string idSymbol;
};

struct Toolbar {
    SourceLocation where;
    NameOrId name;
    LanguageId language = 0;
    std::uint32_t buttonWidth = 0, buttonHeight = 0;
    std::vector<ToolbarButton> buttons;
};

// ICON, BITMAP, CURSOR, PNG, RCDATA, HTML... lines that name a file.
struct FileResource {
    SourceLocation where;
    std::string type;  // upper case keyword, or the user type as written
    NameOrId name;
    LanguageId language = 0;
    std::string path;  // as written, escapes decoded
};

struct VersionString {
    std::string block;  // "040904b0"
    std::string key;    // "FileDescription"
    std::string value;
};

struct VersionInfo {
    SourceLocation where;
    NameOrId name;
    LanguageId language = 0;
    std::uint16_t fileVersion[4] = {0, 0, 0, 0};
    std::uint16_t productVersion[4] = {0, 0, 0, 0};
    std::uint32_t fileFlagsMask = 0, fileFlags = 0, fileOs = 0, fileType = 0, fileSubtype = 0;
    std::vector<VersionString> strings;
    std::vector<std::uint32_t> translations;  // VarFileInfo Translation pairs, lang << 16 | codepage
};

// MFC's DLGINIT: the strings a dialog's combo and list boxes start with.
struct DialogInitEntry {
    std::int32_t controlId = 0;
    std::uint16_t message = 0;  // 0x0403 CB_ADDSTRING, 0x0180 LB_ADDSTRING, ...
    std::string text;           // decoded, without the terminating zero
};

struct DialogInit {
    SourceLocation where;
    NameOrId name;  // the dialog's name
    LanguageId language = 0;
    std::vector<DialogInitEntry> entries;
};

// MFC's AFX_DIALOG_LAYOUT: how far each control of a resizable dialog moves
// and grows as the dialog grows, in percent of the room it gains across and
// down, by the control's place in the template.
struct ControlResizing {
    int moveX = 0, moveY = 0, sizeX = 0, sizeY = 0;
};

struct DialogLayout {
    SourceLocation where;
    NameOrId name;  // the dialog's name
    LanguageId language = 0;
    std::vector<ControlResizing> controls;  // empty: the editor's "no settings"
};

struct ScriptRecords {
    std::vector<std::string> files;     // files[0] is the script; then each file read, in order
    std::vector<std::string> includes;  // every #include's name as written, found or not, in order
    std::vector<Dialog> dialogs;
    std::vector<Menu> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<StringEntry> strings;
    std::vector<Toolbar> toolbars;
    std::vector<FileResource> fileResources;
    std::vector<VersionInfo> versions;
    std::vector<DialogInit> dialogInits;
    std::vector<DialogLayout> dialogLayouts;
    std::vector<Diagnostic> diagnostics;  // in the order met
};

}  // namespace morvane::rc
