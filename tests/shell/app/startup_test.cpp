// Start-up and the document's title: the caption, Save As and New, the file
// named on the command line, and the context menus registered by name.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include "doc/morvane_doc.h"
#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "res/settings_keys.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

using StartupTest = AppTest;

// No file is named at the start, so the caption falls back to the "Untitled" name after the
// application's title.
TEST_F(StartupTest, CaptionIsApplicationTitleThenUntitled)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Morvane - Untitled"));
    EXPECT_TRUE(app->MainFrame()->isVisible());
}

// Follows one document through Save As, Save and New. Each step relies on the state the last one
// left, so their order matters.
TEST_F(StartupTest, SaveAsWritesAnEmptyFileAndTakesItsNameUntilNew)
{
    ScratchFolder folder;
    const auto saved = folder.Path() / "notes.mvn";
    ASSERT_TRUE(Start());

    // Through the real Save As dialog, typed as a user would.
    ModalScript script;
    // Queued ahead of the command, because the dialog blocks the caller until something answers
    // it.
    script.Then<QFileDialog>(QStringLiteral("Save As"), [&](QFileDialog* dialog) {
        FileNameField(dialog)->setText(QtPath(saved));
        PressAccept(dialog);
    });
    Issue(ids::kFileSaveAs);

    EXPECT_TRUE(script.Finished()) << script.Problems().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(std::filesystem::exists(saved));
    // The document has no content to write, so a successful save is a file of zero bytes.
    EXPECT_EQ(std::filesystem::file_size(saved), 0u);
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Morvane - notes.mvn"));
    EXPECT_FALSE(app->Document()->IsModified());

    // Save writes the same file again without asking, emptying it.
    WriteWholeFile(saved, "something");
    // The document has a path since Save As, so this command writes to it directly. The save of an
    // untitled document, in the next test, goes to the chooser instead.
    Issue(ids::kFileSave);
    // The nine bytes of "something" must be gone. Without them the file would have been empty
    // since Save As, and this check could not tell whether Save wrote at all.
    EXPECT_EQ(std::filesystem::file_size(saved), 0u);

    Issue(ids::kFileNew);
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Morvane - Untitled"));
}

TEST_F(StartupTest, SaveOfAnUntitledDocumentAsksForAName)
{
    ScratchFolder folder;
    ASSERT_TRUE(Start());
    int asked = 0;
    // Takes the place of the Save As dialog, so no modal step is needed. An empty optional stands
    // for a cancelled dialog.
    app->Document()->SetSaveAsChooser([&](QWidget*, const QString& proposed) -> std::optional<QString> {
        ++asked;
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("Untitled"))) << proposed.toStdString();
        return std::nullopt;  // the user cancels
    });
    Issue(ids::kFileSave);
    // Exactly one question: a cancel must neither ask again nor give the document a name.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Morvane - Untitled"));
}

TEST_F(StartupTest, SavingIntoAMissingFolderLeavesTheTitle)
{
    ScratchFolder folder;
    ASSERT_TRUE(Start());
    // The parent folder is not created, so the file can't be created either and the save has to
    // fail after a name was chosen.
    const QString target = QtPath(folder.Path() / "no-such-folder" / "x.mvn");
    app->Document()->SetSaveAsChooser([&](QWidget*, const QString&) -> std::optional<QString> { return target; });
    ModalScript script;
    QString message;
    script.Then<QMessageBox>(QStringLiteral("cannot save"), [&](QMessageBox* box) {
        message = box->text();
        // Ends the modal box; the command can't return while it is open.
        box->accept();
    });
    Issue(ids::kFileSaveAs);
    EXPECT_TRUE(script.Finished());
    // Looks for the file name alone, which leaves the rest of the message free to change.
    EXPECT_TRUE(message.contains(QStringLiteral("x.mvn"))) << message.toStdString();
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Morvane - Untitled"));
}

TEST_F(StartupTest, FileOnTheCommandLineBecomesTheDocumentTitle)
{
    ScratchFolder folder;
    const auto named = folder.Path() / "Dialogs.rc";
    // The file has to exist, since a name that can't be opened ends the program. Its text has no
    // bearing on the title or the list.
    WriteWholeFile(named, "not read at all");
    ASSERT_TRUE(Start({QtPath(named)}));
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Morvane - Dialogs.rc"));
    // The list keeps the full path, while the caption shows just the last part of it.
    EXPECT_EQ(app->RecentFiles().Entries(), QStringList{QtPath(named)});
}

