/*
 * Checks how BuildActionModel merges menus, accelerator tables, tool bars and command strings into
 * one list of actions, with menu, tool bar and dialog entries beside it. The tests build their
 * records in memory, point an ActionSources at them, run the builder once and then check the model
 * or the diagnostics it appended. ActionSources takes menus, tables and tool bars by address, so
 * those records have to be filled in before the call and live until it returns.
 */
#include "appres/command_actions.h"

#include <gtest/gtest.h>

#include <map>

#include "test_records.h"

namespace morvane::appres {
namespace {

using test::Command;
using test::Id;
using test::Key;
using test::Popup;
using test::Separator;

// Option bits of a plain MENU item, given as the last argument of Command or Popup. MENUEX items
// keep type and state in separate words, which MenuExTypesAndStates sets by hand.
constexpr std::uint32_t kGrayed = 0x1, kChecked = 0x8, kMenuBreak = 0x40, kHelp = 0x4000;

// Finds an action by its generated name and returns a reference into the model, so the model has
// to outlive the result.
const CommandAction& Named(const ActionModel& model, const std::string& name)
{
    for (const CommandAction& action : model.actions) {
        if (action.name == name) {
            return action;
        }
    }
    // Static because the function returns a reference to it. A missing name is recorded as a
    // failure, and the caller's next checks then run against this empty action instead of stopping
    // the test.
    static const CommandAction none;
    ADD_FAILURE() << "no action " << name;
    return none;
}

TEST(BuildActionModel, OneActionPerCommandWithShortcutsTipsAndStates)
{
    const rc::Menu menu =
        test::Menu(Id("IDR_MAINFRAME", 128), {Popup("&File", {Command("&Open...\tCtrl+O", "ID_FILE_OPEN", 57601),
                                                              Command("&Save\tCtrl+S", "ID_FILE_SAVE", 57603),
                                                              Separator(), Command("E&xit", "ID_APP_EXIT", 57665)}),
                                              Popup("&View", {Command("&Toolbar", "ID_VIEW_TOOLBAR", 59392, kChecked),
                                                              Command("&Ruler", "ID_VIEW_RULER", 100, kGrayed)})});
    rc::AcceleratorTable table;
    // The flags after the id are virtual key, Ctrl, Shift and Alt. So 0x2d with Shift is
    // Shift+Ins, a second key for the command that the menu already gives Ctrl+O, and 0x72 is F3.
    table.entries = {Key('O', "ID_FILE_OPEN", 57601, true, true), Key(0x2d, "ID_FILE_OPEN", 57601, true, false, true),
                     Key(0x72, "ID_FIND_NEXT", 200)};
    ActionSources sources;
    sources.menus = {&menu};
    sources.accelerators = {&table};
    // Strings are keyed by the command id in decimal. The part before the line break is the prompt
    // and the part after it the tip, so 57665, which has no break, gives a prompt but no tip.
    sources.strings = {{"57601", "Opens an existing document\nOpen"}, {"57665", "Quits the application"}};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);

    // Five menu commands plus ID_FIND_NEXT, which stands only in the table. ID_FILE_OPEN occurs in
    // both sources but counts once, and popups and separators give no action.
    ASSERT_EQ(model.actions.size(), 6u);
    const CommandAction& open = Named(model, "actionFileOpen");
    EXPECT_EQ(open.text, "&Open...");
    // The key the menu's "\t" text names comes first, then the other accelerators.
    EXPECT_EQ(open.shortcuts, (std::vector<std::string>{"Ctrl+O", "Shift+Ins"}));
    EXPECT_TRUE(open.hasPrompt);
    EXPECT_TRUE(open.hasTip);
    EXPECT_EQ(Named(model, "actionFileSave").shortcuts, std::vector<std::string>{"Ctrl+S"});
    EXPECT_TRUE(Named(model, "actionAppExit").hasPrompt);
    EXPECT_FALSE(Named(model, "actionAppExit").hasTip);
    // A plain menu has no separate mark for checkable items, so the checked bit has to set both
    // properties: a Qt action shows a check mark only if it is checkable.
    EXPECT_TRUE(Named(model, "actionViewToolbar").checkable);
    EXPECT_TRUE(Named(model, "actionViewToolbar").checked);
    EXPECT_TRUE(Named(model, "actionViewRuler").disabled);
    // An accelerator without a menu item still gets its action.
    EXPECT_EQ(Named(model, "actionFindNext").shortcuts, std::vector<std::string>{"F3"});
    EXPECT_FALSE(Named(model, "actionFindNext").fromMenu);
    EXPECT_TRUE(diagnostics.empty());

