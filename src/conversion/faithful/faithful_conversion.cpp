/*
 * Drives a whole conversion, from the script's records to the files given to the sink. One dialog
 * per name is chosen and all form names are settled first, because the application parts are built
 * with the class names. Each dialog then becomes a form, a header and a source, and is added to a
 * report that stays open throughout. Custom widget headers and project files follow once every
 * form has contributed to them. A file that fails to write is counted and the run goes on.
 */
#include "faithful/faithful_conversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "appres/application_parts.h"
#include "appres/resource_names.h"
#include "faithful/class_writer.h"
#include "faithful/conversion_report.h"
#include "faithful/dialog_form.h"
#include "faithful/form_writer.h"
#include "faithful/object_names.h"
#include "faithful/project_writer.h"
#include "rc/windows_headers.h"

namespace morvane::faithful {
namespace {

// Windows compares resource names by number, or by text without regard to case.
std::string NameKey(const rc::NameOrId& name)
{
    // The mark keeps numbers apart from text: number 101 gives "#101", while the text "101" stays
    // "101".
    if (name.isNumber) {
        return "#" + std::to_string(name.number);
    }
    std::string key = name.text.empty() ? name.symbol : name.text;
    for (char& c : key) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

// The dialog's name as written, without the quotes of a string name.
std::string WrittenName(const rc::NameOrId& name)
{
    // The symbol comes first: IDD_MAIN defined as 101 is written IDD_MAIN, not 101.
    std::string text = name.symbol;
    if (text.empty()) {
        text = name.isNumber ? std::to_string(name.number) : name.text;
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    // A wide string loses three characters: L"Main" has seven, and the four from index 2 are kept.
    if (text.size() >= 3 && (text[0] == 'L' || text[0] == 'l') && text[1] == '"' && text.back() == '"') {
        return text.substr(2, text.size() - 3);
    }
    return text;
}

// Takes four bits at a time from the top, so there are always four digits: 1041 gives "0x0411".
std::string HexLanguage(rc::LanguageId id)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kDigits[(id >> shift) & 0xF];
    }
    return out;
}

// The dialogs to convert: one per name, in the chosen language or else the
// first one met; the others are counted per language.
std::vector<const rc::Dialog*> ChooseDialogs(const rc::ScriptRecords& records,
                                             const std::optional<rc::LanguageId>& language,
                                             std::vector<rc::Diagnostic>& diagnostics)
{
    // Maps a name to its place in the chosen list, so that a better language can replace an entry
    // without changing the order of the dialogs.
    std::map<std::string, std::size_t> chosenAt;
    std::vector<const rc::Dialog*> chosen;
    for (const rc::Dialog& dialog : records.dialogs) {
        const std::string key = NameKey(dialog.name);
        const auto found = chosenAt.find(key);
        if (found == chosenAt.end()) {
            chosenAt.emplace(key, chosen.size());
            chosen.push_back(&dialog);
        } else if (language && dialog.language == *language && chosen[found->second]->language != *language) {
            // Once an entry has the wanted language, later dialogs of that name and language leave
            // it alone, so the first of them wins.
            chosen[found->second] = &dialog;
        }
    }
    // Needs a second pass, since a dialog chosen at first may have been replaced later. The choice
    // is recognised by address, which tells apart dialogs of the same name and language.
    std::map<rc::LanguageId, std::pair<int, const rc::Dialog*>> left;
    for (const rc::Dialog& dialog : records.dialogs) {
        if (chosen[chosenAt[NameKey(dialog.name)]] == &dialog) {
            continue;
        }
        auto& entry = left[dialog.language];
        // The first dialog left out in a language gives the warning its position.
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

// Gathers the pieces of a file for a sink that writes whole files.
class GatheredFile : public OutputStream {
public:
    GatheredFile(FileSink& sink, std::string name) : sink_(sink), name_(std::move(name)) {}
    // A stream dropped without Close() still hands over its text here, so the sink must outlive
    // the stream.
    ~GatheredFile() override { Close(); }
    GatheredFile(const GatheredFile&) = delete;
    GatheredFile& operator=(const GatheredFile&) = delete;

    void Write(std::string_view text) override { text_ += text; }
    bool Close() override
    {
        // The sink gets the file once; a second call, such as the destructor's after an explicit
        // Close(), only repeats the first result.
        if (!closed_) {
            closed_ = true;
            written_ = sink_.Write(name_, text_, false);
        }
        return written_;
    }

private:
    FileSink& sink_;
    std::string name_;
    std::string text_;
    bool closed_ = false;
    bool written_ = false;
};

// Writes a file and counts a failure instead of stopping, so one unwritable file does not cost the
// others.
class Writer {
public:
    Writer(FileSink& sink, FaithfulResult& result) : sink_(sink), result_(result) {}
    void operator()(const std::string& name, std::string_view contents, bool binary = false)
    {
        if (!sink_.Write(name, contents, binary)) {
            ++result_.failedFiles;
        }
    }

private:
    FileSink& sink_;
    FaithfulResult& result_;
};

}  // namespace

std::unique_ptr<OutputStream> FileSink::CreateText(const std::string& name)
{
    return std::make_unique<GatheredFile>(*this, name);
}

// Keeps ASCII letters and digits and turns each run of other characters into one underscore, with
// none at either end: "My App (2).rc" gives "My_App_2".
std::string ProjectNameFor(std::string_view scriptPath)
{
    // Going through char8_t makes the path read the bytes as UTF-8 on every platform, not in the
    // local narrow encoding.
    const std::u8string stem =
        std::filesystem::path(std::u8string(scriptPath.begin(), scriptPath.end())).stem().u8string();
    std::string name;
    for (char8_t c : stem) {
        const char ch = static_cast<char>(c);
        // The limit of 0x80 holds whatever isalnum says in the current locale; the bytes of a
        // non-ASCII character fall into the underscore branch.
        if (std::isalnum(static_cast<unsigned char>(ch)) && static_cast<unsigned char>(ch) < 0x80) {
            name += ch;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    // An identifier can't be empty or begin with a digit: "2048" becomes "project_2048", and an
    // empty name "project".
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) {
        name = "project" + (name.empty() ? std::string() : "_" + name);
    }
    return name;
}

std::optional<rc::LanguageId> ParseLanguage(std::string_view text)
{
    // A std::function, because the lambda calls itself to read the value found for a header name.
    std::function<std::optional<unsigned>(std::string_view)> number =
        [&number](std::string_view part) -> std::optional<unsigned> {
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) {
            part.remove_prefix(1);
        }
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) {
            part.remove_suffix(1);
        }
        if (!part.empty() && (std::isalpha(static_cast<unsigned char>(part[0])) || part[0] == '_')) {
            // LANG_ and SUBLANG_ names, as the Windows headers define them.
            const std::string_view value = rc::WindowsHeaderValue(part);
            // Only a value that begins with a digit is read further, so the recursion ends after
            // one step and an unknown name gives nothing.
            return !value.empty() && std::isdigit(static_cast<unsigned char>(value[0])) ? number(value) : std::nullopt;
        }
        int base = 10;
        // A bare "0x" is too short for this branch; it is read as decimal and refused at the x.
        if (part.size() > 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
            part.remove_prefix(2);
            base = 16;
        }
        unsigned value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, base);
        // from_chars stops at the first character it can't use, so the end must be checked too, or
        // "12ab" would pass as 12. The upper limit keeps the later cast to 16 bits from losing
        // anything.
        if (error != std::errc() || end != part.data() + part.size() || part.empty() || value > 0xFFFF) {
            return std::nullopt;
        }
        return value;
    };
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        const auto value = number(text);
        return value ? std::optional<rc::LanguageId>(static_cast<rc::LanguageId>(*value)) : std::nullopt;
    }
    const auto primary = number(text.substr(0, comma));
    const auto sub = number(text.substr(comma + 1));
    // A language identifier has ten bits for the primary language and six for the sub language;
    // larger values would run into each other.
    if (!primary || !sub || *primary > 0x3FF || *sub > 0x3F) {
        return std::nullopt;
    }
    // For "17,1" this is 1 * 1024 + 17 = 1041, the same as "0x411".
    return static_cast<rc::LanguageId>(*sub << 10 | *primary);
}

