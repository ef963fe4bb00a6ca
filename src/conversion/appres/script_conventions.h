// Whether a script follows MFC's conventions, which give strings a second
// meaning: the main frame's document string names the window, and a string
// with a command's id is that command's "prompt\ntip". Plain Win32 scripts
// number strings and commands independently (WinFile's string 500 is not
// the title of its menu 500), so there the strings stay only strings.
#pragma once

#include <string>
#include <vector>

#include "rc/resource_records.h"

namespace morvane::appres {

struct ScriptConventions {
    bool mfc = false;
    std::string reason;  // what showed it, or that nothing did
};

// MFC (or WTL, which follows it) when the script includes afxres.h or
// another afx*/atlres header, when a menu is named IDR_MAINFRAME as the
// frameworks name the main frame's, when a command uses one of the framework's
// own ids (ID_FILE_OPEN as 0xE101), or when every menu command is named
// ID_ and numbered in MFC's command range 0x8000 to 0xDFFF.
ScriptConventions ConventionsOf(const rc::ScriptRecords& records, const std::vector<const rc::Menu*>& menus,
                                const std::vector<const rc::AcceleratorTable*>& accelerators,
                                const std::vector<const rc::Toolbar*>& toolbars);

// The note the report gives: which rule was applied, and why.
std::string ConventionsNote(const ScriptConventions& conventions);

}  // namespace morvane::appres
