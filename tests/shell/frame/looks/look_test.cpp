// The look table and look switching: which drawing each look command
// selects, the stored number, the radio mark and the unknown-number fallback.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QSet>
#include <QStyle>
#include <cstdlib>

#include "frame/looks/look_style.h"
#include "frame/looks/look_switcher.h"
#include "frame/looks/look_table.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// Tests looks at two levels. The table tests turn a command number into a choice and then into a
// paint, with no window involved. The switcher tests trigger menu actions and check that the
// number, the stored setting, the menu mark and the application's style all follow. Style, palette
// and style sheet belong to the whole application and settings outlast a test, so the fixture
// clears the store on both sides and removes the style sheet at the end.
struct LookCase {
    unsigned command;
    int currentStyle;  // the Office 2007 colour style in force before
    VisualManager manager;
    int office2007Style;
    bool setsSmartDocking;
    const char* paintName;
};

// The rows for Office 2007 start from a different colour style than the one they expect, so a
// choice that just returned the current style would fail. The last three rows do the reverse: an
// unknown number must keep the current style, as 211 keeps silver, 3. Four thousand million does
// not fit a signed 32-bit integer, so the number has to stay unsigned all the way.
const LookCase kLookCases[] = {
    {205, kOffice2007Blue, VisualManager::Windows2000, kOffice2007Blue, false, "Windows 2000"},
    {206, kOffice2007Blue, VisualManager::OfficeXP, kOffice2007Blue, false, "Office XP"},
    {207, kOffice2007Blue, VisualManager::WindowsXP, kOffice2007Blue, false, "Windows XP"},
    {208, kOffice2007Blue, VisualManager::Office2003, kOffice2007Blue, true, "Office 2003"},
    {209, kOffice2007Blue, VisualManager::VS2005, kOffice2007Blue, true, "Visual Studio 2005"},
    {210, kOffice2007Blue, VisualManager::VS2008, kOffice2007Blue, true, "Visual Studio 2008"},
    {215, kOffice2007Silver, VisualManager::Office2007, 0, true, "Office 2007 Blue"},
    {216, kOffice2007Blue, VisualManager::Office2007, 1, true, "Office 2007 Black"},
    {217, kOffice2007Blue, VisualManager::Office2007, 3, true, "Office 2007 Silver"},
    {218, kOffice2007Blue, VisualManager::Office2007, 2, true, "Office 2007 Aqua"},
    {219, kOffice2007Blue, VisualManager::Windows7, kOffice2007Blue, true, "Windows 7"},
    // Numbers no look has: Office 2007 in the colour style already in force.
    {0, kOffice2007Black, VisualManager::Office2007, 1, true, "Office 2007 Black"},
    {211, kOffice2007Silver, VisualManager::Office2007, 3, true, "Office 2007 Silver"},
    {4000000000u, kOffice2007Blue, VisualManager::Office2007, 0, true, "Office 2007 Blue"},
};

TEST(LookTable, EachCommandChoosesItsDrawing)
{
    for (const LookCase& c : kLookCases) {
        // Adds the command number to a failure message; without it a failing row of the table
        // could not be told from the others.
        SCOPED_TRACE(c.command);
        const LookChoice choice = ChooseLook(c.command, c.currentStyle);
        EXPECT_EQ(choice.manager, c.manager);
        // The colour style has a meaning only for Office 2007, so for the other managers it is not
        // compared.
        if (choice.manager == VisualManager::Office2007) {
            EXPECT_EQ(choice.office2007Style, c.office2007Style);
        }
        EXPECT_EQ(choice.setsSmartDocking, c.setsSmartDocking);
        EXPECT_STREQ(PaintFor(choice.manager, choice.office2007Style).name, c.paintName);
    }
}

