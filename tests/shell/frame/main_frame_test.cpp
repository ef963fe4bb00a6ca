// The main frame as the program starts it: every menu item with its text,
// command, keys and state; the toolbar, status bar and window style; the pane
// layout and the toolbar and pane list; and what survives a restart.
#include <gtest/gtest.h>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "frame/commands/command_table.h"
#include "frame/looks/look_switcher.h"
#include "frame/menus/personalized_menus.h"
#include "frame/status_bar_panes.h"
#include "frame/toolbars/frame_toolbar.h"
#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd.h"
#include "res/command_ids.h"
#include "res/menu_resources.h"
#include "res/settings_keys.h"
#include "support/app_fixture.h"

namespace morvane::test {
namespace {

// One entry of the menu bar as it is built: where it is, its text, its
// command (0 for separators and submenus) and whether it is enabled.
struct MenuEntry {
    // The titles of the enclosing menus, joined with '/', starting at the menu bar; an item of the
    // innermost look menu has "&View/&Application Look/Office 200&7".
    QString path;
    QString text;
    int command;
    bool enabled;
    // The defaulted comparison covers all four members, so a changed text, command, state or
    // position each makes the menu test fail.
    bool operator==(const MenuEntry&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MenuEntry; a failure then prints readable fields instead of raw bytes.
void PrintTo(const MenuEntry& e, std::ostream* os)
{
    *os << e.path.toStdString() << " | " << e.text.toStdString() << " | " << e.command << " | " << e.enabled;
}

bool IsExpander(const QAction* action)
{
    // An action without the property gives an invalid QVariant, which converts to false, so
    // ordinary items need no marking.
    return action->property(kMenuExpanderProperty).toBool();
}

// Every entry under `menu`, depth first; the toolbar and pane list is left
// out, since it is built when it opens.
void Walk(const QMenu& menu, const QString& path, std::vector<MenuEntry>& entries)
{
    // Hidden items are visited as well, because visibility is not tested here; only the expander
    // is passed over.
    for (QAction* action : menu.actions()) {
        if (IsExpander(action))
            continue;
        const QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        // An item is recorded before the walk goes into its submenu, so a submenu's own line comes
        // before its contents, the order kMenuBar uses. An action without data yields command 0.
        entries.push_back({path, text, action->data().toInt(), action->isEnabled()});
        // The title is compared with its ampersand. The pane list still gets its own entry from
        // the line above; only its contents are skipped.
        if (action->menu() && action->menu()->title() != QLatin1String("&Toolbars and Docking Windows"))
            Walk(*action->menu(), path + QLatin1Char('/') + text, entries);
    }
}

// The order matters, since the vectors are compared element by element. The part of a text after
// the tab is the key shown at the right of the item.
const std::vector<MenuEntry> kMenuBar = {
    {"&File", "&New\tCtrl+N", 57600, true},
    {"&File", "&Open...\tCtrl+O", 57601, true},
    {"&File", "&Faithful Conversion", 32771, true},
    {"&File", "&Save\tCtrl+S", 57603, true},
    {"&File", "Save &As...", 57604, true},
    {"&File", "-", 0, true},
    {"&File", "&Print...\tCtrl+P", 57607, true},
    {"&File", "Print Pre&view", 57609, true},
    {"&File", "P&rint Setup...", 57606, true},
    {"&File", "-", 0, true},
    {"&File", "E&xit", 57665, true},
    {"&Edit", "&Undo\tCtrl+Z", 57643, false},
    {"&Edit", "-", 0, true},
    {"&Edit", "Cu&t\tCtrl+X", 57635, false},
    {"&Edit", "&Copy\tCtrl+C", 57634, false},
    {"&Edit", "&Paste\tCtrl+V", 57637, false},
    {"&View", "&Toolbars and Docking Windows", 0, true},
    {"&View", "&Status Bar", 59393, true},
    {"&View", "&Application Look", 0, true},
    {"&View/&Application Look", "Windows &2000", 205, true},
    {"&View/&Application Look", "Office &XP", 206, true},
    {"&View/&Application Look", "&Windows XP", 207, true},
    {"&View/&Application Look", "Office 200&3", 208, true},
    {"&View/&Application Look", "Visual Studio 200&5", 209, true},
    {"&View/&Application Look", "Visual Studio 200&8", 210, true},
    {"&View/&Application Look", "Office 200&7", 0, true},
    {"&View/&Application Look/Office 200&7", "&Blue Style", 215, true},
    {"&View/&Application Look/Office 200&7", "B&lack Style", 216, true},
    {"&View/&Application Look/Office 200&7", "&Silver Style", 217, true},
    {"&View/&Application Look/Office 200&7", "&Aqua Style", 218, true},
    {"&View", "-", 0, true},
    {"&View", "&Compare with Windows", 32772, true},
    {"&Help", "&About Morvane...", 57664, true},
};

struct KeyCase {
    int command;
    QStringList keys;  // portable text, in accelerator table order
    // The state expected directly after the start, before anything has been opened or selected.
    bool enabled;
};

// Every command of the accelerator table, and a few without keys.
const KeyCase kKeys[] = {
    {57600, {"Ctrl+N"}, true},
    {57601, {"Ctrl+O"}, true},
    {57603, {"Ctrl+S"}, true},
    {57607, {"Ctrl+P"}, true},
    {57643, {"Ctrl+Z", "Alt+Backspace"}, false},
    {57635, {"Ctrl+X", "Shift+Del"}, false},
    {57634, {"Ctrl+C", "Ctrl+Ins"}, false},
    {57637, {"Ctrl+V", "Shift+Ins"}, false},
    {57680, {"F6"}, false},
    {57681, {"Shift+F6"}, false},
    {57604, {}, true},
    {57665, {}, true},
    {126, {}, true},
};

// The title has to include its ampersand, as in "&File"; with no match the result is null.
QMenu* TopMenu(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QMenu* PaneListMenu(CMainFrame& frame)
{
    // findChild() searches all descendants by object name, so the list is found although it sits
    // inside the View menu.
    return frame.menuBar()->findChild<QMenu*>(QString::fromLatin1(kPaneListMenuName));
}

// The entries of a menu as "text" or "text [x]" for checked ones.
QStringList Entries(const QMenu& menu)
{
    QStringList entries;
    for (QAction* action : menu.actions()) {
        // Hidden items are left out, which lets the same helper describe both a short menu and an
        // expanded one. The expander is dropped even when visible, so tests that care about it
        // look it up themselves.
        if (IsExpander(action) || !action->isVisible())
            continue;
        if (action->isSeparator())
            entries.append(QStringLiteral("-"));
        else
            entries.append(action->text() + (action->isChecked() ? QStringLiteral(" [x]") : QString()));
    }
    return entries;
}

class MainFrameTest : public AppTest {
protected:
    // Valid only after Start() has succeeded. The frame is fetched anew on each call, so after
    // Restart() this refers to the new window, whereas menu or pane pointers taken earlier belong
    // to the old one.
    CMainFrame& frame() { return *app->MainFrame(); }

    // Leaves the program as File > Exit does and starts it again.
    void Restart()
    {
        // close() sends the frame a close event while the program is still running; only then is
        // the program stopped and started again, so the second start sees what the first run
        // stored.
        frame().close();
        Stop();
        ASSERT_TRUE(Start());
    }

    // The menu item (not the command's action) of `command` under `menu`.
    static QAction* ItemOf(const QMenu& menu, int command)
    {
        for (QAction* action : menu.actions()) {
            // An action that opens a submenu is searched but never returned itself. For command
            // 217 the search goes from View to the look menu and on into its Office 2007 submenu.
            if (action->menu()) {
                if (QAction* inner = ItemOf(*action->menu(), command))
                    return inner;
            } else if (action->data().toInt() == command && !IsExpander(action)) {
                return action;
            }
        }
        return nullptr;
    }
    // Finds items a short menu currently hides too, since visibility plays no part; tests can thus
    // trigger a command that is not among the basic ones. Each menu bar entry must have a menu,
    // because it is dereferenced unchecked.
    QAction* MenuItem(int command)
    {
        for (QAction* top : frame().menuBar()->actions()) {
            if (QAction* item = ItemOf(*top->menu(), command))
                return item;
        }
        return nullptr;
    }
};

TEST_F(MainFrameTest, EveryMenuItemHasItsTextCommandAndState)
{
    ASSERT_TRUE(Start());
    QStringList titles;
    for (QAction* action : frame().menuBar()->actions())
        titles.append(action->text());
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    // All items, as the expanded menus show them.
    std::vector<MenuEntry> entries;
    for (QAction* top : frame().menuBar()->actions()) {
        frame().PersonalizedMenus().expand(top->menu());
        Walk(*top->menu(), top->text(), entries);
    }
    // An additional, missing or moved entry fails as well as a changed one, because the whole list
    // is compared.
    EXPECT_EQ(entries, kMenuBar);
}

TEST_F(MainFrameTest, CommandsCarryTheAcceleratorTableKeysPromptsAndTooltips)
{
    ASSERT_TRUE(Start());
    for (const KeyCase& c : kKeys) {
        // Adds the command number to each failure message in the loop, which would otherwise not
        // tell which row failed.
        SCOPED_TRACE(c.command);
        QAction* action = frame().CommandAction(c.command);
        ASSERT_NE(action, nullptr);
        QStringList keys;
        // Portable text keeps the expected strings independent of the platform's and the
        // language's key names. The lists are compared in order, so Undo must have Ctrl+Z first
        // and Alt+Backspace second.
        for (const QKeySequence& key : action->shortcuts())
            keys.append(key.toString(QKeySequence::PortableText));
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(action->isEnabled(), c.enabled);
    }
    QAction* open = frame().CommandAction(ids::kFileOpen);
    EXPECT_EQ(open->statusTip(), "Open an existing document");
    EXPECT_EQ(open->toolTip(), "Open");
    EXPECT_EQ(frame().CommandAction(ids::kToolBarCustomize)->text(), "Customize...");
}

TEST_F(MainFrameTest, AHighlightedItemShowsItsPromptAndReadyReturnsAfterwards)
{
    ASSERT_TRUE(Start());
    // isVisible() is true only once the window and its parents are shown, so the label can be
    // checked only after this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    QLabel* message = frame().StatusBarPanes().messagePane();
    EXPECT_EQ(message->text(), "Ready");
    EXPECT_TRUE(message->isVisible());

    QMenu* file = TopMenu(frame(), "&File");
    // Making the title active opens its menu, as the next assertion confirms; the highlight below
    // needs an open menu.
    frame().menuBar()->setActiveAction(file->menuAction());
    ASSERT_TRUE(file->isVisible());
    // Highlighting an item sends its status tip to the window, and the status bar shows that as a
    // temporary message.
    file->setActiveAction(MenuItem(ids::kFileNew));
    EXPECT_EQ(frame().statusBar()->currentMessage(), "Create a new document");
    // QStatusBar hides its normal widgets while a temporary message is up, so the pane disappears
    // without its text being changed.
    EXPECT_FALSE(message->isVisible());
    file->close();
    // Removing the temporary message is what brings the pane back; its text "Ready" was there all
    // along.
    frame().statusBar()->clearMessage();
    EXPECT_TRUE(message->isVisible());
}

TEST_F(MainFrameTest, StandardToolBarHasItsButtonsTooltipsAndCustomizeButton)
{
    ASSERT_TRUE(Start());
    CFrameToolBar* toolBar = frame().StandardToolBar();
    EXPECT_EQ(toolBar->windowTitle(), "Standard");
    EXPECT_EQ(toolBar->id(), 59392);
    EXPECT_EQ(frame().toolBarArea(toolBar), Qt::TopToolBarArea);
    QList<int> commands;
    QStringList tips;
    for (const ToolBarButton& button : toolBar->buttons())
        commands.append(button.command);
    // buttons() is the list of commands and buttonAction() gives the action shown for the same
    // index, so one index serves both. Of the ten entries the two with command 0 are separators,
    // which leaves eight tooltips.
    for (int i = 0; i < toolBar->buttons().size(); ++i) {
        const QAction* action = toolBar->buttonAction(i);
        if (!action->isSeparator()) {
            tips.append(action->toolTip());
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }
    EXPECT_EQ(commands, (QList<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    EXPECT_EQ(tips, (QStringList{"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About"}));
    ASSERT_NE(toolBar->customizeButton(), nullptr);
    EXPECT_EQ(toolBar->customizeButton()->toolTip(), "Customize...");
}

TEST_F(MainFrameTest, TheWindowCanBeMaximisedButHasNoSizingBorder)
{
    ASSERT_TRUE(Start());
    const Qt::WindowFlags flags = frame().windowFlags();
    // All of the hints must be set together: the fixed-size hint takes away the sizing border on
    // Windows, while the maximise button hint keeps that button.
    for (Qt::WindowType flag : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::MSWindowsFixedSizeDialogHint})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_FALSE(frame().statusBar()->isSizeGripEnabled());
    // The fixed-size hint must not keep the window from being maximised by code.
    frame().showMaximized();
    EXPECT_TRUE(frame().isMaximized());
}

TEST_F(MainFrameTest, PanesStartInTheirPlacesWithClassViewTheActiveTab)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    EXPECT_EQ(frame().dockWidgetArea(frame().FileView()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame().dockWidgetArea(frame().ClassView()), Qt::LeftDockWidgetArea);
    // The result holds the other panes of the tab group and not the one asked about, so a group of
    // two gives just Class View.
    EXPECT_EQ(frame().tabifiedDockWidgets(frame().FileView()), QList<QDockWidget*>{frame().ClassView()});
    EXPECT_EQ(frame().dockWidgetArea(frame().OutputWnd()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(frame().dockWidgetArea(frame().PropertiesWnd()), Qt::RightDockWidgetArea);
    QTabBar* tabs = nullptr;
    // QMainWindow creates the tab bars of its docked panes as its own direct children. Searching
    // no deeper keeps tab bars inside the panes out, and the count of two picks the File View and
    // Class View pair.
    for (QTabBar* bar : frame().findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible() && bar->count() == 2)
            tabs = bar;
    }
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Class View");
    // The pane behind the other tab has an empty visible region, so the check asks only that one
    // of the two is drawn.
    EXPECT_FALSE(frame().FileView()->visibleRegion().isEmpty() && frame().ClassView()->visibleRegion().isEmpty());
    // The casts give the list a single element type; without them the loop could not deduce one
    // from four different pane classes.
    for (QDockWidget* pane :
         {static_cast<QDockWidget*>(frame().FileView()), static_cast<QDockWidget*>(frame().ClassView()),
          static_cast<QDockWidget*>(frame().OutputWnd()), static_cast<QDockWidget*>(frame().PropertiesWnd())}) {
        SCOPED_TRACE(pane->windowTitle().toStdString());
        EXPECT_TRUE(pane->features().testFlag(QDockWidget::DockWidgetFloatable));
        EXPECT_TRUE(pane->features().testFlag(QDockWidget::DockWidgetClosable));
        EXPECT_EQ(pane->allowedAreas(), Qt::AllDockWidgetAreas);
        EXPECT_FALSE(pane->windowIcon().isNull());
    }
    EXPECT_TRUE(frame().dockOptions().testFlag(QMainWindow::AnimatedDocks));
}

TEST_F(MainFrameTest, ThePaneListNamesTheToolbarAndThePanesWithTheirChecks)
{
    ASSERT_TRUE(Start());
    QMenu* list = PaneListMenu(frame());
    ASSERT_NE(list, nullptr);
    // The list is filled when it is about to open, so the signal is emitted by hand; that builds
    // the entries without showing a popup.
    emit list->aboutToShow();
    const QStringList all = {"Standard [x]", "File View [x]", "Class View [x]", "Output [x]", "Properties [x]", "-",
                             "Customize..."};
    EXPECT_EQ(Entries(*list), all);

    // Unchecking an entry closes the pane; the right-click list agrees.
    for (QAction* entry : list->actions()) {
        // The text is compared without the check mark, since " [x]" is added by Entries() and is
        // not part of the action.
        if (entry->text() == "Output")
            entry->trigger();
    }
    EXPECT_TRUE(frame().OutputWnd()->isHidden());
    // createPopupMenu() hands over a new menu that the caller owns, hence the unique_ptr.
    std::unique_ptr<QMenu> popup(frame().createPopupMenu());
    // Index 3 follows Standard, File View and Class View. The entry has lost its " [x]" but stays
    // in the list, so the size is still seven.
    EXPECT_EQ(Entries(*popup).at(3), "Output");
    EXPECT_EQ(Entries(*popup).size(), all.size());
}

TEST_F(MainFrameTest, CustomizeOpensOneModelessDialogListingTheContextMenus)
{
    ASSERT_TRUE(Start());
    Issue(ids::kToolBarCustomize);
    CToolBarsCustomizeDialog* dialog = frame().CustomizeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(frame().StandardToolBar()->isCustomizing());
    // Issuing the command while the dialog is open must return the same dialog. The child count
    // below would also reveal a second one that CustomizeDialog() does not report.
    Issue(ids::kToolBarCustomize);
    EXPECT_EQ(frame().CustomizeDialog(), dialog);
    EXPECT_EQ(frame().findChildren<CToolBarsCustomizeDialog*>().size(), 1);
    dialog->close();
    // A deferred deletion is carried out only when its event is delivered, so those events are
    // sent here; the frame's pointer is expected to be null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame().CustomizeDialog(), nullptr);
    EXPECT_FALSE(frame().StandardToolBar()->isCustomizing());
}

TEST_F(MainFrameTest, TheFileMenuShowsTheBasicCommandsUntilExpandedOrUsed)
{
    ASSERT_TRUE(Start());
    QMenu* file = TopMenu(frame(), "&File");
    // Emitting the signal makes the menu choose its items as an opening would, but without a
    // window. Six of the eleven entries remain, and the two separators are reduced to one because
    // nothing between them is shown.
    emit file->aboutToShow();
    // Faithful Conversion, not among the described commands, shows at once.
    EXPECT_EQ(Entries(*file),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Faithful Conversion", "&Save\tCtrl+S", "-", "E&xit"}));
    QAction* expander = nullptr;
    for (QAction* action : file->actions()) {
        if (IsExpander(action))
            expander = action;
    }
    ASSERT_NE(expander, nullptr);
    EXPECT_TRUE(expander->isVisible());

    // Expanding works on the menu in place: the five hidden entries return in their old positions
    // and the expander goes, having nothing left to reveal.
    frame().PersonalizedMenus().expand(file);
    EXPECT_EQ(Entries(*file),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Faithful Conversion", "&Save\tCtrl+S", "Save &As...",
                           "-", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "E&xit"}));
    EXPECT_FALSE(expander->isVisible());
}

TEST_F(MainFrameTest, AUsedCommandJoinsTheShortMenuAlsoAfterARestart)
{
    ASSERT_TRUE(Start());
    QMenu* looks = frame().menuBar()->findChild<QMenu*>(QString::fromLatin1(kLookMenuName));
    ASSERT_NE(looks, nullptr);
    emit looks->aboutToShow();
    // No entry is checked here: the look at the start is 210, which is not one of the three basic
    // entries.
    const QStringList basic = {"Office 200&3", "Visual Studio 200&5", "Office 200&7"};
    EXPECT_EQ(Entries(*looks), basic);

    // The item is hidden in the short menu at this point but can still be triggered. This both
    // counts as a use and selects the look, which is why the entry appears with a check mark.
    MenuItem(205)->trigger();
    emit looks->aboutToShow();
    // The used item comes first because it keeps its place in the full menu, where 205 is the
    // first look; it is not appended at the end.
    const QStringList used = QStringList{"Windows &2000 [x]"} + basic;
    EXPECT_EQ(Entries(*looks), used);
    Restart();
    // The menu found before the restart went with the old frame, so it has to be looked up again.
    looks = frame().menuBar()->findChild<QMenu*>(QString::fromLatin1(kLookMenuName));
    emit looks->aboutToShow();
    EXPECT_EQ(Entries(*looks), used);
}

TEST_F(MainFrameTest, TheLookMenuMarksTheLookAndTheChoiceSurvivesARestart)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->m_nLook, 210u);
    EXPECT_TRUE(frame().CommandAction(210)->isChecked());
    MenuItem(217)->trigger();
    EXPECT_EQ(app->m_nLook, 217u);
    // The marks are read from the menu items and not from the command's action, so this also shows
    // that the items follow it.
    EXPECT_TRUE(MenuItem(217)->isChecked());
    EXPECT_FALSE(MenuItem(210)->isChecked());
    // The choice is already in the settings before the program is left, so it does not depend on
    // an orderly exit.
    EXPECT_EQ(settings::OpenSettings()->value("Workspace/ApplicationLook").toUInt(), 217u);

    Restart();
    EXPECT_EQ(app->m_nLook, 217u);
    EXPECT_TRUE(MenuItem(217)->isChecked());
    EXPECT_STREQ(frame().Looks().currentPaint().name, "Office 2007 Silver");
}

TEST_F(MainFrameTest, AnUnknownStoredLookGivesOffice2007WithoutAMark)
{
    // Written before Start(), since the look is read while the program starts.
    settings::OpenSettings()->setValue("Workspace/ApplicationLook", 4711);
    ASSERT_TRUE(Start());
    // The unknown number is kept as it is and not replaced by a default; only the drawing falls
    // back, to style 0, the blue one.
    EXPECT_EQ(app->m_nLook, 4711u);
    EXPECT_EQ(frame().Looks().office2007Style(), 0);
    EXPECT_STREQ(frame().Looks().currentPaint().name, "Office 2007 Blue");
    for (int look : {205, 206, 207, 208, 209, 210, 215, 216, 217, 218})
        EXPECT_FALSE(MenuItem(look)->isChecked()) << look;
}

TEST_F(MainFrameTest, TheLayoutAndToolBarButtonsAreRestoredAtStartUp)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    // Adding a pane that is already docked moves it, here from the right side to the left.
    frame().addDockWidget(Qt::LeftDockWidgetArea, frame().PropertiesWnd());
    frame().OutputWnd()->close();
    // Takes away 57600, so after the restart 57601 has to be the first button; the default list
    // would begin with 57600 again.
    frame().StandardToolBar()->removeButtonAt(0);
    frame().statusBar()->hide();
    frame().move(40, 30);
    frame().resize(900, 640);

    Restart();
    // The new window is given time to appear before the restored layout and size are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    EXPECT_EQ(frame().dockWidgetArea(frame().PropertiesWnd()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(frame().OutputWnd()->isHidden());
    EXPECT_EQ(frame().StandardToolBar()->buttons().first().command, 57601);
    EXPECT_TRUE(frame().statusBar()->isHidden());
    EXPECT_EQ(frame().size(), QSize(900, 640));
}

}  // namespace
}  // namespace morvane::test
