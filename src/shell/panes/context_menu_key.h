// Shift+F10, the keyboard's second way to ask for a context menu. Qt turns
// only the Menu key into a context menu request outside Windows, so the
// panes' lists and trees turn Shift+F10 into one themselves.
#pragma once

class QAbstractItemView;
class QKeyEvent;

namespace morvane {

bool IsContextMenuKey(const QKeyEvent& event);

// Gives `view` a keyboard context menu request at its current item, or at
// its top left corner when it has none.
void RequestKeyboardContextMenu(QAbstractItemView& view);

}  // namespace morvane
