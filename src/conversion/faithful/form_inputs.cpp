/*
 * Keys the application parts by folded names once, then answers for each dialog by lookup instead
 * of scanning the parts again. The constructor fills three maps whose values point into the parts;
 * the form query copies what it finds into the result, while the menu query hands back the pointer
 * itself.
 */
#include "faithful/form_inputs.h"

#include "appres/resource_names.h"

namespace morvane::faithful {

// The maps keep addresses inside `parts`, so it must outlive the index and its lists must not
// change meanwhile. On a repeated key emplace keeps the first entry.
FormInputIndex::FormInputIndex(const appres::ApplicationParts& parts)
{
    resourceFile_ = parts.resources.empty() ? std::string() : parts.resources.front();
    for (const appres::ControlItems& entry : parts.controlItems) {
        itemsOf_.emplace(std::make_pair(appres::NameKey(entry.dialog), entry.controlId), &entry.items);
    }
    for (const appres::ResourcePicture& picture : parts.pictures) {
        pictureOf_.emplace(std::make_pair(picture.type, appres::NameKey(picture.name)), &picture);
    }
    for (const appres::DialogMenu& menu : parts.dialogMenus) {
        menuOf_.emplace(appres::NameKey(menu.dialog), &menu);
    }
}

FormInputs FormInputIndex::InputsOf(const rc::Dialog& dialog, const ProjectForm& form, NameAllocator& projectClasses,
                                    std::map<std::string, std::string>& customClasses) const
{
    FormInputs inputs;
    inputs.fileStem = form.formFileStem;
    inputs.className = form.className;
    inputs.projectClasses = &projectClasses;
    inputs.customClasses = &customClasses;
    // Both lists run parallel to dialog.controls; a control with nothing found keeps an empty
    // entry.
    inputs.controlItems.resize(dialog.controls.size());
    inputs.controlPictures.resize(dialog.controls.size());
    inputs.resourceFile = resourceFile_;
    // Most scripts have neither items nor pictures: no keys are made for them.
    const std::string dialogKey = itemsOf_.empty() ? std::string() : appres::NameKey(dialog.name);
    for (std::size_t k = 0; k < dialog.controls.size(); ++k) {
        const rc::DialogControl& control = dialog.controls[k];
        if (!itemsOf_.empty()) {
            const auto items = itemsOf_.find(std::make_pair(dialogKey, control.id));
            if (items != itemsOf_.end()) {
                inputs.controlItems[k] = *items->second;
            }
        }
        if (pictureOf_.empty()) {
            continue;
        }
        const std::string textKey = appres::NameKey(control.text);
        // The control's class is not consulted: its text is tried as an icon name, then as a
        // bitmap name, and the first non-empty path stays.
        for (const char* type : {"ICON", "BITMAP"}) {
            const auto picture = pictureOf_.find(std::make_pair(std::string(type), textKey));
            if (picture != pictureOf_.end() && inputs.controlPictures[k].empty()) {
                inputs.controlPictures[k] = picture->second->resourcePath;
            }
        }
    }
    return inputs;
}

const appres::DialogMenu* FormInputIndex::MenuOf(const rc::Dialog& dialog) const
{
    const auto found = menuOf_.find(appres::NameKey(dialog.name));
    return found == menuOf_.end() ? nullptr : found->second;
}

}  // namespace morvane::faithful
