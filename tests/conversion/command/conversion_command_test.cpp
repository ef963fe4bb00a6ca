// The conversion flow against a scripted host: the order of its effects,
// both cancel paths, the remembered choices, an unreadable input, and the
// summary count.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "command/conversion_command.h"
#include "conversion/command/scripted_host.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

// One dialog whose statements raise one diagnostic in each stage that has
// one: the reader (SCROLLBAR), the style pass (WS_CHILD) and the widget
// mapping (a list-view CONTROL).
constexpr char kOneDialogScript[] =
    "IDD_A DIALOGEX 0, 0, 100, 50\n"
    "CAPTION \"A\"\n"
    "BEGIN\n"
    "    LTEXT \"Name\",IDC_STATIC,7,7,40,8,WS_CHILD\n"
    "    CONTROL \"\",IDC_LIST,\"SysListView32\",WS_BORDER,7,20,80,20\n"
    "    SCROLLBAR IDC_SB,7,40,80,8\n"
    "END\n";

// The smallest dialog the reader keeps: a single button is enough, while a dialog without controls
// is dropped. The name also serves as the caption. Results can be joined with + to make a script
// of several dialogs.
std::string DialogWithButton(const std::string& name)
{
    return name +
           " DIALOGEX 0, 0, 100, 50\n"
           "CAPTION \"" +
           name +
           "\"\n"
           "BEGIN\n"
           "    DEFPUSHBUTTON \"OK\",IDOK,10,10,50,14\n"
           "END\n";
}

// Two scratch folders and a scripted host, made anew for each test by the test framework.
// Remembered choices and recorded calls therefore do not pass from one test to the next, and a
// test that needs a second run has to do it within its own body.
class ConversionCommandTest : public ::testing::Test {
protected:
    // Writes the script as inputs/<fileName> and points the host at it and at the output folder.
    std::string PrepareRun(const std::string& fileName, const std::string& script)
    {
        const std::string input = (inputs.Path() / fileName).string();
        WriteWholeFile(input, script);
        host.inputChoice = input;
        host.folderChoice = output.Path().string();
        // With a watched folder the host notes, for each call it records, which files exist there
        // at that moment. That is how a test can tell what was written before a given effect.
        host.watchedFolder = output.Path();
        return input;
    }

    ScratchFolder inputs;
    ScratchFolder output;
    ScriptedHost host;
};

TEST_F(ConversionCommandTest, EffectsFollowTheOrderOfTheRun)
{
    const std::string input = PrepareRun("Order.rc", kOneDialogScript);
    const std::string folder = output.Path().string();

    const ConversionResult result = RunConversion(host);

    EXPECT_EQ(result.outcome, ConversionOutcome::Converted);
    EXPECT_EQ(result.dialogsConverted, 1);
    EXPECT_EQ(result.failedFiles, 0);
    // Only exchanges with the user and the profile are in this list; the diagnostics of the run
    // are recorded too, but left out here. The blank at the end of "ChooseInputScript " is
    // followed by the proposed path, which is empty as nothing has been remembered yet. The folder
    // is stored with a separator added.
    const std::vector<std::string> expectedDialogue = {
        "ReadProfileString VAzeRU RESOURCE",
        "ChooseInputScript ",
        "WriteProfileString VAzeRU RESOURCE " + input,
        "ReadProfileString VAzeRU SAVE_FOLDER",
        "ChooseOutputFolder ",
        "WriteProfileString VAzeRU SAVE_FOLDER " + folder + "/",
        "Summary Done\n1 dialogs converted",
    };
    EXPECT_EQ(host.Dialogue(), expectedDialogue);

    // Nothing is on disk until both choices are remembered and the script is read.
    const auto* saveFolderWritten = host.FirstCall("WriteProfileString VAzeRU SAVE_FOLDER");
    // The text searched for need not be the whole call: here it leaves out the folder that
    // follows. The assertion stops the test before a missing call would be dereferenced.
    ASSERT_NE(saveFolderWritten, nullptr);
    EXPECT_TRUE(saveFolderWritten->files.empty());
    // This total comes from the reader, so the call marks the end of reading.
    const auto* readerDone = host.FirstCall("Diagnostic \nTotal dialogs 1\n");
    ASSERT_NE(readerDone, nullptr);
    EXPECT_TRUE(readerDone->files.empty());
    // The style pass runs after the mirror script and before any Qt file.
    const auto* stylePass = host.FirstCall("Diagnostic Unidentified property line 4: IDC_STATIC WS_CHILD\n");
    ASSERT_NE(stylePass, nullptr);
    // The 4 in the message above is the line of the LTEXT statement within the script, counted
    // from 1. At that moment the mirror is the only file.
    EXPECT_EQ(stylePass->files, std::vector<std::string>{"Order_mirror.rc"});
    // The widget mapping runs while the form is written, before the project files.
    const auto* mapping = host.FirstCall("Diagnostic Unknow CONTROL line 5: WS_BORDER SysListView32\n");
    ASSERT_NE(mapping, nullptr);
    // The form is already in the folder while its controls are still being mapped, but its .h and
    // .cpp files are not there yet.
    EXPECT_EQ(mapping->files, (std::vector<std::string>{"IDD_A.ui", "Order_mirror.rc"}));

    // Ten files for a single dialog: three for the dialog, three for the project and four for the
    // main program and its window. Capitals sort before small letters, so Order.PRO precedes
    // Order.pro.user.
    const std::vector<std::string> allFiles = {"IDD_A.cpp",      "IDD_A.h",         "IDD_A.ui", "Order.PRO",
                                               "Order.pro.user", "Order_mirror.rc", "main.cpp", "mainwindow.cpp",
                                               "mainwindow.h",   "mainwindow.ui"};
    // The summary is the last call, so all files must be there by the time the user is told.
    EXPECT_EQ(host.calls.back().files, allFiles);
}

