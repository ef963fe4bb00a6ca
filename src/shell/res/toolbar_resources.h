// The buttons of the toolbar resources, in order, with 0 for a separator:
// the standard toolbar, the menu image collection and the panes' toolbars.
#pragma once

#include <span>

namespace morvane {

inline constexpr int kToolBarSeparator = 0;

// The buttons of toolbar resource `id`; empty for an unknown id.
std::span<const int> FindToolBar(int id);

}  // namespace morvane
