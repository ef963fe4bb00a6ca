// Two scripts converted into one project: each read with its own folder's
// headers, names kept apart where they clash, each diagnostic naming its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "output/memory_folder.h"
#include "pipeline/convert_script_faithfully.h"
#include "rc/memory_source_files.h"

namespace morvane {
namespace {

// Both scripts have an IDD_ABOUT dialog, an IDR_MAINFRAME menu and the
// string 101 (the same text once, another text once), and include the shared
// header, whose fault is said once. Their resource.h headers give
// IDS_TITLE two values.
constexpr char kFirst[] =
    "#include \"resource.h\"\n"
    "#include \"shared.h\"\n"
    "IDR_MAINFRAME MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n        MENUITEM \"&Open\", ID_FILE_OPEN\n"
    "    END\nEND\n"
    "IDD_ABOUT DIALOG 0, 0, 100, 50\nCAPTION \"About A\"\nBEGIN\n    PUSHBUTTON \"OK\", 1, 5, 5, 40, 14\nEND\n"
    "STRINGTABLE\nBEGIN\n    IDS_TITLE \"Title\"\n    102 \"Same\"\nEND\n";
constexpr char kSecond[] =
    "#include \"resource.h\"\n"
    "#include \"shared.h\"\n"
    "IDR_MAINFRAME MENU\nBEGIN\n    MENUITEM \"&Quit\", ID_APP_QUIT\nEND\n"
    "IDD_ABOUT DIALOG 0, 0, 120, 60\nCAPTION \"About B\"\nBEGIN\n"
    "    CONTROL \"\", 1001, \"OddClass\", WS_TABSTOP, 5, 5, 50, 20\nEND\n"
    "IDD_MORE DIALOG 0, 0, 80, 40\nCAPTION \"More\"\nBEGIN\nEND\n"
    "STRINGTABLE\nBEGIN\n    101 \"Other title\"\n    102 \"Same\"\n    IDS_TITLE \"Second title\"\nEND\n";

// What one conversion leaves behind, copied out so that it outlives the folder it was written to.
struct TwoScripts {
    FaithfulConversion result;
    std::map<std::string, std::string> files;  // name -> contents
};

// Converts the two scripts into one project named "both". Each test calls it afresh, so no state
// passes between them.
TwoScripts ConvertBoth()
{
    // Each script finds the resource.h in its own folder, so ID_FILE_OPEN is known only to the
    // first and ID_APP_QUIT only to the second. The shared header lies in neither folder and is
    // reached through the request's include folder.
    rc::MemorySourceFiles files({{"a/a.rc", kFirst},
                                 {"a/resource.h", "#define ID_FILE_OPEN 200\n#define IDS_TITLE 101\n"},
                                 {"b/b.rc", kSecond},
                                 {"b/resource.h", "#define ID_APP_QUIT 201\n#define IDS_TITLE 103\n"},
                                 {"inc/shared.h", "#frobnicate\n"}});
    FaithfulRequest request = FaithfulRequestFor(std::vector<std::string>{"a/a.rc", "b/b.rc"}, "both");
    request.includeDirs = {"inc"};
    MemoryFolder folder;
    TwoScripts run;
    // The contents are matched to the request's scripts by position, so kFirst has to stand first,
    // like a/a.rc.
    run.result = ConvertScriptFaithfully(request, std::vector<std::string_view>{kFirst, kSecond}, files, folder);
    run.files = folder.files;
    return run;
}

TEST(ScriptSetTest, BothDialogsGetFormsAndClassesOfTheirOwn)
{
    const TwoScripts run = ConvertBoth();

    // Both IDD_ABOUT dialogs and IDD_MORE count; a clash of names renames a dialog and does not
    // drop it.
    EXPECT_EQ(run.result.dialogsConverted, 3);
    ASSERT_EQ(run.files.count("IDD_ABOUT.ui"), 1u);
    ASSERT_EQ(run.files.count("IDD_ABOUT_2.ui"), 1u);
    EXPECT_NE(run.files.at("IDD_ABOUT.ui").find("About A"), std::string::npos);
    EXPECT_NE(run.files.at("IDD_ABOUT_2.ui").find("About B"), std::string::npos);
    // The class inside the form is renamed along with the file, or the two forms would define the
    // same class.
    EXPECT_NE(run.files.at("IDD_ABOUT_2.ui").find("<class>IDD_ABOUT_2</class>"), std::string::npos);
    EXPECT_EQ(run.files.count("IDD_MORE.ui"), 1u);
    EXPECT_EQ(run.files.count("both.pro"), 1u);
}

TEST(ScriptSetTest, EachDiagnosticNamesItsOwnFileAndTheSharedHeaderSpeaksOnce)
{
    const TwoScripts run = ConvertBoth();
    std::vector<std::string> lines;
    for (const FaithfulDiagnostic& diagnostic : run.result.diagnostics) {
        lines.push_back(diagnostic.text);
    }
    // Positions are file, line and column. The script given first wins each clash, so the warning
    // stands at the later place and points back to the earlier one.
    const std::vector<std::string> expected = {
        "inc/shared.h:1:1: warning: unknown preprocessor directive '#frobnicate' ignored",
        "b/b.rc:3:1: warning: menu IDR_MAINFRAME is also in a/a.rc:3; that one is used",
        "b/b.rc:7:1: warning: dialog IDD_ABOUT is also in a/a.rc:10; this one is converted as IDD_ABOUT_2",
        "b/b.rc:10:5: warning: window class \"OddClass\" has no Qt counterpart; promoted QWidget OddClass",
        "b/b.rc:18:5: warning: string 101 is also in a/a.rc:17 with another text; that one is used",
        "b/b.rc:20:5: warning: id IDS_TITLE is 103 here but 101 at a/a.rc:17; application_ids.h keeps 101",
    };
    for (const std::string& line : expected) {
        // Counting exactly one catches a missing line as well as a repeated one, such as the
        // shared header's warning given again for the second script. Further diagnostics do not
        // fail the test.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line << "\n" << ::testing::PrintToString(lines);
    }
}

TEST(ScriptSetTest, OneStringTableAndOneIdsHeader)
{
    const TwoScripts run = ConvertBoth();
    const std::string& strings = run.files.at("application_strings.cpp");
    // String 101 keeps the first script's text, and "Other title" must not turn up anywhere.
    EXPECT_NE(strings.find("return tr(\"Title\", \"IDS_TITLE\");"), std::string::npos) << strings;
    EXPECT_EQ(strings.find("Other title"), std::string::npos) << strings;
    // In the second script IDS_TITLE is 103, a number the first does not use, so this text is kept
    // as a string of its own although the symbol is the same.
    EXPECT_NE(strings.find("return tr(\"Second title\", \"IDS_TITLE\");"), std::string::npos) << strings;
    // The first and last find agree only if there is no second case; two equal labels in one
    // switch would not compile.
    EXPECT_EQ(strings.find("case 102:"), strings.rfind("case 102:"));

    const std::string& ids = run.files.at("application_ids.h");
    // One constant can hold one value, so IDS_TITLE keeps the first script's 101 and not 103.
    for (const char* line : {"constexpr unsigned IDS_TITLE = 101;", "constexpr unsigned ID_FILE_OPEN = 200;"}) {
        EXPECT_NE(ids.find(line), std::string::npos) << line << "\n" << ids;
    }
    // The second IDR_MAINFRAME was left out, and its command with it.
    EXPECT_EQ(ids.find("ID_APP_QUIT"), std::string::npos) << ids;
    // The header has to be listed in both build files, for CMake and for qmake.
    EXPECT_NE(run.files.at("CMakeLists.txt").find("application_ids.h"), std::string::npos);
    EXPECT_NE(run.files.at("both.pro").find("application_ids.h"), std::string::npos);
}

}  // namespace
}  // namespace morvane
