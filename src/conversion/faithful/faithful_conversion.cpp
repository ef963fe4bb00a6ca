#include "faithful/faithful_conversion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "appres/application_parts.h"
#include "appres/resource_choice.h"
#include "appres/resource_names.h"
#include "faithful/class_writer.h"
#include "faithful/conversion_report.h"
#include "faithful/dialog_form.h"
#include "faithful/form_writer.h"
#include "faithful/object_names.h"
#include "faithful/project_writer.h"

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

// The dialogs to convert: one per name, chosen by the rule every resource
// is chosen by; the others are counted per language.
std::vector<const rc::Dialog*> ChooseDialogs(const rc::ScriptRecords& records, rc::LanguageId language,
                                             std::vector<rc::Diagnostic>& diagnostics)
{
    const std::vector<const rc::Dialog*> chosen = appres::ChooseByName(records.dialogs, language);
    std::set<const rc::Dialog*> taken(chosen.begin(), chosen.end());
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

// Writes whole files into the folder and notes the ones it could not write.
class Writer {
public:
    Writer(OutputFolder& folder, std::vector<std::string>& unwritten) : folder_(folder), unwritten_(unwritten) {}
    void operator()(const std::string& name, std::string_view contents, bool binary = false)
    {
        if (!WriteWholeFile(folder_, name, contents, binary ? FileMode::Binary : FileMode::Text)) {
            unwritten_.push_back(folder_.PathOf(name));
        }
    }

private:
    OutputFolder& folder_;
    std::vector<std::string>& unwritten_;
};

}  // namespace