TEST_F(ConversionCommandTest, CancellingTheInputChoiceEndsSilently)
{
    PrepareRun("Demo.rc", kOneDialogScript);
    // An empty choice is how the host reports that the user cancelled.
    host.inputChoice.reset();

    const ConversionResult result = RunConversion(host);

    EXPECT_EQ(result.outcome, ConversionOutcome::Cancelled);
    const std::vector<std::string> expectedDialogue = {"ReadProfileString VAzeRU RESOURCE", "ChooseInputScript "};
    EXPECT_EQ(host.Dialogue(), expectedDialogue);
    // The cancel comes before the first write to the profile, so not even the input is remembered,
    // and no problem or summary is shown.
    EXPECT_TRUE(host.profile.empty());
    EXPECT_TRUE(FolderEntries(output.Path()).empty());
}

TEST_F(ConversionCommandTest, CancellingTheFolderChoiceKeepsOnlyTheInputChoice)
{
    const std::string input = PrepareRun("Demo.rc", kOneDialogScript);
    host.folderChoice.reset();
    // A folder from an earlier run, to show that it is proposed and that cancelling neither
    // changes nor removes it.
    host.profile[{"VAzeRU", "SAVE_FOLDER"}] = "/earlier/";

    const ConversionResult result = RunConversion(host);

    EXPECT_EQ(result.outcome, ConversionOutcome::Cancelled);
    const std::vector<std::string> expectedDialogue = {
        "ReadProfileString VAzeRU RESOURCE",
        "ChooseInputScript ",
        "WriteProfileString VAzeRU RESOURCE " + input,
        "ReadProfileString VAzeRU SAVE_FOLDER",
        "ChooseOutputFolder /earlier/",
    };
    EXPECT_EQ(host.Dialogue(), expectedDialogue);
    // The input was accepted before the folder was asked for, and its choice is kept. The extra
    // brackets are needed because the preprocessor would take the comma within the braces as one
    // between macro arguments.
    EXPECT_EQ((host.profile[{"VAzeRU", "RESOURCE"}]), input);
    EXPECT_EQ((host.profile[{"VAzeRU", "SAVE_FOLDER"}]), "/earlier/");
    EXPECT_TRUE(FolderEntries(output.Path()).empty());
}

