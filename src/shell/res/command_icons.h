// Pictures of the application: its icon and the standard toolbar's images,
// looked up by command number.
#pragma once

#include <QIcon>

namespace morvane {

// The application icon (resource 128) at every size it is drawn in.
QIcon ApplicationIcon();

// The toolbar picture of `command`; a null icon when it has none.
QIcon CommandIcon(int command);

}  // namespace morvane
