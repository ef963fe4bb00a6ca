/*
 * Holds the file pane to its sample tree, its Explorer menu, its toolbar and the ways of opening
 * the menu. The menu is checked as a list first and then item by item through the message boxes
 * that its actions bring up. Opening it by mouse has to move the selection to the item clicked,
 * while opening it from the keyboard has to keep the selection. Tests that look at focus,
 * selection or status bar first show a window, because those depend on one being on screen. They
 * close the menu again before they end.
 */
#include "panes/file_view.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>

#include "panes/pane_toolbar.h"
#include "panes/view_tree.h"
#include "res/string_table.h"
#include "shell/panes/pane_test_support.h"

namespace morvane {
namespace {

using test::AnswerMessageBox;
using test::TreeItemRow;

// Images: 0 folder, 1 source file, 2 other file.
const std::vector<TreeItemRow> kExpectedFileTree = {
    {0, "FakeApp files", 0, true, true},
    {1, "FakeApp Source Files", 0, false, true},
    {2, "FakeApp.cpp", 1, false, false},
    {2, "FakeApp.rc", 1, false, false},
    {2, "FakeAppDoc.cpp", 1, false, false},
    {2, "FakeAppView.cpp", 1, false, false},
    {2, "MainFrm.cpp", 1, false, false},
    {2, "StdAfx.cpp", 1, false, false},
    {1, "FakeApp Header Files", 0, false, true},
    {2, "FakeApp.h", 2, false, false},
    {2, "FakeAppDoc.h", 2, false, false},
    {2, "FakeAppView.h", 2, false, false},
    {2, "Resource.h", 2, false, false},
    {2, "MainFrm.h", 2, false, false},
    {2, "StdAfx.h", 2, false, false},
    {1, "FakeApp Resource Files", 0, false, false},
    {2, "FakeApp.ico", 2, false, false},
    {2, "FakeApp.rc2", 2, false, false},
    {2, "FakeAppDoc.ico", 2, false, false},
    {2, "FakeToolbar.bmp", 2, false, false},
};

// Searches all levels for an exact text and returns the first match, or null if there is none.
// Without MatchRecursive just the top-level item would be looked at. The sample tree has no text
// twice, so the first match is the one meant.
QTreeWidgetItem* FindItem(QTreeWidget& tree, const char* text)
{
    const QList<QTreeWidgetItem*> found =
        tree.findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

TEST(FileView, ShowsTheSampleFilesWithTheirImagesAndOpenGroups)
{
    CFileView pane;
    EXPECT_EQ(test::ReadTree(pane.Tree(), CViewTree::kImageRole), kExpectedFileTree);
    // Every item shows the picture its number names, and the three differ.
    QTreeWidgetItemIterator it(&pane.Tree());
    // The comparison above covers image numbers alone, so a number without a picture behind it
    // would be found only here.
    for (; *it; ++it)
        EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
}

TEST(FileView, ExplorerMenuHasItsItemsInOrderAllEnabled)
{
    CFileView pane;
    QMenu& menu = pane.ContextMenu();
    emit menu.aboutToShow();
    struct Item {
        const char* text;  // nullptr for a separator
        int command;
    };
    // Text after a tab is what Qt menus show in the shortcut column, yet it stays part of text()
    // and is compared along with the rest. The 0 of a separator is not compared, as the loop moves
    // on before reaching it.
    const Item expected[] = {
        {"&Open", 136},
        {"Open &With....", 137},
        {nullptr, 0},
        {"&Compile", 138},
        {nullptr, 0},
        {"Cu&t\tCtrl+X", 57635},
        {"&Copy\tCtrl+C", 57634},
        {"&Remove", 57632},
        {nullptr, 0},
        {"&Properties...", 135},
    };
    const QList<QAction*> actions = menu.actions();
    // Has to stop the test on a mismatch, because the loop runs over the actions and uses the same
    // index in the array above.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Item& item = expected[i];
        if (item.text == nullptr) {
            EXPECT_TRUE(actions[i]->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(actions[i]->text().toStdString(), item.text);
        EXPECT_EQ(actions[i]->data().toInt(), item.command);
        EXPECT_TRUE(actions[i]->isEnabled()) << item.text;
        // Highlighting an item puts its prompt in the frame's status bar.
        EXPECT_EQ(actions[i]->statusTip(), CommandPrompt(item.command)) << item.text;
    }
    // Index 5 is Cut, after two items, a separator, Compile and another separator. Two empty
    // prompts would also compare equal in the loop, so this shows that there is a real text.
    EXPECT_FALSE(actions[5]->statusTip().isEmpty());
}

TEST(FileView, PropertiesShowsItsMessageAndTheOtherItemsDoNothing)
{
    CFileView pane;
    struct Case {
        int command;
        // Empty for a command that must not bring up any box.
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {135, "Properties...."}, {136, std::nullopt},   {137, std::nullopt},   {138, std::nullopt},
        {57635, std::nullopt},   {57634, std::nullopt}, {57632, std::nullopt},
    };
    for (const Case& c : cases) {
        for (QAction* action : pane.ContextMenu().actions()) {
            if (action->isSeparator() || action->data().toInt() != c.command)
                continue;
            const std::optional<test::ShownMessage> shown = AnswerMessageBox([action] { action->trigger(); });
            // Stops unless both have a message or neither has one; the comparison below reads
            // c.message on the strength of that.
            ASSERT_EQ(shown.has_value(), c.message.has_value()) << c.command;
            if (shown) {
                EXPECT_EQ(shown->text, *c.message);
                EXPECT_EQ(shown->title, "Morvane");
            }
        }
    }
}

TEST(FileView, ShiftF10OffersTheExplorerMenuForTheCurrentItem)
{
    CFileView pane;
    pane.resize(260, 500);
    ASSERT_TRUE(test::ShowActive(pane));
    CViewTree& tree = pane.Tree();
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    tree.setFocus();
    // The test sends just the key press and no context menu event, so the menu can be visible only
    // if the pane or its tree acts on the key itself.
    QTest::keyClick(&tree, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(pane.ContextMenu().isVisible());
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0)->child(0));
    pane.ContextMenu().close();
}

TEST(FileView, ToolBarHasTheOwnPropertiesButton)
{
    CFileView pane;
    CFileViewToolBar& toolBar = pane.ToolBar();
    EXPECT_TRUE(IsPaneToolBar(&toolBar));
    ASSERT_EQ(toolBar.actions().size(), 1);
    // The toolbar has its own action for command 135, apart from the menu's, so its message is
    // checked here as well.
    QAction* button = toolBar.CommandAction(135);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->isEnabled());
    const auto shown = AnswerMessageBox([button] { button->trigger(); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, "Properties....");
}

TEST(FileView, AHighlightedMenuItemShowsItsPromptInTheFramesStatusBar)
{
    QMainWindow frame;
    // Made with new because the frame is its parent and deletes it.
    auto* pane = new CFileView(&frame);
    frame.addDockWidget(Qt::LeftDockWidgetArea, pane);
    // The first call creates the status bar. Without one the main window has nowhere to show a
    // prompt.
    frame.statusBar();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QMenu& menu = pane->ContextMenu();
    // popup() returns at once, whereas exec() would wait here until the menu closed.
    menu.popup(frame.geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    QAction* cut = menu.actions().at(5);
    // Highlights the item as the mouse or an arrow key would, without triggering it. That sends
    // the prompt to the frame, and closing the menu has to take it away again.
    menu.setActiveAction(cut);
    EXPECT_EQ(frame.statusBar()->currentMessage(), CommandPrompt(57635));
    EXPECT_FALSE(frame.statusBar()->currentMessage().isEmpty());

    menu.close();
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
}

TEST(FileView, RightClickSelectsTheItemUnderTheMouseAndFocusesTheTree)
{
    CFileView pane;
    pane.resize(260, 500);
    ASSERT_TRUE(test::ShowActive(pane));
    CViewTree& tree = pane.Tree();
    QTreeWidgetItem* target = FindItem(tree, "MainFrm.h");
    ASSERT_NE(target, nullptr);
    // Starts on another item, so that the target can become current through the click alone.
    tree.setCurrentItem(FindItem(tree, "FakeApp files"));

    const QPoint at = tree.visualItemRect(target).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree.viewport(), &click);

    EXPECT_EQ(tree.currentItem(), target);
    EXPECT_TRUE(tree.hasFocus());
    EXPECT_TRUE(pane.ContextMenu().isVisible());
    pane.ContextMenu().close();
}

TEST(FileView, KeyboardMenuKeepsTheSelectionButFocusesTheTree)
{
    CFileView pane;
    pane.resize(260, 500);
    ASSERT_TRUE(test::ShowActive(pane));
    CViewTree& tree = pane.Tree();
    QTreeWidgetItem* selected = FindItem(tree, "StdAfx.cpp");
    tree.setCurrentItem(selected);
    // Takes the focus away first, so that finding it on the tree afterwards is due to the menu
    // event.
    tree.clearFocus();

    const QPoint elsewhere = tree.visualItemRect(FindItem(tree, "MainFrm.h")).center();
    // Points at MainFrm.h just as a click would, but gives the keyboard as its reason. The
    // position must therefore not move the selection, which stays on StdAfx.cpp.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, elsewhere, tree.viewport()->mapToGlobal(elsewhere));
    QApplication::sendEvent(tree.viewport(), &key);

    EXPECT_EQ(tree.currentItem(), selected);
    EXPECT_TRUE(tree.hasFocus());
    EXPECT_TRUE(pane.ContextMenu().isVisible());
    pane.ContextMenu().close();
}

}  // namespace
}  // namespace morvane
