// morvane-convert as a user runs it: what it prints where, the files it
// writes, and its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

// Two dialogs; the statements of the first raise one diagnostic in each
// stage that has one: the reader (SCROLLBAR), the style pass (WS_CHILD) and
// the widget mapping (a list-view CONTROL).
constexpr char kScript[] =
    "IDD_A DIALOGEX 0, 0, 100, 50\n"
    "CAPTION \"A\"\n"
    "BEGIN\n"
    "    LTEXT \"Name\",IDC_STATIC,7,7,40,8,WS_CHILD\n"
    "    CONTROL \"\",IDC_LIST,\"SysListView32\",WS_BORDER,7,20,80,20\n"
    "    SCROLLBAR IDC_SB,7,40,80,8\n"
    "END\n"
    "IDD_B DIALOG 0, 0, 80, 40\n"
    "BEGIN\n"
    "    DEFPUSHBUTTON \"OK\",IDOK,10,10,50,14\n"
    "END\n";

constexpr char kDiagnostics[] =
    "Unidentified control line 6:  SCROLLBAR\n"
    "\nTotal dialogs 2\n"
    "Unidentified property line 4: IDC_STATIC WS_CHILD\n"
    "Unknow CONTROL line 5: WS_BORDER SysListView32\n";

constexpr char kSummary[] = "Done\n2 dialogs converted\n";

// The list must stay in the order NamesIn sorts to, which goes by character code: capitals come
// before small letters, so Two.PRO precedes Two.pro.user, and a full stop comes before an
// underscore, so both precede Two_mirror.rc.
const std::vector<std::string> kProjectFiles = {
    "IDD_A.cpp",    "IDD_A.h",       "IDD_A.ui", "IDD_B.cpp",      "IDD_B.h",      "IDD_B.ui",     "Two.PRO",
    "Two.pro.user", "Two_mirror.rc", "main.cpp", "mainwindow.cpp", "mainwindow.h", "mainwindow.ui"};

// Keyed by file name without the folder, so that the contents of two output folders, or of one
// folder at two times, can be compared with a single equality.
std::map<std::string, std::string> ContentsOf(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadWholeFile(entry.path());
    }
    return contents;
}

// A directory iterator gives entries in no particular order, hence the sort. It throws when the
// folder does not exist, so a check that the result is empty also requires the folder to be there.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets a folder of its own holding just Two.rc, and the program runs inside it. Several
// tests rely on that starting state: they list the folder afterwards to show that a refused run
// added nothing.
class MorvaneConvertTest : public ::testing::Test {
protected:
    MorvaneConvertTest() { WriteWholeFile(work.Path() / "Two.rc", kScript); }

    ProgramRun Run(const std::vector<std::string>& arguments)
    {
        return RunProgram(MORVANE_CONVERT_PATH, arguments, work.Path());
    }

    ScratchFolder work;
};

TEST_F(MorvaneConvertTest, ConvertsAndReportsInPipelineOrder)
{
    const ProgramRun run = Run({"Two.rc", "out"});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, kSummary);
    EXPECT_EQ(run.err, kDiagnostics);
    EXPECT_EQ(NamesIn(work.Path() / "out"), kProjectFiles);
}

TEST_F(MorvaneConvertTest, QuietKeepsProblemsAndSummary)
{
    // A folder where a form file belongs: that file cannot be opened.
    fs::create_directories(work.Path() / "out" / "IDD_A.ui");
    // The message gives the full path under work, although the command line says only out.
    const std::string problem = "Unable to open output file " + (work.Path() / "out" / "IDD_A.ui").string() + "\n";

    const ProgramRun loud = Run({"Two.rc", "out"});
    // The second run writes into the folder the first one filled, so existing files are replaced
    // without complaint and the blocked form fails again in the same way.
    const ProgramRun quiet = Run({"--quiet", "Two.rc", "out"});

    EXPECT_EQ(loud.exitStatus, 1);
    EXPECT_EQ(loud.err,
              "Unidentified control line 6:  SCROLLBAR\n"
              "\nTotal dialogs 2\n"
              "Unidentified property line 4: IDC_STATIC WS_CHILD\n" +
                  problem);
    EXPECT_EQ(loud.out, kSummary);
    EXPECT_EQ(quiet.exitStatus, 1);
    EXPECT_EQ(quiet.err, problem);
    EXPECT_EQ(quiet.out, kSummary);
}

// The mirror script is skipped silently by design, so losing it alone is no
// failure of the run.
TEST_F(MorvaneConvertTest, AMirrorThatCannotBeWrittenLeavesTheStatusAtZero)
{
    fs::create_directories(work.Path() / "out" / "Two_mirror.rc");

    const ProgramRun run = Run({"--quiet", "Two.rc", "out"});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, kSummary);
}

