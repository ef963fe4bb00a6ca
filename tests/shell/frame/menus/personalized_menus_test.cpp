// Personalised menus: which items a short menu shows, its separators, the
// expander, the options and what is kept.
#include <gtest/gtest.h>
#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <functional>

#include "frame/menus/personalized_menus.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// The number goes into the dynamic property "command"; setBasicCommands() and markUsed() refer to
// items by these numbers.
QAction* Item(QMenu& menu, const char* text, int command)
{
    QAction* action = menu.addAction(QString::fromLatin1(text));
    action->setProperty("command", command);
    return action;
}

// The shown entries: texts, "-" for separators, ">>" for the expander.
QStringList Shown(const QMenu& menu)
{
    QStringList shown;
    for (const QAction* action : menu.actions()) {
        // Visibility is what distinguishes a short menu from a full one, so hidden actions are
        // dropped before anything else is looked at.
        if (!action->isVisible())
            continue;
        if (action->property(kMenuExpanderProperty).toBool())
            shown.append(">>");
        else
            shown.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return shown;
}

class PersonalizedMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are emptied before and after each test, so options kept by one test cannot
        // change the menus of the next.
        settings::OpenSettings()->clear();
        // The menu starts with a separator on purpose: one with no item above it must stay hidden
        // even in the full menu.
        menu.addSeparator();
        Item(menu, "Rare", 2);
        menu.addSeparator();
        Item(menu, "Basic", 1);
        menu.addSeparator();
        Item(menu, "Other", 3);
        Item(menu, "More", 4);
        menu.addSeparator();
        Item(menu, "Last", 5);
        submenu = menu.addMenu("Sub");
        Item(*submenu, "Deep", 6);
        // The basic commands are set before attach(), because the first test reads the short menu
        // straight after this without calling apply().
        menus.setBasicCommands({1, 5});
        menus.attach(&menu);
    }
    void TearDown() override { settings::OpenSettings()->clear(); }

    QMenu menu;
    // Owned by `menu`, which created it through addMenu().
    QMenu* submenu = nullptr;
    // Declared after the menu, so it is destroyed first and the menu it is attached to still
    // exists at that moment.
    CPersonalizedMenus menus;
};

TEST_F(PersonalizedMenusTest, AShortMenuShowsBasicAndUsedItemsWithSeparatorsOnlyBetweenThem)
{
    // Basic and Last are separated by two separators with only hidden items between them, and just
    // one of the two is shown.
    EXPECT_EQ(Shown(menu), (QStringList{"Basic", "-", "Last", ">>"}));
    menus.markUsed(3);
    // Command 6 lies inside the submenu, so its use makes the entry "Sub" appear in the parent
    // menu.
    menus.markUsed(6);
    menus.apply(&menu);
    EXPECT_EQ(Shown(menu), (QStringList{"Basic", "-", "Other", "-", "Last", "Sub", ">>"}));
    menus.markUsed(2);
    // With 2 and 4 used as well nothing is left to hide, so the expander goes too.
    menus.markUsed(4);
    menus.apply(&menu);
    EXPECT_EQ(Shown(menu), (QStringList{"Rare", "-", "Basic", "-", "Other", "More", "-", "Last", "Sub"}));
}

TEST_F(PersonalizedMenusTest, ExpandingShowsEverythingUntilTheMenusClose)
{
    emit menu.aboutToShow();
    menus.expand(&menu);
    const QStringList full = {"Rare", "-", "Basic", "-", "Other", "More", "-", "Last", "Sub"};
    EXPECT_EQ(Shown(menu), full);
    EXPECT_EQ(Shown(*submenu), QStringList{"Deep"});
    emit menu.aboutToHide();
    // Pending events are run before the state is read, so a collapse that is queued when the menu
    // hides has taken place.
    QCoreApplication::processEvents();
    EXPECT_FALSE(menus.isExpanded());
    emit menu.aboutToShow();
    EXPECT_EQ(Shown(menu), (QStringList{"Basic", "-", "Last", ">>"}));
}