    ASSERT_EQ(model.menus.size(), 1u);
    ASSERT_EQ(model.menus[0].entries.size(), 2u);
    EXPECT_EQ(model.menus[0].entries[0].text, "&File");
    // Separators stay among the children at their place in the script: Open, Save, separator,
    // Exit.
    ASSERT_EQ(model.menus[0].entries[0].children.size(), 4u);
    EXPECT_EQ(model.menus[0].entries[0].children[2].kind, MenuEntry::Kind::Separator);
}

// Both entries come out as Ctrl+C. The first in the table gets the key; the second command still
// has its action, but without a shortcut, since Qt triggers neither of two actions that share a
// key in one window.
TEST(BuildActionModel, AShortcutBelongsToOneCommand)
{
    rc::AcceleratorTable table;
    table.entries = {Key('C', "ID_EDIT_COPY", 1, true, true), Key('C', "ID_OTHER_COPY", 2, true, true)};
    // Only the losing entry gets a line, which shows that the diagnostic points at the entry left
    // out and not at the one that holds the key.
    table.entries[1].where = test::Line(12);
    table.entries[1].keyText = "\"C\"";
    ActionSources sources;
    sources.accelerators = {&table};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);
    EXPECT_EQ(Named(model, "actionEditCopy").shortcuts, std::vector<std::string>{"Ctrl+C"});
    EXPECT_TRUE(Named(model, "actionOtherCopy").shortcuts.empty());
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].where.line, 12u);
    EXPECT_EQ(diagnostics[0].message, "shortcut Ctrl+C already belongs to ID_EDIT_COPY; left out for ID_OTHER_COPY");
}

// One case for each thing that is dropped: a column break on an item, the help flag on a top-level
// popup and a key code without a Qt key. The diagnostics for menus come before those for
// accelerators.
TEST(BuildActionModel, ReportsWhatQtMenusCannotShow)
{
    rc::MenuItem broken = Command("Column", "ID_COLUMN", 5, kMenuBreak);
    broken.where = test::Line(7);
    rc::MenuItem help = Popup("&Help", {}, kHelp);
    help.where = test::Line(9);
    const rc::Menu menu = test::Menu(Id("IDR_MAINFRAME", 128), {Popup("&File", {broken}), help});
    rc::AcceleratorTable table;
    table.entries = {Key(0xff, "ID_ODD", 9)};
    table.entries[0].keyText = "0xff";
    ActionSources sources;
    sources.menus = {&menu};
    sources.accelerators = {&table};
    std::vector<rc::Diagnostic> diagnostics;
    // The model is not kept, as this test is about the diagnostics alone.
    BuildActionModel(sources, diagnostics);
    ASSERT_EQ(diagnostics.size(), 3u);
    EXPECT_EQ(diagnostics[0].where.line, 7u);
    EXPECT_EQ(diagnostics[0].message, "MENUBREAK ignored: Qt menus have no columns");
    EXPECT_EQ(diagnostics[1].where.line, 9u);
    EXPECT_EQ(diagnostics[1].message, "HELP ignored: Qt menu bars keep their menus together");
    EXPECT_EQ(diagnostics[2].message, "accelerator key 0xff has no Qt key; left out");
}

TEST(BuildActionModel, MenuExTypesAndStates)
{
    rc::MenuItem radio = Command("&Large", "ID_LARGE", 10);
    radio.type = 0x200;  // MFT_RADIOCHECK
    radio.state = 0x8;   // MFS_CHECKED
    rc::MenuItem grayed = Command("&Small", "ID_SMALL", 11);
    grayed.state = 0x3;  // MFS_GRAYED
    rc::Menu menu = test::Menu(Id("IDR_VIEW", 2), {Popup("&View", {radio, grayed})});
    // Marks the menu as MENUEX, so that the items' type and state words set above are the ones
    // that count. The radio type makes an item checkable even apart from its state, while the
    // grayed state only disables it.
    menu.isEx = true;
    ActionSources sources;
    sources.menus = {&menu};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);
    EXPECT_TRUE(Named(model, "actionLarge").checkable);
    EXPECT_TRUE(Named(model, "actionLarge").checked);
    EXPECT_FALSE(Named(model, "actionSmall").checkable);
    EXPECT_TRUE(Named(model, "actionSmall").disabled);
}

