// Lays a built form out the Qt way: each container of the form (the form
// itself, every group box and tab page with widgets) is handed to layout
// inference, and the trees are kept in the form for the form writer. A
// container that cannot be laid out keeps its widgets' rectangles, with a
// warning saying why. With `resizing`, the dialog's AFX_DIALOG_LAYOUT, the
// room a resized form gains goes where it says.
#pragma once

#include "faithful/dialog_form.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

void LayOutForm(const rc::Dialog& dialog, DialogForm& form, const rc::DialogLayout* resizing = nullptr);

// Where Qt's group box starts its layout: a frame of 3 pixels and, under a
// title, the title's line (the font's pixel size, 4/3 of its points at 96
// DPI) and 3 more; without a title the frame and 3.
layout::Margins GroupBoxInset(bool titled, const rc::DialogFont& font, const BaseUnits& base);

}  // namespace morvane::faithful
