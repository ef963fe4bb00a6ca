/*
 * Reads a set of resource scripts into records and writes them out as a Qt project with a report.
 * Each step needs the one before: the language picks the dialogs, the dialogs get file and class
 * names, the application parts use those names, and the forms use the parts. The project files
 * follow the forms because they need the headers gathered on the way. Diagnostics are sorted by
 * place, noted in the report and, unless they are mere notes, returned as lines. A file that
 * cannot be written is listed by its path and does not stop the run.
 */
#include "pipeline/convert_script_faithfully.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "appres/application_parts.h"
#include "appres/language_names.h"
#include "appres/resource_choice.h"
#include "faithful/class_writer.h"
#include "faithful/conversion_report.h"
#include "faithful/dialog_form.h"
#include "faithful/dialog_resizing.h"
#include "faithful/form_inputs.h"
#include "faithful/form_layout.h"
#include "faithful/form_writer.h"
#include "faithful/ids_header.h"
#include "faithful/object_names.h"
#include "faithful/project_forms.h"
#include "faithful/project_writer.h"
#include "pipeline/script_set.h"

namespace morvane {
namespace {

using faithful::CustomWidget;
using faithful::ProjectContents;

// Writes whole files into the folder and notes the ones it could not write.
class ProjectFolder {
public:
    ProjectFolder(OutputFolder& folder, std::vector<std::string>& unwritten) : folder_(folder), unwritten_(unwritten) {}

