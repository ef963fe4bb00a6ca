/*
 * Checks the script text that WriteMirrorScript produces from dialog records. Most cases start
 * from script text: the fixture reads it into a DialogList, writes the mirror into a scratch
 * folder and returns the file's bytes for an exact comparison. The expected text thus depends on
 * the reader as well as on the writer, and a failure can come from either. The remaining cases
 * pass a DialogList straight in, to cover an empty list and names under which no file can be
 * created.
 */
#include "reader/mirror_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "output/disk_folder.h"
#include "reader/script_reader.h"
#include "support/test_support.h"

namespace morvane {
namespace {

// Reads a script and writes its mirror; returns the mirror's bytes.
class MirrorScript : public testing::Test {
protected:
    // The reader reports to the same sink as the writer. Its closing total goes to
    // sink.diagnostics, so the tests can still expect sink.messages to be empty.
    std::string MirrorOf(const std::string& script)
    {
        DialogList dialogs;
        ReadResourceScript(script, dialogs, sink);
        return MirrorOf(dialogs);
    }

    std::string MirrorOf(const DialogList& dialogs)
    {
        DiskFolder disk("", folder.Directory());
        OutputTarget target{disk, sink};
        WriteMirrorScript(target, "MyApp", dialogs);
        // Checked before the file is read back, so that a failed write shows up as such and not
        // just as a difference in text.
        EXPECT_EQ(target.failedFiles, 0);
        return test::ReadWholeFile(folder.Path() / "MyApp_mirror.rc");
    }

