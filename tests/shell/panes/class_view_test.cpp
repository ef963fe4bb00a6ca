/*
 * Holds the class pane to its sample tree, its sort menu and button, its toolbar and its answer to
 * a right click. The tests trigger actions or send events as a user would, then compare what the
 * pane reports. The chosen sort command shows in several places that have to agree: SortCommand(),
 * the one checked menu item, the button's picture and the sortChanged signal. Menu marks are read
 * after aboutToShow has been emitted, as they would be on opening. Choosing another sort command
 * changes that state but not the order of the tree.
 */
#include "panes/class_view.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "panes/class_view_menu_button.h"
#include "panes/pane_pictures.h"
#include "panes/pane_toolbar.h"
#include "panes/view_tree.h"
#include "res/menu_images.h"
#include "shell/panes/pane_test_support.h"

namespace morvane {
namespace {

using test::TreeItemRow;

// Images: 0 root, 1 class, 2 folder, 3 method, 4 method with key,
// 5 variable, 6 variable with key.
const std::vector<TreeItemRow> kExpectedClassTree = {
    {0, "FakeApp classes", 0, true, true},   {1, "CFakeAboutDlg", 1, false, false},
    {2, "CFakeAboutDlg()", 3, false, false}, {1, "CFakeApp", 1, false, false},
    {2, "CFakeApp()", 3, false, false},      {2, "InitInstance()", 3, false, false},
    {2, "OnAppAbout()", 3, false, false},    {1, "CFakeAppDoc", 1, false, false},
    {2, "CFakeAppDoc()", 4, false, false},   {2, "~CFakeAppDoc()", 3, false, false},
    {2, "OnNewDocument()", 3, false, false}, {1, "CFakeAppView", 1, false, true},
    {2, "CFakeAppView()", 4, false, false},  {2, "~CFakeAppView()", 3, false, false},
    {2, "GetDocument()", 3, false, false},   {1, "CFakeAppFrame", 1, false, false},
    {2, "CFakeAppFrame()", 3, false, false}, {2, "~CFakeAppFrame()", 3, false, false},
    {2, "m_wndMenuBar", 6, false, false},    {2, "m_wndToolBar", 6, false, false},
    {2, "m_wndStatusBar", 6, false, false},  {1, "Globals", 2, false, true},
    {2, "theFakeApp", 5, false, false},
};

// Compares the drawn pixels, since icons built separately can look the same without being the same
// object. A null icon never counts as equal, not even to another null icon, so a missing picture
// cannot pass as a match.
bool SamePicture(const QIcon& a, const QIcon& b)
{
    return !a.isNull() && !b.isNull() && a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
}

// The checked items of the "Sorting" menu as the user sees it on opening.
std::vector<int> CheckedSortCommands(CClassView& pane)
{
    // Emitting the signal by hand lets the pane refresh its marks without a menu having to open on
    // screen.
    emit pane.SortMenu().aboutToShow();
    std::vector<int> checked;
    for (QAction* action : pane.SortMenu().actions()) {
        if (action->isChecked())
            checked.push_back(action->data().toInt());
    }
    return checked;
}

// Returns null for a command that is not in the menu. The callers trigger the result unchecked, so
// they must pass one of the four commands 145 to 148.
QAction* SortItem(CClassView& pane, int command)
{
    for (QAction* action : pane.SortMenu().actions()) {
        if (action->data().toInt() == command)
            return action;
    }
    return nullptr;
}

TEST(ClassView, ShowsTheSampleClassesWithTheirImagesAndOpenItems)
{
    CClassView pane;
    EXPECT_EQ(test::ReadTree(pane.Tree(), CViewTree::kImageRole), kExpectedClassTree);
}

TEST(ClassView, SortingMenuListsTheFourCommandsInOrder)
{
    CClassView pane;
    // Text and command are compared in pairs and in sequence, so a swapped command fails as well
    // as a wrong order. Command 145 stands last although its number is the lowest.
    const std::vector<std::pair<std::string, int>> expected = {
        {"&Sort Alphabeticaly", 146}, {"Sort by &Type", 147}, {"Sort by Acc&ess", 148}, {"Group by t&ype", 145}};
    std::vector<std::pair<std::string, int>> actual;
    for (QAction* action : pane.SortMenu().actions()) {
        actual.emplace_back(action->text().toStdString(), action->data().toInt());
        EXPECT_TRUE(SamePicture(action->icon(), MenuImage(action->data().toInt()))) << action->data().toInt();
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(pane.SortButton().menu(), &pane.SortMenu());
    // With InstantPopup a press on the button opens the menu at once, so the button triggers no
    // action of its own.
    EXPECT_EQ(pane.SortButton().popupMode(), QToolButton::InstantPopup);
}

TEST(ClassView, SortButtonMovesTheMarkAndPictureOnlyForANewCommand)
{
    CClassView pane;
    EXPECT_EQ(pane.SortCommand(), 145u);
    EXPECT_EQ(CheckedSortCommands(pane), std::vector<int>{145});
    EXPECT_TRUE(SamePicture(pane.SortButton().icon(), MenuImage(145)));

    // Each step chooses a menu item; the expected command is the one marked afterwards.
    struct Step {
        int chosen;
        unsigned expected;
    };
    // The steps build on each other in one pane that starts at 145. The first goes from 145 to
    // 147, the second repeats 147 and must change nothing, then 146, 148 and 145 are new, and the
    // last repeats 145.
    const Step steps[] = {{147, 147}, {147, 147}, {146, 146}, {148, 148}, {145, 145}, {145, 145}};
    for (const Step& step : steps) {
        // The cache key identifies the icon's contents as an object. It is read before the choice
        // so that a repeated command can be shown to leave the icon alone, which a comparison of
        // pixels would not reveal.
        const qint64 pictureBefore = pane.SortButton().icon().cacheKey();
        const unsigned before = pane.SortCommand();
        // Created anew in each step, so its count covers the signals of this one choice.
        QSignalSpy changed(&pane, &CClassView::sortChanged);
        SortItem(pane, step.chosen)->trigger();
        EXPECT_EQ(pane.SortCommand(), step.expected) << step.chosen;
        if (before == step.expected) {
            EXPECT_EQ(changed.count(), 0) << step.chosen;
        } else {
            ASSERT_EQ(changed.count(), 1) << step.chosen;
            EXPECT_EQ(changed[0][0].toUInt(), step.expected);
        }
        EXPECT_EQ(CheckedSortCommands(pane), std::vector<int>{static_cast<int>(step.expected)}) << step.chosen;
        EXPECT_TRUE(SamePicture(pane.SortButton().icon(), MenuImage(static_cast<int>(step.expected)))) << step.chosen;
        if (before == step.expected) {
            EXPECT_EQ(pane.SortButton().icon().cacheKey(), pictureBefore)
                << "choosing the current command changed the picture";
        }
    }
}

TEST(ClassView, SortPicturesDifferFromEachOther)
{
    const int commands[] = {145, 146, 147, 148};
    for (int a : commands) {
        // Without this check a missing picture would go unnoticed, because SamePicture() is false
        // for null icons and the loop below expects false.
        ASSERT_FALSE(MenuImage(a).isNull()) << a;
        for (int b : commands) {
            if (a != b) {
                EXPECT_FALSE(SamePicture(MenuImage(a), MenuImage(b))) << a << " " << b;
            }
        }
    }
}

TEST(ClassView, SortingLeavesTheTreeInItsOrder)
{
    CClassView pane;
    // A new pane stands at 145, so each of these three choices is a real change and not a repeat
    // that would be ignored.
    for (int command : {146, 147, 148})
        SortItem(pane, command)->trigger();
    EXPECT_EQ(test::ReadTree(pane.Tree(), CViewTree::kImageRole), kExpectedClassTree);
}

TEST(ClassView, ToolBarHoldsTheSortButtonFirstAndNewFolderSecond)
{
    CClassView pane;
    CClassToolBar& toolBar = pane.ToolBar();
    EXPECT_TRUE(IsPaneToolBar(&toolBar));
    ASSERT_EQ(toolBar.actions().size(), 2);
    // The sort button is a widget inside the toolbar, so it is reached through the action that the
    // toolbar keeps for it, which also counts towards the two actions.
    EXPECT_EQ(toolBar.widgetForAction(toolBar.actions()[0]), &pane.SortButton());
    EXPECT_EQ(pane.SortButton().toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(toolBar.CommandAction(144), nullptr);

    QAction* newFolder = toolBar.CommandAction(143);
    ASSERT_EQ(newFolder, toolBar.actions()[1]);
    EXPECT_FALSE(newFolder->icon().isNull());
    // The trigger is passed as a function so that AnswerMessageBox() can run it and hand back the
    // text and title of the box it led to; an empty result means that no box appeared.
    const auto shown = test::AnswerMessageBox([newFolder] { newFolder->trigger(); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, "New Folder...");
    EXPECT_EQ(shown->title, "Morvane");
}

TEST(ClassView, RightClickSelectsAndFocuses)
{
    CClassView pane;
    pane.resize(260, 500);
    // A widget has the keyboard focus only while its window is active, so the focus check below
    // depends on this.
    ASSERT_TRUE(test::ShowActive(pane));
    CViewTree& tree = pane.Tree();
    QTreeWidgetItem* target =
        tree.findItems(QStringLiteral("GetDocument()"), Qt::MatchExactly | Qt::MatchRecursive).first();
    // The item's parent, CFakeAppView, is open in the sample tree. Under a closed parent the item
    // would have no visible rectangle to click in.
    const QPoint at = tree.visualItemRect(target).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
    // The event goes to the viewport because item rectangles are given in viewport coordinates and
    // mouse events over a scroll area arrive there.
    QApplication::sendEvent(tree.viewport(), &click);
    EXPECT_EQ(tree.currentItem(), target);
    EXPECT_TRUE(tree.hasFocus());
    pane.SortMenu().close();
}

}  // namespace
}  // namespace morvane
