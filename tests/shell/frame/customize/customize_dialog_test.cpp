// The customisation dialog on the running frame: its pages, a user toolbar
// from creation to deletion across restarts, keys, menus and options.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "frame/commands/command_table.h"
#include "frame/customize/customize_commands_page.h"
#include "frame/customize/customize_dialog.h"
#include "frame/customize/customize_keyboard_page.h"
#include "frame/customize/customize_menu_page.h"
#include "frame/customize/customize_options_page.h"
#include "frame/customize/customize_toolbars_page.h"
#include "frame/toolbars/frame_toolbar.h"
#include "frame/toolbars/user_toolbars.h"
#include "panes/file_view.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "res/menu_resources.h"
#include "support/app_fixture.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

// Drives the running application: a test starts it, opens the dialog through its command, works
// the widgets of a page and looks at the frame for the effect. Edits reach the frame while the
// dialog is still open, with no step to apply them. What has to last is checked after a restart,
// which replaces the frame, so dialog, page and toolbar pointers must be fetched again afterwards.
// Lists and menus are compared as whole string lists, so that order and separators count too.
QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

QStringList PaneListTexts(CMainFrame& frame)
{
    // The caller owns the menu that createPopupMenu returns, hence the unique_ptr. It is built
    // anew on each call, so it reflects the toolbar titles of that moment.
    std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->text());
    return texts;
}

class CustomizeDialogTest : public AppTest {
protected:
    CMainFrame& frame() { return *app->MainFrame(); }
    // Opens the dialog by issuing its command, as a menu item would, and not by constructing it.
    // The reference is good until the frame goes, so call this again after Restart.
    CToolBarsCustomizeDialog& open()
    {
        Issue(ids::kToolBarCustomize);
        return *frame().CustomizeDialog();
    }
    // Closes the frame before stopping the application, then starts it again in the same test.
    // Whatever a test reads afterwards was kept outside the widgets, since those have been
    // replaced.
    void Restart()
    {
        frame().close();
        Stop();
        ASSERT_TRUE(Start());
    }
};

TEST_F(CustomizeDialogTest, ItHasItsFivePagesAndTheMenuCommandsByCategory)
{
    ASSERT_TRUE(Start());
    CToolBarsCustomizeDialog& dialog = open();
    QStringList tabs;
    for (int i = 0; i < dialog.pages()->count(); ++i)
        tabs.append(dialog.pages()->tabText(i));
    EXPECT_EQ(tabs, (QStringList{"Commands", "Toolbars", "Keyboard", "Menu", "Options"}));

    CCustomizeCommandsPage* commands = dialog.commandsPage();
    EXPECT_EQ(Texts(*commands->categoryList()), (QStringList{"File", "Edit", "View", "Help", "All Commands"}));
    EXPECT_EQ(Texts(*commands->commandList()), (QStringList{"New", "Open", "Faithful Conversion", "Save", "Save As",
                                                            "Print", "Print Preview", "Print Setup", "Exit"}));
    // Row 4 is Save As, counting from 0 in the File list above. Selecting the row is enough to
    // update the description.
    commands->commandList()->setCurrentRow(4);
    EXPECT_EQ(commands->description()->text(), "Description: Save the active document with a new name");
    // Category 2 is View. Its list is longer than what is compared here, so the first three
    // entries are cut out.
    commands->categoryList()->setCurrentRow(2);
    EXPECT_EQ(Texts(*commands->commandList()).mid(0, 3),
              (QStringList{"Toggle Status Bar", "Windows 2000", "Office XP"}));

    // A dragged command carries its number for the toolbars.
    commands->categoryList()->setCurrentRow(0);
    // The model hands over a new object that the caller must delete. Index 4 is Save As again, so
    // the data expected below is its command number written as decimal text, 57604.
    std::unique_ptr<QMimeData> mime(
        commands->commandList()->model()->mimeData({commands->commandList()->model()->index(4, 0)}));
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->data(kCommandMimeType), "57604");
}

