// The dialogs a faithful project converts and the names their forms get:
// one dialog per name, in the language every resource is chosen in, each
// with a file stem and a class name unique in the project.
#pragma once

#include <string>
#include <vector>

#include "faithful/object_names.h"
#include "faithful/project_writer.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

// One dialog per name, chosen in `language` by the rule every resource is
// chosen by; the dialogs left out are counted per language in a warning.
std::vector<const rc::Dialog*> ChooseDialogs(const rc::ScriptRecords& records, rc::LanguageId language,
                                             std::vector<rc::Diagnostic>& diagnostics);

// The project `projectName` with a form per dialog: file stems unique without
// regard to case, class names unique in `classes`, which keeps them for the
// names given after (the application parts, custom widgets).
ProjectContents NameProjectForms(const std::vector<const rc::Dialog*>& dialogs, const std::string& projectName,
                                 NameAllocator& classes);

}  // namespace morvane::faithful
