// The room a resized container gains, shared out as its dialog says each
// widget moves and grows (MFC's dynamic layout), in place of the guess that
// lists, trees, multi-line edits and tab controls take it all.
#pragma once

#include "layout/layout_tree.h"

namespace morvane::layout {

// With the input's resizing given, every column, row and box item of the
// tree stretches by how much further its far edge moves than its near one;
// the room before a widget that moves goes to the spacer before it, one
// being added where there is none, and room no widget takes goes past the
// last one. Qt sizes stretched items in proportion to their factors, never
// below what they need: the room goes as the percentages say where one item
// takes it, or where the items sharing it are in proportion (a centred
// button's two spacers, two lists of one width). Without it, nothing changes.
void ApplyResizing(const LayoutInput& input, LayoutNode& root);

}  // namespace morvane::layout
