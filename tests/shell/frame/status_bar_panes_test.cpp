// The status bar's message pane and lock-key indicators.
#include <gtest/gtest.h>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "frame/status_bar_panes.h"

namespace morvane {
namespace {

struct IndicatorCase {
    // The three flags stand in the order caps, num, scroll, like the texts after them.
    KeyLockState state;
    const char* caps;
    const char* num;
    const char* scroll;
};

TEST(StatusBarPanes, IndicatorsShowTheirTextWhileTheirKeyIsOn)
{
    const IndicatorCase cases[] = {
        {{false, false, false}, "", "", ""},        {{true, false, false}, "CAP", "", ""},
        {{false, true, false}, "", "NUM", ""},      {{false, false, true}, "", "", "SCRL"},
        {{true, true, true}, "CAP", "NUM", "SCRL"},
    };
    // Declared before the panes, whose callback refers to it, so it outlives them. An empty value
    // means the state is not known.
    std::optional<KeyLockState> current;
    QStatusBar bar;
    CStatusBarPanes panes(&bar, [&current] { return current; });
    for (const IndicatorCase& c : cases) {
        current = c.state;
        // The panes get the key state through the callback, so a changed value is shown after a
        // refresh.
        panes.refresh();
        EXPECT_EQ(panes.indicator(59137)->text(), c.caps);
        EXPECT_EQ(panes.indicator(59138)->text(), c.num);
        EXPECT_EQ(panes.indicator(59139)->text(), c.scroll);
    }
    // A platform that cannot tell shows every indicator off.
    current.reset();
    panes.refresh();
    EXPECT_EQ(panes.indicator(59137)->text(), "");
    // A number that belongs to no indicator gives null, so callers must check before using the
    // result.
    EXPECT_EQ(panes.indicator(59140), nullptr);
}

TEST(StatusBarPanes, TheMessagePaneSaysReadyUntilAPromptCoversIt)
{
    QMainWindow window;
    auto* bar = new QStatusBar;
    // The window takes ownership of the bar, so it is not deleted here.
    window.setStatusBar(bar);
    CStatusBarPanes panes(bar, [] { return std::optional<KeyLockState>(); });
    // Without this the label would count as invisible whatever the message, since its window is
    // not shown.
    window.show();
    EXPECT_EQ(panes.messagePane()->text(), "Ready");
    EXPECT_TRUE(panes.messagePane()->isVisible());
    bar->showMessage("Create a new document");
    EXPECT_FALSE(panes.messagePane()->isVisible());
    bar->clearMessage();
    EXPECT_TRUE(panes.messagePane()->isVisible());
}

}  // namespace
}  // namespace morvane
