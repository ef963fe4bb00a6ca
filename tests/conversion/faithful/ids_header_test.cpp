/*
 * Checks the C++ header of id constants generated from a resource script. The script is held in
 * memory, read into records, reduced to the ids worth naming and then written as text, with notes
 * about omitted ids gathered on the way.
 */
#include "faithful/ids_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rc/memory_source_files.h"

namespace morvane::faithful {
namespace {

// Runs the whole path from script to header. The caller's diagnostics list is handed to the
// collecting step alone, so the tests see its notes.
std::string HeaderOf(const std::string& script, std::vector<rc::Diagnostic>& diagnostics)
{
    rc::MemorySourceFiles files({{"app.rc", script}});
    const rc::ScriptRecords records = rc::ReadScriptRecords("app.rc", script, rc::FrontEndOptions{}, files);
    return IdsHeaderText(CollectResourceIds(records, diagnostics));
}

// Commands from menus, accelerators and tool bars (a string of a command's id
// is its prompt, so it goes with the command); plain numbers, expressions,
// names no header defines and names C++ cannot take stay out.
TEST(IdsHeaderTest, StringsAndCommandsByTheScriptsNames)
{
    // ID_ZOOM is defined but used nowhere, and IDS_BASE occurs just within an expression, so
    // neither is expected. The doubled backslash leaves \n as an escape for the script to read.
    const std::string script =
        "#define IDS_READY 61\n#define IDS_HELLO 60\n#define ID_FILE_OPEN 100\n#define ID_EDIT_COPY 101\n"
        "#define ID_VIEW_BAR 102\n#define IDS_BASE 70\n#define ID_ZOOM 103\n#define delete 104\n"
        "IDR_MAINFRAME MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n        MENUITEM \"&Open\", ID_FILE_OPEN\n"
        "        MENUITEM SEPARATOR\n        MENUITEM \"&Odd\", delete\n        MENUITEM \"&Lost\", ID_UNDEFINED\n"
        "    END\nEND\n"
        "IDR_MAINFRAME ACCELERATORS\nBEGIN\n    \"C\", ID_EDIT_COPY, VIRTKEY, CONTROL\nEND\n"
        "IDR_MAINFRAME TOOLBAR 16, 15\nBEGIN\n    BUTTON ID_VIEW_BAR\n    SEPARATOR\n    BUTTON 105\nEND\n"
        "STRINGTABLE\nBEGIN\n    IDS_READY \"Ready\"\n    IDS_HELLO \"Hello\"\n    ID_FILE_OPEN \"Opens\\nOpen\"\n"
        "    IDS_BASE+1 \"Next\"\n    300 \"Numbered\"\nEND\n";
    std::vector<rc::Diagnostic> diagnostics;

    // Ids are ordered by value, not by place in the script: IDS_HELLO, 60, precedes IDS_READY, 61,
    // although it is defined later.
    EXPECT_EQ(HeaderOf(script, diagnostics),
              "// The string and command ids of the resource script, by the names it gives\n"
              "// them. With `using namespace ApplicationIds;` ported code keeps them as written:\n"
              "// ApplicationStrings::text(IDS_...) for a string, ID_... for a command.\n"
              "#pragma once\n"
              "\n"
              "namespace ApplicationIds {\n"
              "\n"
              "// Strings\n"
              "constexpr unsigned IDS_HELLO = 60;\n"
              "constexpr unsigned IDS_READY = 61;\n"
              "\n"
              "// Commands (menus, accelerators, tool bars)\n"
              "constexpr unsigned ID_FILE_OPEN = 100;\n"
              "constexpr unsigned ID_EDIT_COPY = 101;\n"
              "constexpr unsigned ID_VIEW_BAR = 102;\n"
              "\n"
              "}  // namespace ApplicationIds\n");
    // Asserted rather than expected, because the lines below index the first entry. The undefined
    // name, the plain numbers and the expression are dropped without a note.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].severity, rc::Severity::Note);
    EXPECT_EQ(diagnostics[0].message, "id delete is left out of application_ids.h: it cannot be a C++ name");
}

TEST(IdsHeaderTest, NoIdsNoHeader)
{
    std::vector<rc::Diagnostic> diagnostics;
    // The string's id is a plain number, so nothing can be named; the result is empty text rather
    // than a header with an empty namespace.
    EXPECT_EQ(HeaderOf("1 DIALOG 0, 0, 10, 10\nBEGIN\nEND\nSTRINGTABLE\nBEGIN\n    7 \"Seven\"\nEND\n", diagnostics),
              "");
    EXPECT_TRUE(diagnostics.empty());
}

}  // namespace
}  // namespace morvane::faithful