TEST_F(ConversionCommandTest, SecondRunProposesThePreviousChoices)
{
    const std::string input = PrepareRun("Demo.rc", kOneDialogScript);
    RunConversion(host);
    // The profile stays and only the record of calls is emptied, so the searches below see the
    // second run alone.
    host.calls.clear();

    RunConversion(host);

    // Both proposals are the values stored by the first run, the folder with the separator that
    // was added to it.
    EXPECT_NE(host.FirstCall("ChooseInputScript " + input), nullptr);
    EXPECT_NE(host.FirstCall("ChooseOutputFolder " + output.Path().string() + "/"), nullptr);
    // The folder is remembered with one separator, not one more per run.
    EXPECT_EQ((host.profile[{"VAzeRU", "SAVE_FOLDER"}]), output.Path().string() + "/");
}

TEST_F(ConversionCommandTest, UnreadableInputIsReportedAndNothingIsWritten)
{
    struct Case {
        const char* label;
        std::string inputPath;
    };
    const std::vector<Case> cases = {
        {"missing file", (inputs.Path() / "Missing.rc").string()},
        {"a folder", inputs.Path().string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case has a host of its own, so the profile and the calls of one cannot affect the
        // other. No folder is watched, as the test looks at the output folder directly.
        ScriptedHost unreadable;
        unreadable.inputChoice = c.inputPath;
        unreadable.folderChoice = output.Path().string();

        const ConversionResult result = RunConversion(unreadable);

        EXPECT_EQ(result.outcome, ConversionOutcome::InputUnreadable);
        // The count stays zero, and the test below makes sure that no summary shows it.
        EXPECT_EQ(result.dialogsConverted, 0);
        const std::vector<std::string> dialogue = unreadable.Dialogue();
        ASSERT_FALSE(dialogue.empty());
        // The problem is the last exchange with the user: once the input cannot be read, nothing
        // more is asked or told.
        EXPECT_EQ(dialogue.back(), "Problem Unable to open input file " + c.inputPath);
        // A null pointer here means that no such call was recorded.
        EXPECT_EQ(unreadable.FirstCall("Summary "), nullptr);
        EXPECT_TRUE(FolderEntries(output.Path()).empty());
    }
}

TEST_F(ConversionCommandTest, SummaryCountsTheDialogsLeftAfterExclusion)
{
    // Five dialogs with controls, one of them excluded by name, and one
    // without controls that the reader does not keep.
    const std::string script = DialogWithButton("IDD_ONE") + DialogWithButton("IDD_TWO") +
                               DialogWithButton("IDD_RANGEBAR") + DialogWithButton("IDD_THREE") +
                               "IDD_EMPTY DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n" + DialogWithButton("IDD_FOUR");
    // Of the six dialogs in the script, IDD_EMPTY is dropped by the reader and IDD_RANGEBAR by the
    // exclusion, which leaves four.
    PrepareRun("Five.rc", script);

    const ConversionResult result = RunConversion(host);

    EXPECT_EQ(result.dialogsConverted, 4);
    // The number in the summary and the one in the result have to agree.
    EXPECT_EQ(host.calls.back().what, "Summary Done\n4 dialogs converted");
    for (const char* name : {"IDD_ONE", "IDD_TWO", "IDD_THREE", "IDD_FOUR"}) {
        EXPECT_TRUE(fs::exists(output.Path() / (std::string(name) + ".ui"))) << name;
    }
    // The two missing forms have different causes, and only the excluded dialog can still be found
    // in the mirror.
    EXPECT_FALSE(fs::exists(output.Path() / "IDD_RANGEBAR.ui"));
    EXPECT_FALSE(fs::exists(output.Path() / "IDD_EMPTY.ui"));
    // The mirror script is written before the exclusion.
    EXPECT_NE(ReadWholeFile(output.Path() / "Five_mirror.rc").find("IDD_RANGEBAR DIALOGEX"), std::string::npos);
}

TEST_F(ConversionCommandTest, SummaryFollowsAnEarlyStop)
{
    PrepareRun("Stop.rc", DialogWithButton("IDD_ONE") + DialogWithButton("IDD_TWO"));
    // A folder where the first form file belongs: that form cannot be opened.
    fs::create_directory(output.Path() / "IDD_ONE.ui");

    const ConversionResult result = RunConversion(host);

    EXPECT_EQ(result.outcome, ConversionOutcome::Converted);
    // Counts the dialogs that were to be converted and not the forms on disk: both dialogs are
    // counted although neither form was written.
    EXPECT_EQ(result.dialogsConverted, 2);
    // A lower bound only, since how many files are counted as failed after a stop is not what
    // matters here.
    EXPECT_GE(result.failedFiles, 1);
    const std::vector<std::string> dialogue = host.Dialogue();
    // The sizes are unsigned, so with fewer than two entries the index below would wrap round to a
    // huge value.
    ASSERT_GE(dialogue.size(), 2u);
    // The problem comes directly before the summary, so nothing else is reported after the form
    // that stopped the run.
    EXPECT_EQ(dialogue[dialogue.size() - 2], "Problem Unable to open output file " + output.Directory() + "IDD_ONE.ui");
    EXPECT_EQ(dialogue.back(), "Summary Done\n2 dialogs converted");
    // The stop takes effect at the first form: the second dialog is not tried, and the project
    // file, which comes after the forms, is missing too.
    EXPECT_FALSE(fs::exists(output.Path() / "IDD_TWO.ui"));
    EXPECT_FALSE(fs::exists(output.Path() / "Stop.PRO"));
}

// Only the last extension is cut off: "My.App.rc" gives "My.App", and each project file adds its
// own ending to that.
TEST_F(ConversionCommandTest, ProjectNameEndsAtTheLastPoint)
{
    PrepareRun("My.App.rc", DialogWithButton("IDD_ONE"));

    RunConversion(host);

    for (const char* file : {"My.App_mirror.rc", "My.App.PRO", "My.App.pro.user"}) {
        EXPECT_TRUE(fs::exists(output.Path() / file)) << file;
    }
}

TEST_F(ConversionCommandTest, PathsAreUsedAsChosenWhateverTheirLength)
{
    struct Case {
        const char* label;
        std::string inputName;
        // Relative to the output folder, and possibly several levels deep; the loop creates the
        // levels that are missing.
        fs::path folderBelowOutput;
        std::string projectName;
    };
    const std::string longName(120, 'n');
    // Below the output folder the first case needs 100 + 1 + 100 + 1 + 120 + 4 = 326 bytes for its
    // project file, well beyond 260, while no single name comes near 255. The second has two-byte
    // and three-byte UTF-8 characters as well as a blank in the project name.
    const std::vector<Case> cases = {
        {"beyond 260 bytes", longName + ".rc", fs::path(std::string(100, 'd')) / std::string(100, 'e'), longName},
        {"Unicode and blanks", "D\xC3\xA9mo \xE2\x98\x83.rc", "r\xC3\xA9sultat", "D\xC3\xA9mo \xE2\x98\x83"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path folder = output.Path() / c.folderBelowOutput;
        fs::create_directories(folder);
        const std::string input = (inputs.Path() / c.inputName).string();
        WriteWholeFile(input, DialogWithButton("IDD_ONE"));
        ScriptedHost chosen;
        chosen.inputChoice = input;
        // Given without a separator at the end; the files must still land inside the folder and
        // not beside it.
        chosen.folderChoice = folder.string();

        const ConversionResult result = RunConversion(chosen);

        EXPECT_EQ(result.outcome, ConversionOutcome::Converted);
        EXPECT_EQ(result.failedFiles, 0);
        EXPECT_EQ(result.dialogsConverted, 1);
        EXPECT_TRUE(fs::exists(folder / (c.projectName + ".PRO")));
        EXPECT_TRUE(fs::exists(folder / "IDD_ONE.ui"));
    }
}

// An input named ".rc" gives an empty project name: the project's own files
// would be hidden dot files, so they are refused and reported; the rest is
// written.
TEST_F(ConversionCommandTest, EmptyProjectNameLosesOnlyTheHiddenProjectFiles)
{
    PrepareRun(".rc", DialogWithButton("IDD_ONE"));

    const ConversionResult result = RunConversion(host);

    EXPECT_EQ(result.outcome, ConversionOutcome::Converted);
    // One for .PRO and one for .pro.user. The outcome is still a conversion, because these two
    // failures do not end the run as a form that cannot be opened does.
    EXPECT_EQ(result.failedFiles, 2);
    const std::vector<std::string> dialogue = host.Dialogue();
    ASSERT_GE(dialogue.size(), 3u);
    // The two problems come in the order in which the files are tried, with the summary after
    // them.
    EXPECT_EQ(dialogue[dialogue.size() - 3], "Problem Unable to open output file " + output.Directory() + ".PRO");
    EXPECT_EQ(dialogue[dialogue.size() - 2], "Problem Unable to open output file " + output.Directory() + ".pro.user");
    EXPECT_EQ(dialogue.back(), "Summary Done\n1 dialogs converted");
    // The mirror is built from the same empty name but begins with an underscore, so it is not
    // hidden and gets written.
    EXPECT_EQ(FolderEntries(output.Path()),
              (std::vector<std::string>{"IDD_ONE.cpp", "IDD_ONE.h", "IDD_ONE.ui", "_mirror.rc", "main.cpp",
                                        "mainwindow.cpp", "mainwindow.h", "mainwindow.ui"}));
}

// The mirror script is skipped without a word when it cannot be written, so
// it does not count as a failed file either.
TEST_F(ConversionCommandTest, AMirrorThatCannotBeWrittenFailsNothing)
{
    PrepareRun("Busy.rc", DialogWithButton("IDD_ONE"));
    // A folder with the name of the mirror keeps the file from being opened, whatever rights the
    // test runs with.
    fs::create_directory(output.Path() / "Busy_mirror.rc");

    const ConversionResult result = RunConversion(host);

    EXPECT_EQ(result.outcome, ConversionOutcome::Converted);
    EXPECT_EQ(result.failedFiles, 0);
    EXPECT_EQ(host.Dialogue().back(), "Summary Done\n1 dialogs converted");
    // No problem is reported either, so the mirror is the one output whose failure leaves no trace
    // in the dialogue or the count. The project file below shows that the run went on to its end.
    EXPECT_EQ(host.FirstCall("Problem"), nullptr);
    EXPECT_TRUE(fs::exists(output.Path() / "Busy.PRO"));
}

TEST_F(ConversionCommandTest, AnotherStepConvertsInThePlaceOfTheDefaultOne)
{
    const std::string input = PrepareRun("Other.rc", kOneDialogScript);
    // Filled by the step through references and checked after the run. The bytes arrive as a view
    // and are copied, so the comparison does not depend on how long the input is kept.
    std::string seenPath, seenBytes, seenName, seenFolder;
    const ConversionResult result =
        RunConversion(host, [&](const std::string& inputPath, std::string_view bytes, const std::string& projectName,
                                OutputFolder& folder, ConversionSink& sink) {
            seenPath = inputPath;
            seenBytes = bytes;
            seenName = projectName;
            // Asking for the path of any file name reveals the folder that was handed over; the
            // file "x" itself is not created.
            seenFolder = folder.PathOf("x");
            sink.SendDiagnostic("from the step\n");
            WriteWholeFile(folder, "only.txt", "written");
            // The numbers bear no relation to the one file written. That way the checks below
            // prove that the result and the summary repeat what the step returns and do not count
            // anything themselves.
            return ScriptConversion{7, 1, FaithfulOutcome::NoDialogs};
        });

    EXPECT_EQ(seenPath, input);
    EXPECT_EQ(seenBytes, kOneDialogScript);
    EXPECT_EQ(seenName, "Other");
    EXPECT_EQ(seenFolder, (output.Path() / "x").string());
    // Only what the step wrote, and the summary counts its dialogs.
    EXPECT_EQ(FolderEntries(output.Path()), std::vector<std::string>{"only.txt"});
    EXPECT_EQ(result.outcome, ConversionOutcome::Converted);
    EXPECT_EQ(result.dialogsConverted, 7);
    EXPECT_EQ(result.failedFiles, 1);
    // A step that reports NoDialogs still ends as Converted: its own outcome is passed on beside
    // the overall one and does not replace it.
    EXPECT_EQ(result.faithfulOutcome, FaithfulOutcome::NoDialogs);
    EXPECT_EQ(host.Dialogue().back(), "Summary Done\n7 dialogs converted");
    // Looked up among all recorded calls, as diagnostics do not appear in the dialogue, and
    // compared in full so that the text must have arrived unchanged.
    EXPECT_TRUE(std::any_of(host.calls.begin(), host.calls.end(),
                            [](const ScriptedHost::Call& call) { return call.what == "Diagnostic from the step\n"; }));
}

}  // namespace
}  // namespace morvane::test
