// The menu image collection (toolbar 179 with its eight pictures, bitmap
// 180): pictures for commands that appear in menus but on no toolbar, among
// them the class view's sorting commands 145 to 148.
#pragma once

#include <QIcon>

namespace morvane {

// The collection's picture of `command`; a null icon when it has none.
QIcon MenuImage(int command);

}  // namespace morvane
