// The list of toolbars and docking panes with check marks, ending with
// "Customize...": View > "&Toolbars and Docking Windows" and the menu of a
// right click on a toolbar or a pane caption. Only the frame's own toolbars
// are listed; toolbars inside panes never are.
#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace morvane {

class CAutoHidePanes;

// The property carrying the window id of the frame's toolbars and panes; the
// list shows them in the order of these ids.
inline constexpr char kWindowIdProperty[] = "windowId";

// Replaces the contents of `menu` by the list of `frame`'s toolbars (by
// window id) and panes (by window id), then a separator and `customize`.
// An auto-hidden pane counts as shown.
void FillPaneListMenu(QMenu* menu, QMainWindow* frame, QAction* customize, CAutoHidePanes* autoHide);

// Keeps `menu` filled with the list each time it opens.
void KeepPaneListMenu(QMenu* menu, QMainWindow* frame, QAction* customize, CAutoHidePanes* autoHide);

}  // namespace morvane
