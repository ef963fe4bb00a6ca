// The first main frame: menus with their exact texts, command numbers and
// keys, the "Standard" toolbar, the status bar, and which commands are live.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include "doc/morvane_view.h"
#include "res/command_ids.h"
#include "support/app_fixture.h"

namespace morvane::test {
namespace {

// One entry of a menu as it shows: text and command (0 for a separator or a submenu).
struct Entry {
    QString text;
    int command;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> EntriesOf(const QMenu& menu)
{
    std::vector<Entry> entries;
    for (QAction* action : menu.actions())
        entries.push_back({action->isSeparator() ? QStringLiteral("-") : action->text(), action->data().toInt()});
    return entries;
}

QMenu* TopMenu(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

struct MenuCase {
    const char* title;
    std::vector<Entry> entries;
};

const MenuCase kMenus[] = {
    {"&File",
     {{"&New\tCtrl+N", 57600}, {"&Open...\tCtrl+O", 57601}, {"&Save\tCtrl+S", 57603}, {"Save &As...", 57604},
      {"-", 0}, {"&Print...\tCtrl+P", 57607}, {"Print Pre&view", 57609}, {"P&rint Setup...", 57606},
      {"-", 0}, {"E&xit", 57665}}},
    {"&Edit", {{"&Undo\tCtrl+Z", 57643}, {"-", 0}, {"Cu&t\tCtrl+X", 57635}, {"&Copy\tCtrl+C", 57634},
               {"&Paste\tCtrl+V", 57637}}},
    {"&View", {{"&Toolbars and Docking Windows", 0}, {"&Status Bar", 59393}, {"&Application Look", 0}}},
    {"&Help", {{"&About Morvane...", 57664}}},
};

using MainFrameTest = AppTest;

TEST_F(MainFrameTest, MenusListTheirItemsExactly)
{
    ASSERT_TRUE(Start());
    QStringList titles;
    for (QAction* action : app->MainFrame()->menuBar()->actions())
        titles.append(action->text());
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    for (const MenuCase& c : kMenus) {
        SCOPED_TRACE(c.title);
        QMenu* menu = TopMenu(*app->MainFrame(), QString::fromLatin1(c.title));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(EntriesOf(*menu), c.entries);
    }
}

TEST_F(MainFrameTest, LookMenuOffersTheLooksWithOffice2007Nested)
{
    ASSERT_TRUE(Start());
    auto* looks = app->MainFrame()->menuBar()->findChild<QMenu*>(QStringLiteral("&Application Look"));
    ASSERT_NE(looks, nullptr);
    const std::vector<Entry> expected = {
        {"Windows &2000", 205}, {"Office &XP", 206}, {"&Windows XP", 207}, {"Office 200&3", 208},
        {"Visual Studio 200&5", 209}, {"Visual Studio 200&8", 210}, {"Office 200&7", 0}};
    EXPECT_EQ(EntriesOf(*looks), expected);
    auto* office2007 = looks->findChild<QMenu*>(QStringLiteral("Office 200&7"));
    ASSERT_NE(office2007, nullptr);
    const std::vector<Entry> styles = {
        {"&Blue Style", 215}, {"B&lack Style", 216}, {"&Silver Style", 217}, {"&Aqua Style", 218}};
    EXPECT_EQ(EntriesOf(*office2007), styles);
}

struct KeyCase {
    int command;
    QList<QKeySequence> keys;
};

TEST_F(MainFrameTest, CommandsCarryTheAcceleratorTableKeysAndPrompts)
{
    ASSERT_TRUE(Start());
    const KeyCase cases[] = {
        {57600, {QKeySequence(QStringLiteral("Ctrl+N"))}},
        {57601, {QKeySequence(QStringLiteral("Ctrl+O"))}},
        {57607, {QKeySequence(QStringLiteral("Ctrl+P"))}},
        {57643, {QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace"))}},
        {57635, {QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del"))}},
        {57634, {QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))}},
        {57637, {QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))}},
        {57680, {QKeySequence(QStringLiteral("F6"))}},
        {57681, {QKeySequence(QStringLiteral("Shift+F6"))}},
        {57604, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.command);
        QAction* action = app->MainFrame()->CommandAction(c.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcuts(), c.keys);
    }
    QAction* open = app->MainFrame()->CommandAction(ids::kFileOpen);
    EXPECT_EQ(open->statusTip(), QStringLiteral("Open an existing document"));
    EXPECT_EQ(open->toolTip(), QStringLiteral("Open"));
}

TEST_F(MainFrameTest, CommandsWithoutHandlerAreDisabled)
{
    ASSERT_TRUE(Start());
    const int handled[] = {57600, 57601, 57603, 57604, 57607, 57609, 57606, 57665, 59393, 57664};
    const int unhandled[] = {57643, 57635, 57634, 57637, 57680, 57681};
    for (int id : handled)
        EXPECT_TRUE(app->MainFrame()->CommandAction(id)->isEnabled()) << id;
    for (int id : unhandled)
        EXPECT_FALSE(app->MainFrame()->CommandAction(id)->isEnabled()) << id;
}

TEST_F(MainFrameTest, StandardToolBarStatusBarAndView)
{
    ASSERT_TRUE(Start());
    CMainFrame& frame = *app->MainFrame();
    auto* toolBar = frame.findChild<QToolBar*>(QStringLiteral("Standard"));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->windowTitle(), QStringLiteral("Standard"));
    QList<int> buttons;
    for (QAction* action : toolBar->actions())
        buttons.append(action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(buttons, (QList<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    for (QAction* action : toolBar->actions())
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->text().toStdString();

    EXPECT_EQ(frame.centralWidget(), frame.View());
    EXPECT_EQ(frame.statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage"))->text(), QStringLiteral("Ready"));

    // View > Status Bar hides and shows it, with the check mark following.
    QAction* statusBarCommand = frame.CommandAction(ids::kViewStatusBar);
    Issue(ids::kViewStatusBar);
    EXPECT_FALSE(frame.statusBar()->isVisible());
    emit TopMenu(frame, QStringLiteral("&View"))->aboutToShow();
    EXPECT_FALSE(statusBarCommand->isChecked());
    Issue(ids::kViewStatusBar);
    EXPECT_TRUE(frame.statusBar()->isVisible());
    emit TopMenu(frame, QStringLiteral("&View"))->aboutToShow();
    EXPECT_TRUE(statusBarCommand->isChecked());
}

TEST_F(MainFrameTest, ToolbarsAndDockingWindowsListsTheToolbarThenCustomize)
{
    ASSERT_TRUE(Start());
    auto* panes = app->MainFrame()->menuBar()->findChild<QMenu*>(QStringLiteral("&Toolbars and Docking Windows"));
    ASSERT_NE(panes, nullptr);
    emit panes->aboutToShow();
    QStringList texts;
    for (QAction* action : panes->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.contains(QStringLiteral("Standard")));
    EXPECT_EQ(texts.last(), QStringLiteral("Customize..."));
    EXPECT_FALSE(texts.contains(QStringLiteral("<placeholder>")));
}

}  // namespace
}  // namespace morvane::test