TEST(LookTable, TheElevenLooksAreDrawnDifferently)
{
    QSet<QString> names;
    QSet<QRgb> windows;
    QSet<QString> sheets;
    // The numbers run from 205 to 219 with a gap after 210: 205 to 210 gives six looks and 215 to
    // 219 gives five, eleven in all.
    for (unsigned command = 205; command <= 219; ++command) {
        if (!IsLookCommand(command))
            continue;
        const LookChoice choice = ChooseLook(command, kOffice2007Blue);
        const LookPaint& paint = PaintFor(choice.manager, choice.office2007Style);
        names.insert(QString::fromLatin1(paint.name));
        windows.insert(paint.window);
        sheets.insert(QString::fromLatin1(paint.styleSheet));
    }
    // A set drops duplicates, so eleven entries mean that no two looks share a name. The window
    // colours and style sheets are checked the same way.
    EXPECT_EQ(names.size(), 11);
    EXPECT_EQ(windows.size(), 11);
    EXPECT_EQ(sheets.size(), 11);
    EXPECT_FALSE(IsLookCommand(211));
    EXPECT_FALSE(IsLookCommand(214));
}

// Looks that are easily confused still differ at a glance: the frame and the
// bars of each pair are clearly apart in colour.
TEST(LookTable, NeighbouringLooksHaveTheirOwnColouring)
{
    // Adds up the differences of the three colour channels, from 0 for equal colours to 765 for
    // black against white. For example, (200, 210, 220) and (180, 195, 215) differ by 20 + 15 + 5
    // = 40, which just passes the limit below.
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    // The pairs are the two Visual Studio looks and the silver and aqua versions of Office 2007.
    const std::pair<unsigned, unsigned> pairs[] = {{209, 210}, {217, 218}};
    for (const auto& [first, second] : pairs) {
        const LookChoice a = ChooseLook(first, kOffice2007Blue);
        const LookChoice b = ChooseLook(second, kOffice2007Blue);
        const LookPaint& one = PaintFor(a.manager, a.office2007Style);
        const LookPaint& other = PaintFor(b.manager, b.office2007Style);
        EXPECT_GE(distance(one.window, other.window), 40) << first << " " << second;
        EXPECT_GE(distance(one.barTop, other.barTop), 40) << first << " " << second;
        EXPECT_GE(distance(one.barBottom, other.barBottom), 40) << first << " " << second;
    }
}

// The installed look's style, under the style-sheet wrapper when there is one.
QString InstalledStyleName()
{
    const CLookStyle* look = FindLookStyle(QApplication::style());
    // An empty name means that none of the looks is installed, so a test comparing names fails
    // cleanly instead of following a null pointer.
    return look ? look->objectName() : QString();
}

class LookSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::OpenSettings()->clear();
        // Number 219 is left out on purpose: that look has no menu item, and a later test selects
        // it without one.
        for (unsigned command : {205u, 206u, 207u, 208u, 209u, 210u, 215u, 216u, 217u, 218u}) {
            auto* action = new QAction(&frame);
            // The number stored in the action is what links it to a look; the two helpers below
            // find and report actions by it.
            action->setData(command);
            actions.append(action);
        }
        switcher.attachActions(actions);
    }
    void TearDown() override
    {
        // The style sheet is set on the application and not on the frame, so it would stay in
        // force for later tests after this fixture is gone.
        qApp->setStyleSheet(QString());
        settings::OpenSettings()->clear();
    }

    QStringList checkedCommands() const
    {
        QStringList checked;
        for (QAction* action : actions) {
            if (action->isChecked())
                checked.append(action->data().toString());
        }
        return checked;
    }
    QAction* actionFor(unsigned command) const
    {
        for (QAction* action : actions) {
            if (action->data().toUInt() == command)
                return action;
        }
        return nullptr;
    }

    QMainWindow frame;
    // The switcher keeps the address of this field and reports the chosen look through it, so the
    // field must be declared before the switcher and outlive it. Its starting value, 210, is the
    // look that gets the first mark.
    unsigned look = 210;
    QList<QAction*> actions;
    CLookSwitcher switcher{&frame, &look};
};

TEST_F(LookSwitcherTest, StartsWithTheMarkOnTheCurrentLook)
{
    // No look has been chosen yet. The mark comes from attaching the actions while the field holds
    // 210.
    EXPECT_EQ(checkedCommands(), QStringList{"210"});
}

