/*
 * Turns a script's records into the application-wide part of the project: command and string
 * sources, copied pictures with their .qrc, translation files, version data and window settings.
 * ChooseResources first settles on one language and picks the resources to use, as pointers into
 * the records, which must stay alive and unmoved until the build ends. BuildApplicationParts then
 * fills one ApplicationParts step by step, and later steps read what earlier ones stored: tool
 * bars look up the copied pictures, and the main setup looks at the translations. Problems become
 * diagnostics and the build carries on.
 */
#include "appres/application_parts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "appres/actions_source.h"
#include "appres/command_actions.h"
#include "appres/language_names.h"
#include "appres/main_setup.h"
#include "appres/resource_choice.h"
#include "appres/resource_files.h"
#include "appres/resource_names.h"
#include "appres/script_conventions.h"
#include "appres/setup_code.h"
#include "appres/strings_source.h"
#include "appres/strip_bitmap.h"
#include "appres/translation_pairs.h"
#include "appres/ts_file.h"
#include "rc/ascii_case.h"

namespace morvane::appres {

namespace {

const char* const kMainFrame = "IDR_MAINFRAME";

// DLGINIT messages that add an item: MFC writes the 16-bit values, and its
// own one for extended combo boxes.
const std::uint16_t kAddStringMessages[] = {0x0143, 0x0403, 0x1234, 0x0180, 0x0401};

template <typename Resource>
std::string KeyOf(const Resource& resource)
{
    return NameKey(resource.name);
}

// Compares the written names exactly and returns null when none is equal, a result that
// MoveToFront accepts.
template <typename Resource>
const Resource* Named(const std::vector<const Resource*>& chosen, const std::string& name)
{
    for (const Resource* resource : chosen) {
        if (ResourceName(resource->name) == name) {
            return resource;
        }
    }
    return nullptr;
}

// The rotation keeps the order of the others: moving C to the front of A, B, C gives C, A, B. A
// null or unknown pointer is not found and changes nothing.
template <typename Resource>
void MoveToFront(std::vector<const Resource*>& chosen, const Resource* first)
{
    auto found = std::find(chosen.begin(), chosen.end(), first);
    if (found != chosen.end()) {
        std::rotate(chosen.begin(), found, found + 1);
    }
}

// The main menu, with a word when --menu names none of the script's.
const rc::Menu* MainMenu(const std::vector<const rc::Menu*>& menus, const ApplicationOptions& options,
                         std::vector<rc::Diagnostic>& diagnostics)
{
    // An unknown name is only a warning; MainMenuOf still gets the name and makes the choice.
    if (!options.menuName.empty() && Named(menus, options.menuName) == nullptr) {
        diagnostics.push_back({rc::Severity::Warning, {}, "menu " + options.menuName + " is not in the script"});
    }
    return MainMenuOf(menus, options.menuName);
}

// The picture copied for a resource of `type` named `name`, or null.
const ResourcePicture* FindPicture(const ApplicationParts& parts, const std::string& type, const rc::NameOrId& name)
{
    for (const ResourcePicture& picture : parts.pictures) {
        if (picture.type == type && SameResourceName(picture.name, name)) {
            return &picture;
        }
    }
    return nullptr;
}

// The result names the .qrc and .ts files. It works on bytes, so "My App" becomes "My_App" and a
// letter that takes two bytes in UTF-8 becomes two underscores. An empty name becomes
// "application", so a file name never starts at its extension.
std::string SafeProjectName(const std::string& name)
{
    std::string safe;
    for (char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        safe += plain ? c : '_';
    }
    return safe.empty() ? "application" : safe;
}

std::vector<TableString> ChosenStrings(const rc::ScriptRecords& records, rc::LanguageId primary)
{
    std::vector<const rc::StringEntry*> chosen = ChooseByLanguage(
        records.strings, primary, [](const rc::StringEntry& entry) { return CommandKey(entry.id, entry.idSymbol); });
    std::vector<TableString> strings;
    for (const rc::StringEntry* entry : chosen) {
        // A string without a symbol uses its number as one, so id 102 gives "102" and the symbol
        // is never empty. MainFrameTitle relies on that.
        const std::string symbol = entry->idSymbol.empty() ? std::to_string(entry->id) : entry->idSymbol;
        // The last value is true when the id is known or the symbol could not serve as an
        // identifier; id 0 with the symbol IDS_TITLE gives false.
        strings.push_back({entry->id, symbol, entry->text, entry->id != 0 || !IsIdentifier(symbol)});
    }
    // Strings whose symbol has no defined id carry 0, which puts them ahead of the positive ids.
    std::sort(strings.begin(), strings.end(), [](const TableString& a, const TableString& b) { return a.id < b.id; });
    return strings;
}

// Languages other than the primary one that texts come in, in the order met.
std::vector<rc::LanguageId> TranslationLanguages(const rc::ScriptRecords& records, rc::LanguageId primary)
{
    // The order, dialogs before menus before strings, has an effect: when two languages share a
    // locale, AddTranslations keeps the one that comes first here.
    std::vector<rc::LanguageId> languages;
    auto add = [&](rc::LanguageId language) {
        if (language != primary && !IsNeutralLanguage(language) &&
            std::find(languages.begin(), languages.end(), language) == languages.end()) {
            languages.push_back(language);
        }
    };
    for (const rc::Dialog& dialog : records.dialogs) {
        add(dialog.language);
    }
    for (const rc::Menu& menu : records.menus) {
        add(menu.language);
    }
    for (const rc::StringEntry& entry : records.strings) {
        add(entry.language);
    }
    return languages;
}

// Searches in the same order as TranslationLanguages, so a warning points at the record that
// brought the language in. The empty location is returned only for a language that no dialog, menu
// or string uses.
rc::SourceLocation FirstUse(const rc::ScriptRecords& records, rc::LanguageId language)
{
    for (const rc::Dialog& dialog : records.dialogs) {
        if (dialog.language == language) {
            return dialog.where;
        }
    }
    for (const rc::Menu& menu : records.menus) {
        if (menu.language == language) {
            return menu.where;
        }
    }
    for (const rc::StringEntry& entry : records.strings) {
        if (entry.language == language) {
            return entry.where;
        }
    }
    return {};
}

std::vector<ControlItems> DialogItems(const std::vector<const rc::DialogInit*>& inits,
                                      std::vector<rc::Diagnostic>& diagnostics)
{
    std::vector<ControlItems> all;
    for (const rc::DialogInit* init : inits) {
        // Each chosen DLGINIT has a name of its own, so its controls' items gather apart from the others'.
        std::map<std::int32_t, std::size_t> itemsAt;
        for (const rc::DialogInitEntry& entry : init->entries) {
            // Entries with other messages add no text to a list; they are reported with the place
            // of their DLGINIT and dropped.
            if (std::find(std::begin(kAddStringMessages), std::end(kAddStringMessages), entry.message) ==
                std::end(kAddStringMessages)) {
                diagnostics.push_back({rc::Severity::Warning, init->where,
                                       "DLGINIT message " + std::to_string(entry.message) + " for control " +
                                           std::to_string(entry.controlId) + " ignored"});
                continue;
            }
            // The map stores positions in `all`, not pointers, because push_back may move the
            // elements. all.size() is the place a new element is about to take, and emplace
            // ignores it for a control already seen: entries for controls 1001, 1001 and 1002 at
            // the start give positions 0, 0 and 1.
            const auto [at, added] = itemsAt.emplace(entry.controlId, all.size());
            if (added) {
                all.push_back({init->name, entry.controlId, {}});
            }
            all[at->second].items.push_back(entry.text);
        }
    }
    return all;
}

// The resources of the primary language the parts are built from.
struct ChosenResources {
    rc::LanguageId primary = 0;
    std::vector<const rc::Menu*> menus;  // the main menu first
    const rc::Menu* mainMenu = nullptr;
    std::string mainMenuName;
    std::vector<const rc::AcceleratorTable*> accelerators;  // the main menu's first
    std::vector<const rc::Toolbar*> toolbars;               // the main menu's first
    std::vector<const rc::FileResource*> fileResources;
    std::vector<TableString> strings;  // by id
    std::vector<const rc::Dialog*> dialogs;
    std::vector<const rc::DialogInit*> inits;
    ScriptConventions conventions;
};

ChosenResources ChooseResources(const rc::ScriptRecords& records, const ApplicationOptions& options,
                                std::vector<rc::Diagnostic>& diagnostics)
{
    ChosenResources chosen;
    // Settled first, because each of the choices below depends on it.
    chosen.primary = ApplicationLanguage(records, options.primaryLanguage, options.menuName);
    const rc::LanguageId primary = chosen.primary;
    chosen.menus = ChooseByLanguage(records.menus, primary, KeyOf<rc::Menu>);
    chosen.mainMenu = MainMenu(chosen.menus, options, diagnostics);
    // A script without menus leaves mainMenu null and mainMenuName empty, and the code below has
    // to cope with both.
    MoveToFront(chosen.menus, chosen.mainMenu);
    chosen.mainMenuName = chosen.mainMenu ? ResourceName(chosen.mainMenu->name) : std::string();
    chosen.accelerators = ChooseByLanguage(records.accelerators, primary, KeyOf<rc::AcceleratorTable>);
    MoveToFront(chosen.accelerators, Named(chosen.accelerators, chosen.mainMenuName));
    chosen.toolbars = ChooseByLanguage(records.toolbars, primary, KeyOf<rc::Toolbar>);
    // The tool bar that ends up in front is the one WindowSetupOf names and the one titled
    // "Standard" in the generated code.
    MoveToFront(chosen.toolbars, Named(chosen.toolbars, chosen.mainMenuName));
    // The type is part of the key, so an ICON and a BITMAP of the same name are both kept. The
    // line break keeps type and name from running together.
    chosen.fileResources = ChooseByLanguage(records.fileResources, primary, [](const rc::FileResource& resource) {
        return resource.type + "\n" + NameKey(resource.name);
    });
    chosen.strings = ChosenStrings(records, primary);
    chosen.dialogs = ChooseByLanguage(records.dialogs, primary, KeyOf<rc::Dialog>);
    chosen.inits = ChooseByLanguage(records.dialogInits, primary, KeyOf<rc::DialogInit>);
    chosen.conventions = ConventionsOf(records, chosen.menus, chosen.accelerators, chosen.toolbars);
    // Said only where it changes something: strings beside commands.
    if (!chosen.strings.empty() &&
        (!chosen.menus.empty() || !chosen.accelerators.empty() || !chosen.toolbars.empty())) {
        const rc::SourceLocation where = chosen.mainMenu ? chosen.mainMenu->where : rc::SourceLocation{};
        diagnostics.push_back({rc::Severity::Note, where, ConventionsNote(chosen.conventions)});
    }
    return chosen;
}

// A picture knows its path inside the Qt resources, which is ":/" plus the name of its copy, so
// that prefix leads back to the bytes. With no such copy a default StripBitmap is returned.
StripBitmap StripOf(const ResourcePicture& picture, const std::vector<GeneratedFile>& copies)
{
    for (const GeneratedFile& copy : copies) {
        if (":/" + copy.name == picture.resourcePath) {
            return ReadStripBitmap(copy.contents);
        }
    }
    return {};
}

// A TOOLBAR no BITMAP shares a name with has its strip loaded by the
// application's code. Taken: a BITMAP as high as the buttons whose width
// holds their pictures, one named for a tool bar before the others.
const ResourcePicture* GuessedStrip(const rc::Toolbar& toolbar, const ApplicationParts& parts,
                                    const std::vector<GeneratedFile>& copies)
{
    // A size of 0 means the script gave none, and the default stands in. It also keeps the
    // division by width below from dividing by zero.
    const std::uint32_t width = toolbar.buttonWidth != 0 ? toolbar.buttonWidth : kDefaultButtonWidth;
    const std::uint32_t height = toolbar.buttonHeight != 0 ? toolbar.buttonHeight : kDefaultButtonHeight;
    // Separators have no picture in the strip, so they do not count towards the width needed.
    const auto pictures = static_cast<std::uint32_t>(std::count_if(
        toolbar.buttons.begin(), toolbar.buttons.end(), [](const rc::ToolbarButton& b) { return !b.isSeparator; }));
    auto namedForToolbar = [](const ResourcePicture* picture) {
        return rc::AsciiUpper(ResourceName(picture->name)).find("TOOLBAR") != std::string::npos;
    };
    const ResourcePicture* guess = nullptr;
    for (const ResourcePicture& picture : parts.pictures) {
        if (picture.type != "BITMAP") {
            continue;
        }
        const StripBitmap strip = StripOf(picture, copies);
        // For 5 pictures 16 wide, a strip of 96 passes because it holds 6, one of 64 holds just 4,
        // and one of 90 is no multiple of 16. The height must match exactly.
        if (!strip.read || strip.height != height || strip.width % width != 0 || strip.width / width < pictures) {
            continue;
        }
        // The first fit is kept unless a later one has TOOLBAR in its name and the current guess
        // does not, so among equals the script's order decides.
        if (guess == nullptr || (namedForToolbar(&picture) && !namedForToolbar(guess))) {
            guess = &picture;
        }
    }
    return guess;
}

// Actions, menus and tool bars, each tool bar with its strip when one was copied.
ActionModel BuildActions(const ChosenResources& chosen, const ApplicationParts& parts,
                         const std::vector<GeneratedFile>& copies, std::vector<rc::Diagnostic>& diagnostics)
{
    ActionSources sources;
    sources.menus = chosen.menus;
    // An accelerator table belongs to the dialog whose menu or own name it
    // shares, else to the main window.
    std::set<const rc::AcceleratorTable*> dialogTables;
    for (const DialogMenu& menu : parts.dialogMenus) {
        // A dialog showing the main menu gets no key set of its own, so the tables named for that
        // menu stay with the main window unless another dialog claims them.
        if (menu.menuName == chosen.mainMenuName) {
            continue;
        }
        DialogKeySources dialog{menu.menuName, {}};
        for (const rc::AcceleratorTable* table : chosen.accelerators) {
            const std::string name = ResourceName(table->name);
            // One table can match several dialogs and is then given to each of them; the set just
            // remembers that it is taken.
            if (name == menu.menuName || SameResourceName(table->name, menu.dialog)) {
                dialog.accelerators.push_back(table);
                dialogTables.insert(table);
            }
        }
        sources.dialogs.push_back(std::move(dialog));
    }
    // Tables no dialog claimed go to the main window, still in the order that puts the main menu's
    // first.
    for (const rc::AcceleratorTable* table : chosen.accelerators) {
        if (dialogTables.count(table) == 0) {
            sources.accelerators.push_back(table);
        }
    }
    // "prompt\ntip" strings by command id are MFC's.
    if (chosen.conventions.mfc) {
        for (const TableString& entry : chosen.strings) {
            // emplace keeps the first text for a key and ignores later ones.
            sources.strings.emplace(CommandKey(entry.id, entry.idSymbol), entry.text);
        }
    }
    for (const rc::Toolbar* toolbar : chosen.toolbars) {
        const ResourcePicture* strip = FindPicture(parts, "BITMAP", toolbar->name);
        bool hasBitmap = false;
        for (const rc::FileResource* resource : chosen.fileResources) {
            hasBitmap = hasBitmap || (resource->type == "BITMAP" && SameResourceName(resource->name, toolbar->name));
        }
        // Tests for a BITMAP in the script, not for a copied one. If the script names a BITMAP
        // whose file was not copied, strip stays null without a guess, as another picture would be
        // wrong for buttons that do have their own.
        if (!hasBitmap) {
            strip = GuessedStrip(*toolbar, parts, copies);
            const std::string name = ResourceName(toolbar->name);
            diagnostics.push_back({rc::Severity::Warning, toolbar->where,
                                   strip ? "tool bar " + name + " has no BITMAP of its name; its buttons take BITMAP " +
                                               ResourceName(strip->name) + ", a guess by its size"
                                         : "tool bar " + name + " has no BITMAP for its buttons"});
        }
        // The tool bar is kept with an empty strip path, so it still takes part in the action
        // model.
        if (strip == nullptr) {
            sources.toolbars.push_back({toolbar, std::string()});
            continue;
        }
        const Rgb transparent = TransparentColour(StripOf(*strip, copies), chosen.conventions.mfc);
        sources.toolbars.push_back({toolbar, strip->resourcePath, transparent});
    }
    return BuildActionModel(sources, diagnostics);
}

// Each text is listed twice on purpose: files holds the content to write, while headers and
// sources hold just the names.
void AddSource(ApplicationParts& parts, const char* header, std::string headerText, const char* source,
               std::string sourceText)
{
    parts.files.push_back({header, std::move(headerText), false});
    parts.files.push_back({source, std::move(sourceText), false});
    parts.headers.push_back(header);
    parts.sources.push_back(source);
}

// The copies and the .qrc listing them.
void AddResourceFiles(ApplicationParts& parts, std::vector<GeneratedFile> copies, const std::string& project)
{
    // Without copies there is no .qrc at all, and parts.resources stays as it was.
    if (copies.empty()) {
        return;
    }
    std::vector<std::string> names;
    for (GeneratedFile& copy : copies) {
        // The name is copied before the move on the next line, which leaves `copy` without
        // reliable contents.
        names.push_back(copy.name);
        parts.files.push_back(std::move(copy));
    }
    const std::string qrc = project + ".qrc";
    parts.files.push_back({qrc, QrcText(names), false});
    parts.resources.push_back(qrc);
}

std::vector<DialogMenu> DialogMenus(const ChosenResources& chosen, std::vector<rc::Diagnostic>& diagnostics)
{
    std::map<SameNameKey, const rc::Menu*> menuNamed;  // the first of equal names, as a search would find
    for (const rc::Menu* menu : chosen.menus) {
        menuNamed.emplace(SameNameKeyOf(menu->name), menu);
    }
    std::vector<DialogMenu> dialogMenus;
    for (const rc::Dialog* dialog : chosen.dialogs) {
        // An empty symbol means the dialog names no menu, which is normal and not reported.
        if (dialog->menu.symbol.empty()) {
            continue;
        }
        const auto menu = menuNamed.find(SameNameKeyOf(dialog->menu));
        if (menu == menuNamed.end()) {
            diagnostics.push_back({rc::Severity::Warning, dialog->where,
                                   "menu " + dialog->menu.symbol + " of the dialog is not in the script"});
            continue;
        }
        // Stores the menu's own name, not the dialog's spelling of it, because BuildActions
        // compares it as plain text with the main menu's name and with table names.
        dialogMenus.push_back({dialog->name, ResourceName(menu->second->name)});
    }
    return dialogMenus;
}

// One .ts per further language.
void AddTranslations(const rc::ScriptRecords& records, const ChosenResources& chosen, const ApplicationOptions& options,
                     const std::string& project, ApplicationParts& parts)
{
    const PrimaryTexts texts{chosen.dialogs, chosen.menus, chosen.strings, chosen.inits};
    const std::optional<std::string> sourceLocale = LocaleName(chosen.primary);
    for (rc::LanguageId language : TranslationLanguages(records, chosen.primary)) {
        const std::optional<std::string> locale = LocaleName(language);
        if (!locale) {
            parts.diagnostics.push_back(
                {rc::Severity::Warning, FirstUse(records, language),
                 "language " + std::to_string(language) + " has no Qt locale; its texts are left out"});
            continue;
        }
        const std::string ts = project + "_" + *locale + ".ts";
        // Two languages can lead to the same locale and so to one file name. With project "app"
        // and locale "de" both want app_de.ts; the first keeps it, and the second is reported
        // instead of adding a file of the same name.
        if (std::find(parts.translations.begin(), parts.translations.end(), ts) != parts.translations.end()) {
            parts.diagnostics.push_back({rc::Severity::Warning, FirstUse(records, language),
                                         "language " + std::to_string(language) + " shares the locale " + *locale +
                                             " with another; its texts are left out"});
            continue;
        }
        const std::vector<TranslationContext> contexts = PairTexts(records, texts, language, options.dialogContexts);
        // If the primary language has no locale, the source language is passed as an empty string
        // and the file is still written.
        parts.files.push_back({ts, TsText(*locale, sourceLocale.value_or(""), contexts), false});
        parts.translations.push_back(ts);
    }
}

// The version, the icon (IDR_MAINFRAME's, else the first) and the translator.
MainSetup MainSetupOf(const ApplicationVersion& version, const ApplicationParts& parts, const std::string& project)
{
    MainSetup setup;
    setup.version = version;
    const ResourcePicture* icon = nullptr;
    for (const ResourcePicture& picture : parts.pictures) {
        // The first icon is taken as a fallback, and one named IDR_MAINFRAME replaces it wherever
        // it stands in the list.
        if (picture.type == "ICON" && (icon == nullptr || ResourceName(picture.name) == kMainFrame)) {
            icon = &picture;
        }
    }
    if (icon) {
        setup.iconPath = icon->resourcePath;
    }
    // The base is the file name without locale and extension, "app" for app_de.ts. It stays unset
    // when no translation was written, which is why AddTranslations has to run before this.
    if (!parts.translations.empty()) {
        setup.translationBase = project;
    }
    return setup;
}

// A key a list uses for itself: Return opens the item chosen, the others move
// in it (letters and digits find an item by its first characters).
bool IsListKey(const std::string& key)
{
    static const char* const kListKeys[] = {"Return", "Enter", "Up", "Down", "Home", "End", "PgUp", "PgDown", "Space"};
    // Removes one leading "Shift+", which is 6 characters. "Shift+Up" becomes "Up" and "Shift+A"
    // becomes "A", both list keys, while "Ctrl+A" stays whole and is not one.
    const std::string bare = key.rfind("Shift+", 0) == 0 ? key.substr(6) : key;
    if (bare.size() == 1) {
        return true;
    }
    return std::find(std::begin(kListKeys), std::end(kListKeys), bare) != std::end(kListKeys);
}

// In MFC the main menu's id names the document string too.
std::optional<WindowTitle> MainFrameTitle(const ChosenResources& chosen)
{
    if (!chosen.conventions.mfc) {
        return std::nullopt;
    }
    const rc::Menu* mainMenu = chosen.mainMenu;
    for (const TableString& entry : chosen.strings) {
        const bool sameId = mainMenu && mainMenu->name.isNumber && entry.id == mainMenu->name.number;
        // The first string matching in any of the three ways wins, so by the sorting in
        // ChosenStrings the lowest id decides. Without a main menu the empty name matches nothing,
        // since the strings' symbols are never empty.
        if (sameId || entry.idSymbol == chosen.mainMenuName || entry.idSymbol == kMainFrame) {
            return WindowTitle{entry.byNumber, entry.id, entry.text, entry.idSymbol};
        }
    }
    return std::nullopt;
}

WindowSetup WindowSetupOf(const ChosenResources& chosen, const ActionModel& model)
{
    WindowSetup setup;
    // Any one of the three is enough: a menu without commands still needs the class that builds
    // it. The same flag later decides whether the actions sources are written, so the window setup
    // and the files agree.
    setup.actions = !model.actions.empty() || !model.menus.empty() || !model.toolbars.empty();
    if (setup.actions) {
        setup.menuName = chosen.mainMenuName;
        setup.toolbarName = model.toolbars.empty() ? std::string() : model.toolbars.front().name;
    }
    setup.title = MainFrameTitle(chosen);
    for (const CommandAction& action : model.actions) {
        // One list key on any action sets the flag for the whole window, and it is never cleared
        // again.
        setup.listKeepsKeys = setup.listKeepsKeys || std::any_of(action.shortcuts.begin(), action.shortcuts.end(),
                                                                 [](const std::string& key) { return IsListKey(key); });
    }
    return setup;
}

}  // namespace

ApplicationParts BuildApplicationParts(const rc::ScriptRecords& records, const ApplicationOptions& options,
                                       rc::SourceFiles& files)
{
    ApplicationParts parts;
    const std::string project = SafeProjectName(options.projectName);
    const ChosenResources chosen = ChooseResources(records, options, parts.diagnostics);
    parts.mainMenuName = chosen.mainMenuName;

    // The script's own folder comes before the include folders in the list handed to
    // CopyResourceFiles.
    std::vector<std::string> folders = {options.scriptFolder};
    folders.insert(folders.end(), options.includeDirs.begin(), options.includeDirs.end());
    CopiedResources copies = CopyResourceFiles(records, chosen.fileResources, folders, files, parts.diagnostics);
    // Only the picture list is moved out here. The files stay in `copies`, because BuildActions
    // reads the strips' bytes from them.
    parts.pictures = std::move(copies.pictures);

    // The dialogs' menus first, as their keys are their own; reported after the actions.
    std::vector<rc::Diagnostic> menuDiagnostics;
    // Must precede BuildActions, which reads parts.dialogMenus to divide the accelerator tables;
    // with an empty list they would all go to the main window.
    parts.dialogMenus = DialogMenus(chosen, menuDiagnostics);
    const ActionModel model = BuildActions(chosen, parts, copies.files, parts.diagnostics);
    const WindowSetup window = WindowSetupOf(chosen, model);
    if (window.actions) {
        AddSource(parts, kActionsHeaderName, ActionsHeaderText(model), kActionsSourceName, ActionsSourceText(model));
    }
    if (!chosen.strings.empty()) {
        AddSource(parts, kStringsHeaderName, StringsHeaderText(), kStringsSourceName,
                  StringsSourceText(chosen.strings));
    }
    // Gives the copies away, so it has to come after the last use of copies.files in BuildActions.
    AddResourceFiles(parts, std::move(copies.files), project);

    parts.diagnostics.insert(parts.diagnostics.end(), menuDiagnostics.begin(), menuDiagnostics.end());
    parts.controlItems = DialogItems(chosen.inits, parts.diagnostics);
    AddTranslations(records, chosen, options, project, parts);

    std::vector<const rc::VersionInfo*> versions =
        ChooseByLanguage(records.versions, chosen.primary, KeyOf<rc::VersionInfo>);
    // A script without version information gets a default ApplicationVersion; with several, the
    // first chosen counts.
    const ApplicationVersion version =
        versions.empty() ? ApplicationVersion{} : VersionOf(*versions.front(), chosen.primary);
    parts.applicationName = version.name;
    parts.organizationName = version.organization;
    parts.version = version.version;
    // Comes last because it reads the pictures and the list of translations filled above.
    parts.mainSetup = MainSetupOf(version, parts, project);
    parts.windowSetup = window;
    return parts;
}

}  // namespace morvane::appres