FaithfulResult ConvertFaithfully(const rc::ScriptRecords& records, const FaithfulOptions& options,
                                 rc::SourceFiles& files, FileSink& sink)
{
    FaithfulResult result;
    Writer write(sink, result);
    const std::vector<const rc::Dialog*> dialogs = ChooseDialogs(records, options.language, result.diagnostics);

    ProjectContents project;
    project.name = ProjectNameFor(options.projectName);

    // Names of files and classes, chosen before the application parts are
    // built: their translations need each form's class.
    NameAllocator classes(true);
    NameAllocator stems(true);
    // The files main.cpp and mainwindow.* are written further down; a form class of such a name
    // would compete for the same file.
    for (const char* taken : {"main", "mainwindow", "application_actions", "application_strings"}) {
        classes.Reserve(taken);
    }
    classes.Reserve(project.name);
    for (const rc::Dialog* dialog : dialogs) {
        ProjectForm form;
        form.listedName = WrittenName(dialog->name);
        std::string stem = FormFileStem(form.listedName);
        // Each clash adds one more underscore, so dialogs whose names give the same stem still get
        // separate .ui files.
        while (stems.IsTaken(stem)) {
            stem += "_";
        }
        stems.Reserve(stem);
        form.formFileStem = stem;
        form.className = classes.TakeNumbered(ClassNameFor(form.listedName));
        form.classFileStem = ClassFileStem(form.className);
        // Forms are added in the order of the chosen dialogs; the loops below rely on index i
        // meaning the same dialog in both lists.
        project.forms.push_back(std::move(form));
    }

    appres::ApplicationOptions partOptions;
    partOptions.projectName = project.name;
    partOptions.scriptFolder = options.scriptFolder;
    partOptions.includeDirs = options.includeDirs;
    partOptions.primaryLanguage = options.language;
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        partOptions.dialogContexts[dialogs[i]->name.symbol] = project.forms[i].className;
    }
    const appres::ApplicationParts parts = appres::BuildApplicationParts(records, partOptions, files);
    // Custom widget classes are named later from this same allocator, so the stems of the
    // generated files must be reserved before the first form is built.
    for (const appres::GeneratedFile& file : parts.files) {
        classes.Reserve(std::filesystem::path(file.name).stem().string());
    }

    // The DLGINIT items by dialog and control, looked up once per control.
    std::map<std::pair<std::string, std::int32_t>, const std::vector<std::string>*> itemsOf;
    for (const appres::ControlItems& entry : parts.controlItems) {
        // emplace keeps the first entry for a repeated key. The maps here hold pointers into
        // parts, which stays unchanged until the end of the function.
        itemsOf.emplace(std::make_pair(NameKey(entry.dialog), entry.controlId), &entry.items);
    }
    std::map<std::pair<std::string, std::string>, const appres::ResourcePicture*> pictureOf;
    for (const appres::ResourcePicture& picture : parts.pictures) {
        // The type is part of the key because an icon and a bitmap may share one name.
        pictureOf.emplace(std::make_pair(picture.type, NameKey(picture.name)), &picture);
    }
    std::map<std::string, const appres::DialogMenu*> menuOf;
    for (const appres::DialogMenu& menu : parts.dialogMenus) {
        menuOf.emplace(NameKey(menu.dialog), &menu);
    }

    const std::string reportName = project.name + "_conversion.json";
    // Opened before the forms are built, so each dialog can be reported as soon as it is done and
    // its form then dropped.
    const std::unique_ptr<OutputStream> reportFile = sink.CreateText(reportName);
    ConversionReport report(records, *reportFile);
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
        // Both lists get a slot for every control, left empty where nothing is found, since they
        // are read by the control's index.
        inputs.controlItems.resize(dialog.controls.size());
        inputs.controlPictures.resize(dialog.controls.size());
        inputs.resourceFile = parts.resources.empty() ? std::string() : parts.resources.front();
        // Most scripts have neither items nor pictures: no keys are made for them.
        const std::string dialogKey = itemsOf.empty() ? std::string() : NameKey(dialog.name);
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
            const std::string textKey = NameKey(control.text);
            for (const char* type : {"ICON", "BITMAP"}) {
                const auto picture = pictureOf.find(std::make_pair(std::string(type), textKey));
                // ICON is tried first, and a path already set is kept, so the icon wins where a
                // bitmap has the same name.
                if (picture != pictureOf.end() && inputs.controlPictures[k].empty()) {
                    inputs.controlPictures[k] = picture->second->resourcePath;
                }
            }
        }
        // Forms are built one after another with the same allocator and custom class map, so a
        // window class met again keeps the C++ class it got earlier.
        const DialogForm form = BuildDialogForm(dialog, inputs);
        write(entry.formFileStem + ".ui", WriteFormText(form));
        write(entry.classFileStem + ".h", WriteClassHeader(form));
        const auto foundMenu = menuOf.find(NameKey(dialog.name));
        const appres::DialogMenu* menu = foundMenu == menuOf.end() ? nullptr : foundMenu->second;
        write(entry.classFileStem + ".cpp", WriteClassSource(form, menu));
        for (const CustomWidget& custom : form.customWidgets) {
            // Several forms may use the same custom class; its header is written once, from the
            // first form that has it.
            const bool known = std::any_of(customHeaders.begin(), customHeaders.end(),
                                           [&](const auto& h) { return h.first.className == custom.className; });
            if (!known) {
                std::string windowClass;
                // The map leads from window class to C++ class, so finding the window class behind
                // a name takes a search through its values.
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
        // Must come before the CMake and qmake files are written, as both are made from project.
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
    // Runs after the last diagnostics are gathered: one added to the result later would be missing
    // from the report.
    for (const rc::Diagnostic& d : result.diagnostics) {
        report.AddNote(d);
    }
    report.Finish();
    // Closed explicitly after Finish(), because the destructor would close the file too late for a
    // failure to be counted.
    if (!reportFile->Close()) {
        ++result.failedFiles;
    }
    return result;
}

}  // namespace morvane::faithful
