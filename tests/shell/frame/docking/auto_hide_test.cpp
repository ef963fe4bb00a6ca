// Auto-hide: a pane pinned off goes to its edge's bar, slides out over the
// window and back, docks again, closes, counts as shown in the pane list and
// is hidden again after a restart.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "frame/docking/auto_hide_panes.h"
#include "frame/docking/pane_caption.h"
#include "frame/menus/pane_list_menu.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// Tests auto-hiding on a plain main window with one pane at the left and one at the bottom, so
// neither the application nor its real panes are needed. Panes are docked first and then handed to
// the auto-hide object, which the tests drive through the pin, the side tabs or direct calls.
// While a pane is slid out, its content widget lives in an overlay and must be back in the dock
// widget afterwards. Two windows built this way have the same pane names and numbers, so state
// saved from one can be restored into the other.
struct Window {
    QMainWindow frame;
    QDockWidget* left;
    QDockWidget* bottom;
    CAutoHidePanes* autoHide;

    Window()
    {
        frame.setCentralWidget(new QLabel("view"));
        left = AddPane("File View", 133, Qt::LeftDockWidgetArea);
        bottom = AddPane("Output", 149, Qt::BottomDockWidgetArea);
        autoHide = new CAutoHidePanes(&frame);
        autoHide->addPane(left);
        autoHide->addPane(bottom);
        frame.resize(800, 600);
        frame.show();
    }
    QDockWidget* AddPane(const char* title, int id, Qt::DockWidgetArea area)
    {
        auto* pane = new QDockWidget(QString::fromLatin1(title), &frame);
        pane->setObjectName(QStringLiteral("pane%1").arg(id));
        // The number is attached to the pane as a property, so code that has only the dock widget
        // can still tell which pane it is.
        pane->setProperty(kWindowIdProperty, id);
        pane->setWidget(new QLabel(QStringLiteral("content of %1").arg(title)));
        frame.addDockWidget(area, pane);
        return pane;
    }
};

class AutoHideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::OpenSettings()->clear();
        // The first test looks at bars and panes, the others also at overlay positions, so the
        // window has to be on the screen before a test body starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.frame));
    }
    void TearDown() override { settings::OpenSettings()->clear(); }

    Window window;
};

