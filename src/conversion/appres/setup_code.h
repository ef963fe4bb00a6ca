// What the generated main(), main window and dialogs set up for the
// application parts, as small records, and the C++ each one prints as. The
// project and class writers place the printed code; the records let the
// rest of the conversion (and tests) see what was decided.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "appres/main_setup.h"
#include "rc/resource_records.h"

namespace morvane::appres {

// main(), right after the QApplication is made, before any window.
struct MainSetup {
    ApplicationVersion version;   // from VERSIONINFO
    std::string iconPath;         // ":/res_app.ico" for the window icon; empty: none
    std::string translationBase;  // the .qm files' base name ("wordpad"); empty: no translator
};

// The string the main window's title is the first part of.
struct WindowTitle {
    bool byNumber = true;  // looked up by id; else by text and symbol (ids the script left undefined)
    std::uint32_t id = 0;
    std::string text;
    std::string idSymbol;
};

// The main window's constructor, after its list of dialogs is set up.
struct WindowSetup {
    bool actions = false;     // makes the ApplicationActions and puts every action on the window
    std::string menuName;     // the menu bar's menu; empty: none
    std::string toolbarName;  // the tool bar; empty: none
    std::optional<WindowTitle> title;
    // A key of the window's accelerators is one its list of dialogs uses
    // (WinFile's Return): the list keeps such keys for itself.
    bool listKeepsKeys = false;
};

// A dialog with a MENU statement: the menu its window shows.
struct DialogMenu {
    rc::NameOrId dialog;   // the dialog's name
    std::string menuName;  // the menu's name as the generated code knows it
};

// Include lines, in order, and statements indented for main()'s body.
std::vector<std::string> MainIncludes(const MainSetup& setup);
std::string MainStatements(const MainSetup& setup);

// Include lines, in order, and one braced block for the constructor (empty when nothing is set up).
std::vector<std::string> WindowIncludes(const WindowSetup& setup);
std::string WindowStatements(const WindowSetup& setup);

// Definitions for the anonymous namespace of the main window's .cpp, before its constructor.
std::string WindowHelpers(const WindowSetup& setup);

// The include line and the statements after setupUi(this).
std::string DialogMenuInclude();
std::string DialogMenuStatements(const DialogMenu& menu);

}  // namespace morvane::appres
