// How a pane receives the commands of its own toolbar and menus: the pane,
// not the main frame, runs them and decides their enabled and checked state.
#pragma once

#include <span>

class QAction;

namespace morvane {

class CPaneCommandTarget {
public:
    virtual ~CPaneCommandTarget() = default;

    // Runs the handler of command `id`; false when the pane has none.
    virtual bool OnCmdMsg(int id) = 0;

    // True when the pane has a handler for `id`. Commands without one are
    // shown disabled, as the frame does for its own.
    virtual bool HasCommandHandler(int id) const = 0;

    // Sets the check mark and similar state of `id`'s button or menu item.
    virtual void OnUpdateCmdUI(int id, QAction& action) const = 0;
};

// One row of a pane's command table: commands `first` to `last` run
// `onCommand`; `onUpdate`, when set, refreshes their button or menu item.
template <class Pane>
struct PaneCommand {
    int first;
    int last;
    void (Pane::*onCommand)(int id);
    void (Pane::*onUpdate)(int id, QAction& action) const = nullptr;
};

template <class Pane>
const PaneCommand<Pane>* FindPaneCommand(std::span<const PaneCommand<Pane>> table, int id)
{
    for (const PaneCommand<Pane>& row : table) {
        if (id >= row.first && id <= row.last)
            return &row;
    }
    return nullptr;
}

// The three target operations of a pane whose commands are all in `table`.
template <class Pane>
bool RunPaneCommand(Pane& pane, std::span<const PaneCommand<Pane>> table, int id)
{
    const PaneCommand<Pane>* row = FindPaneCommand(table, id);
    if (row == nullptr)
        return false;
    (pane.*(row->onCommand))(id);
    return true;
}

template <class Pane>
void UpdatePaneCommand(const Pane& pane, std::span<const PaneCommand<Pane>> table, int id, QAction& action)
{
    const PaneCommand<Pane>* row = FindPaneCommand(table, id);
    if (row != nullptr && row->onUpdate != nullptr)
        (pane.*(row->onUpdate))(id, action);
}

// Refreshes `action` (whose data is its command number) from `target`.
void UpdateCommandAction(const CPaneCommandTarget& target, QAction& action);

}  // namespace morvane