TEST_F(AutoHideTest, ThePinSendsThePaneToItsEdgesBarAndBack)
{
    // The caption is not set up by this test. The cast shows that adding the pane replaced its
    // title bar with one that has a pin button.
    auto* caption = qobject_cast<CPaneCaption*>(window.left->titleBarWidget());
    ASSERT_NE(caption, nullptr);
    caption->pinButton()->click();
    EXPECT_TRUE(window.autoHide->isAutoHidden(window.left));
    EXPECT_TRUE(window.left->isHidden());
    QToolBar* bar = window.autoHide->sideBar(Qt::LeftDockWidgetArea);
    EXPECT_FALSE(bar->isHidden());
    // The bar of an edge is shown only while it holds a pane. The bottom bar stays hidden because
    // just the left pane was pinned off.
    EXPECT_TRUE(window.autoHide->sideBar(Qt::BottomDockWidgetArea)->isHidden());
    ASSERT_NE(window.autoHide->sideTab(window.left), nullptr);
    EXPECT_EQ(window.autoHide->sideTab(window.left)->toolTip(), "File View");

    window.autoHide->setAutoHidden(window.left, false);
    EXPECT_FALSE(window.autoHide->isAutoHidden(window.left));
    EXPECT_FALSE(window.left->isHidden());
    EXPECT_EQ(window.frame.dockWidgetArea(window.left), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(bar->isHidden());
    // Docking again must also take the tab away, or the bar would keep a button for a pane that is
    // already in view.
    EXPECT_EQ(window.autoHide->sideTab(window.left), nullptr);
}

TEST_F(AutoHideTest, PointingAtTheTabSlidesThePaneOutAndItsContentGoesWithIt)
{
    window.autoHide->setAutoHidden(window.bottom, true);
    // The content is remembered before the slide, because it changes parent on the way out. The
    // same pointer then shows that this very widget moves to the overlay and returns to the pane.
    QWidget* content = window.bottom->widget();
    QAbstractButton* tab = window.autoHide->sideTab(window.bottom);
    // Stands for the pointer arriving over the tab. Sending the event directly keeps the test
    // independent of where the real mouse is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tab, &enter);
    EXPECT_EQ(window.autoHide->slidOutPane(), window.bottom);
    EXPECT_TRUE(window.autoHide->overlay()->isVisible());
    EXPECT_TRUE(window.autoHide->overlay()->isAncestorOf(content));
    EXPECT_TRUE(content->isVisible());
    // Above the bottom bar, across the window.
    const QRect bar = window.autoHide->sideBar(Qt::BottomDockWidgetArea)->geometry();
    // QRect::bottom() is the last row inside the rectangle. If the bar starts at row 580, the
    // overlay must end at row 579, touching the bar without covering it.
    EXPECT_EQ(window.autoHide->overlay()->geometry().bottom(), bar.top() - 1);

    tab->click();  // a second click slides it in
    EXPECT_EQ(window.autoHide->slidOutPane(), nullptr);
    EXPECT_FALSE(window.autoHide->overlay()->isVisible());
    EXPECT_EQ(window.bottom->widget(), content);
}

TEST_F(AutoHideTest, FloatingPanesStayAndClosingAnAutoHiddenPaneTakesItOffTheBar)
{
    window.left->setFloating(true);
    // A floating pane belongs to no edge, so the request is ignored and the pane stays as it was.
    window.autoHide->setAutoHidden(window.left, true);
    EXPECT_FALSE(window.autoHide->isAutoHidden(window.left));
    window.left->setFloating(false);

    window.autoHide->setAutoHidden(window.bottom, true);
    window.autoHide->slideOut(window.bottom);
    QWidget* content = window.autoHide->overlay()->findChild<QLabel*>();
    // Closes the pane while its content is still in the overlay. The content has to go back to the
    // pane first, or opening the pane later would show it empty.
    window.bottom->close();
    EXPECT_FALSE(window.autoHide->isAutoHidden(window.bottom));
    EXPECT_TRUE(window.bottom->isHidden());
    EXPECT_EQ(window.bottom->widget(), content);
}

TEST_F(AutoHideTest, AnAutoHiddenPaneIsCheckedInThePaneList)
{
    window.autoHide->setAutoHidden(window.bottom, true);
    // Both dock widgets are hidden now, but for different reasons. The closed one must be
    // unchecked and the auto-hidden one checked, so the list cannot go by visibility alone.
    window.left->close();
    QMenu list;
    FillPaneListMenu(&list, &window.frame, nullptr, window.autoHide);
    QStringList entries;
    for (const QAction* action : list.actions())
        entries.append(action->text() + (action->isChecked() ? " [x]" : ""));
    EXPECT_EQ(entries, (QStringList{"File View", "Output [x]"}));

    list.actions().at(1)->trigger();  // unchecking closes it, off the bar too
    EXPECT_FALSE(window.autoHide->isAutoHidden(window.bottom));
    EXPECT_TRUE(window.bottom->isHidden());
}

TEST_F(AutoHideTest, AutoHiddenPanesAreHiddenAgainFromTheSettings)
{
    window.autoHide->setAutoHidden(window.left, true);
    auto store = settings::OpenSettings();
    window.autoHide->save(*store);

    // A second window takes the place of a restarted program. SetUp waited only for the first one,
    // so this one needs its own wait before its state is restored.
    Window restarted;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&restarted.frame));
    restarted.autoHide->restore(*store);
    EXPECT_TRUE(restarted.autoHide->isAutoHidden(restarted.left));
    EXPECT_FALSE(restarted.autoHide->isAutoHidden(restarted.bottom));
    EXPECT_FALSE(restarted.autoHide->sideBar(Qt::LeftDockWidgetArea)->isHidden());
}

}  // namespace
}  // namespace morvane
