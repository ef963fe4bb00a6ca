// A dialog's AFX_DIALOG_LAYOUT, found for its form and handed to layout
// inference container by container, so that a resized form gives its room
// to the widgets the dialog's author chose.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "faithful/dialog_form.h"
#include "layout/layout_tree.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

// The AFX_DIALOG_LAYOUT resources by the name of their dialog, as Windows
// compares names; a dialog takes the one of its own language, else the
// first of its name.
class ResizingIndex {
public:
    explicit ResizingIndex(const std::vector<rc::DialogLayout>& layouts);
    const rc::DialogLayout* Find(const rc::Dialog& dialog) const;

private:
    std::map<std::string, std::vector<const rc::DialogLayout*>> byName_;
};

// A warning for each AFX_DIALOG_LAYOUT with entries that names no dialog of
// the script (the editor's lone version word loses nothing).
void NoteResizingWithoutDialog(const rc::ScriptRecords& records, std::vector<rc::Diagnostic>& diagnostics);

// The data the form's layout follows, or null: the dialog has none, or the
// editor's lone version word. A laid-out form can be resized whatever its
// dialog's border (a property page by its sheet), so the data counts for
// every one. Entries that do not match the dialog's controls one for one
// are said.
const rc::DialogLayout* ResizingToFollow(const rc::Dialog& dialog, const rc::DialogLayout* found, DialogForm& form);

// The container's own resizing (the form grows by all it gains) and each of
// its widgets', by the control it stands for.
void GiveResizing(const rc::DialogLayout& data, const DialogForm& form, int container, layout::LayoutInput& input);

}  // namespace morvane::faithful
