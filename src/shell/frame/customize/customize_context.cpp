// The customisation dialog's view of the frame.
#include "frame/customize/customize_context.h"

#include <algorithm>

#include "frame/commands/command_table.h"
#include "frame/toolbars/user_toolbars.h"
#include "res/command_ids.h"
#include "res/menu_resources.h"

namespace morvane {
namespace {

// Gathers the frame's toolbars and the main menu's commands for the customisation pages.
// CommandCategories runs this recursive walk over each top-level menu, which flattens submenus in
// menu order and lists a command once per category, then merges the results into a sorted list of
// everything.
void CollectCommands(std::span<const MenuItem> items, QList<int>& commands)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItemKind::Submenu)
            CollectCommands(item.items, commands);
        // The placeholder is replaced by the toolbar list, no command of its own.
        else if (item.kind == MenuItemKind::Command && item.command != ids::kViewToolBars &&
                 !commands.contains(item.command))
            commands.append(item.command);
    }
}

}  // namespace

QList<CFrameToolBar*> CustomizeContext::toolBars() const
{
    // This is a copy, so adding the user toolbars leaves builtInToolBars unchanged.
    QList<CFrameToolBar*> all = builtInToolBars;
    if (userToolBars)
        all += userToolBars->toolBars();
    return all;
}

QList<CommandCategory> CommandCategories()
{
    QList<CommandCategory> categories;
    CommandCategory all{QStringLiteral("All Commands"), {}};
    for (const MenuItem& top : FindMenu(ids::kMainFrame)) {
        // A title such as "&File" becomes "File".
        CommandCategory category{QString::fromUtf8(top.text).remove(QLatin1Char('&')), {}};
        CollectCommands(top.items, category.commands);
        for (int command : category.commands) {
            // A command found in two menus stays in both categories but enters the full list once.
            if (!all.commands.contains(command))
                all.commands.append(command);
        }
        categories.append(category);
    }
    std::sort(all.commands.begin(), all.commands.end(), [](int a, int b) {
        return CCommandTable::displayName(a).localeAwareCompare(CCommandTable::displayName(b)) < 0;
    });
    // The full list must stay last, because the keyboard page's selectCommand picks the last
    // category to reach it.
    categories.append(all);
    return categories;
}

}  // namespace morvane