FaithfulResult ConvertFaithfully(const rc::ScriptRecords& records, const FaithfulOptions& options,
                                 rc::SourceFiles& files, OutputFolder& folder)
{
    FaithfulResult result;
    Writer write(folder, result.unwrittenFiles);
    const rc::LanguageId language = appres::ApplicationLanguage(records, options.language, options.menuName);
    const std::vector<const rc::Dialog*> dialogs = ChooseDialogs(records, language, result.diagnostics);

    ProjectContents project;
    project.name = options.projectName;

    // Names of files and classes, chosen before the application parts are
    // built: their translations need each form's class.
    NameAllocator classes(true);
    NameAllocator stems(true);
    for (const char* taken : {"main", "mainwindow", "application_actions", "application_strings"}) {
        classes.Reserve(taken);
    }
    classes.Reserve(project.name);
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

    appres::ApplicationOptions partOptions;
    partOptions.projectName = project.name;
    partOptions.scriptFolder = options.scriptFolder;
    partOptions.includeDirs = options.includeDirs;
    partOptions.primaryLanguage = language;
    partOptions.menuName = options.menuName;
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        partOptions.dialogContexts[dialogs[i]->name.symbol] = project.forms[i].className;
    }
    const appres::ApplicationParts parts = appres::BuildApplicationParts(records, partOptions, files);
    for (const appres::GeneratedFile& file : parts.files) {
        classes.Reserve(std::filesystem::path(file.name).stem().string());
    }

    // The DLGINIT items by dialog and control, looked up once per control.
    std::map<std::pair<std::string, std::int32_t>, const std::vector<std::string>*> itemsOf;
    for (const appres::ControlItems& entry : parts.controlItems) {
        itemsOf.emplace(std::make_pair(appres::NameKey(entry.dialog), entry.controlId), &entry.items);
    }
    std::map<std::pair<std::string, std::string>, const appres::ResourcePicture*> pictureOf;
    for (const appres::ResourcePicture& picture : parts.pictures) {
        pictureOf.emplace(std::make_pair(picture.type, appres::NameKey(picture.name)), &picture);
    }
    std::map<std::string, const appres::DialogMenu*> menuOf;
    for (const appres::DialogMenu& menu : parts.dialogMenus) {
        menuOf.emplace(appres::NameKey(menu.dialog), &menu);
    }

    const std::string reportName = project.name + "_conversion.json";
    // The report is written as it grows: on a large script it is the largest file.
    const std::unique_ptr<OutputStream> reportFile = IsUnsafeFileName(reportName) ? nullptr : folder.Create(reportName);
    ConversionReport report(records, reportFile.get());
    std::map<std::string, std::string> customClasses;
    std::vector<std::pair<CustomWidget, std::string>> customHeaders;
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        const rc::Dialog& dialog = *dialogs[i];
        const ProjectForm& entry = project.forms[i];
        FormInputs inputs;
        inputs.fileStem = entry.formFileStem;
        inputs.className = entry.className;
        inputs.projectClasses = &classes;
        inputs.customClasses = &customClasses;
        inputs.controlItems.resize(dialog.controls.size());
        inputs.controlPictures.resize(dialog.controls.size());
        inputs.resourceFile = parts.resources.empty() ? std::string() : parts.resources.front();
        // Most scripts have neither items nor pictures: no keys are made for them.
        const std::string dialogKey = itemsOf.empty() ? std::string() : appres::NameKey(dialog.name);
        for (std::size_t k = 0; k < dialog.controls.size(); ++k) {
            const rc::DialogControl& control = dialog.controls[k];
            if (!itemsOf.empty()) {
                const auto items = itemsOf.find(std::make_pair(dialogKey, control.id));
                if (items != itemsOf.end()) {
                    inputs.controlItems[k] = *items->second;
                }
            }
            if (pictureOf.empty()) {
                continue;
            }
            const std::string textKey = appres::NameKey(control.text);
            for (const char* type : {"ICON", "BITMAP"}) {
                const auto picture = pictureOf.find(std::make_pair(std::string(type), textKey));
                if (picture != pictureOf.end() && inputs.controlPictures[k].empty()) {
                    inputs.controlPictures[k] = picture->second->resourcePath;
                }
            }
        }
        const DialogForm form = BuildDialogForm(dialog, inputs);
        write(entry.formFileStem + ".ui", WriteFormText(form));
        write(entry.classFileStem + ".h", WriteClassHeader(form));
        const auto foundMenu = menuOf.find(appres::NameKey(dialog.name));
        const appres::DialogMenu* menu = foundMenu == menuOf.end() ? nullptr : foundMenu->second;
        write(entry.classFileStem + ".cpp",
              menu != nullptr ? WriteClassSource(form, menu->include, menu->setup) : WriteClassSource(form, {}, {}));
        for (const CustomWidget& custom : form.customWidgets) {
            const bool known = std::any_of(customHeaders.begin(), customHeaders.end(),
                                           [&](const auto& h) { return h.first.className == custom.className; });
            if (!known) {
                std::string windowClass;
                for (const auto& [cls, name] : customClasses) {
                    if (name == custom.className) {
                        windowClass = cls;
                    }
                }
                customHeaders.emplace_back(custom, windowClass);
            }
        }
        report.AddDialog(dialog, form);
        result.diagnostics.insert(result.diagnostics.end(), form.diagnostics.begin(), form.diagnostics.end());
        ++result.dialogs;
    }
    for (const auto& [custom, windowClass] : customHeaders) {
        write(custom.header, WriteCustomWidgetHeader(custom, windowClass));
        project.extraHeaders.push_back(custom.header);
    }

    for (const appres::GeneratedFile& file : parts.files) {
        // The report, open by now, takes a copied file's name from it, as
        // being the last file written it always did.
        if (file.name != reportName) {
            write(file.name, file.contents, file.binary);
        }
    }
    write("CMakeLists.txt", WriteCMakeLists(project, parts));
    write(project.name + ".pro", WriteQmakeProject(project, parts));
    write("main.cpp", WriteMainSource(parts));
    write("mainwindow.h", WriteMainWindowHeader());
    write("mainwindow.cpp", WriteMainWindowSource(project, parts));

    result.diagnostics.insert(result.diagnostics.end(), parts.diagnostics.begin(), parts.diagnostics.end());
    for (const rc::Diagnostic& d : result.diagnostics) {
        report.AddNote(d);
    }
    report.Finish();
    if (reportFile == nullptr || !reportFile->Close()) {
        result.unwrittenFiles.push_back(folder.PathOf(reportName));
    }
    return result;
}

}  // namespace morvane::faithful
