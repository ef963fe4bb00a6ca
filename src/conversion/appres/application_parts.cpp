#include "appres/application_parts.h"

#include <algorithm>
#include <map>

#include "appres/actions_source.h"
#include "appres/command_actions.h"
#include "appres/cpp_text.h"
#include "appres/language_names.h"
#include "appres/main_setup.h"
#include "appres/resource_choice.h"
#include "appres/resource_files.h"
#include "appres/resource_names.h"
#include "appres/strings_source.h"
#include "appres/translation_pairs.h"
#include "appres/ts_file.h"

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
        const std::string symbol = entry->idSymbol.empty() ? std::to_string(entry->id) : entry->idSymbol;
        strings.push_back({entry->id, symbol, entry->text, entry->id != 0 || !IsIdentifier(symbol)});
    }
    std::sort(strings.begin(), strings.end(), [](const TableString& a, const TableString& b) { return a.id < b.id; });
    return strings;
}

// Languages other than the primary one that texts come in, in the order met.
std::vector<rc::LanguageId> TranslationLanguages(const rc::ScriptRecords& records, rc::LanguageId primary)
{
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
            if (std::find(std::begin(kAddStringMessages), std::end(kAddStringMessages), entry.message) ==
                std::end(kAddStringMessages)) {
                diagnostics.push_back({rc::Severity::Warning, init->where,
                                       "DLGINIT message " + std::to_string(entry.message) + " for control " +
                                           std::to_string(entry.controlId) + " ignored"});
                continue;
            }
            const auto [at, added] = itemsAt.emplace(entry.controlId, all.size());
            if (added) {
                all.push_back({init->name, entry.controlId, {}});
            }
            all[at->second].items.push_back(entry.text);
        }
    }
    return all;
}

std::string Braced(const std::string& statements)
{
    return "    {\n" + statements + "    }\n";
}

}  // namespace

