#include "faithful/project_forms.h"

#include <map>
#include <set>
#include <utility>

#include "appres/resource_choice.h"
#include "faithful/class_writer.h"

namespace morvane::faithful {
namespace {

// The dialog's name as written, without the quotes of a string name.
std::string WrittenName(const rc::NameOrId& name)
{
    std::string text = name.symbol;
    if (text.empty()) {
        text = name.isNumber ? std::to_string(name.number) : name.text;
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    if (text.size() >= 3 && (text[0] == 'L' || text[0] == 'l') && text[1] == '"' && text.back() == '"') {
        return text.substr(2, text.size() - 3);
    }
    return text;
}

std::string HexLanguage(rc::LanguageId id)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kDigits[(id >> shift) & 0xF];
    }
    return out;
}

}  // namespace

std::vector<const rc::Dialog*> ChooseDialogs(const rc::ScriptRecords& records, rc::LanguageId language,
                                             std::vector<rc::Diagnostic>& diagnostics)
{
    const std::vector<const rc::Dialog*> chosen = appres::ChooseByName(records.dialogs, language);
    const std::set<const rc::Dialog*> taken(chosen.begin(), chosen.end());
    std::map<rc::LanguageId, std::pair<int, const rc::Dialog*>> left;
    for (const rc::Dialog& dialog : records.dialogs) {
        if (taken.count(&dialog) != 0) {
            continue;
        }
        auto& entry = left[dialog.language];
        if (entry.first++ == 0) {
            entry.second = &dialog;
        }
    }
    for (const auto& [id, entry] : left) {
        diagnostics.push_back({rc::Severity::Warning, entry.second->where,
                               std::to_string(entry.first) + " dialog(s) in language " + HexLanguage(id) +
                                   " not converted: each dialog is taken in one language (--language)"});
    }
    return chosen;
}

ProjectContents NameProjectForms(const std::vector<const rc::Dialog*>& dialogs, const std::string& projectName,
                                 NameAllocator& classes)
{
    ProjectContents project;
    project.name = projectName;
    for (const char* taken : {"main", "mainwindow", "application_actions", "application_strings"}) {
        classes.Reserve(taken);
    }
    classes.Reserve(project.name);
    NameAllocator stems(true);
    for (const rc::Dialog* dialog : dialogs) {
        ProjectForm form;
        form.listedName = WrittenName(dialog->name);
        std::string stem = FormFileStem(form.listedName);
        while (stems.IsTaken(stem)) {
            stem += "_";
        }
        stems.Reserve(stem);
        form.formFileStem = stem;
        form.className = classes.TakeNumbered(ClassNameFor(form.listedName));
        form.classFileStem = ClassFileStem(form.className);
        project.forms.push_back(std::move(form));
    }
    return project;
}

}  // namespace morvane::faithful
