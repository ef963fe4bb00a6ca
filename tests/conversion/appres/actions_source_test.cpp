/*
 * Builds action models from hand-made resource records and checks the C++ header and source text
 * generated from them. The large sample goes through BuildActionModel and is compared whole with
 * golden files, while the smaller cases search the text for fragments whose presence or absence
 * matters. The menus are function-local statics, since ActionSources is handed their addresses.
 */
#include "appres/actions_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_support.h"
#include "test_records.h"

namespace morvane::appres {
namespace {

// Compares with the golden file; MORVANE_UPDATE_GOLDEN=1 writes it instead,
// for review in the diff.
void ExpectGolden(const std::string& name, const std::string& written)
{
    const auto path = std::filesystem::path(MORVANE_TEST_DATA_DIR) / "conversion/appres/golden" / name;
    // Any value of the variable, even 0, triggers the write; the comparison below then reads back
    // what was just written.
    if (std::getenv("MORVANE_UPDATE_GOLDEN") != nullptr) {
        morvane::test::WriteWholeFile(path, written);
    }
    EXPECT_EQ(written, morvane::test::ReadWholeFile(path));
}

// A main menu with a popup inside a popup, a context menu, a tool bar with
// its strip, commands that only an accelerator or a button gives, and one
// whose id no header defined.
ActionModel SmallApplication()
{
    using test::Command;
    using test::Id;
    using test::Popup;
    using test::Separator;
    static const rc::Menu mainMenu = test::Menu(
        Id("IDR_MAINFRAME", 128),
        {Popup("&File",
               {Command("&New\tCtrl+N", "ID_FILE_NEW", 57600), Command("&Open...\tCtrl+O", "ID_FILE_OPEN", 57601),
                Separator(), Popup("Recent", {Command("File 1", "ID_FILE_MRU_FILE1", 57616)}),
                Command("E&xit", "ID_APP_EXIT", 57665)}),
         Popup("&View",
               {Command("&Status Bar", "ID_VIEW_STATUS_BAR", 59393, 0x8), Command("&Ruler", "ID_VIEW_RULER", 0)},
               0x1)});
    static const rc::Menu contextMenu =
        test::Menu(Id("IDR_POPUP", 130), {Popup("Edit", {Command("Cu&t", "ID_EDIT_CUT", 57635)})});
    static rc::AcceleratorTable table;
    // Assigned rather than appended, because the table is static and two tests call this function:
    // a second call must not double the entries. ID_FILE_OPEN has two keys here, and 57637 has a
    // key but no menu item or button.
    table.entries = {test::Key('O', "ID_FILE_OPEN", 57601, true, true),
                     test::Key(0x2d, "ID_FILE_OPEN", 57601, true, false, true),
                     test::Key('V', "ID_EDIT_PASTE", 57637, true, true)};
    static rc::Toolbar toolbar;
    toolbar.name = Id("IDR_MAINFRAME", 128);
    toolbar.buttonWidth = 16;
    toolbar.buttonHeight = 15;
    toolbar.buttons = {test::Button("ID_FILE_NEW", 57600), test::Button("ID_FILE_OPEN", 57601), test::ButtonSeparator(),
                       test::Button("ID_EDIT_CUT", 57635)};
    ActionSources sources;
    sources.menus = {&mainMenu, &contextMenu};
    sources.accelerators = {&table};
    sources.toolbars = {{&toolbar, ":/res_toolbar.bmp"}};
    // Keys are the decimal id, or the symbol when the id is 0, as for ID_VIEW_RULER. The newline
    // parts the status prompt from the tool tip, so the ruler's string has a prompt alone.
    sources.strings = {{"57600", "Create a new document\nNew"},
                       {"57601", "Open an existing document\nOpen"},
                       {"57637", "Insert Clipboard contents\nPaste"},
                       {"ID_VIEW_RULER", "Shows or hides the ruler"}};
    std::vector<rc::Diagnostic> diagnostics;
    return BuildActionModel(sources, diagnostics);
}

TEST(ActionsSource, HeaderDeclaresOneMemberPerAction)
{
    ExpectGolden("application_actions.h", ActionsHeaderText(SmallApplication()));
}

TEST(ActionsSource, SourceBuildsActionsMenusAndToolbars)
{
    ExpectGolden("application_actions.cpp", ActionsSourceText(SmallApplication()));
}

TEST(ActionsSource, WithoutMenusToolbarsOrStringsItStillCompilesToNothing)
{
    const std::string source = ActionsSourceText(ActionModel{});
    EXPECT_EQ(source.find("ApplicationStrings"), std::string::npos);
    EXPECT_EQ(source.find("toolbarStrip"), std::string::npos);
    // With nothing to look up, the generated functions keep a stub body, where Q_UNUSED stops the
    // unused parameter warning.
    EXPECT_NE(source.find("    Q_UNUSED(menuName);\n    return false;"), std::string::npos);
    EXPECT_NE(source.find("    Q_UNUSED(parent);\n    return nullptr;"), std::string::npos);
}

// Each string helper is written only when an action calls it: an unused
// static function is a warning under -Wall in the generated project.
TEST(ActionsSource, WritesOnlyTheStringHelpersItCalls)
{
    struct Case {
        const char* string;
        bool prompt;
        bool tip;
    };
    for (const Case& c :
         {Case{"Open an existing document", true, false}, Case{"Open an existing document\nOpen", true, true}}) {
        // Initialised on the first pass and shared by both, so the string is the one thing that
        // differs between the cases.
        static const rc::Menu menu = test::Menu(
            test::Id("IDR_MAINFRAME", 128), {test::Popup("&File", {test::Command("&Open", "ID_FILE_OPEN", 57601)})});
        ActionSources sources;
        sources.menus = {&menu};
        sources.strings = {{"57601", c.string}};
        std::vector<rc::Diagnostic> diagnostics;
        const std::string source = ActionsSourceText(BuildActionModel(sources, diagnostics));
        EXPECT_EQ(source.find("QString promptIn(") != std::string::npos, c.prompt) << c.string;
        EXPECT_EQ(source.find("QString tipIn(") != std::string::npos, c.tip) << c.string;
        // Without the return type this matches calls as well as the definition, so a call left
        // without its helper fails too. The text promptIn( does not contain tipIn(, so the
        // searches stay apart.
        EXPECT_EQ(source.find("tipIn(") != std::string::npos, c.tip) << c.string;
    }
}

}  // namespace
}  // namespace morvane::appres