ApplicationParts BuildApplicationParts(const rc::ScriptRecords& records, const ApplicationOptions& options,
                                       rc::SourceFiles& files)
{
    ApplicationParts parts;
    std::vector<rc::Diagnostic>& diagnostics = parts.diagnostics;
    const rc::LanguageId primary = ApplicationLanguage(records, options.primaryLanguage, options.menuName);
    const std::string project = SafeProjectName(options.projectName);

    std::vector<const rc::Menu*> menus = ChooseByLanguage(records.menus, primary, KeyOf<rc::Menu>);
    const rc::Menu* mainMenu = MainMenu(menus, options, diagnostics);
    MoveToFront(menus, mainMenu);
    const std::string mainName = mainMenu ? ResourceName(mainMenu->name) : std::string();
    parts.mainMenuName = mainName;

    std::vector<const rc::AcceleratorTable*> tables =
        ChooseByLanguage(records.accelerators, primary, KeyOf<rc::AcceleratorTable>);
    MoveToFront(tables, Named(tables, mainName));
    std::vector<const rc::Toolbar*> toolbars = ChooseByLanguage(records.toolbars, primary, KeyOf<rc::Toolbar>);
    MoveToFront(toolbars, Named(toolbars, mainName));

    // Resource files, copied and listed in the .qrc.
    std::vector<const rc::FileResource*> fileResources = ChooseByLanguage(
        records.fileResources, primary,
        [](const rc::FileResource& resource) { return resource.type + "\n" + NameKey(resource.name); });
    std::vector<std::string> folders = {options.scriptFolder};
    folders.insert(folders.end(), options.includeDirs.begin(), options.includeDirs.end());
    CopiedResources copies = CopyResourceFiles(records, fileResources, folders, files, diagnostics);
    parts.pictures = std::move(copies.pictures);

    // Actions, menus and tool bars.
    ActionSources sources;
    sources.menus = menus;
    sources.accelerators = tables;
    const std::vector<TableString> strings = ChosenStrings(records, primary);
    for (const TableString& entry : strings) {
        sources.strings.emplace(CommandKey(entry.id, entry.idSymbol), entry.text);
    }
    for (const rc::Toolbar* toolbar : toolbars) {
        const ResourcePicture* strip = FindPicture(parts, "BITMAP", toolbar->name);
        bool hasBitmap = false;
        for (const rc::FileResource* resource : fileResources) {
            hasBitmap = hasBitmap || (resource->type == "BITMAP" && SameResourceName(resource->name, toolbar->name));
        }
        if (!hasBitmap) {
            diagnostics.push_back({rc::Severity::Warning, toolbar->where,
                                   "tool bar " + ResourceName(toolbar->name) + " has no BITMAP for its buttons"});
        }
        sources.toolbars.push_back({toolbar, strip ? strip->resourcePath : std::string()});
    }
    const ActionModel model = BuildActionModel(sources, diagnostics);
    const bool hasActions = !model.actions.empty() || !model.menus.empty() || !model.toolbars.empty();
    if (hasActions) {
        parts.files.push_back({kActionsHeaderName, ActionsHeaderText(model), false});
        parts.files.push_back({kActionsSourceName, ActionsSourceText(model), false});
        parts.headers.push_back(kActionsHeaderName);
        parts.sources.push_back(kActionsSourceName);
    }
    if (!strings.empty()) {
        parts.files.push_back({kStringsHeaderName, StringsHeaderText(), false});
        parts.files.push_back({kStringsSourceName, StringsSourceText(strings), false});
        parts.headers.push_back(kStringsHeaderName);
        parts.sources.push_back(kStringsSourceName);
    }
    if (!copies.files.empty()) {
        std::vector<std::string> names;
        for (GeneratedFile& copy : copies.files) {
            names.push_back(copy.name);
            parts.files.push_back(std::move(copy));
        }
        const std::string qrc = project + ".qrc";
        parts.files.push_back({qrc, QrcText(names), false});
        parts.resources.push_back(qrc);
    }

    // Dialogs' menus and combo and list box items.
    const std::vector<const rc::Dialog*> dialogs = ChooseByLanguage(records.dialogs, primary, KeyOf<rc::Dialog>);
    std::map<SameNameKey, const rc::Menu*> menuNamed;  // the first of equal names, as a search would find
    for (const rc::Menu* menu : menus) {
        menuNamed.emplace(SameNameKeyOf(menu->name), menu);
    }
    for (const rc::Dialog* dialog : dialogs) {
        if (dialog->menu.symbol.empty()) {
            continue;
        }
        const auto menu = menuNamed.find(SameNameKeyOf(dialog->menu));
        if (menu == menuNamed.end()) {
            diagnostics.push_back({rc::Severity::Warning, dialog->where,
                                   "menu " + dialog->menu.symbol + " of the dialog is not in the script"});
            continue;
        }
        const std::string menuName = ResourceName(menu->second->name);
        parts.dialogMenus.push_back(
            {dialog->name, menuName,
             "    ApplicationActions::attachMenuBar(this, " + QStringExpression(menuName) + ");\n",
             "#include \"" + std::string(kActionsHeaderName) + "\""});
    }
    const std::vector<const rc::DialogInit*> inits =
        ChooseByLanguage(records.dialogInits, primary, KeyOf<rc::DialogInit>);
    parts.controlItems = DialogItems(inits, diagnostics);

    // Translations, one .ts per further language.
    PrimaryTexts texts{dialogs, menus, strings, inits};
    const std::optional<std::string> sourceLocale = LocaleName(primary);
    for (rc::LanguageId language : TranslationLanguages(records, primary)) {
        const std::optional<std::string> locale = LocaleName(language);
        if (!locale) {
            diagnostics.push_back(
                {rc::Severity::Warning, FirstUse(records, language),
                 "language " + std::to_string(language) + " has no Qt locale; its texts are left out"});
            continue;
        }
        const std::string ts = project + "_" + *locale + ".ts";
        if (std::find(parts.translations.begin(), parts.translations.end(), ts) != parts.translations.end()) {
            diagnostics.push_back({rc::Severity::Warning, FirstUse(records, language),
                                   "language " + std::to_string(language) + " shares the locale " + *locale +
                                       " with another; its texts are left out"});
            continue;
        }
        const std::vector<TranslationContext> contexts = PairTexts(records, texts, language, options.dialogContexts);
        parts.files.push_back({ts, TsText(*locale, sourceLocale.value_or(""), contexts), false});
        parts.translations.push_back(ts);
    }

    // main.cpp: version, icon and translator.
    std::vector<const rc::VersionInfo*> versions = ChooseByLanguage(records.versions, primary, KeyOf<rc::VersionInfo>);
    const ApplicationVersion version = versions.empty() ? ApplicationVersion{} : VersionOf(*versions.front(), primary);
    parts.applicationName = version.name;
    parts.organizationName = version.organization;
    parts.version = version.version;
    std::string mainSetup = VersionStatements(version);
    const ResourcePicture* icon = nullptr;
    for (const ResourcePicture& picture : parts.pictures) {
        if (picture.type == "ICON" && (icon == nullptr || ResourceName(picture.name) == kMainFrame)) {
            icon = &picture;
        }
    }
    if (icon) {
        mainSetup += "    QApplication::setWindowIcon(QIcon(" + QStringExpression(icon->resourcePath) + "));\n";
        parts.mainIncludes.push_back("#include <QIcon>");
    }
    if (!parts.translations.empty()) {
        mainSetup += TranslatorStatements(project);
        parts.mainIncludes.push_back("#include <QLocale>");
        parts.mainIncludes.push_back("#include <QTranslator>");
    }
    if (!mainSetup.empty()) {
        parts.mainIncludes.push_back("#include <QCoreApplication>");
    }
    parts.mainSetup = mainSetup;

    // The main window's constructor.
    std::string window;
    if (hasActions) {
        parts.windowIncludes.push_back("#include \"" + std::string(kActionsHeaderName) + "\"");
        window += "        auto* applicationActions = new ApplicationActions(this);\n";
        if (mainMenu) {
            window += "        applicationActions->fillMenuBar(menuBar(), " + QStringExpression(mainName) + ");\n";
            parts.windowIncludes.push_back("#include <QMenuBar>");
        }
        if (!model.toolbars.empty()) {
            window += "        addToolBar(applicationActions->createToolBar(" +
                      QStringExpression(model.toolbars.front().name) + ", this));\n";
            parts.windowIncludes.push_back("#include <QToolBar>");
        }
        window += "        // Accelerators act wherever the focus is in the window, as on Windows.\n";
        window += "        addActions(applicationActions->allActions());\n";
        window += "        // Menu prompts show in the status bar.\n";
        window += "        statusBar();\n";
        parts.windowIncludes.push_back("#include <QStatusBar>");
    }
    // The main menu's id names the document string too.
    const TableString* title = nullptr;
    for (const TableString& entry : strings) {
        const bool sameId = mainMenu && mainMenu->name.isNumber && entry.id == mainMenu->name.number;
        if (title == nullptr && (sameId || entry.idSymbol == mainName || entry.idSymbol == kMainFrame)) {
            title = &entry;
        }
    }
    if (title) {
        parts.windowIncludes.push_back("#include \"" + std::string(kStringsHeaderName) + "\"");
        window += "        // The first part of the main frame's document string is the application's title.\n";
        const std::string text = title->byNumber ? "ApplicationStrings::text(" + std::to_string(title->id) + ")"
                                                 : "QCoreApplication::translate(" + CppStringLiteral(kStringsContext) +
                                                       ", " + CppStringLiteral(title->text) + ", " +
                                                       CppStringLiteral(title->idSymbol) + ")";
        window += "        setWindowTitle(" + text + ".section(QLatin1Char('\\n'), 0, 0));\n";
    }
    if (!window.empty()) {
        parts.windowSetup = Braced(window);
    }
    return parts;
}

}  // namespace morvane::appres