TEST_F(StartupTest, EditAndExplorerMenusAreRegisteredByName)
{
    ASSERT_TRUE(Start());
    const CContextMenuRegistry& menus = app->ContextMenus();
    // Compares the whole list, so an extra menu or another order fails as well.
    EXPECT_EQ(menus.Names(), (QStringList{"Edit", "Explorer"}));
    EXPECT_EQ(menus.MenuId(QStringLiteral("Edit")), 119);
    EXPECT_EQ(menus.MenuId(QStringLiteral("Explorer")), 174);
    // Checked with ASSERT because the next line reads element 0.
    ASSERT_EQ(menus.Items(QStringLiteral("Edit")).size(), 3u);
    EXPECT_STREQ(menus.Items(QStringLiteral("Edit"))[0].text, "Cu&t\tCtrl+X");
    // A name that was not registered gives 0 as its menu id, which callers can tell from the real
    // ids 119 and 174.
    EXPECT_EQ(menus.MenuId(QStringLiteral("Sorting")), 0);
}

// The rows the tree draws, top to bottom, as they are on screen.
QStringList DrawnRows(QTreeWidget& tree)
{
    // The iterator also visits items under collapsed parents, so being in the tree is not enough.
    // An item counts as drawn when its rectangle is at least one text line high and overlaps the
    // viewport, even in part. An item under a collapsed parent has an empty rectangle of height 0
    // and drops out.
    QStringList rows;
    const int rowHeight = tree.fontMetrics().height();
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        const QRect place = tree.visualItemRect(*it);
        if (place.height() >= rowHeight && tree.viewport()->rect().intersects(place))
            rows.append((*it)->text(0));
    }
    return rows;
}

TEST_F(StartupTest, BothTreePanesDrawTheirStartUpContent)
{
    ASSERT_TRUE(Start());
    // Rectangles are meaningful once the window is on screen and its layouts have run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainFrame()));
    CClassView& classView = *app->MainFrame()->ClassView();
    CFileView& fileView = *app->MainFrame()->FileView();
    // Each tab in front in turn: a pane behind another is not laid out.
    classView.raise();
    // Gives the event loop time to lay out and draw the pane just raised before its rows are
    // measured.
    QTest::qWait(50);
    // Compares the first four rows, so the result does not depend on how many more fit in the
    // window. If fewer are drawn, mid() returns a shorter list and the comparison fails without
    // reading past the end.
    EXPECT_EQ(DrawnRows(classView.Tree()).mid(0, 4),
              (QStringList{"FakeApp classes", "CFakeAboutDlg", "CFakeApp", "CFakeAppDoc"}));
    fileView.raise();
    QTest::qWait(50);
    // These three rows sit at three depths, root, folder and file, so they also show that the
    // first folder starts expanded.
    EXPECT_EQ(DrawnRows(fileView.Tree()).mid(0, 3),
              (QStringList{"FakeApp files", "FakeApp Source Files", "FakeApp.cpp"}));
}

// A name given on the command line, and whether a folder is created under it first. Without the
// folder nothing exists at that path.
struct UnopenableCase {
    const char* name;
    bool makeFolder;  // a folder by that name exists
};

// The second row covers a path that does exist, so a mere test for existence would let it through.
const UnopenableCase kUnopenableCases[] = {
    {"missing.rc", false},
    {"a-folder.rc", true},
};

// Runs the built program as a separate process, because the expected outcome is that it exits,
// which would otherwise take the test run with it.
TEST(StartupFailure, FileThatCannotBeOpenedEndsTheProgramWithAMessage)
{
    for (const UnopenableCase& c : kUnopenableCases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const auto path = folder.Path() / c.name;
        if (c.makeFolder)
            std::filesystem::create_directory(path);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the program start without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Points the settings into the scratch folder on platforms that honour this variable, so
        // the run neither reads nor changes the user's own.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QtPath(folder.Path() / "settings"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MORVANE_APP_PATH), {QtPath(path)});
        // A program that stays open, for example behind a message box, fails here after 30
        // seconds.
        ASSERT_TRUE(program.waitForFinished(30000));

        // Checked apart from the exit code, since a crash could also leave a nonzero code and pass
        // for a refusal.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(program.exitCode(), 0);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(error.contains(QStringLiteral("Cannot open \"%1\"").arg(QtPath(path)))) << error.toStdString();
    }
}

}  // namespace
}  // namespace morvane::test
