// View > Compare with Windows in the workbench: a checkable command of the
// View menu; where Wine is missing it says how to get it and stays off;
// where Wine is there, the selected dialog is compared and the comparison
// follows the selection.
#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "doc/morvane_doc.h"
#include "res/command_ids.h"
#include "res/menu_resources.h"
#include "res/string_table.h"
#include "support/app_fixture.h"
#include "support/test_support.h"
#include "support/wine.h"
#include "workbench/compare_view.h"
#include "workbench/windows_snapshot.h"
#include "workbench/workbench.h"

namespace morvane::test {
namespace {

constexpr char kScriptName[] = "microsoft__VCSamples__VC2010Samples_MFC_ole_wordpad_wordpad.rc";
// Takes the programs away: nothing is found on an empty PATH, and there is no
// display to use without Xvfb.
class NoPrograms {
public:
    // The initialisers save both values before the body changes them.
    NoPrograms() : m_path(qgetenv("PATH")), m_display(qgetenv("DISPLAY"))
    {
        qputenv("PATH", "");
        qunsetenv("DISPLAY");
    }
    ~NoPrograms()
    {
        qputenv("PATH", m_path);
        // An unset variable reads as empty, so a DISPLAY that was not set before stays unset
        // instead of coming back as an empty one.
        if (!m_display.isEmpty())
            qputenv("DISPLAY", m_display);
    }

private:
    QByteArray m_path;
    QByteArray m_display;
};

// Starts the application for each test and replaces the document's choosers and message box with
// callbacks, so that File Open runs without a dialog and what would be shown is collected in
// messages.
class CompareCommandTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // A failed start is fatal here, and GoogleTest then skips the test body, which uses app
        // without checking it.
        ASSERT_TRUE(Start());
        ConversionDialogs dialogs;
        dialogs.chooseInputScript = [](QWidget*, const QString&) {
            return std::optional<QString>(QString::fromUtf8(MORVANE_TEST_SCRIPTS_DIR) + QLatin1Char('/') +
                                          QLatin1String(kScriptName));
        };
        dialogs.chooseOutputFolder = [this](QWidget*, const QString&) {
            return std::optional<QString>(QString::fromStdString(output.Path().string()));
        };
        dialogs.showMessage = [this](QWidget*, const QString& text, MessageKind) { messages.append(text); };
        // Possible only after Start, which creates the application object that the document is
        // reached through.
        app->Document()->SetConversionDialogs(dialogs);
    }

    CWorkbench& bench() { return *app->Workbench(); }
    QAction* command() { return app->MainFrame()->CommandAction(ids::kViewCompareWithWindows); }

    // The callbacks refer to these members through this. TearDown destroys the application before
    // the fixture's members go, so they are there for as long as it runs.
    ScratchFolder output;
    QStringList messages;
};

TEST_F(CompareCommandTest, IsACheckableCommandOfTheViewMenu)
{
    QMenu* view = app->MainFrame()->menuBar()->findChild<QMenu*>(QString::fromLatin1(kViewMenuName));
    ASSERT_NE(view, nullptr);
    QAction* item = nullptr;
    for (QAction* action : view->actions()) {
        // The menu's actions carry their command number as data; an action without data gives 0.
        if (action->data().toInt() == ids::kViewCompareWithWindows)
            item = action;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Compare with Windows");
    EXPECT_TRUE(command()->isCheckable());
    EXPECT_FALSE(command()->isChecked());
    EXPECT_EQ(command()->statusTip(), CommandPrompt(ids::kViewCompareWithWindows));
    EXPECT_FALSE(command()->statusTip().isEmpty());
}

TEST_F(CompareCommandTest, WithoutWineItSaysHowToGetItAndStaysOff)
{
    {
        // The block limits the missing programs to the command itself; PATH and DISPLAY are back
        // before the checks.
        NoPrograms none;
        Issue(ids::kViewCompareWithWindows);
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("needs Wine")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("wine, wrc, winegcc, Xvfb")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("sudo apt-get install wine64 wine64-tools")) << messages[0].toStdString();
    EXPECT_FALSE(bench().isComparing());
    // Triggering a checkable action turns its mark on, so the command has to take the mark back
    // when no comparison starts.
    EXPECT_FALSE(command()->isChecked());
    EXPECT_FALSE(bench().comparison().isVisible());
}

TEST_F(CompareCommandTest, ComparesTheSelectedDialogAndFollowsTheSelection)
{
    if (const std::string reason = WineSkipReason(); !reason.empty())
        GTEST_SKIP() << reason;
    // Issued before File Open, since opening starts the conversion straight away.
    Issue(ids::kFileFaithfulConversion);
    // QSignalSpy::wait answers only to a signal that comes after it is called, so the run must
    // finish from the event loop and not inside Issue.
    QSignalSpy converted(&bench(), &CWorkbench::conversionFinished);
    Issue(ids::kFileOpen);
    ASSERT_TRUE(converted.wait(60000));
    ASSERT_FALSE(bench().selectedForm().isEmpty());

    CCompareView& view = bench().comparison();
    QSignalSpy compared(&view, &CCompareView::compared);
    Issue(ids::kViewCompareWithWindows);
    EXPECT_TRUE(command()->isChecked());
    EXPECT_TRUE(view.isVisible());
    ASSERT_TRUE(compared.wait(kWineMs)) << view.status().toStdString();
    const ReportDialog* dialog = bench().project().FindReportDialog(bench().selectedForm());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(view.snapshot().error.isEmpty()) << view.snapshot().error.toStdString();
    // One window per control of the report: a control that Windows failed to make, or an extra
    // one, changes the count.
    EXPECT_EQ(view.snapshot().controls.size(), dialog->controls.size());
    EXPECT_FALSE(view.snapshot().picture.isNull());

    // Another dialog selected, the one with the most controls, is compared in its turn.
    const ReportDialog* other = nullptr;
    // Takes the largest dialog other than the selected one. The strict comparison keeps the first
    // of equals: with 4, 9 and 9 controls the second dialog is taken.
    for (const ReportDialog& candidate : bench().project().report.dialogs) {
        if (candidate.form != bench().selectedForm() &&
            (other == nullptr || candidate.controls.size() > other->controls.size()))
            other = &candidate;
    }
    ASSERT_NE(other, nullptr);
    // The selection alone starts the next comparison; the command is not issued again.
    bench().select(other->form, QString());
    EXPECT_TRUE(view.isRunning());
    // The same spy waits for a second signal, so the result of the first comparison cannot satisfy
    // it.
    ASSERT_TRUE(compared.wait(kWineMs)) << view.status().toStdString();
    ASSERT_TRUE(view.snapshot().error.isEmpty()) << view.snapshot().error.toStdString();
    EXPECT_EQ(view.snapshot().controls.size(), other->controls.size());
    EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();  // the run's summary
    // MORVANE_SCREENSHOT=FILE.png keeps the window as it now is, for the README.
    if (!qEnvironmentVariableIsEmpty("MORVANE_SCREENSHOT")) {
        app->MainFrame()->resize(1280, 800);
        // Lets the resized window handle its layout and paint events before it is grabbed.
        QTest::qWait(500);
        EXPECT_TRUE(app->MainFrame()->grab().save(qEnvironmentVariable("MORVANE_SCREENSHOT")));
    }

    // The second issue turns the mark off, which must hide the view and leave no comparison
    // running.
    Issue(ids::kViewCompareWithWindows);
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(view.isRunning());
}

}  // namespace
}  // namespace morvane::test