TEST_F(CustomizeDialogTest, AUserToolbarIsCreatedRenamedKeptAndDeleted)
{
    ASSERT_TRUE(Start());
    CCustomizeToolBarsPage* page = open().toolBarsPage();
    EXPECT_EQ(Texts(*page->toolBarList()), QStringList{"Standard"});
    // The built-in toolbar can be reset but not renamed. For a user toolbar it is the other way
    // round, as the three button checks after the creation show.
    EXPECT_FALSE(page->renameButton()->isEnabled());

    CFrameToolBar* created = page->createToolBar("My Tools");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->id(), 59432);
    // A toolbar created while the dialog is open must join the customising state at once, or its
    // buttons could not be arranged until the dialog was opened again.
    EXPECT_TRUE(created->isCustomizing());
    EXPECT_EQ(Texts(*page->toolBarList()), (QStringList{"Standard", "My Tools"}));
    EXPECT_EQ(page->toolBarList()->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(page->renameButton()->isEnabled());
    EXPECT_TRUE(page->deleteButton()->isEnabled());
    EXPECT_FALSE(page->resetButton()->isEnabled());
    // The buttons go straight into the live toolbar and the test never asks for a save, so finding
    // them after the restart shows that the application keeps them by itself.
    created->insertButton(0, {ids::kFileSaveAs, -1});
    created->insertButton(1, {ids::kAppAbout, -1});
    EXPECT_TRUE(page->renameToolBar(59432, "Tools"));
    EXPECT_EQ(created->windowTitle(), "Tools");
    EXPECT_EQ(PaneListTexts(frame()).at(1), "Tools");

    Restart();
    // The toolbar is looked up by its number, not its title: 59432 has to stay the same through
    // the rename and the restart.
    CFrameToolBar* kept = frame().UserToolBars().toolBar(59432);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->windowTitle(), "Tools");
    EXPECT_EQ(kept->buttons(), (QList<ToolBarButton>{{ids::kFileSaveAs, -1}, {ids::kAppAbout, -1}}));
    EXPECT_EQ(frame().toolBarArea(kept), Qt::TopToolBarArea);
    EXPECT_FALSE(kept->isHidden());
    ASSERT_NE(kept->customizeButton(), nullptr);

    page = open().toolBarsPage();
    EXPECT_TRUE(page->deleteToolBar(59432));
    EXPECT_EQ(Texts(*page->toolBarList()), QStringList{"Standard"});
    // The second restart shows that the deletion was kept as well. A leftover entry in the store
    // would bring the toolbar back here.
    Restart();
    EXPECT_TRUE(frame().UserToolBars().toolBars().isEmpty());
    EXPECT_FALSE(PaneListTexts(frame()).contains("Tools"));
}

TEST_F(CustomizeDialogTest, HidingAToolbarOnThePageHidesItAndResetBringsBackItsButtons)
{
    ASSERT_TRUE(Start());
    CCustomizeToolBarsPage* page = open().toolBarsPage();
    // Takes a button away first, so that the toolbar differs from its defaults. Without this the
    // final comparison would hold even if the reset did nothing.
    frame().StandardToolBar()->removeButtonAt(0);
    // Clearing the check mark is what hides the toolbar; no other button has to be pressed.
    page->toolBarList()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(frame().StandardToolBar()->isHidden());
    page->resetButton()->click();
    EXPECT_EQ(frame().StandardToolBar()->buttons(), frame().StandardToolBar()->defaultButtons());
}

