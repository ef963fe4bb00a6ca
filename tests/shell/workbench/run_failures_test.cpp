// Runs that fail, offscreen: an output folder that cannot be written is said
// once, in a box of a few lines, with no "Done"; in the faithful conversion
// an input that is no resource script is said as an error, with no "Done".
#include <gtest/gtest.h>
#include <QSignalSpy>

#include "doc/morvane_doc.h"
#include "panes/output_list.h"
#include "panes/output_wnd.h"
#include "res/command_ids.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "support/test_support.h"
#include "workbench/workbench.h"

namespace morvane::test {
namespace {

constexpr char kScriptName[] = "larryli__PuTTY__windows_puttygen.rc";
// A box taller than this many lines would not fit a small screen.
constexpr int kMostLinesInABox = 12;

// One message the run wanted to show, kept as data so that a test can count the messages and check
// their kind and words with no box on the screen.
struct Shown {
    QString text;
    MessageKind kind;
};

// Runs the real application but answers its dialogs through callbacks: the two choosers return
// fixed paths at once and the message callback appends to shown. The tests then compare shown with
// the lines of the real Build list.
class RunFailuresTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use app
        // without checking it.
        ASSERT_TRUE(Start());
    }

    // File > Open with `script` into `folder`, to the end of the run.
    void Convert(bool faithful, const QString& script, const QString& folder)
    {
        // The command toggles a switch that stays on for later runs of the same application. Pass
        // true once per test at most: a second true would switch back to the default conversion.
        if (faithful)
            Issue(ids::kFileFaithfulConversion);
        ConversionDialogs dialogs;
        // Both paths are captured by value, so a stored copy of the callbacks does not refer to
        // this call's arguments.
        dialogs.chooseInputScript = [script](QWidget*, const QString&) { return std::optional<QString>(script); };
        dialogs.chooseOutputFolder = [folder](QWidget*, const QString&) { return std::optional<QString>(folder); };
        dialogs.showMessage = [this](QWidget*, const QString& text, MessageKind kind) {
            shown.push_back({text, kind});
        };
        app->Document()->SetConversionDialogs(dialogs);
        // The spy has to be connected before the command starts the run. Its wait counts only
        // signals that arrive while it spins the event loop, so the end of the run must come from
        // there and not from inside Issue.
        QSignalSpy finished(app->Workbench(), &CWorkbench::conversionFinished);
        Issue(ids::kFileOpen);
        ASSERT_TRUE(finished.wait(60000));
    }

    // Each item becomes one string, so contains("Done") on the result asks for a line that is
    // exactly "Done", not for the word somewhere in a line.
    QStringList BuildLines() const
    {
        QStringList lines;
        const QListWidget& list = app->MainFrame()->OutputWnd()->BuildList();
        for (int i = 0; i < list.count(); ++i)
            lines.append(list.item(i)->text());
        return lines;
    }

    ScratchFolder scratch;
    // Messages pile up over all runs of a test, so a test that converts more than once clears this
    // first.
    std::vector<Shown> shown;
};

// The parameter is the conversion mode: true is faithful, false is default.
class UnwritableFolderTest : public RunFailuresTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnwritableFolderTest, IsSaidOnceInABoxThatFitsWithNoDone)
{
    // A file where the folder should be: nothing can be created in it.
    WriteWholeFile(scratch.Path() / "occupied", "a file");
    const QString folder = QtPath(scratch.Path() / "occupied");
    Convert(GetParam(), QString::fromUtf8(MORVANE_TEST_SCRIPTS_DIR "/") + QString::fromLatin1(kScriptName), folder);
    // A failed assertion inside Convert returns only from Convert. Without this check the test
    // would go on to judge a run that never ended.
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Problem);
    EXPECT_TRUE(shown[0].text.contains(folder)) << shown[0].text.toStdString();
    // The number of lines is one more than the number of line breaks: a text with 11 breaks has 12
    // lines and still passes.
    EXPECT_LE(shown[0].text.count(QLatin1Char('\n')) + 1, kMostLinesInABox) << shown[0].text.toStdString();
    EXPECT_FALSE(BuildLines().contains("Done"));
    EXPECT_TRUE(BuildLines().first().contains(folder) || BuildLines().join(QLatin1Char('\n')).contains(folder));
}

INSTANTIATE_TEST_SUITE_P(BothModes, UnwritableFolderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             // The name ends the test's full name in place of an index. GoogleTest
                             // accepts only letters, digits and underscores here.
                             return std::string(mode.param ? "Faithful" : "Default");
                         });

