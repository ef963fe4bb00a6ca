/*
 * Matches layout records to dialogs and copies their move and size values into the input of layout
 * inference. The index answers which record belongs to a dialog, ResizingToFollow decides whether
 * that record counts, and GiveResizing then applies it to one container at a time. Records and
 * controls are joined by position alone: entry n belongs to control n of the template.
 */
#include "faithful/dialog_resizing.h"

#include <algorithm>

#include "appres/resource_names.h"

namespace morvane::faithful {
namespace {

// An index outside the entries, such as the -1 of a widget without a control, gives a default
// Resizing, so a short list needs no check by the callers.
layout::Resizing ResizingOf(const rc::DialogLayout& data, int control)
{
    if (control < 0 || control >= static_cast<int>(data.controls.size())) {
        return {};
    }
    const rc::ControlResizing& c = data.controls[static_cast<std::size_t>(control)];
    return {c.moveX, c.moveY, c.sizeX, c.sizeY};
}

}  // namespace

ResizingIndex::ResizingIndex(const std::vector<rc::DialogLayout>& layouts)
{
    for (const rc::DialogLayout& layout : layouts) {
        // Keeps addresses into the caller's vector, which must outlive the index and not be
        // changed meanwhile.
        byName_[appres::NameKey(layout.name)].push_back(&layout);
    }
}

const rc::DialogLayout* ResizingIndex::Find(const rc::Dialog& dialog) const
{
    if (byName_.empty()) {
        return nullptr;
    }
    const auto found = byName_.find(appres::NameKey(dialog.name));
    if (found == byName_.end()) {
        return nullptr;
    }
    for (const rc::DialogLayout* layout : found->second) {
        if (layout->language == dialog.language) {
            return layout;
        }
    }
    // No list in the map is empty, since an entry is made only together with its first record.
    return found->second.front();
}

void NoteResizingWithoutDialog(const rc::ScriptRecords& records, std::vector<rc::Diagnostic>& diagnostics)
{
    for (const rc::DialogLayout& layout : records.dialogLayouts) {
        const bool named = std::any_of(records.dialogs.begin(), records.dialogs.end(), [&](const rc::Dialog& d) {
            return appres::SameResourceName(d.name, layout.name);
        });
        if (!named && !layout.controls.empty()) {
            diagnostics.push_back(
                {rc::Severity::Warning, layout.where,
                 "AFX_DIALOG_LAYOUT of " + appres::ResourceName(layout.name) + " names no dialog; it is not used"});
        }
    }
}

const rc::DialogLayout* ResizingToFollow(const rc::Dialog& dialog, const rc::DialogLayout* found, DialogForm& form)
{
    if (found == nullptr || found->controls.empty()) {
        return nullptr;
    }
    if (found->controls.size() != dialog.controls.size()) {
        form.diagnostics.push_back(
            {rc::Severity::Warning, found->where,
             "AFX_DIALOG_LAYOUT of " + appres::ResourceName(dialog.name) + " has " +
                 std::to_string(found->controls.size()) + " entries for " + std::to_string(dialog.controls.size()) +
                 " controls; they are taken in the template's order, a control without one keeps its place and size"});
    }
    // A mismatch only warns: surplus entries are not looked up, and missing ones fall to the
    // default in ResizingOf.
    return found;
}

void GiveResizing(const rc::DialogLayout& data, const DialogForm& form, int container, layout::LayoutInput& input)
{
    if (container < 0) {
        input.resizing = layout::Resizing{0, 0, 100, 100};
    } else {
        const FormWidget& holder = form.widgets[static_cast<std::size_t>(container)];
        // A tab page grows as its tab control.
        const int control =
            holder.isTabPage ? form.widgets[static_cast<std::size_t>(holder.parent)].control : holder.control;
        input.resizing = ResizingOf(data, control);
    }
    for (layout::LayoutItem& item : input.items) {
        // An item's id is the index of its widget in form.widgets.
        item.resizing = ResizingOf(data, form.widgets[static_cast<std::size_t>(item.id)].control);
    }
}

}  // namespace morvane::faithful