TEST_F(MorvaneConvertTest, UnreadableInputStopsBeforeWriting)
{
    fs::create_directory(work.Path() / "folder.rc");
    // One name does not exist and the other exists but is a folder; both get the same message and
    // status.
    for (const std::string input : {"Missing.rc", "folder.rc"}) {
        SCOPED_TRACE(input);
        const ProgramRun run = Run({"--quiet", input, "out"});

        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "Unable to open input file " + input + "\n");
        EXPECT_EQ(run.out, "");
        // The output folder is there but empty, so it is made before the input is opened.
        EXPECT_TRUE(NamesIn(work.Path() / "out").empty());
    }
}

TEST_F(MorvaneConvertTest, SpellingsOfOneFolderGiveTheSameOutput)
{
    const ProgramRun first = Run({"--quiet", "Two.rc", "out"});
    ASSERT_EQ(first.exitStatus, 0);
    const auto expected = ContentsOf(work.Path() / "out");
    // A full set of files is required first, since an incomplete one would make the comparisons
    // below prove little.
    ASSERT_EQ(expected.size(), kProjectFiles.size());

    for (const std::string& spelling :
         {std::string("out/"), std::string("./out//"), std::string("gone/../out"), (work.Path() / "out").string()}) {
        SCOPED_TRACE(spelling);
        // Removing the folder makes each spelling produce its files afresh; otherwise those of the
        // run before would satisfy the comparison.
        fs::remove_all(work.Path() / "out");
        // The system can follow gone/../out only if gone exists. From the second pass on it is
        // already there, which create_directory accepts without an error.
        fs::create_directory(work.Path() / "gone");

        const ProgramRun run = Run({"--quiet", "Two.rc", spelling});

        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(ContentsOf(work.Path() / "out"), expected);
    }
}

TEST_F(MorvaneConvertTest, MissingOutputFolderIsCreated)
{
    const ProgramRun run = Run({"--quiet", "Two.rc", "new/deeper/out"});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(NamesIn(work.Path() / "new" / "deeper" / "out"), kProjectFiles);
}

TEST_F(MorvaneConvertTest, OutputFolderThatCannotBeMadeIsRefused)
{
    WriteWholeFile(work.Path() / "taken", "a file, not a folder");

    // The first name is itself a file, and the second would need a folder inside that file.
    for (const std::string output : {"taken", "taken/out"}) {
        SCOPED_TRACE(output);
        const ProgramRun run = Run({"Two.rc", output});

        EXPECT_EQ(run.exitStatus, 2);
        // The text after the last colon is the reason for the refusal and is not checked.
        EXPECT_EQ(run.err.rfind("morvane-convert: cannot use output folder " + output + ": ", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(NamesIn(work.Path()), (std::vector<std::string>{"Two.rc", "taken"}));
}

TEST_F(MorvaneConvertTest, UsageErrorsExitWithTwoAndWriteNothing)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"Two.rc"},
        {"Two.rc", "out", "extra"},
        {"--bogus", "Two.rc", "out"},
        {"-q", "Two.rc", "out"},
        {"Two.rc", ""},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const ProgramRun run = Run(arguments);

        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("morvane-convert: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("Usage: morvane-convert [--quiet] INPUT.rc OUTPUT_DIR\n"), std::string::npos);
    }
    EXPECT_EQ(NamesIn(work.Path()), std::vector<std::string>{"Two.rc"});
}

TEST_F(MorvaneConvertTest, HelpAndVersionAnswerWithoutConverting)
{
    const std::string usage = "Usage: morvane-convert [--quiet] INPUT.rc OUTPUT_DIR\n";
    const std::string version = std::string("morvane-convert ") + MORVANE_VERSION_TEXT + "\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string outStart;
        bool whole;  // the output is exactly outStart
    };
    // Help is answered even after a complete pair of arguments, and the version even when an
    // unknown option follows, although --bogus is an error elsewhere. Only the beginning of the
    // help text is checked, while the version line must be the entire output.
    const std::vector<Case> cases = {
        {{"--help"}, usage, false},
        {{"Two.rc", "out", "--help"}, usage, false},
        {{"--version"}, version, true},
        {{"--version", "--bogus"}, version, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ProgramRun run = Run(c.arguments);

        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
        if (c.whole) {
            EXPECT_EQ(run.out, c.outStart);
        }
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(NamesIn(work.Path()), std::vector<std::string>{"Two.rc"});
}

TEST_F(MorvaneConvertTest, DoubleDashEndsTheOptions)
{
    // The name reads as the option with a suffix. The full diagnostics expected below show that it
    // was not taken as --quiet, and the project file carries the same leading dashes.
    WriteWholeFile(work.Path() / "--quiet.rc", kScript);

    const ProgramRun run = Run({"--", "--quiet.rc", "out"});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, kDiagnostics);
    EXPECT_TRUE(fs::exists(work.Path() / "out" / "--quiet.PRO"));
}

}  // namespace
}  // namespace morvane::test