    void Write(const std::string& name, std::string_view contents, bool binary = false)
    {
        if (!WriteWholeFile(folder_, name, contents, binary ? FileMode::Binary : FileMode::Text)) {
            Unwritten(name);
        }
    }
    // Also called directly for the report, which goes through a stream of its own and not through
    // Write.
    void Unwritten(const std::string& name) { unwritten_.push_back(folder_.PathOf(name)); }

private:
    OutputFolder& folder_;
    std::vector<std::string>& unwritten_;
};

// What the forms leave for the project: the custom widgets' stand-in headers
// (each class once, with the window class it stands for) and the diagnostics.
struct FormsWritten {
    // Kept in the order the forms first used them, which is also the order the headers are written
    // in.
    std::vector<std::pair<CustomWidget, std::string>> customHeaders;
    std::vector<rc::Diagnostic> diagnostics;
    int dialogs = 0;
};

// Gathers what the application parts need from the request and from the names already chosen.
// project.forms runs parallel to dialogs, form i belonging to dialog i, so it must be at least as
// long.
appres::ApplicationOptions PartOptions(const FaithfulRequest& request, const ProjectContents& project,
                                       rc::LanguageId language, const std::vector<const rc::Dialog*>& dialogs)
{
    appres::ApplicationOptions options;
    options.projectName = project.name;
    // A further script's files are found beside the line naming them.
    options.scriptFolder = request.scripts.empty() ? std::string() : ScriptFolderOf(request.scripts.front().path);
    // The first script's own include folders go ahead of those given for the whole request, and
    // the loop below keeps that order.
    std::vector<std::string> dirs =
        request.scripts.empty() ? std::vector<std::string>() : request.scripts.front().includeDirs;
    dirs.insert(dirs.end(), request.includeDirs.begin(), request.includeDirs.end());
    // Resource files are looked up in the script's folder first anyway.
    for (const std::string& dir : dirs) {
        if (dir != options.scriptFolder) {
            options.includeDirs.push_back(dir);
        }
    }
    options.primaryLanguage = language;
    options.menuName = request.menuName;
    // Translations name each form's class as their context.
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        // The key is the dialog's symbol, so of two dialogs with the same symbol the later one's
        // class name stays.
        options.dialogContexts[dialogs[i]->name.symbol] = project.forms[i].className;
    }
    return options;
}

// Adds the form's custom widgets whose class no earlier form brought; for a class already known
// the first entry stays. customClasses leads from window class to widget class, so the window
// class is found by searching the values. If several window classes share one widget class, the
// last in key order is taken; if none matches, the text stays empty.
void NoteCustomHeaders(const faithful::DialogForm& form, const std::map<std::string, std::string>& customClasses,
                       FormsWritten& written)
{
    for (const CustomWidget& custom : form.customWidgets) {
        const bool known = std::any_of(written.customHeaders.begin(), written.customHeaders.end(),
                                       [&](const auto& h) { return h.first.className == custom.className; });
        if (known) {
            continue;
        }
        std::string windowClass;
        for (const auto& [cls, name] : customClasses) {
            if (name == custom.className) {
                windowClass = cls;
            }
        }
        written.customHeaders.emplace_back(custom, windowClass);
    }
}

// Each dialog's form, class header and source, added to the report.
FormsWritten WriteForms(const rc::ScriptRecords& records, const std::vector<const rc::Dialog*>& dialogs,
                        const ProjectContents& project, const appres::ApplicationParts& parts,
                        faithful::NameAllocator& classes, faithful::ConversionReport& report, ProjectFolder& folder,
                        bool absolutePlacement)
{
    FormsWritten written;
    const faithful::FormInputIndex index(parts);
    const faithful::ResizingIndex resizing(records.dialogLayouts);
    // Starts empty and is handed to InputsOf for each dialog, then read by NoteCustomHeaders, so
    // it has to live across the whole loop.
    std::map<std::string, std::string> customClasses;
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        const rc::Dialog& dialog = *dialogs[i];
        const faithful::ProjectForm& entry = project.forms[i];
        faithful::FormInputs inputs = index.InputsOf(dialog, entry, classes, customClasses);
        // Set before the form is built from the inputs, and by the same condition that decides
        // below whether LayOutForm runs; the two must agree.
        inputs.laidOut = !absolutePlacement;
        faithful::DialogForm form = faithful::BuildDialogForm(dialog, inputs);
        if (!absolutePlacement) {
            // The layout is applied before the form's files and its report entry are made, so that
            // they all describe the same finished form.
            faithful::LayOutForm(dialog, form, faithful::ResizingToFollow(dialog, resizing.Find(dialog), form));
        }
        folder.Write(entry.formFileStem + ".ui", faithful::WriteFormText(form));
        folder.Write(entry.classFileStem + ".h", faithful::WriteClassHeader(form));
        folder.Write(entry.classFileStem + ".cpp", faithful::WriteClassSource(form, index.MenuOf(dialog)));
        NoteCustomHeaders(form, customClasses, written);
        report.AddDialog(dialog, form);
        // The form ends with this round of the loop, so its diagnostics are copied out for the
        // caller to sort.
        written.diagnostics.insert(written.diagnostics.end(), form.diagnostics.begin(), form.diagnostics.end());
        // Counts dialogs attempted: one whose files could not be written is included, and the
        // folder has noted the files.
        ++written.dialogs;
    }
    return written;
}

// The files around the forms: stand-in headers, the application parts, the
// CMake and qmake projects, main.cpp and the main window.
void WriteProject(ProjectContents& project, const appres::ApplicationParts& parts, const FormsWritten& forms,
                  const std::string& idsHeader, const std::string& reportName, ProjectFolder& folder)
{
    // An empty text means there is no header to write. This and the loop below add to
    // extraHeaders, so both must run before the project files are made from project.
    if (!idsHeader.empty()) {
        folder.Write(faithful::kIdsHeaderName, idsHeader);
        project.extraHeaders.push_back(faithful::kIdsHeaderName);
    }
    for (const auto& [custom, windowClass] : forms.customHeaders) {
        folder.Write(custom.header, faithful::WriteCustomWidgetHeader(custom, windowClass));
        project.extraHeaders.push_back(custom.header);
    }
    for (const appres::GeneratedFile& file : parts.files) {
        // The report, open by now, takes a copied file's name from it, as
        // being the last file written it always did.
        if (file.name != reportName) {
            folder.Write(file.name, file.contents, file.binary);
        }
    }
    folder.Write("CMakeLists.txt", faithful::WriteCMakeLists(project, parts));
    folder.Write(project.name + ".pro", faithful::WriteQmakeProject(project, parts));
    folder.Write("main.cpp", faithful::WriteMainSource(parts));
    folder.Write("mainwindow.h", faithful::WriteMainWindowHeader());
    folder.Write("mainwindow.cpp", faithful::WriteMainWindowSource(project, parts));
}

