#include "pipeline/dialog_of_form.h"

#include "appres/resource_choice.h"
#include "faithful/object_names.h"
#include "faithful/project_forms.h"
#include "pipeline/script_set.h"

namespace morvane {

std::optional<rc::Dialog> DialogOfForm(const FaithfulRequest& request, const std::vector<std::string_view>& scriptBytes,
                                       rc::SourceFiles& files, std::string_view formFileStem)
{
    // Every script read as the conversion read them, so that a later
    // script's dialog, renamed where its name was taken, is found too.
    const rc::ScriptRecords records = ReadScriptSet(request, scriptBytes, files);
    // Named as the faithful conversion names its forms, so that a stem made
    // unique ("DLG_") finds its own dialog.
    const rc::LanguageId language = appres::ApplicationLanguage(records, request.language, request.menuName);
    const std::vector<const rc::Dialog*> chosen = faithful::ChooseDialogs(records, language).chosen;
    faithful::NameAllocator classes(true);
    const faithful::ProjectContents project = faithful::NameProjectForms(chosen, request.projectName, classes);
    for (std::size_t i = 0; i < chosen.size() && i < project.forms.size(); ++i) {
        if (project.forms[i].formFileStem == formFileStem) {
            return *chosen[i];
        }
    }
    for (const rc::Dialog& dialog : records.dialogs) {
        if (dialog.name.symbol == formFileStem) {
            return dialog;
        }
    }
    return std::nullopt;
}

}  // namespace morvane
