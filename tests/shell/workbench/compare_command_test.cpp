// View > Compare with Windows in the workbench: a checkable command of the
// View menu; where Wine is missing it says how to get it and stays off.
#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "res/command_ids.h"
#include "res/menu_resources.h"
#include "res/string_table.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "workbench/compare_view.h"
#include "workbench/workbench.h"

namespace morvane::test {
namespace {

// Takes the programs away: nothing is found on an empty PATH, and no display
// is there to use without Xvfb.
class NoPrograms {
public:
    NoPrograms() : m_path(qgetenv("PATH")), m_display(qgetenv("DISPLAY"))
    {
        qputenv("PATH", "");
        qunsetenv("DISPLAY");
    }
    ~NoPrograms()
    {
        qputenv("PATH", m_path);
        if (!m_display.isEmpty())
            qputenv("DISPLAY", m_display);
    }

private:
    QByteArray m_path;
    QByteArray m_display;
};

class CompareCommandTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(CompareCommandTest, IsACheckableCommandOfTheViewMenu)
{
    QMenu* view = app->MainFrame()->menuBar()->findChild<QMenu*>(QString::fromLatin1(kViewMenuName));
    ASSERT_NE(view, nullptr);
    QAction* item = nullptr;
    for (QAction* action : view->actions()) {
        if (action->data().toInt() == ids::kViewCompareWithWindows)
            item = action;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Compare with Windows");
    QAction* command = app->MainFrame()->CommandAction(ids::kViewCompareWithWindows);
    EXPECT_TRUE(command->isCheckable());
    EXPECT_FALSE(command->isChecked());
    EXPECT_EQ(command->statusTip(), CommandPrompt(ids::kViewCompareWithWindows));
    EXPECT_FALSE(command->statusTip().isEmpty());
}

TEST_F(CompareCommandTest, WithoutWineItSaysHowToGetItAndStaysOff)
{
    QString said;
    {
        NoPrograms none;
        ModalScript steps;
        steps.Then<QMessageBox>(QStringLiteral("how to get Wine"), [&said](QMessageBox* box) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        Issue(ids::kViewCompareWithWindows);
        EXPECT_TRUE(steps.Finished()) << steps.Problems().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(said.contains("needs Wine")) << said.toStdString();
    EXPECT_TRUE(said.contains("wine, wrc, winegcc, Xvfb")) << said.toStdString();
    EXPECT_TRUE(said.contains("sudo apt-get install wine64 wine64-tools")) << said.toStdString();
    EXPECT_FALSE(app->Workbench()->isComparing());
    EXPECT_FALSE(app->MainFrame()->CommandAction(ids::kViewCompareWithWindows)->isChecked());
    EXPECT_FALSE(app->Workbench()->comparison().isVisible());
}

}  // namespace
}  // namespace morvane::test