// Diagnostics in the order of the files (as they were read) and their lines;
// those of one line keep the order they were made in.
void SortByPlace(std::vector<rc::Diagnostic>& diagnostics)
{
    std::stable_sort(diagnostics.begin(), diagnostics.end(), [](const rc::Diagnostic& a, const rc::Diagnostic& b) {
        return std::make_pair(a.where.file, a.where.line) < std::make_pair(b.where.file, b.where.line);
    });
}

// The warnings and errors as lines; notes stay in the report.
void AddDiagnostics(const rc::ScriptRecords& records, const std::vector<rc::Diagnostic>& diagnostics,
                    FaithfulConversion& result)
{
    for (const rc::Diagnostic& diagnostic : diagnostics) {
        if (diagnostic.severity != rc::Severity::Note) {
            result.diagnostics.push_back({diagnostic.severity, rc::FormatDiagnostic(records, diagnostic)});
        }
    }
}

// The .ts file the texts of `language` went into; empty when none did.
std::string TranslationFileOf(const appres::ApplicationParts& parts, const std::string& projectName,
                              rc::LanguageId language)
{
    const std::optional<std::string> locale = appres::LocaleName(language);
    if (!locale) {
        return {};
    }
    // Project "app" with locale "de" gives "app_de.ts". The name must equal an entry of
    // parts.translations exactly, or the language counts as having no file.
    const std::string name = projectName + "_" + *locale + ".ts";
    const bool written =
        std::find(parts.translations.begin(), parts.translations.end(), name) != parts.translations.end();
    return written ? name : std::string();
}

// One entry in any of these lists is enough. Diagnostics do not count, so input that yields
// nothing but errors is not taken for a script.
bool HasResources(const rc::ScriptRecords& records)
{
    return !records.dialogs.empty() || !records.menus.empty() || !records.accelerators.empty() ||
           !records.strings.empty() || !records.toolbars.empty() || !records.fileResources.empty() ||
           !records.versions.empty() || !records.dialogInits.empty();
}

}  // namespace

// Covers errors from reading as well as from converting, since both end up in diagnostics. A
// NotAScript result leaves that list empty and carries its error in firstError, so this is false
// for it.
bool FaithfulConversion::HasErrors() const
{
    return std::any_of(diagnostics.begin(), diagnostics.end(),
                       [](const FaithfulDiagnostic& d) { return d.severity == rc::Severity::Error; });
}