TEST_F(PersonalizedMenusTest, ThePointerRestingOnTheExpanderForTheDelayExpands)
{
    // Away from the pointer: the delay after opening does not apply.
    const QPoint kAwayFromThePointer = QCursor::pos() + QPoint(300, 300);
    emit menu.aboutToShow();
    menu.popup(kAwayFromThePointer);
    auto* expander = menu.findChild<QWidget*>("menuExpander");
    ASSERT_NE(expander, nullptr);
    // The event is sent to the button directly, so the real pointer need not move. The three
    // points are the local, scene and global positions.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(expander, &enter);
    // Half the delay must not be enough; the next wait then allows up to one whole delay more for
    // the rest.
    QTest::qWait(kFullMenuDelayMilliseconds / 2);
    EXPECT_FALSE(menus.isExpanded());
    QTRY_VERIFY_WITH_TIMEOUT(menus.isExpanded(), kFullMenuDelayMilliseconds);
    EXPECT_EQ(Shown(menu).first(), "Rare");
    menu.close();
    QCoreApplication::processEvents();

    // Leaving before the delay is over expands nothing.
    emit menu.aboutToShow();
    menu.popup(kAwayFromThePointer);
    QCoreApplication::sendEvent(expander, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(expander, &leave);
    // Waits 200 milliseconds longer than the delay, so a timer that had not been stopped would
    // have expanded the menu by now.
    QTest::qWait(kFullMenuDelayMilliseconds + 200);
    EXPECT_FALSE(menus.isExpanded());
    menu.close();
}

TEST_F(PersonalizedMenusTest, CtrlDownAndTheExpanderExpand)
{
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::sendEvent(&menu, &ctrlDown);
    EXPECT_TRUE(menus.isExpanded());
    // Ends the first expansion, so that the click below has to expand the menu by itself.
    emit menu.aboutToHide();
    QCoreApplication::processEvents();

    emit menu.aboutToShow();
    auto* expander = menu.findChild<QWidget*>("menuExpander");
    ASSERT_NE(expander, nullptr);
    menu.popup(QPoint(0, 0));
    QTest::mouseClick(expander, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menus.isExpanded());
    EXPECT_EQ(Shown(menu).first(), "Rare");
    menu.close();
}

// Return on the expander, or a click that reaches the menu rather than the
// button (one that began while a submenu was open), expands; neither closes.
TEST_F(PersonalizedMenusTest, ReturnAndAClickOnTheExpandersRowExpandTheOpenMenu)
{
    QAction* expander = nullptr;
    for (QAction* action : menu.actions()) {
        if (action->property(kMenuExpanderProperty).toBool())
            expander = action;
    }
    ASSERT_NE(expander, nullptr);
    // Both ways go to the menu and not to the button: one through the active item, the other
    // through the position of its row.
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(&menu, Qt::Key_Return); },
        [&] { QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(expander).center()); },
    };
    for (const auto& way : ways) {
        menu.popup(QPoint(0, 0));
        // The row's geometry is needed for the click, so the menu has to be laid out and on screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(expander);
        way();
        QCoreApplication::processEvents();
        EXPECT_TRUE(menus.isExpanded());
        // A menu normally closes when one of its items is activated; the expander must be an
        // exception.
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(Shown(menu).first(), "Rare");
        menu.close();
        QCoreApplication::processEvents();
    }
}

// With full menus the expander is hidden, and its button with it: a menu
// lays out only visible items and would leave the button where it was.
TEST_F(PersonalizedMenusTest, AHiddenExpanderLeavesNoButtonBehind)
{
    auto* button = menu.findChild<QWidget*>("menuExpander");
    ASSERT_NE(button, nullptr);
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_TRUE(button->isVisible());
    menu.close();
    // Set while the menu is closed, so the next opening has to apply it and hide the button that
    // was visible before.
    menus.setAlwaysShowFullMenus(true);
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_FALSE(button->isVisible());
    menu.close();
}

TEST_F(PersonalizedMenusTest, AlwaysFullMenusAndResetUsage)
{
    menus.setAlwaysShowFullMenus(true);
    menus.apply(&menu);
    // Nine entries are the six items, submenu included, and the three separators between them; the
    // leading separator is not counted.
    EXPECT_EQ(Shown(menu).size(), 9);
    EXPECT_FALSE(Shown(menu).contains(">>"));
    menus.setAlwaysShowFullMenus(false);
    menus.markUsed(3);
    // Forgets the use of command 3 just recorded, otherwise "Other" would be in the short menu
    // below.
    menus.resetUsage();
    menus.apply(&menu);
    EXPECT_EQ(Shown(menu), (QStringList{"Basic", "-", "Last", ">>"}));
}

TEST_F(PersonalizedMenusTest, UsedCommandsAndOptionsAreKept)
{
    menus.markUsed(4);
    menus.markUsed(2);
    menus.setAlwaysShowFullMenus(true);
    // Both options are set to the opposite of how a new object behaves, so the checks below cannot
    // pass on defaults alone.
    menus.setShowFullMenusAfterDelay(false);
    auto store = settings::OpenSettings();
    menus.save(*store);

    // A fresh object that is attached to no menu: restoring needs the store alone. The used
    // commands are a set, so their order does not matter.
    CPersonalizedMenus restored;
    restored.restore(*store);
    EXPECT_EQ(restored.usedCommands(), (QSet<int>{2, 4}));
    EXPECT_TRUE(restored.alwaysShowFullMenus());
    EXPECT_FALSE(restored.showFullMenusAfterDelay());
}

}  // namespace
}  // namespace morvane