TEST_F(RunFailuresTest, AFaithfulConversionOfWhatIsNoScriptIsAnErrorWithNoDone)
{
    const struct {
        const char* name;
        // A std::string, because the binary input holds zero bytes: it is built with its length of
        // 28, where a plain C string would end after the first 7. Its literal is split after \x7f
        // since the E that follows would be read as one more hex digit.
        std::string bytes;
        const char* why;  // after the first line of the box
    } inputs[] = {
        {"binary.rc",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3e\0\x01\0\0\0\x10\x10\0\0",
                     28),
         ": error: "},
        {"empty.rc", "", "the file is empty"},
        {"comments.rc", "// nothing but a comment\n", "no resource in it could be read"},
    };
    // True for the first input only; the other two run with the faithful switch still on.
    bool first = true;
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        WriteWholeFile(scratch.Path() / input.name, input.bytes);
        // Each input gets an output folder of its own, so no run meets the files of an earlier
        // one.
        const std::filesystem::path out = scratch.Path() / (std::string(input.name) + ".out");
        std::filesystem::create_directory(out);
        shown.clear();
        Convert(first, QtPath(scratch.Path() / input.name), QtPath(out));
        first = false;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, MessageKind::Problem);
        EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("%1 is not a resource script:\n").arg(input.name)))
            << shown[0].text.toStdString();
        EXPECT_TRUE(shown[0].text.contains(QLatin1String(input.why))) << shown[0].text.toStdString();
        EXPECT_FALSE(BuildLines().contains("Done"));
    }
}

// A project file that gives nothing to convert is a failure in either
// conversion, said once, with no "Done".
TEST_F(RunFailuresTest, AProjectWithNoScriptToConvertIsAnErrorWithNoDone)
{
    const struct {
        const char* name;
        const char* bytes;
        const char* why;
    } inputs[] = {
        {"broken.vcxproj", "not a project", "the project file cannot be read"},
        {"missing.vcxproj", "<Project><ItemGroup><ResourceCompile Include=\"gone.rc\" /></ItemGroup></Project>",
         "lists no resource script (ResourceCompile) that can be read"},
    };
    // The default runs come first because the switch, once on, stays on: the application is not
    // restarted between the rounds.
    for (const bool faithful : {false, true}) {
        if (faithful)
            Issue(ids::kFileFaithfulConversion);  // on for the runs that follow
        for (const auto& input : inputs) {
            SCOPED_TRACE(std::string(input.name) + (faithful ? " faithful" : " default"));
            WriteWholeFile(scratch.Path() / input.name, input.bytes);
            // The mode is part of the folder's name, since both rounds share one scratch folder
            // and the check for an empty folder needs a fresh one each time.
            const std::filesystem::path out =
                scratch.Path() / (std::string(input.name) + (faithful ? ".faithful" : ".default"));
            std::filesystem::create_directory(out);
            shown.clear();
            // False here means only that Convert leaves the switch alone. In the second round the
            // run is faithful all the same, because the command was issued above.
            Convert(false, QtPath(scratch.Path() / input.name), QtPath(out));
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].kind, MessageKind::Problem);
            EXPECT_TRUE(
                shown[0].text.startsWith(QStringLiteral("%1 gives no resource script to convert:\n").arg(input.name)))
                << shown[0].text.toStdString();
            EXPECT_TRUE(shown[0].text.contains(QLatin1String(input.why))) << shown[0].text.toStdString();
            EXPECT_FALSE(BuildLines().contains("Done"));
            // The failure must leave nothing behind in the folder, not even a project file.
            EXPECT_TRUE(std::filesystem::is_empty(out));
        }
    }
}

TEST_F(RunFailuresTest, TheDefaultConversionOfAnEmptyFileKeepsItsDescribedSummary)
{
    WriteWholeFile(scratch.Path() / "empty.rc", "");
    std::filesystem::create_directory(scratch.Path() / "out");
    Convert(false, QtPath(scratch.Path() / "empty.rc"), QtPath(scratch.Path() / "out"));
    ASSERT_EQ(shown.size(), 1u);
    // The file that is an error to the faithful conversion is an ordinary run with zero dialogs
    // here, so the kind is Summary and the "Done" line stays.
    EXPECT_EQ(shown[0].kind, MessageKind::Summary);
    EXPECT_EQ(shown[0].text, "Done\n0 dialogs converted");
}

}  // namespace
}  // namespace morvane::test
