/*
 * Tests the writer that turns a parsed dialog back into resource script. The main test makes a
 * round trip: Read() parses a script, WriteWindowsDialogScript() writes the dialog under a new
 * name, the result is parsed again without any other files, and ExpectSameStored() compares both
 * dialogs field by field. A second test fixes the exact text of a small dialog, which the round
 * trip alone would leave open.
 */
#include "faithful/windows_dialog_script.h"

#include <gtest/gtest.h>

#include <string>

#include "rc/memory_source_files.h"

namespace morvane::faithful {
namespace {

// resource.h lies beside the script in memory, but its values (IDC_NAME 1001, IDI_APP 128) reach
// only scripts that include it.
rc::ScriptRecords Read(const std::string& script)
{
    rc::MemorySourceFiles files({{"app.rc", script}, {"resource.h", "#define IDC_NAME 1001\n#define IDI_APP 128\n"}});
    return rc::ReadScriptRecords("app.rc", script, rc::FrontEndOptions{}, files);
}

// What the resource compiler stores of a dialog: the script written for it,
// read back, must give every value the original gave.
void ExpectSameStored(const rc::Dialog& written, const rc::Dialog& original)
{
    EXPECT_EQ(written.isEx, original.isEx);
    EXPECT_EQ(written.style, original.style);
    EXPECT_EQ(written.exStyle, original.exStyle);
    EXPECT_EQ(written.caption, original.caption);
    EXPECT_EQ(written.x, original.x);
    EXPECT_EQ(written.y, original.y);
    EXPECT_EQ(written.width, original.width);
    EXPECT_EQ(written.height, original.height);
    EXPECT_EQ(written.font.present, original.font.present);
    EXPECT_EQ(written.font.pointSize, original.font.pointSize);
    EXPECT_EQ(written.font.face, original.font.face);
    EXPECT_EQ(written.font.weight, original.font.weight);
    EXPECT_EQ(written.font.italic, original.font.italic);
    EXPECT_EQ(written.font.charset, original.font.charset);
    // The loop indexes both lists, so a different count must stop here. ASSERT returns from this
    // helper only; the calling test goes on to its next case.
    ASSERT_EQ(written.controls.size(), original.controls.size());
    for (std::size_t i = 0; i < original.controls.size(); ++i) {
        const rc::DialogControl& w = written.controls[i];
        const rc::DialogControl& o = original.controls[i];
        SCOPED_TRACE("control " + std::to_string(i));
        EXPECT_EQ(w.className, o.className);
        EXPECT_EQ(w.id, o.id);
        EXPECT_EQ(w.style, o.style);
        EXPECT_EQ(w.exStyle, o.exStyle);
        EXPECT_EQ(w.text.isNumber, o.text.isNumber);
        EXPECT_EQ(w.text.number, o.text.number);
        // A numeric text, such as an icon's resource number, is compared through number above, and
        // its string part is kept out of the comparison.
        EXPECT_EQ(w.text.isNumber ? "" : w.text.text, o.text.isNumber ? "" : o.text.text);
        EXPECT_EQ(w.x, o.x);
        EXPECT_EQ(w.y, o.y);
        EXPECT_EQ(w.width, o.width);
        EXPECT_EQ(w.height, o.height);
    }
}

struct ScriptCase {
    const char* what;
    const char* script;
};

// Each dialog, written out and read back with no header at all, is the same
// dialog: symbols resolved, implied styles kept, taken-away styles still
// taken away, texts with quotes, escapes and letters beyond ASCII intact.
TEST(WindowsDialogScriptTest, ReadBackWithoutHeadersGivesTheSameDialog)
{
    const ScriptCase cases[] = {
        {"DIALOGEX with symbols and a font",
         "#include \"resource.h\"\n"
         "IDD_ONE DIALOGEX 10, 20, 200, 100\nSTYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
         "EXSTYLE WS_EX_TOOLWINDOW\nCAPTION \"Say \"\"hi\"\" \\\\ there\"\nFONT 9, \"Segoe UI\", 700, 1, 0x1\n"
         "BEGIN\n    LTEXT \"&Name:\", IDC_STATIC, 7, 7, 40, 8\n"
         "    EDITTEXT IDC_NAME, 50, 7, 100, 14, ES_AUTOHSCROLL | NOT WS_TABSTOP\n"
         "    DEFPUSHBUTTON \"OK\", IDOK, 140, 80, 50, 14\n"
         "    CONTROL \"\", 1002, \"SysListView32\", LVS_REPORT | WS_BORDER | NOT WS_VISIBLE, 7, 30, 100, 40, "
         "WS_EX_CLIENTEDGE\nEND\n"},
        {"DIALOG without STYLE, texts beyond ASCII and escapes",
         "#pragma code_page(65001)\n"
         "100 DIALOG 0, 0, 160, 60\nCAPTION \"Été — 日本\"\nFONT 8, \"MS Shell Dlg\"\n"
         "BEGIN\n    CTEXT \"Line one\\nline\\ttwo\", -1, 5, 5, 150, 20\n"
         "    AUTOCHECKBOX \"Ça marche\", 65535, 5, 30, 80, 10\n"
         "    ICON IDI_APP, 1003, 120, 30, 20, 20\nEND\n"},
        {"a child page whose control is not a child",
         "IDD_PAGE DIALOGEX 0, 0, 100, 50\nSTYLE DS_CONTROL | WS_CHILD\n"
         "BEGIN\n    CONTROL \"x\", 7, \"Button\", BS_GROUPBOX | NOT WS_CHILD, 0, 0, 100, 50\n"
         "    CONTROL \"Custom\", 8, \"MyOwnClass\", 0x1234, -5, -6, 20, 20\nEND\n"},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.what);
        const rc::ScriptRecords original = Read(c.script);
        ASSERT_EQ(original.dialogs.size(), 1u);
        const std::string written = WriteWindowsDialogScript(original.dialogs[0], "COMPARED");
        EXPECT_EQ(written.find("#include"), std::string::npos);
        // With an empty file set, an include left in the written script would find nothing to
        // open.
        rc::MemorySourceFiles none;
        const rc::ScriptRecords back = rc::ReadScriptRecords("compared.rc", written, rc::FrontEndOptions{}, none);
        // The streamed text is evaluated only when the expectation fails, that is when diagnostics
        // is not empty, so front() is never called on an empty list.
        EXPECT_TRUE(back.diagnostics.empty()) << written << "\n" << back.diagnostics.front().message;
        ASSERT_EQ(back.dialogs.size(), 1u) << written;
        // The name passed to the writer replaces the original one, which is why ExpectSameStored()
        // does not compare names.
        EXPECT_EQ(back.dialogs[0].name.text, "COMPARED");
        ExpectSameStored(back.dialogs[0], original.dialogs[0]);
    }
}

// The script is all numbers and strings, and says it is UTF-8; the dialog's
// menu and class, which it has not, are left out.
TEST(WindowsDialogScriptTest, WritesNumbersAndLeavesOutMenuAndClass)
{
    const rc::ScriptRecords records = Read(
        "#include \"resource.h\"\n"
        "IDD_X DIALOGEX 0, 0, 80, 40\nSTYLE WS_POPUP\nMENU IDR_MENU\nCLASS \"MyDialogClass\"\n"
        "BEGIN\n    PUSHBUTTON \"Go\", IDC_NAME, 1, 2, 30, 14\nEND\n");
    ASSERT_EQ(records.dialogs.size(), 1u);
    // WS_POPUP is written as 0x80000000. PUSHBUTTON becomes a generic CONTROL whose style spells
    // out what the keyword implies: child 0x40000000, visible 0x10000000 and tab stop 0x10000 make
    // 0x50010000. IDC_NAME appears as 1001, and as the source has no caption, font or extended
    // style, there are no lines for them.
    EXPECT_EQ(WriteWindowsDialogScript(records.dialogs[0], "COMPARED"),
              "#pragma code_page(65001)\n"
              "COMPARED DIALOGEX 0, 0, 80, 40\n"
              "STYLE 0x80000000\n"
              "BEGIN\n"
              "    CONTROL \"Go\", 1001, \"Button\", 0x50010000, 1, 2, 30, 14\n"
              "END\n");
}

}  // namespace
}  // namespace morvane::faithful
