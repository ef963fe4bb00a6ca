/*
 * Picks the dialogs that become forms, groups the rest by language for a warning, and gives the
 * picked ones their file and class names. ChooseDialogs returns pointers into the script records,
 * so the records must outlive the choice and keep their dialogs in place. Its chosen list can go
 * straight to NameProjectForms, and an entry of leftOut is what LeftOutWarning describes.
 */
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
    // The symbol wins over the number and the text, so a dialog written with a symbol is listed by
    // it even when it also has a value.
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

// Four digits from the low 16 bits, highest first: 1031 gives "0x0407".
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

DialogChoice ChooseDialogs(const rc::ScriptRecords& records, rc::LanguageId language)
{
    DialogChoice choice;
    choice.chosen = appres::ChooseByName(records.dialogs, language);
    // Membership goes by address, not by name, since dialogs in several languages can share a
    // name.
    const std::set<const rc::Dialog*> taken(choice.chosen.begin(), choice.chosen.end());
    std::map<rc::LanguageId, DialogsLeftOut> left;
    for (const rc::Dialog& dialog : records.dialogs) {
        if (taken.count(&dialog) != 0) {
            continue;
        }
        DialogsLeftOut& entry = left[dialog.language];
        entry.language = dialog.language;
        // The first dialog met in record order lends its place in the script to the warning.
        if (entry.count++ == 0) {
            entry.first = &dialog;
        }
    }
    for (const auto& [id, entry] : left) {
        choice.leftOut.push_back(entry);
    }
    return choice;
}

rc::Diagnostic LeftOutWarning(const DialogsLeftOut& leftOut, rc::LanguageId chosen, const std::string& translationFile,
                              bool laidOut)
{
    std::string message = std::to_string(leftOut.count) + " dialog(s) in language " + HexLanguage(leftOut.language) +
                          " not converted as forms of their own: ";
    if (translationFile.empty()) {
        message += "neither their texts nor their own sizes and places are carried";
    } else {
        message += "their texts are carried into " + translationFile + " (caption, and controls matching by id)";
        message +=
            laidOut ? " and the laid-out forms grow to fit them" : ", in the forms' rectangles, which may cut them";
        message += "; their own sizes and places are dropped";
    }
    message += " (the forms are language " + HexLanguage(chosen) + "'s; --language chooses)";
    return {rc::Severity::Warning, leftOut.first != nullptr ? leftOut.first->where : rc::SourceLocation{},
            std::move(message)};
}

ProjectContents NameProjectForms(const std::vector<const rc::Dialog*>& dialogs, const std::string& projectName,
                                 NameAllocator& classes)
{
    ProjectContents project;
    project.name = projectName;
    // The project has files of its own such as main.cpp and mainwindow.cpp; reserving these names
    // before the loop keeps form classes off them.
    for (const char* taken : {"main", "mainwindow", "application_actions", "application_strings", "application_ids"}) {
        classes.Reserve(taken);
    }
    classes.Reserve(project.name);
    NameAllocator stems(true);
    for (const rc::Dialog* dialog : dialogs) {
        ProjectForm form;
        form.listedName = WrittenName(dialog->name);
        std::string stem = FormFileStem(form.listedName);
        // Different names can end in one stem: "a/b" and "a:b" both give "a_b", so the second
        // becomes "a_b_". Ignoring case keeps the files apart on file systems that ignore it too.
        while (stems.IsTaken(stem)) {
            stem += "_";
        }
        stems.Reserve(stem);
        form.formFileStem = stem;
        // "My Box" and "MyBox" both ask for MyBox; the second gets MyBox_2.
        form.className = classes.TakeNumbered(ClassNameFor(form.listedName));
        form.classFileStem = ClassFileStem(form.className);
        project.forms.push_back(std::move(form));
    }
    return project;
}

}  // namespace morvane::faithful