// The picture strip has no slot for a separator, so the pictures count New 0, Open 1 and the
// second New 2. The action for New keeps the picture of its first button.
TEST(BuildActionModel, ToolbarPicturesInButtonOrderSkippingSeparators)
{
    rc::Toolbar toolbar;
    toolbar.name = Id("IDR_MAINFRAME", 128);
    toolbar.buttonWidth = 16;
    toolbar.buttonHeight = 15;
    toolbar.buttons = {test::Button("ID_FILE_NEW", 57600), test::ButtonSeparator(), test::Button("ID_FILE_OPEN", 57601),
                       test::Button("ID_FILE_NEW", 57600)};
    ActionSources sources;
    // Pairs the tool bar with the resource path of its picture strip.
    sources.toolbars = {{&toolbar, ":/res_toolbar.bmp"}};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);
    ASSERT_EQ(model.toolbars.size(), 1u);
    // The repeated New button keeps an entry of its own; only the action behind it is shared.
    ASSERT_EQ(model.toolbars[0].entries.size(), 4u);
    EXPECT_TRUE(model.toolbars[0].entries[1].separator);
    EXPECT_EQ(Named(model, "actionFileNew").image, 0);
    EXPECT_EQ(Named(model, "actionFileOpen").image, 1);
    EXPECT_EQ(Named(model, "actionFileOpen").toolbar, 0);
}

// ID_FILE_OPEN and IDM_FILE_OPEN lose different prefixes and end up with the same name, so the
// later one gets _2. Items with id 0 and no symbol are named after the number, and are not merged
// the way commands with a common id are.
TEST(BuildActionModel, NamesStayUniqueAndIdZeroItemsStayApart)
{
    const rc::Menu menu = test::Menu(Id("IDR_MAINFRAME", 128),
                                     {Command("Open", "ID_FILE_OPEN", 1), Command("Open too", "IDM_FILE_OPEN", 2),
                                      Command("Nothing", "", 0), Command("Nothing else", "", 0)});
    ActionSources sources;
    sources.menus = {&menu};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);
    ASSERT_EQ(model.actions.size(), 4u);
    // Read by index rather than through Named, because the order decides which action gets the
    // plain name and which the suffix.
    EXPECT_EQ(model.actions[0].name, "actionFileOpen");
    EXPECT_EQ(model.actions[1].name, "actionFileOpen_2");
    EXPECT_EQ(model.actions[2].name, "action0");
    EXPECT_EQ(model.actions[3].name, "action0_2");
}

// WordPad's Undo: the menu says Ctrl+Z, the table lists Alt+Backspace first.
TEST(BuildActionModel, TheMenusKeyComesFirstAndTextThatIsNoKeyStaysText)
{
    // Undo has a key in both sources, Open has text after the tab that names no key, and Find has
    // a key that no table lists.
    const rc::Menu menu = test::Menu(
        Id("IDR_MAINFRAME", 128), {Command("&Undo\tCtrl+Z", "ID_EDIT_UNDO", 1), Command("&Open\tDbl-Clk", "ID_OPEN", 2),
                                   Command("&Find\tCtrl+F", "ID_FIND", 3)});
    rc::AcceleratorTable table;
    // 0x08 with Alt is Alt+Backspace. It stands before Ctrl+Z here, yet the expected list starts
    // with Ctrl+Z because the menu names that one.
    table.entries = {Key(0x08, "ID_EDIT_UNDO", 1, true, false, false, true), Key('Z', "ID_EDIT_UNDO", 1, true, true)};
    ActionSources sources;
    sources.menus = {&menu};
    sources.accelerators = {&table};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);
    EXPECT_EQ(Named(model, "actionEditUndo").shortcuts, (std::vector<std::string>{"Ctrl+Z", "Alt+Backspace"}));
    // shortcutText is empty once the menu's text has become one of the shortcuts. Text that gave
    // no shortcut is kept in it, as for Open below.
    EXPECT_EQ(Named(model, "actionEditUndo").shortcutText, "");
    EXPECT_TRUE(Named(model, "actionOpen").shortcuts.empty());
    EXPECT_EQ(Named(model, "actionOpen").shortcutText, "Dbl-Clk");
    // A key only the menu names works too.
    EXPECT_EQ(Named(model, "actionFind").shortcuts, std::vector<std::string>{"Ctrl+F"});
    EXPECT_TRUE(diagnostics.empty());
}

