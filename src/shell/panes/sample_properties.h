// The properties pane's sample content: the groups and properties of an
// imaginary window, built fresh for each grid.
#pragma once

#include <memory>
#include <vector>

#include "panes/grid_property.h"

namespace morvane {

// The top-level groups, in order, with their members.
std::vector<std::unique_ptr<GridProperty>> BuildSampleProperties();

}  // namespace morvane