TEST_F(CustomizeDialogTest, TheKeyboardPageAssignsKeysThatSurviveARestart)
{
    ASSERT_TRUE(Start());
    CCustomizeKeyboardPage* keyboard = open().keyboardPage();
    keyboard->selectCommand(ids::kFileSaveAs);
    EXPECT_EQ(keyboard->selectedCommand(), ids::kFileSaveAs);
    EXPECT_EQ(Texts(*keyboard->currentKeys()), QStringList{});
    // Entering the keys assigns nothing yet. It only makes the page name the present owner, Save,
    // and the click on the assign button then takes Ctrl+S away from it.
    keyboard->newKeys()->setKeySequence(QKeySequence("Ctrl+S"));
    EXPECT_EQ(keyboard->assignedTo()->text(), "Assigned to: Save");
    keyboard->assignButton()->click();
    // The page shows keys in the platform's own notation, so the expected text is converted the
    // same way and not written out as Ctrl+S.
    EXPECT_EQ(Texts(*keyboard->currentKeys()), QStringList{QKeySequence("Ctrl+S").toString(QKeySequence::NativeText)});
    EXPECT_TRUE(frame().CommandAction(ids::kFileSave)->shortcuts().isEmpty());

    Restart();
    EXPECT_EQ(frame().CommandAction(ids::kFileSaveAs)->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+S")});
    EXPECT_EQ(frame().CommandAction(ids::kFileSaveAs)->text(),
              "Save &As...\t" + QKeySequence("Ctrl+S").toString(QKeySequence::NativeText));
    // Resetting hands Ctrl+S back to Save, although the assignment to Save As was made before the
    // restart. The defaults must therefore come from somewhere other than the restored keys.
    open().keyboardPage()->resetAll();
    EXPECT_EQ(frame().CommandAction(ids::kFileSave)->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+S")});
}

// The command list follows its label and the category box, with no gap
// left by the taller key list beside it.
TEST_F(CustomizeDialogTest, TheKeyboardPagesCommandListSitsUnderTheCategory)
{
    ASSERT_TRUE(Start());
    CToolBarsCustomizeDialog& dialog = open();
    // Positions mean little until the window has been shown and laid out. The page is then brought
    // to the front, and its events are processed so that its own layout has settled before it is
    // measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CCustomizeKeyboardPage* page = dialog.keyboardPage();
    dialog.findChild<QTabWidget*>()->setCurrentWidget(page);
    QCoreApplication::processEvents();
    const auto* category = page->findChild<QComboBox*>();
    const auto* commands = page->findChild<QListWidget*>(QStringLiteral("commands"));
    ASSERT_NE(category, nullptr);
    ASSERT_NE(commands, nullptr);
    // The limit scales with the height of the category box, so it holds for any font or style.
    // With a box 24 pixels high, the list may start up to 48 pixels below it, which leaves room
    // for the label between them.
    EXPECT_LE(commands->geometry().top() - category->geometry().bottom(), 2 * category->height());
}

TEST_F(CustomizeDialogTest, TheMenuPageListsTheRegisteredContextMenus)
{
    ASSERT_TRUE(Start());
    CCustomizeMenuPage* page = open().menuPage();
    QStringList names;
    for (int i = 0; i < page->contextMenuBox()->count(); ++i)
        names.append(page->contextMenuBox()->itemText(i));
    EXPECT_EQ(names, (QStringList{"Edit", "Explorer"}));
    // Nothing has been selected yet, so this is the first menu, Edit. An entry shows its text
    // without the mnemonic mark, then four spaces and the key; a separator appears as a row of
    // dashes.
    EXPECT_EQ(Texts(*page->contextMenuItems()), (QStringList{"Cut    Ctrl+X", "Copy    Ctrl+C", "Paste    Ctrl+V"}));
    page->contextMenuBox()->setCurrentIndex(1);
    EXPECT_EQ(Texts(*page->contextMenuItems()),
              (QStringList{"Open", "Open With....", "--------", "Compile", "--------", "Cut    Ctrl+X",
                           "Copy    Ctrl+C", "Remove", "--------", "Properties..."}));
}

// A context menu on the page is one the user edits: a command dragged from
// the Commands page lands where it is dropped, Delete takes an item out,
// Reset brings the menu back; the pane's menu shows the edit, after a
// restart too.
TEST_F(CustomizeDialogTest, TheMenuPageEditsAContextMenuAndThePaneShowsIt)
{
    const QStringList explorer = {"Open",          "Open With....",  "--------", "Compile",  "--------",
                                  "Cut    Ctrl+X", "Copy    Ctrl+C", "Remove",   "--------", "Properties..."};
    ASSERT_TRUE(Start());
    CCustomizeMenuPage* page = open().menuPage();
    page->contextMenuBox()->setCurrentIndex(1);
    QListWidget& items = *page->contextMenuItems();
    // The rest of the test counts rows from this starting list, so it stops here if the menu is
    // not in its default state.
    ASSERT_EQ(Texts(items), explorer);

    QMimeData mime;
    mime.setData(QString::fromLatin1(kCommandMimeType), QByteArray::number(ids::kEditPaste));
    // Row 1 is "Open With....". A drop at its centre puts the new item in front of it, giving
    // Open, Paste, Open With. The rectangle is in viewport coordinates, which is why the events
    // are sent to the viewport and not to the list.
    const QPoint onSecond = items.visualItemRect(items.item(1)).center();
    // A drag starts with an enter event, and the target accepts it only if it can take the data.
    // Both events are made by hand, so no real mouse drag is needed.
    QDragEnterEvent enter(onSecond, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(items.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(onSecond), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(items.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Texts(items).mid(0, 3), (QStringList{"Open", "Paste    Ctrl+V", "Open With...."}));

    // Removes Open, a different item from the one dropped. One item in and one out leaves the
    // count at ten, the size of the original list.
    items.setCurrentRow(0);
    QTest::keyClick(&items, Qt::Key_Delete);
    EXPECT_EQ(Texts(items).mid(0, 2), (QStringList{"Paste    Ctrl+V", "Open With...."}));
    EXPECT_EQ(Texts(items).size(), explorer.size());

    frame().CustomizeDialog()->close();
    Restart();
    CFileView& pane = *frame().FileView();
    // Asks for the menu through the tree's signal, the way a right click in the pane would, so the
    // pane prepares and shows its menu by its usual path.
    emit pane.Tree().contextMenuRequested(QPoint(0, 0));
    QStringList shown;
    for (const QAction* action : pane.ContextMenu().actions())
        shown.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    pane.ContextMenu().close();
    // The pane's actions keep the raw text, with the mnemonic mark and a tab before the key, so
    // "&Paste\tCtrl+V" here is the page's "Paste    Ctrl+V".
    EXPECT_EQ(shown.mid(0, 2), (QStringList{"&Paste\tCtrl+V", "Open &With...."}));

    page = open().menuPage();
    page->contextMenuBox()->setCurrentIndex(1);
    // The reset has to undo an edit that was loaded from the store, not just one made in this
    // session.
    page->resetContextMenu()->click();
    EXPECT_EQ(Texts(*page->contextMenuItems()), explorer);
}

TEST_F(CustomizeDialogTest, OptionsChangeTheToolbarsAndMenusAndAreKept)
{
    ASSERT_TRUE(Start());
    CCustomizeOptionsPage* options = open().optionsPage();
    options->largeIcons()->setChecked(true);
    EXPECT_EQ(frame().StandardToolBar()->iconSize(), QSize(32, 30));
    options->alwaysFullMenus()->setChecked(true);
    // With full menus always on, there is no short menu left to expand after a delay, so that
    // option is greyed out.
    EXPECT_FALSE(options->fullMenusAfterDelay()->isEnabled());

    Restart();
    EXPECT_EQ(frame().StandardToolBar()->iconSize(), QSize(32, 30));
    QMenu* file = frame().menuBar()->findChild<QMenu*>(QString::fromLatin1(kFileMenuName));
    // Emitting the signal lets the menu prepare its items as it does before opening, without
    // putting a popup on the screen.
    emit file->aboutToShow();
    int shown = 0;
    for (const QAction* action : file->actions())
        shown += action->isVisible() && !action->isSeparator() ? 1 : 0;
    // Nine is the number of commands that the File category lists in the first test. Separators
    // are left out of the count, and a shortened menu would show fewer.
    EXPECT_EQ(shown, 9);
}

TEST_F(CustomizeDialogTest, UserImagesFromTheCurrentFolderAreOfferedForButtons)
{
    ScratchFolder folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.Path().string()));
    // The strip holds its images side by side. At 32 pixels wide it gives the two images counted
    // below, so one image is 16 pixels wide.
    QImage strip(32, 15, QImage::Format_RGB32);
    strip.fill(Qt::darkGreen);
    ASSERT_TRUE(strip.save("UserImages.bmp", "BMP"));
    // The result is kept and checked only after the old folder is current again. A failing
    // assertion here would leave the test at once, with the whole process still in the scratch
    // folder.
    const bool started = Start();
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(frame().UserImages().count(), 2);

    CToolBarsCustomizeDialog& dialog = open();
    // The menu is made for the button at position 1, which is Open. Picking the second image,
    // number 1, changes the button's second member to 1 and leaves its command alone.
    std::unique_ptr<QMenu> menu(dialog.createButtonMenu(frame().StandardToolBar(), 1));
    QMenu* images = menu->findChild<QMenu*>("userImages");
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->actions().size(), 2);
    images->actions().at(1)->trigger();
    EXPECT_EQ(frame().StandardToolBar()->buttons().at(1), (ToolBarButton{ids::kFileOpen, 1}));
    // Left until the end of the test, the unique_ptr would delete the menu a second time after
    // Restart had destroyed its parent.
    menu.reset();  // a child of the dialog, which goes with the frame

    Restart();
    EXPECT_EQ(frame().UserImages().count(), 0);  // this start's folder has none
    // The button keeps its image number although no image is loaded for it in this run, so
    // starting once from another folder does not lose the user's choice.
    EXPECT_EQ(frame().StandardToolBar()->buttons().at(1), (ToolBarButton{ids::kFileOpen, 1}));
}

}  // namespace
}  // namespace morvane::test
