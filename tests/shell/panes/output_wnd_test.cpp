/*
 * Holds the output pane to its three tabs, the fonts of its lists and the popup menu that each
 * list offers. Commands are triggered through a list's own Commands() and their effect is read
 * from message boxes or from the state of the pane. Copy and Clear bring up a message and leave
 * the lines alone, while Hide acts on the whole pane. Hide is tried with the pane docked and with
 * it slid out, where the list is no longer inside the pane that it has to hide.
 */
#include "panes/output_wnd.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include "frame/docking/auto_hide_panes.h"
#include "panes/output_list.h"
#include "panes/pane_commands.h"
#include "shell/panes/pane_test_support.h"

namespace morvane {
namespace {

std::vector<std::string> Lines(const QListWidget& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(list.item(i)->text().toStdString());
    return lines;
}

TEST(OutputWnd, ThreeTabsAtTheBottomWithTheirLinesAndBuildFirst)
{
    COutputWnd pane;
    QTabWidget& tabs = pane.Tabs();
    EXPECT_EQ(tabs.tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabs.currentIndex(), 0);

    const std::string second = "The output is being displayed in rows of a list view";
    const std::string third = "but you can change the way it is displayed as you wish...";
    struct Tab {
        const char* caption;
        COutputList* list;
        std::string first;
    };
    const Tab expected[] = {
        {"Build", &pane.BuildList(), "Build output is being displayed here."},
        {"Debug", &pane.DebugList(), "Debug output is being displayed here."},
        {"Find", &pane.FindList(), "Find output is being displayed here."},
    };
    // Stops on any other number of tabs, since the loop asks for indexes 0 to 2.
    ASSERT_EQ(tabs.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs.tabText(i).toStdString(), expected[i].caption);
        // Compares pointers: the list that the pane hands out by name must be the very widget on
        // that tab, not one with equal lines.
        EXPECT_EQ(tabs.widget(i), expected[i].list);
        EXPECT_EQ(Lines(*expected[i].list), (std::vector<std::string>{expected[i].first, second, third}));
    }
}

TEST(OutputWnd, ListsTakeTheRegularFontAgainAfterAChange)
{
    // Kept to be put back at the end, because the application font is shared by the whole process
    // and would otherwise carry over into later tests.
    const QFont original = QApplication::font();
    COutputWnd pane;
    for (COutputList* list : {&pane.BuildList(), &pane.DebugList(), &pane.FindList()})
        EXPECT_EQ(list->font(), original);

    QFont larger = original;
    larger.setPointSize(original.pointSize() + 5);
    larger.setItalic(true);
    QApplication::setFont(larger);  // reaches the pane as a posted application font change
    // Delivers the posted font change; until then the lists still have the old font.
    QCoreApplication::processEvents();
    for (COutputList* list : {&pane.BuildList(), &pane.DebugList(), &pane.FindList()})
        EXPECT_EQ(list->font(), larger);

    // A look change reapplies whatever the regular font is now.
    pane.BuildList().setFont(QFont(QStringLiteral("Courier"), 20));
    // Called directly, with no change of the application font, so this alone must replace the
    // Courier font that was set on one list. The three lines have to survive it.
    pane.UpdateFonts();
    EXPECT_EQ(pane.BuildList().font(), larger);
    EXPECT_EQ(pane.BuildList().count(), 3);
    QApplication::setFont(original);
    QCoreApplication::processEvents();
}

TEST(OutputWnd, RightClickFocusesTheListAndOffersThePopupMenu)
{
    COutputWnd pane;
    pane.resize(500, 200);
    ASSERT_TRUE(test::ShowActive(pane));
    // Brings the Find list to the front, since a list on a hidden tab can be neither clicked nor
    // focused.
    pane.Tabs().setCurrentIndex(2);
    COutputList& list = pane.FindList();
    list.clearFocus();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), list.viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(list.viewport(), &click);
    EXPECT_TRUE(list.hasFocus());
    EXPECT_TRUE(list.ContextMenu().isVisible());
    list.ContextMenu().close();

    std::vector<std::pair<std::string, int>> items;
    // A separator carries no data, which toInt() turns into 0, so it appears as {"-", 0} in the
    // list below.
    for (QAction* action : list.ContextMenu().actions())
        items.emplace_back(action->isSeparator() ? "-" : action->text().toStdString(), action->data().toInt());
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{
                         {"&Copy", 57634}, {"&Clear", 57632}, {"-", 0}, {"&Hide", 149}}));
}

TEST(OutputWnd, ShiftF10OffersThePopupMenu)
{
    COutputWnd pane;
    pane.resize(500, 200);
    ASSERT_TRUE(test::ShowActive(pane));
    COutputList& list = pane.BuildList();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(list.ContextMenu().isVisible());
    list.ContextMenu().close();
}

TEST(OutputWnd, CopyAndClearSayWhatTheyWouldDo)
{
    COutputWnd pane;
    COutputList& list = pane.DebugList();
    const std::pair<int, std::string> cases[] = {{57634, "Copy output"}, {57632, "Clear output"}};
    for (const auto& [command, text] : cases) {
        // The command is copied into a variable of the lambda because C++17 does not let a lambda
        // capture a structured binding by name.
        const auto shown =
            test::AnswerMessageBox([&list, command = command] { list.Commands().Action(command)->trigger(); });
        ASSERT_TRUE(shown.has_value()) << command;
        EXPECT_EQ(shown->text, text);
        EXPECT_EQ(shown->title, "Morvane");
    }
    // Clear has been triggered by now, yet the three lines are still there: it shows its message
    // and removes nothing.
    EXPECT_EQ(list.count(), 3);
}

TEST(OutputWnd, HideHidesThePaneInItsMainWindow)
{
    QMainWindow frame;
    auto* pane = new COutputWnd(&frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Makes sure that the pane was on screen before, so that its absence below is the work of
    // Hide.
    ASSERT_TRUE(pane->isVisible());
    pane->BuildList().Commands().Action(149)->trigger();
    EXPECT_FALSE(pane->isVisible());
    // The dock widget's toggle action follows its visibility, so a menu showing this action has
    // the pane unchecked after Hide.
    EXPECT_FALSE(pane->toggleViewAction()->isChecked());
}

// Slid out, the lists sit in the overlay, outside the pane: Hide still finds
// the pane, and takes it off the bar with its content back in it.
TEST(OutputWnd, HideAlsoClosesTheSlidOutAutoHiddenPane)
{
    QMainWindow frame;
    auto* pane = new COutputWnd(&frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
    auto* autoHide = new CAutoHidePanes(&frame);
    autoHide->addPane(pane);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Remembered while the content is still in the pane, to check at the end that the same widget
    // has come back.
    QWidget* content = pane->widget();
    autoHide->setAutoHidden(pane, true);
    autoHide->slideOut(pane);
    // Confirms the starting point: the list now has the overlay among its parents, so walking up
    // from the list would not lead to the pane.
    ASSERT_TRUE(autoHide->overlay()->isAncestorOf(&pane->BuildList()));

    pane->BuildList().Commands().Action(149)->trigger();

    EXPECT_FALSE(autoHide->isAutoHidden(pane));
    EXPECT_EQ(autoHide->slidOutPane(), nullptr);
    EXPECT_TRUE(pane->isHidden());
    EXPECT_EQ(pane->widget(), content);
    EXPECT_FALSE(pane->toggleViewAction()->isChecked());
}

}  // namespace
}  // namespace morvane
