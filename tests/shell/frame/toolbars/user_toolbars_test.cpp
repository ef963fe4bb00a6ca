// User toolbars: the ten ids, and what the settings give back.
#include <gtest/gtest.h>
#include <QMainWindow>
#include <QSettings>

#include "frame/commands/command_table.h"
#include "frame/toolbars/frame_toolbar.h"
#include "frame/toolbars/user_toolbars.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// Clears the stored settings before and after each test, so that no toolbar saved by one test can
// turn up in another, and registers the three commands that the tests put on buttons.
class UserToolBarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::OpenSettings()->clear();
        for (int command : {57600, 57601, 57603})
            commands.addCommand(command);
    }
    void TearDown() override { settings::OpenSettings()->clear(); }

    QMainWindow frame;
    CCommandTable commands;
    // Declared last because it is built from the frame and the command table; members are
    // destroyed in reverse order, so it also goes before both.
    CUserToolBars toolBars{&frame, commands};
};

TEST_F(UserToolBarsTest, TenToolbarsTakeTheTenIdsAndAFreedIdIsReused)
{
    QList<int> ids;
    for (int i = 1; i <= 10; ++i) {
        CFrameToolBar* created = toolBars.create(QStringLiteral("Custom %1").arg(i));
        ASSERT_NE(created, nullptr) << i;
        ids.append(created->id());
        EXPECT_EQ(frame.toolBarArea(created), Qt::TopToolBarArea);
    }
    // Ids are handed out from the lowest up, 59432 to 59432 + 9 = 59441. After that nextFreeId()
    // reports 0 and create() returns null.
    EXPECT_EQ(ids, (QList<int>{59432, 59433, 59434, 59435, 59436, 59437, 59438, 59439, 59440, 59441}));
    EXPECT_EQ(toolBars.nextFreeId(), 0);
    EXPECT_EQ(toolBars.create("Eleventh"), nullptr);

    EXPECT_TRUE(toolBars.remove(59434));
    EXPECT_EQ(toolBars.toolBar(59434), nullptr);
    EXPECT_FALSE(toolBars.remove(59434));
    // With the other nine ids still taken, the one just freed is the only one create() can hand
    // out.
    EXPECT_EQ(toolBars.create("Again")->id(), 59434);
}

TEST_F(UserToolBarsTest, RenamingNeedsAName)
{
    CFrameToolBar* created = toolBars.create("Mine");
    EXPECT_TRUE(toolBars.rename(created->id(), "Ours"));
    EXPECT_EQ(created->windowTitle(), "Ours");
    // A name of blanks alone counts as no name. The next call fails because a single toolbar
    // exists and it does not have id 59441; neither refusal touches the title.
    EXPECT_FALSE(toolBars.rename(created->id(), "   "));
    EXPECT_FALSE(toolBars.rename(59441, "Nobody"));
    EXPECT_EQ(created->windowTitle(), "Ours");
}

TEST_F(UserToolBarsTest, TheSettingsGiveBackNamesIdsAndButtons)
{
    // This toolbar is removed again two lines down. Its buttons must not reappear on "Third",
    // which takes over id 59432 and is expected to come back with its own button alone.
    toolBars.create("First")->setButtons({{57600, -1}, {0, -1}, {57603, 2}});
    toolBars.create("Second");
    toolBars.remove(59432);
    toolBars.create("Third")->insertButton(0, {57601, -1});
    auto store = settings::OpenSettings();
    toolBars.save(*store);

    // A second window and a second toolbar object share just the command table with the first, so
    // the restored names, ids and buttons can come from the store alone.
    QMainWindow other;
    CUserToolBars restored(&other, commands);
    restored.restore(*store);
    ASSERT_EQ(restored.toolBars().size(), 2);
    EXPECT_EQ(restored.toolBar(59432)->windowTitle(), "Third");
    EXPECT_EQ(restored.toolBar(59432)->buttons(), (QList<ToolBarButton>{{57601, -1}}));
    EXPECT_EQ(restored.toolBar(59433)->windowTitle(), "Second");
    EXPECT_EQ(restored.toolBar(59433)->objectName(), "toolbar59433");
}

TEST_F(UserToolBarsTest, StoredEntriesThatMakeNoToolbarAreSkipped)
{
    auto store = settings::OpenSettings();
    store->beginGroup("Workspace");
    store->beginWriteArray("UserToolBars", 5);
    // Only the first entry makes a toolbar. The others have an id below the range, an id one past
    // 59441, an id already taken by "Good", and an empty name.
    const std::pair<int, const char*> entries[] = {
        {59435, "Good"}, {59392, "Standard's id"}, {59442, "Past the last"}, {59435, "Same id again"}, {59436, ""}};
    for (int i = 0; i < 5; ++i) {
        store->setArrayIndex(i);
        store->setValue("Id", entries[i].first);
        store->setValue("Name", entries[i].second);
        // A button entry that is no number is dropped without costing the toolbar: "57600" becomes
        // {57600, -1} and "nonsense" leaves nothing behind.
        store->setValue("Buttons", QStringList{"57600", "nonsense"});
    }
    store->endArray();
    store->endGroup();
    toolBars.restore(*store);
    ASSERT_EQ(toolBars.toolBars().size(), 1);
    EXPECT_EQ(toolBars.toolBars().first()->windowTitle(), "Good");
    EXPECT_EQ(toolBars.toolBars().first()->buttons(), (QList<ToolBarButton>{{57600, -1}}));
}

}  // namespace
}  // namespace morvane
