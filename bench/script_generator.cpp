/*
 * Builds a resource script as UTF-8 text and turns it into UTF-16LE bytes in one last step.
 * GenerateScript writes the head, has one dialog appended per index, adds a guidelines entry per
 * index and converts the whole. The bytes depend on the dialog count alone, so repeated runs
 * measure the same input. GeneratedScript keeps the finished bytes of each size in a static map.
 */
#include "script_generator.h"

#include <cstdio>
#include <map>
#include <string_view>

namespace morvane::bench {
namespace {

// The text must consist of complete UTF-8 sequences of at most three bytes, as the literals below
// do; each sequence becomes one 16-bit unit.
std::string Utf8ToUtf16le(std::string_view text)
{
    std::string out = "\xFF\xFE";
    // An upper bound: a UTF-8 sequence of one to three bytes gives two bytes here, and the mark
    // takes two more.
    out.reserve(2 + text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        unsigned code = byte;
        std::size_t length = 1;
        if (byte >= 0xE0) {
            // E6 97 A5 gives 0x6000 | 0x05C0 | 0x25 = 0x65E5; in the two-byte branch C3 A9 gives
            // 0xC0 | 0x29 = 0xE9.
            code = ((byte & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
            length = 3;
        } else if (byte >= 0xC0) {
            code = ((byte & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
            length = 2;
        }
        // Low byte first, to match the mark: 0x65E5 is written as E5 65.
        out += static_cast<char>(code & 0xFF);
        out += static_cast<char>(code >> 8);
        i += length;
    }
    return out;
}

void AppendDialog(std::string& script, int index)
{
    char buffer[4096];
    // Mixed letter case in the names, so the sort has work to do.
    const char* prefix = (index % 3 == 0) ? "IDD_PAGE" : (index % 3 == 1) ? "IDD_Options" : "idd_wizard";
    // The whole dialog has to fit the buffer, since snprintf cuts off what does not. Index 4 gives
    // the name IDD_Options_00004.
    std::snprintf(
        buffer, sizeof buffer,
        "%s_%05d DIALOGEX 0, 0, 320, 200\r\n"
        "STYLE DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
        "CAPTION \"R\xC3\xA9glages & options %d\"\r\n"
        "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\r\n"
        "BEGIN\r\n"
        "    DEFPUSHBUTTON   \"OK\",IDOK,209,179,50,14\r\n"
        "    PUSHBUTTON      \"Cancel\",IDCANCEL,263,179,50,14\r\n"
        "    GROUPBOX        \"Connection\",IDC_STATIC,7,7,150,90\r\n"
        "    LTEXT           \"&Server name:\",IDC_STATIC,14,20,60,8\r\n"
        "    EDITTEXT        IDC_SERVER,78,18,72,14,ES_AUTOHSCROLL\r\n"
        "    CONTROL         \"Use &secure connection\",IDC_SECURE,\"Button\",\r\n"
        "                    BS_AUTOCHECKBOX | WS_TABSTOP,14,38,120,10\r\n"
        "    CONTROL         \"&Automatic\",IDC_AUTO,\"Button\",BS_AUTORADIOBUTTON | WS_GROUP,14,52,80,10\r\n"
        "    CONTROL         \"&Manual\",IDC_MANUAL,\"Button\",BS_AUTORADIOBUTTON,14,64,80,10\r\n"
        "    COMBOBOX        IDC_PROTOCOL,14,78,136,60,CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP\r\n"
        "    LISTBOX         IDC_HISTORY,165,18,148,80,LBS_SORT | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP\r\n"
        "    CTEXT           \"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E %d\",IDC_STATIC,7,110,306,8\r\n"
        "    RTEXT           \"Timeout:\",IDC_STATIC,7,126,60,8,0,WS_EX_RIGHT\r\n"
        "    CONTROL         \"\",IDC_TIMEOUT,\"msctls_trackbar32\",TBS_BOTH | TBS_NOTICKS | "
        "WS_TABSTOP,70,124,150,15\r\n"
        "    CONTROL         \"\",IDC_LIST,\"SysListView32\",LVS_REPORT | WS_BORDER | WS_TABSTOP,7,142,306,30\r\n"
        "END\r\n\r\n",
        prefix, index, index, index);
    script += buffer;
}

}  // namespace

std::string GenerateScript(int dialogCount)
{
    std::string script =
        "// Microsoft Visual C++ generated resource script.\r\n//\r\n#include \"resource.h\"\r\n\r\n"
        "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\r\n\r\n"
        "/////////////////////////////////////////////////////////////////////////////\r\n//\r\n// "
        "Dialog\r\n//\r\n\r\n";
    for (int i = 0; i < dialogCount; ++i) {
        AppendDialog(script, i);
    }
    script += "#ifdef APSTUDIO_INVOKED\r\nGUIDELINES DESIGNINFO\r\nBEGIN\r\n";
    char buffer[256];
    for (int i = 0; i < dialogCount; ++i) {
        // The margins lie 7 units inside the 320 by 200 dialog: 320 - 7 = 313 and 200 - 7 = 193.
        std::snprintf(buffer, sizeof buffer,
                      "    IDD_PAGE_%05d, DIALOG\r\n    BEGIN\r\n        LEFTMARGIN, 7\r\n        RIGHTMARGIN, 313\r\n"
                      "        TOPMARGIN, 7\r\n        BOTTOMMARGIN, 193\r\n    END\r\n\r\n",
                      i);
        script += buffer;
    }
    script += "END\r\n#endif    // APSTUDIO_INVOKED\r\n";
    return Utf8ToUtf16le(script);
}

const std::string& GeneratedScript(int dialogCount)
{
    static std::map<int, std::string> scripts;
    // A finished script holds at least its byte-order mark, so an empty entry means not generated
    // yet. References into a std::map survive later insertions, so callers may keep theirs.
    auto& script = scripts[dialogCount];
    if (script.empty()) {
        script = GenerateScript(dialogCount);
    }
    return script;
}

std::string GeneratedResourceHeader()
{
    return "#include <winres.h>\n#include <commctrl.h>\n"
           "#define IDC_SERVER 1001\n#define IDC_SECURE 1002\n#define IDC_AUTO 1003\n#define IDC_MANUAL 1004\n"
           "#define IDC_PROTOCOL 1005\n#define IDC_HISTORY 1006\n#define IDC_TIMEOUT 1007\n#define IDC_LIST 1008\n";
}

}  // namespace morvane::bench
