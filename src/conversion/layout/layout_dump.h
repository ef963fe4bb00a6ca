// A layout tree as plain text, one node a line, indented by depth: what the
// inference's tests compare against.
#pragma once

#include <string>

#include "layout/layout_tree.h"

namespace morvane::layout {

std::string DumpLayout(const LayoutNode& root);

}  // namespace morvane::layout