    // GoogleTest builds a new fixture for each test, so the folder and the sink start fresh and a
    // mirror left by one test cannot satisfy another.
    test::ScratchFolder folder;
    test::RecordingSink sink;
};

TEST_F(MirrorScript, AboutBoxGivesSixLines)
{
    const std::string script =
        "IDD_ABOUTBOX DIALOGEX 0, 0, 170, 62\r\n"
        "STYLE DS_MODALFRAME | WS_POPUP\r\n"
        "CAPTION \"About\"\r\n"
        "BEGIN\r\n"
        "    DEFPUSHBUTTON   \"OK\",IDOK,113,41,50,14,WS_GROUP\r\n"
        "END\r\n";
    // The comparison is exact: CR LF has become LF, and both the indent and the run of blanks
    // after the keyword are gone.
    EXPECT_EQ(MirrorOf(script),
              "IDD_ABOUTBOX DIALOGEX 0, 0, 170, 62\n"
              "STYLE DS_MODALFRAME | WS_POPUP\n"
              "CAPTION \"About\"\n"
              "BEGIN\n"
              "DEFPUSHBUTTON \"OK\",IDOK,113,41,50,14,WS_GROUP\n"
              "END\n");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(MirrorScript, EveryStatementFormFromItsFields)
{
    const std::string script =
        "100 DIALOG 5, 6, 200, 100\n"
        "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n"
        "CAPTION \"R\xC3\xA9glages\"\n"
        "BEGIN\n"
        "    EDITTEXT        IDC_EDIT1,7,7,100,14\n"
        "    COMBOBOX        1001,7,30,80,60,CBS_DROPDOWN,WS_EX_RIGHT\n"
        "    LTEXT           \"Name:\",IDC_STATIC,7,7,40,8,0,WS_EX_RIGHT\n"
        "    GROUPBOX        \"Box\",IDC_STATIC,1,2,3,4\n"
        "    PUSHBUTTON      \"Cancel\",IDCANCEL,1,2,3,4\n"
        "    CONTROL         \"Use &secure connection\",IDC_SECURE,\"Button\",\n"
        "                    BS_AUTOCHECKBOX | WS_TABSTOP,14,38,120,10\n"
        "    CONTROL         \"\",IDC_LIST,\"SysListView32\",LVS_REPORT | WS_BORDER,7,142,306,30\n"
        "    CONTROL         \"\",IDC_BARE,\"Static\"\n"
        "    CHECKBOX        \"Dropped\",IDC_CHECK,1,2,3,4\n"
        "END\n";
    // The mirror is rebuilt from fields, so it differs from the script in fixed ways. CAPTION
    // comes before FONT although the script has them the other way round, and the numeric names
    // 100 and 1001 gain an underscore. COMBOBOX loses its extended style while LTEXT keeps
    // 0,WS_EX_RIGHT. The joined CONTROL is broken after its id, not where the script broke it; a
    // CONTROL without numbers gets four zeros, and CHECKBOX does not appear.
    EXPECT_EQ(MirrorOf(script),
              "_100 DIALOG 5, 6, 200, 100\n"
              "CAPTION \"R\xC3\xA9glages\"\n"
              "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n"
              "BEGIN\n"
              "EDITTEXT IDC_EDIT1,7,7,100,14\n"
              "COMBOBOX _1001,7,30,80,60,CBS_DROPDOWN\n"
              "LTEXT \"Name:\",IDC_STATIC,7,7,40,8,0,WS_EX_RIGHT\n"
              "GROUPBOX \"Box\",IDC_STATIC,1,2,3,4\n"
              "PUSHBUTTON \"Cancel\",IDCANCEL,1,2,3,4\n"
              "CONTROL \"Use &secure connection\",IDC_SECURE,\n"
              "\"Button\",BS_AUTOCHECKBOX | WS_TABSTOP,14,38,120,10\n"
              "CONTROL \"\",IDC_LIST,\"SysListView32\",LVS_REPORT | WS_BORDER,7,142,306,30\n"
              "CONTROL \"\",IDC_BARE,\"Static\",0,0,0,0\n"
              "END\n");
}

TEST_F(MirrorScript, DialogsInScriptOrderWithTheirOwnHeaderLines)
{
    const std::string script =
        "IDD_B DIALOGEX 1, 2, 3, 4\nSTYLE WS_POPUP\nFONT 9, \"Segoe UI\"\nBEGIN\nLTEXT \"b\",IDC_B,1,1,1,1\nEND\n"
        "IDD_EMPTY DIALOG 0, 0, 1, 1\nBEGIN\nEND\n"
        "IDD_A DIALOG 1, 2, 3, 4\nBEGIN\nLTEXT \"a\",IDC_A,1,1,1,1,SS_NOPREFIX\nEND\n";
    // IDD_EMPTY has no controls and leaves no trace. IDD_A shows neither STYLE nor FONT, so header
    // lines of the dialog before it must not carry over.
    EXPECT_EQ(MirrorOf(script),
              "IDD_B DIALOGEX 1, 2, 3, 4\nSTYLE WS_POPUP\nFONT 9, \"Segoe UI\"\nBEGIN\nLTEXT \"b\",IDC_B,1,1,1,1\nEND\n"
              "IDD_A DIALOG 1, 2, 3, 4\nBEGIN\nLTEXT \"a\",IDC_A,1,1,1,1,SS_NOPREFIX\nEND\n");
}

TEST_F(MirrorScript, EmptyListGivesEmptyFile)
{
    EXPECT_EQ(MirrorOf(DialogList()), "");
    // An empty list still creates the file, which the comparison of its contents alone does not
    // state.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "MyApp_mirror.rc"));
}

TEST_F(MirrorScript, FileThatCannotBeCreatedIsSkippedSilently)
{
    // A folder already holding the name Busy_mirror.rc keeps a file of that name from being
    // opened.
    std::filesystem::create_directory(folder.Path() / "Busy_mirror.rc");
    // The other two names contain separators: one points to the parent of the output folder, the
    // other into a subfolder that was not created.
    for (const char* projectName : {"Busy", "../Escape", "sub/dir"}) {
        DiskFolder disk("", folder.Directory());
        OutputTarget target{disk, sink};
        // One default record is passed, so the list is not empty when the file turns out to be
        // unavailable.
        WriteMirrorScript(target, projectName, DialogList(1));
        // Skipped by design, so not a failure of the run.
        EXPECT_EQ(target.failedFiles, 0) << projectName;
    }
    EXPECT_TRUE(sink.messages.empty());
    // Looks in the parent folder, where ../Escape would have put its file.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "Escape_mirror.rc"));
}

}  // namespace
}  // namespace morvane