TEST_F(LookSwitcherTest, ChoosingALookInstallsItStoresItAndMovesTheMark)
{
    actionFor(217)->trigger();
    EXPECT_EQ(look, 217u);
    EXPECT_EQ(switcher.office2007Style(), kOffice2007Silver);
    EXPECT_EQ(ReadStoredLook(*settings::OpenSettings()), 217u);
    EXPECT_EQ(checkedCommands(), QStringList{"217"});
    EXPECT_EQ(InstalledStyleName(), "Office 2007 Silver");
    const LookPaint& silver = PaintFor(VisualManager::Office2007, kOffice2007Silver);
    // The palette and the style sheet are checked besides the style name, since they are set on
    // the application separately and one could be missed.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgb(silver.window));
    EXPECT_EQ(qApp->styleSheet(), QString::fromLatin1(silver.styleSheet));

    // A second choice shows that the colour style is replaced and does not stick at the first
    // Office 2007 look chosen.
    actionFor(218)->trigger();
    EXPECT_EQ(switcher.office2007Style(), kOffice2007Aqua);
    EXPECT_EQ(ReadStoredLook(*settings::OpenSettings()), 218u);
}

TEST_F(LookSwitcherTest, ChoosingTheMarkedLookAgainKeepsTheMark)
{
    // Triggering a checked action on its own would clear its mark. Choosing the current look again
    // must leave exactly this one marked.
    actionFor(210)->trigger();
    EXPECT_EQ(look, 210u);
    EXPECT_EQ(checkedCommands(), QStringList{"210"});
}

TEST_F(LookSwitcherTest, AnUnknownStoredNumberGivesOffice2007AndNoMark)
{
    // Black is chosen first so that the fallback can be told apart: 999 belongs to no look and
    // must keep the black style, not go back to blue. The unknown number itself is still stored
    // unchanged.
    switcher.selectLook(216);
    switcher.selectLook(999);
    EXPECT_EQ(look, 999u);
    EXPECT_TRUE(checkedCommands().isEmpty());
    EXPECT_EQ(InstalledStyleName(), "Office 2007 Black");
    EXPECT_EQ(ReadStoredLook(*settings::OpenSettings()), 999u);
}

TEST_F(LookSwitcherTest, TheWindows7LookHasNoItemButIsInstalled)
{
    // Goes through the switcher directly, as there is no action to trigger. The mark on 210 has to
    // be cleared even though no other item takes it over.
    switcher.selectLook(219);
    EXPECT_TRUE(checkedCommands().isEmpty());
    EXPECT_EQ(InstalledStyleName(), "Windows 7");
}

TEST_F(LookSwitcherTest, TheOldestLooksLeaveSmartDockingInForce)
{
    // Animated docks are on by default in QMainWindow, so they are switched off first. Otherwise
    // the check after 205 could not show that this look leaves the option alone.
    frame.setDockOptions(QMainWindow::AllowTabbedDocks);
    switcher.selectLook(205);
    EXPECT_FALSE(frame.dockOptions() & QMainWindow::AnimatedDocks);
    switcher.selectLook(208);
    EXPECT_TRUE(frame.dockOptions() & QMainWindow::AnimatedDocks);
    // Going back to 205 completes the rule: 208 has turned the option on, and an old look does not
    // turn it off again any more than it turned it on.
    switcher.selectLook(205);
    EXPECT_TRUE(frame.dockOptions() & QMainWindow::AnimatedDocks);
}

TEST(StoredLook, DefaultsTo210)
{
    auto settings = settings::OpenSettings();
    settings->clear();
    EXPECT_EQ(ReadStoredLook(*settings), 210u);
    WriteStoredLook(*settings, 206);
    // Reads through a newly opened settings object, so the number must have reached the shared
    // store and not just the object that wrote it.
    EXPECT_EQ(ReadStoredLook(*settings::OpenSettings()), 206u);
    settings->clear();
}

}  // namespace
}  // namespace morvane
