// What a dialog's form and class take from the application parts: the items
// of its combo and list boxes (DLGINIT), the pictures its icon and bitmap
// controls show, and the menu of its own; each found by name as Windows
// compares names, through indexes built once per project.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "appres/application_parts.h"
#include "faithful/dialog_form.h"
#include "faithful/project_writer.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

class FormInputIndex {
public:
    explicit FormInputIndex(const appres::ApplicationParts& parts);

    // The inputs of `dialog`'s form, named as `form` says; the class names
    // are shared by every form of the project.
    FormInputs InputsOf(const rc::Dialog& dialog, const ProjectForm& form, NameAllocator& projectClasses,
                        std::map<std::string, std::string>& customClasses) const;

    // The menu the dialog shows, or null.
    const appres::DialogMenu* MenuOf(const rc::Dialog& dialog) const;

private:
    std::string resourceFile_;
    std::map<std::pair<std::string, std::int32_t>, const std::vector<std::string>*> itemsOf_;
    std::map<std::pair<std::string, std::string>, const appres::ResourcePicture*> pictureOf_;
    std::map<std::string, const appres::DialogMenu*> menuOf_;
};

}  // namespace morvane::faithful
