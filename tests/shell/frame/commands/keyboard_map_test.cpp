// Keys assigned to commands: taken from their previous command, removed,
// reset, and kept as the difference from the accelerator table.
#include <gtest/gtest.h>
#include <QAction>
#include <QSettings>

#include "frame/commands/command_table.h"
#include "frame/commands/keyboard_map.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// Checks how shortcut keys move between commands, using a table of four commands that is built
// anew for each test. The tests change keys through the free keyboard functions, then read them
// back from the commands' actions as portable text, which is the same on all platforms. The
// settings store outlives the table, so it is cleared before and after each test; otherwise keys
// stored by one test could reach the next.
QStringList Keys(const CCommandTable& commands, int command)
{
    QStringList keys;
    for (const QKeySequence& key : commands.action(command)->shortcuts())
        keys.append(key.toString(QKeySequence::PortableText));
    return keys;
}

class KeyboardMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::OpenSettings()->clear();
        for (int command : {57600, 57601, 57604, 57643})
            commands.addCommand(command);
    }
    void TearDown() override { settings::OpenSettings()->clear(); }

    CCommandTable commands;
};

TEST_F(KeyboardMapTest, AssignedKeysMoveFromTheirOldCommandAndShowInTheMenuText)
{
    EXPECT_EQ(CommandForKeys(commands, QKeySequence("Ctrl+O")), 57601);
    // Ctrl+O belongs to 57601 here, so this one call has to change two commands: 57604 gains the
    // key, and 57601 is left with none and loses the tab and key from its menu text.
    AssignKeys(commands, 57604, QKeySequence("Ctrl+O"));
    EXPECT_EQ(Keys(commands, 57604), QStringList{"Ctrl+O"});
    EXPECT_TRUE(Keys(commands, 57601).isEmpty());
    EXPECT_EQ(CommandForKeys(commands, QKeySequence("Ctrl+O")), 57604);
    EXPECT_EQ(commands.action(57604)->text(), "Save &As...\tCtrl+O");
    EXPECT_EQ(commands.action(57601)->text(), "&Open...");

    // Undo starts with two keys. With the first one gone, the menu text has to move on to the one
    // that remains.
    RemoveKeys(commands, 57643, QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Keys(commands, 57643), QStringList{"Alt+Backspace"});
    EXPECT_EQ(commands.action(57643)->text(), "&Undo\tAlt+Backspace");

    ResetAllKeys(commands);
    EXPECT_EQ(Keys(commands, 57601), QStringList{"Ctrl+O"});
    EXPECT_TRUE(Keys(commands, 57604).isEmpty());
    EXPECT_EQ(Keys(commands, 57643), (QStringList{"Ctrl+Z", "Alt+Backspace"}));
    EXPECT_EQ(commands.action(57601)->text(), "&Open...\tCtrl+O");
}

TEST_F(KeyboardMapTest, OnlyChangedCommandsAreStoredAndTheyComeBack)
{
    AssignKeys(commands, 57604, QKeySequence("Ctrl+O"));
    AssignKeys(commands, 57600, QKeySequence("Ctrl+Shift+N"));
    auto store = settings::OpenSettings();
    SaveKeyboard(*store, commands);
    store->beginGroup("Workspace/Keyboard");
    EXPECT_EQ(store->childKeys().size(), 3);  // New, Open (now keyless), Save As; not Undo
    store->endGroup();

    CCommandTable fresh;
    for (int command : {57600, 57601, 57604, 57643})
        fresh.addCommand(command);
    RestoreKeyboard(*store, fresh);
    // An assigned key is added behind the keys a command already has, so the default Ctrl+N stays
    // first.
    EXPECT_EQ(Keys(fresh, 57600), (QStringList{"Ctrl+N", "Ctrl+Shift+N"}));
    // A fresh table gives Open its default Ctrl+O, so the empty list must itself be stored.
    // Without that entry Open and Save As would both hold the key after a restore.
    EXPECT_TRUE(Keys(fresh, 57601).isEmpty());
    EXPECT_EQ(Keys(fresh, 57604), QStringList{"Ctrl+O"});
    EXPECT_EQ(Keys(fresh, 57643), (QStringList{"Ctrl+Z", "Alt+Backspace"}));
}

}  // namespace
}  // namespace morvane
