// The parts of a converted application beyond its dialogs: actions, menus,
// tool bars, string lookup, resource files, version and translations. They
// are built from the front end's records as generated files plus the lists
// and setup records the faithful writers print; nothing here writes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "appres/setup_code.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane::appres {

// The generated code (Qt 5.15 and Qt 6):
//   class ApplicationActions : public QObject   (application_actions.h)
//       one QAction* member per command id, named by ActionName()
//       (resource_names.h), each with that objectName; tr() context
//       "ApplicationActions";
//       void fillMenuBar(QMenuBar*, const QString& menuName) const;
//       QMenu* createMenu(const QString& menuName, QWidget* parent) const;
//       QToolBar* createToolBar(const QString& toolbarName, QWidget* parent) const;
//       QList<QAction*> allActions() const;
//       static void attachMenuBar(QWidget* window, const QString& menuName);
//   class ApplicationStrings                    (application_strings.h)
//       static QString text(unsigned id);  // the string table, tr() context "ApplicationStrings"
// Menus and tool bars are known by their name as written ("IDR_MAINFRAME", "130").

struct ApplicationOptions {
    std::string projectName;               // base of the .qrc and .ts names, e.g. "wordpad"
    std::string scriptFolder;              // resource files are looked up here first...
    std::vector<std::string> includeDirs;  // ...then in the -I folders, in order
    std::string menuName;                  // --menu NAME; empty: IDR_MAINFRAME, else the first MENU
                                           // (the main tool bar: the TOOLBAR of its name, else the first)
    // --language; without it the main menu's language, else the first dialog's.
    std::optional<rc::LanguageId> primaryLanguage;
    // The translation context of each dialog's form (the <class> of its .ui),
    // by the dialog's name as written (NameOrId::symbol). Dialogs not listed
    // get no entries in the .ts files. Forms must carry the texts as decoded.
    std::map<std::string, std::string> dialogContexts;
};

// One file to write into the output folder. `name` is a plain file name
// (no folder part), safe to write; `contents` holds text or raw bytes.
struct GeneratedFile {
    std::string name;
    std::string contents;
    bool binary = false;  // copied resource file: write byte for byte
};

// A picture the forms can show (ICON, BITMAP, CURSOR, PNG...), as the .qrc
// lists it.
struct ResourcePicture {
    std::string type;          // "ICON", "BITMAP", ...
    rc::NameOrId name;         // the resource's name
    std::string resourcePath;  // ":/res_app.ico", for a QPixmap/QIcon or a form's <pixmap>
};

// The items DLGINIT gives one combo or list box.
struct ControlItems {
    rc::NameOrId dialog;  // the dialog's name
    std::int32_t controlId = 0;
    std::vector<std::string> items;  // in order, UTF-8
};

struct ApplicationParts {
    // application_actions.h/.cpp, application_strings.h/.cpp, <project>.qrc,
    // <project>_<lang>.ts, copied resource files.
    std::vector<GeneratedFile> files;

    // What the project must list (file names as in `files`).
    std::vector<std::string> sources;       // .cpp
    std::vector<std::string> headers;       // .h
    std::vector<std::string> resources;     // .qrc
    std::vector<std::string> translations;  // .ts; CMake: qt_add_translations, qmake:
                                            // TRANSLATIONS + CONFIG += lrelease embed_translations.
                                            // main.cpp looks for the .qm under ":/i18n", then
                                            // beside the executable.

    // What main() sets up before any window (name, version, organisation,
    // window icon, translator), and what the main window's constructor sets
    // up (menu bar, tool bar, every action's shortcut, window title); the
    // writers print them (setup_code.h).
    MainSetup mainSetup;
    WindowSetup windowSetup;

    // From VERSIONINFO; empty when the script has none.
    std::string applicationName;
    std::string organizationName;
    std::string version;  // "1.2.3.4": the project's VERSION and the application's version

    std::string mainMenuName;  // the menu the main window shows; empty when none
    std::vector<DialogMenu> dialogMenus;
    std::vector<ControlItems> controlItems;
    std::vector<ResourcePicture> pictures;

    std::vector<rc::Diagnostic> diagnostics;  // locations index the records' files
};

// Builds every part from the records. Resource files are read through `files`
// (the same seam the front end reads through). Never throws; what cannot be
// carried over is in the diagnostics.
ApplicationParts BuildApplicationParts(const rc::ScriptRecords& records, const ApplicationOptions& options,
                                       rc::SourceFiles& files);

}  // namespace morvane::appres
