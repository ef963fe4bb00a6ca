// MFC's conventions for strings (document string as the title, "prompt\ntip"
// status tips) only in scripts that follow MFC.
#include "appres/script_conventions.h"

#include <gtest/gtest.h>

#include "appres/application_parts.h"
#include "rc/memory_source_files.h"

namespace morvane::appres {
namespace {

// What one conversion shows of the conventions chosen: whether the window got a title, whether the
// actions got status tips, and the note that gives the reason.
struct Outcome {
    bool title = false;
    bool statusTip = false;
    std::string note;
};

// Runs the script through the front end and the application builder with default options and no
// other files at hand, then boils the result down to the three observations.
Outcome Convert(const std::string& script)
{
    rc::MemorySourceFiles files;
    const rc::ScriptRecords records = rc::ReadScriptRecords("/p/app.rc", script, rc::FrontEndOptions{}, files);
    const ApplicationParts parts = BuildApplicationParts(records, ApplicationOptions{}, files);
    Outcome outcome;
    outcome.title = parts.windowSetup.title.has_value();
    for (const GeneratedFile& file : parts.files) {
        if (file.name == "application_actions.cpp") {
            // The tip is looked for in the generated source text. If no actions file is generated
            // the flag stays false, the same as for a file without tips.
            outcome.statusTip = file.contents.find("setStatusTip") != std::string::npos;
        }
    }
    for (const rc::Diagnostic& diagnostic : parts.diagnostics) {
        if (diagnostic.severity == rc::Severity::Note) {
            // A later note overwrites an earlier one, so the outcome holds the last note. With no
            // note at all the text stays empty, which the last test relies on.
            outcome.note = diagnostic.message;
        }
    }
    return outcome;
}

// WinFile: menu 500, string 500 "Comments"; IDM_OPEN = IDS_DRIVETEMP = 101.
const char* const kPlainWin32 =
    "#define IDM_OPEN 101\n#define IDS_DRIVETEMP 101\n#define IDS_VN_COMMENTS 500\n"
    "500 MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n    MENUITEM \"&Open\\tEnter\", IDM_OPEN\n  END\nEND\n"
    "STRINGTABLE\nBEGIN\n  IDS_DRIVETEMP \"Drive %c:%c\"\n  IDS_VN_COMMENTS \"Comments\"\nEND\n";

TEST(ScriptConventions, OnlyMfcScriptsTakeTitleAndTipsFromStrings)
{
    // Each script has a string with its menu's id and one with its command's id, so both
    // conventions would find something to use. In the plain script, for example, string 500 would
    // become the title "Comments" and string 101 the tip "Drive %c:%c". The two command range
    // scripts differ only in where ID_GO is defined: after the menu it comes too late to count,
    // before the menu it does.
    const struct {
        const char* name;
        std::string script;
        bool mfc;
        const char* reason;
    } cases[] = {
        {"plain Win32", kPlainWin32, false, "no afxres.h, and the command ids are not MFC's"},
        {"afxres.h", std::string("#include \"afxres.h\"\n") + kPlainWin32, true, "the script includes afxres.h"},
        {"framework id",
         "1 MENU\nBEGIN\n  MENUITEM \"&Open\", ID_FILE_OPEN\nEND\n"
         "STRINGTABLE\nBEGIN\n  1 \"App\"\n  ID_FILE_OPEN \"Opens\\nOpen\"\nEND\n",
         true, "the command ID_FILE_OPEN is one of MFC's own"},
        {"command range",
         "1 MENU\nBEGIN\n  MENUITEM \"&Go\", ID_GO\nEND\n#define ID_GO 32771\n"
         "STRINGTABLE\nBEGIN\n  1 \"App\"\n  ID_GO \"Goes\\nGo\"\nEND\n",
         false, "no afxres.h, and the command ids are not MFC's"},
        {"command range, defined first",
         "#define ID_GO 32771\n1 MENU\nBEGIN\n  MENUITEM \"&Go\", ID_GO\nEND\n"
         "STRINGTABLE\nBEGIN\n  1 \"App\"\n  ID_GO \"Goes\\nGo\"\nEND\n",
         true, "every menu command is named ID_ and numbered in MFC's command range"},
        {"IDR_MAINFRAME",
         "#define ID_GO 7\nIDR_MAINFRAME MENU\nBEGIN\n  MENUITEM \"&Go\", ID_GO\nEND\n"
         "STRINGTABLE\nBEGIN\n  IDR_MAINFRAME \"App\"\n  ID_GO \"Goes\\nGo\"\nEND\n",
         true, "the main menu is named IDR_MAINFRAME"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Convert(c.script);
        // Title and tips go together: a script gets both or neither.
        EXPECT_EQ(c.mfc, outcome.title) << c.name;
        EXPECT_EQ(c.mfc, outcome.statusTip) << c.name;
        EXPECT_NE(outcome.note.find(std::string("conventions applied (") + c.reason + ")"), std::string::npos)
            << c.name << ": " << outcome.note;
        // A search that may only match at position 0 is a test for the beginning of the text, so
        // the note must start with "MFC" for the scripts that follow it and with something else
        // for the others.
        EXPECT_EQ(c.mfc, outcome.note.rfind("MFC", 0) == 0) << c.name;
    }
}

// A note would only explain a choice that changes something. A menu without strings and a string
// without a menu leave nothing to choose, so both must stay silent.
TEST(ScriptConventions, NoNoteWhereNoStringSitsBesideACommand)
{
    EXPECT_EQ("", Convert("1 MENU\nBEGIN\n  MENUITEM \"&Go\", 7\nEND\n").note);
    EXPECT_EQ("", Convert("STRINGTABLE\nBEGIN\n  7 \"Seven\"\nEND\n").note);
}

}  // namespace
}  // namespace morvane::appres
