// Layout inference for one container: from the rectangles Windows gives its
// widgets to the layouts a Qt developer would draw, so that each widget lands
// where Windows puts it at Windows' font and gets what its text needs under
// any other.
#pragma once

#include "layout/layout_tree.h"

namespace morvane::layout {

// A row of push buttons along the bottom, or a column of them along the
// right, is split off first; what remains becomes a grid on the widgets'
// edges, found with a tolerance for dialog-unit rounding, each column and
// row keeping Windows' size as its minimum. A widget whose text may need
// more than Windows gives it takes the room after it first, so that it moves
// nothing else. A container whose visible widget lies wholly outside it
// cannot be laid out.
ContainerLayout InferLayout(const LayoutInput& input);

// Widgets that take the room a resized dialog gains: lists, trees,
// multi-line edits, tab controls.
bool TakesGainedRoom(ItemKind kind);

// Whether a text has characters of a wide script (CJK), whose fonts are
// taller than the dialog font's line.
bool HasWideCharacters(const std::string& text);

}  // namespace morvane::layout
