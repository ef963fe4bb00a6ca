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

// The dialogs of one further language that have no form of their own,
// since a dialog of their name is converted in the chosen language.
struct DialogsLeftOut {
    rc::LanguageId language = 0;
    int count = 0;
    const rc::Dialog* first = nullptr;
};

struct DialogChoice {
    std::vector<const rc::Dialog*> chosen;
    std::vector<DialogsLeftOut> leftOut;  // by language
};

// One dialog per name, chosen in `language` by the rule every resource is chosen by.
DialogChoice ChooseDialogs(const rc::ScriptRecords& records, rc::LanguageId language);

// The warning for dialogs left out: their texts are carried in the
// translation file `translationFile` (empty when that language has none),
// their sizes and places are not. Forms that are `laidOut` grow to the
// translated texts; placed ones keep the chosen language's rectangles.
rc::Diagnostic LeftOutWarning(const DialogsLeftOut& leftOut, rc::LanguageId chosen, const std::string& translationFile,
                              bool laidOut);

// The project `projectName` with a form per dialog: file stems unique without
// regard to case, class names unique in `classes`, which keeps them for the
// names given after (the application parts, custom widgets).
ProjectContents NameProjectForms(const std::vector<const rc::Dialog*>& dialogs, const std::string& projectName,
                                 NameAllocator& classes);

}  // namespace morvane::faithful
