// What a run's end says, by case: a cancel says what was written, a folder
// that cannot be written is said once, what is no script is an error, many
// problems are shortened in the box and kept whole in the Build list.
#include "workbench/run_messages.h"

#include <gtest/gtest.h>

#include "support/modal_script.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

RunReport Converted(int dialogs)
{
    RunReport report;
    report.outcome = ConversionOutcome::Converted;
    report.dialogsConverted = dialogs;
    report.script = QStringLiteral("/src/demo.rc");
    report.folder = QStringLiteral("/out");
    report.summary = QStringLiteral("Done\n%1 dialogs converted").arg(dialogs);
    report.project.files = {QStringLiteral("demo.pro")};
    return report;
}

TEST(RunMessages, EachEndIsWordedOnce)
{
    RunReport cancelled = Converted(0);
    cancelled.cancelled = true;
    cancelled.summary.clear();
    cancelled.project.files = {"A.ui", "A.h", "A.cpp"};
    cancelled.project.forms = {FormInfo{}};

    RunReport unwritable = Converted(16);
    unwritable.project.files.clear();
    unwritable.failedFiles = 51;
    unwritable.problems = {
        QStringLiteral("Unable to open output file /out/A.ui\nUnable to open output file /out/B.ui")};

    RunReport notAScript = Converted(0);
    notAScript.faithfulOutcome = FaithfulOutcome::NotAScript;
    notAScript.firstError = "/src/demo.rc:1:2: error: expected a resource";

    ScratchFolder scratch;
    WriteWholeFile(scratch.Path() / "empty.rc", "");
    RunReport empty = notAScript;
    empty.firstError.clear();
    empty.script = QtPath(scratch.Path() / "empty.rc");

    // Only comments: a file, but nothing in it is a resource.
    WriteWholeFile(scratch.Path() / "notes.rc", "// nothing here\n");
    RunReport comments = empty;
    comments.script = QtPath(scratch.Path() / "notes.rc");

    RunReport noDialog = Converted(0);
    noDialog.faithfulOutcome = FaithfulOutcome::NoDialogs;
    noDialog.script = QtPath(std::filesystem::path(MORVANE_SAMPLES_DIR) / "Demo.rc");

    // An error in a script that holds other resources does not make it no script.
    RunReport noDialogWithError = noDialog;
    noDialogWithError.diagnostics = {"/src/Demo.rc:3:1: error: unknown statement"};

    // The default conversion takes any file as a script.
    RunReport defaultNoDialog = Converted(0);
    defaultNoDialog.script = noDialog.script;

    const struct {
        const char* name;
        RunReport report;
        QString problem;
        QString summary;
    } cases[] = {
        {"cancelled", cancelled, "", "Cancelled\n1 dialogs converted\n3 files written to /out"},
        {"unwritable", unwritable,
         "Unable to write to the folder /out:\nPermission denied\nNone of its 51 files was written.", ""},
        {"not a script", notAScript, "demo.rc is not a resource script:\n/src/demo.rc:1:2: error: expected a resource",
         ""},
        {"empty", empty, "empty.rc is not a resource script:\nthe file is empty", ""},
        {"only comments", comments, "notes.rc is not a resource script:\nno resource in it could be read", ""},
        {"no dialog", noDialog, "", "Done\n0 dialogs converted\nDemo.rc holds no dialog"},
        {"no dialog, an error", noDialogWithError, "", "Done\n0 dialogs converted\nDemo.rc holds no dialog"},
        {"no dialog, default", defaultNoDialog, "", "Done\n0 dialogs converted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunMessages words = WordRunMessages(c.report, QStringLiteral("Permission denied"));
        EXPECT_EQ(words.problem, c.problem);
        EXPECT_EQ(words.summary, c.summary);
        // The Build list says the same, and every problem in full.
        const QString build = words.buildLines.join(QLatin1Char('\n'));
        EXPECT_TRUE(build.contains(c.problem)) << build.toStdString();
        EXPECT_TRUE(build.contains(c.summary)) << build.toStdString();
        for (const QString& problem : c.report.problems)
            EXPECT_TRUE(build.contains(problem));
    }
}

TEST(RunMessages, ManyProblemsAreShortenedInTheBoxAndKeptInTheBuildList)
{
    RunReport report = Converted(3);
    for (int i = 0; i < 30; ++i)
        report.problems.append(QStringLiteral("Unable to open output file /out/F%1.ui").arg(i));
    const RunMessages words = WordRunMessages(report, QString());
    EXPECT_EQ(words.problem.count(QLatin1Char('\n')), 8);
    EXPECT_TRUE(words.problem.endsWith("... and 22 more (all of them in the Output pane)"));
    EXPECT_EQ(words.summary, "Done\n3 dialogs converted");
    EXPECT_EQ(words.buildLines.size(), 32);
}

TEST(RunMessages, AFolderThatCannotTakeAFileSaysWhy)
{
    ScratchFolder scratch;
    EXPECT_EQ(FolderWriteProblem(QtPath(scratch.Path())), "");
    EXPECT_EQ(FolderWriteProblem(QtPath(scratch.Path() / "missing")), "The folder does not exist.");
    WriteWholeFile(scratch.Path() / "file", "x");
    EXPECT_FALSE(FolderWriteProblem(QtPath(scratch.Path() / "file")).isEmpty());
}

}  // namespace
}  // namespace morvane::test