// Tera Term and fceux: a key given in two windows' tables belongs to each in its window.
TEST(BuildActionModel, EachDialogMenuHasItsOwnKeys)
{
    // Ctrl+N and Alt+N each occur in both windows for different commands. With one common list of
    // taken keys, two of the four would be refused.
    const rc::Menu main = test::Menu(Id("IDR_MAIN", 1), {Command("&New connection\tAlt+N", "ID_NEW", 10)});
    const rc::Menu watch = test::Menu(Id("IDR_WATCH", 2), {Command("&New\tCtrl+N", "ID_WATCH_NEW", 20),
                                                           Command("&Close\tAlt+F4", "ID_WATCH_CLOSE", 21)});
    rc::AcceleratorTable mainKeys;
    mainKeys.entries = {Key('N', "ID_NEW", 10, true, false, false, true), Key('N', "ID_FILE_NEW", 11, true, true)};
    rc::AcceleratorTable watchKeys;
    watchKeys.entries = {Key('N', "ID_WATCH_NEW", 20, true, true),
                         Key('N', "ID_WATCH_ALT", 22, true, false, false, true)};
    ActionSources sources;
    sources.menus = {&main, &watch};
    sources.accelerators = {&mainKeys};
    // Ties the watch table to the menu named IDR_WATCH. That menu is also in sources.menus, so its
    // commands get actions like the others, but its keys count for the dialog only.
    sources.dialogs = {{"IDR_WATCH", {&watchKeys}}};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);
    // The text after << is evaluated only when the check fails, and then the list has a front
    // element.
    EXPECT_TRUE(diagnostics.empty()) << diagnostics.front().message;
    EXPECT_EQ(Named(model, "actionNew").shortcuts, std::vector<std::string>{"Alt+N"});
    EXPECT_EQ(Named(model, "actionFileNew").shortcuts, std::vector<std::string>{"Ctrl+N"});
    // The main window does not act on the dialog's keys...
    EXPECT_TRUE(Named(model, "actionWatchNew").shortcuts.empty());
    // ...and the dialog gets its table's and its menu's keys, Alt+N too.
    ASSERT_EQ(model.dialogs.size(), 1u);
    EXPECT_EQ(model.dialogs[0].menuName, "IDR_WATCH");
    // The dialog's keys refer to actions by index into model.actions. Turning them into a map by
    // name keeps the comparison free of their order.
    std::map<std::string, std::vector<std::string>> keys;
    for (const auto& [action, actionKeys] : model.dialogs[0].keys) {
        keys[model.actions[action].name] = actionKeys;
    }
    EXPECT_EQ(keys,
              (std::map<std::string, std::vector<std::string>>{
                  {"actionWatchNew", {"Ctrl+N"}}, {"actionWatchClose", {"Alt+F4"}}, {"actionWatchAlt", {"Alt+N"}}}));
}

// Save, Update and Third all ask for Ctrl+S, and the first table entry gets it, although the menu
// writes the key beside Update. The first loser is reported; neither Update's menu text nor Third
// adds another diagnostic for the same key.
TEST(BuildActionModel, AClashWithinOneWindowIsReportedOnceAndTheMenuKeepsItsText)
{
    const rc::Menu menu = test::Menu(Id("IDR_MAIN", 1), {Command("&Update\tCtrl+S", "ID_FILE_UPDATE", 2)});
    rc::AcceleratorTable table;
    table.entries = {Key('S', "ID_FILE_SAVE", 1, true, true), Key('S', "ID_FILE_UPDATE", 2, true, true),
                     Key('S', "ID_FILE_THIRD", 3, true, true)};
    ActionSources sources;
    sources.menus = {&menu};
    sources.accelerators = {&table};
    std::vector<rc::Diagnostic> diagnostics;
    const ActionModel model = BuildActionModel(sources, diagnostics);
    EXPECT_EQ(Named(model, "actionFileSave").shortcuts, std::vector<std::string>{"Ctrl+S"});
    EXPECT_TRUE(Named(model, "actionFileUpdate").shortcuts.empty());
    // The key was refused as a shortcut, so the menu's wording survives as plain text beside the
    // item.
    EXPECT_EQ(Named(model, "actionFileUpdate").shortcutText, "Ctrl+S");
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].message, "shortcut Ctrl+S already belongs to ID_FILE_SAVE; left out for ID_FILE_UPDATE");
}

}  // namespace
}  // namespace morvane::appres