FaithfulConversion ConvertRecordsFaithfully(const rc::ScriptRecords& records, const FaithfulRequest& request,
                                            rc::SourceFiles& files, OutputFolder& output)
{
    FaithfulConversion result;
    // Failed writes go straight into the result through this reference, so result must exist
    // first.
    ProjectFolder folder(output, result.unwrittenFiles);
    std::vector<rc::Diagnostic> diagnostics;
    // Settled once and passed to the choice of dialogs, the parts and the warnings, so they all go
    // by the same language.
    const rc::LanguageId language = appres::ApplicationLanguage(records, request.language, request.menuName);
    const faithful::DialogChoice choice = faithful::ChooseDialogs(records, language);
    // Refers into choice, which must therefore stay in scope as long as dialogs is used.
    const std::vector<const rc::Dialog*>& dialogs = choice.chosen;

    // Names of files and classes, chosen before the application parts are
    // built: their translations need each form's class.
    faithful::NameAllocator classes(true);
    ProjectContents project = faithful::NameProjectForms(dialogs, request.projectName, classes);
    const appres::ApplicationParts parts =
        appres::BuildApplicationParts(records, PartOptions(request, project, language, dialogs), files);
    for (const appres::GeneratedFile& file : parts.files) {
        // The stem drops folder and last extension, so "res/app.rc" reserves "app". This has to
        // happen before WriteForms, which passes the same allocator on for each dialog.
        classes.Reserve(std::filesystem::path(file.name).stem().string());
    }
    for (const faithful::DialogsLeftOut& leftOut : choice.leftOut) {
        // The warning is given the translation file that holds the left-out language's texts,
        // which is known only once the parts are built.
        diagnostics.push_back(faithful::LeftOutWarning(
            leftOut, language, TranslationFileOf(parts, project.name, leftOut.language), !request.absolutePlacement));
    }
    const std::string idsHeader = faithful::IdsHeaderText(faithful::CollectResourceIds(records, diagnostics));
    if (!request.absolutePlacement) {
        faithful::NoteResizingWithoutDialog(records, diagnostics);
    }

    // The report is written as it grows: on a large script it is the largest file.
    const std::string reportName = project.name + "_conversion.json";
    // Null for an unsafe name or a failed open. The conversion still runs to the end, and the
    // report is then listed as unwritten.
    const std::unique_ptr<OutputStream> reportFile = IsUnsafeFileName(reportName) ? nullptr : output.Create(reportName);
    // The report gets a plain pointer to the stream, so reportFile is declared first and outlives
    // it.
    faithful::ConversionReport report(records, reportFile.get());
    const FormsWritten forms =
        WriteForms(records, dialogs, project, parts, classes, report, folder, request.absolutePlacement);
    WriteProject(project, parts, forms, idsHeader, reportName, folder);

    // For diagnostics of the same line the order of joining decides, because the sort is stable:
    // those made above, then the forms', then the parts'.
    diagnostics.insert(diagnostics.end(), forms.diagnostics.begin(), forms.diagnostics.end());
    diagnostics.insert(diagnostics.end(), parts.diagnostics.begin(), parts.diagnostics.end());
    SortByPlace(diagnostics);
    for (const rc::Diagnostic& d : diagnostics) {
        report.AddNote(d);
    }
    // Finish follows the last note and comes before Close, whose result tells whether the report's
    // text reached the file.
    report.Finish();
    if (reportFile == nullptr || !reportFile->Close()) {
        folder.Unwritten(reportName);
    }

    result.dialogsConverted = forms.dialogs;
    // The reader's diagnostics join only here, after the loop that adds notes to the report. They
    // are copied because records is const, and the second sort mixes them in by place.
    std::vector<rc::Diagnostic> all = records.diagnostics;
    all.insert(all.end(), diagnostics.begin(), diagnostics.end());
    SortByPlace(all);
    AddDiagnostics(records, all, result);
    return result;
}

FaithfulConversion ConvertScriptFaithfully(const FaithfulRequest& request,
                                           const std::vector<std::string_view>& scriptBytes, rc::SourceFiles& files,
                                           OutputFolder& folder)
{
    const rc::ScriptRecords records = ReadScriptSet(request, scriptBytes, files);
    // Decided before the output folder is used, so input without resources leaves no files behind.
    if (!HasResources(records)) {
        FaithfulConversion result;
        result.outcome = FaithfulOutcome::NotAScript;
        for (const rc::Diagnostic& diagnostic : records.diagnostics) {
            if (diagnostic.severity == rc::Severity::Error) {
                // The first error in the order the records hold them, not sorted by place;
                // firstError stays empty when there is none.
                result.firstError = rc::FormatDiagnostic(records, diagnostic);
                break;
            }
        }
        return result;
    }
    FaithfulConversion result = ConvertRecordsFaithfully(records, request, files, folder);
    // Scripts with, say, menus but no dialogs still get a whole project; only the outcome tells
    // the caller that no form is in it.
    if (records.dialogs.empty()) {
        result.outcome = FaithfulOutcome::NoDialogs;
    }
    return result;
}

}  // namespace morvane
