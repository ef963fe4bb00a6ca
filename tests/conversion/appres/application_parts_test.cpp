/*
 * Runs resource scripts through ReadScriptRecords and then BuildApplicationParts, and checks the
 * generated files, lookups, setup statements and diagnostics that come out. The first tests
 * convert a fixture from disk through ConvertFixture; the later ones write short scripts inline
 * and serve their files from memory, so that a line number or a colour can be traced to its cause.
 * The source files object that read the script is passed on to the second step. The records must
 * stay alive beside the parts, because FormatDiagnostic needs them to turn a diagnostic into text
 * with its place.
 */
#include "appres/application_parts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "appres/resource_names.h"
#include "bmp_bytes.h"
#include "rc/disk_source_files.h"
#include "rc/memory_source_files.h"
#include "support/test_support.h"

namespace morvane::appres {
namespace {

const std::string kFixtureFolder = std::string(MORVANE_TEST_DATA_DIR) + "/conversion/appres/fixture";

// Keeps the records with the parts made from them: a diagnostic in the parts is formatted against
// these records.
struct Converted {
    rc::ScriptRecords records;
    ApplicationParts parts;
};

// The fixture read by the front end, as the faithful conversion reads it.
Converted ConvertFixture(ApplicationOptions options = {})
{
    const std::string script = kFixtureFolder + "/fixture.rc";
    rc::DiskSourceFiles files;
    Converted converted;
    converted.records =
        rc::ReadScriptRecords(script, morvane::test::ReadWholeFile(script), rc::FrontEndOptions{}, files);
    // These three fields are set over whatever the caller passed; the menu name and primary
    // language that some tests choose are kept.
    options.projectName = "fixture";
    options.scriptFolder = kFixtureFolder;
    options.dialogContexts = {{"IDD_ABOUTBOX", "AboutDialog"}};
    converted.parts = BuildApplicationParts(converted.records, options, files);
    return converted;
}

// Lookups in the parts by name, as Windows compares names.
const std::vector<std::string>* FindControlItems(const ApplicationParts& parts, const rc::NameOrId& dialog,
                                                 std::int32_t controlId)
{
    // The first match wins, and the pointer returned looks into parts, so callers must keep the
    // parts in a variable while they use it.
    for (const ControlItems& items : parts.controlItems) {
        if (items.controlId == controlId && SameResourceName(items.dialog, dialog)) {
            return &items.items;
        }
    }
    return nullptr;
}

const ResourcePicture* FindPicture(const ApplicationParts& parts, const std::string& type, const rc::NameOrId& name)
{
    for (const ResourcePicture& picture : parts.pictures) {
        if (picture.type == type && SameResourceName(picture.name, name)) {
            return &picture;
        }
    }
    return nullptr;
}

const DialogMenu* FindDialogMenu(const ApplicationParts& parts, const rc::NameOrId& dialog)
{
    for (const DialogMenu& menu : parts.dialogMenus) {
        if (SameResourceName(menu.dialog, dialog)) {
            return &menu;
        }
    }
    return nullptr;
}

const GeneratedFile* FileNamed(const ApplicationParts& parts, const std::string& name)
{
    // File names are compared exactly, unlike the resource names above, which go through
    // SameResourceName.
    auto found = std::find_if(parts.files.begin(), parts.files.end(),
                              [&](const GeneratedFile& file) { return file.name == name; });
    return found == parts.files.end() ? nullptr : &*found;
}

rc::NameOrId Named(const std::string& symbol, std::uint32_t number)
{
    rc::NameOrId name;
    name.isNumber = true;
    name.number = number;
    name.symbol = symbol;
    return name;
}

TEST(BuildApplicationParts, GivesTheProjectEveryPartOfTheFixture)
{
    const Converted converted = ConvertFixture();
    const ApplicationParts& parts = converted.parts;
    // Reading the fixture must give no diagnostic at all, while building the parts may give notes.
    // Each offender is added as its own failure, so a run lists them all instead of stopping at
    // the first.
    for (const rc::Diagnostic& diagnostic : converted.records.diagnostics) {
        ADD_FAILURE() << rc::FormatDiagnostic(converted.records, diagnostic);
    }
    for (const rc::Diagnostic& diagnostic : parts.diagnostics) {
        if (diagnostic.severity != rc::Severity::Note) {
            ADD_FAILURE() << rc::FormatDiagnostic(converted.records, diagnostic);
        }
    }
    ASSERT_FALSE(parts.diagnostics.empty());
    EXPECT_EQ(rc::FormatDiagnostic(converted.records, parts.diagnostics.back()),
              kFixtureFolder +
                  "/fixture.rc:51:1: note: MFC conventions applied (the script includes afxres.h): the main frame's "
                  "string gives the window title, a command's string its status and tool tips");

    std::vector<std::string> names;
    for (const GeneratedFile& file : parts.files) {
        names.push_back(file.name);
    }
    // The comparison covers order as well as names. Sources, headers, resources and translations
    // below then sort these files by their role in the project; the icon and the bitmap are in
    // none of those four lists.
    EXPECT_EQ(names, (std::vector<std::string>{"application_actions.h", "application_actions.cpp",
                                               "application_strings.h", "application_strings.cpp", "res_app.ico",
                                               "res_toolbar.bmp", "fixture.qrc", "fixture_de.ts"}));
    EXPECT_EQ(parts.sources, (std::vector<std::string>{"application_actions.cpp", "application_strings.cpp"}));
    EXPECT_EQ(parts.headers, (std::vector<std::string>{"application_actions.h", "application_strings.h"}));
    EXPECT_EQ(parts.resources, std::vector<std::string>{"fixture.qrc"});
    EXPECT_EQ(parts.translations, std::vector<std::string>{"fixture_de.ts"});
    ASSERT_NE(FileNamed(parts, "res_toolbar.bmp"), nullptr);
    EXPECT_TRUE(FileNamed(parts, "res_toolbar.bmp")->binary);
    EXPECT_EQ(FileNamed(parts, "res_toolbar.bmp")->contents,
              morvane::test::ReadWholeFile(kFixtureFolder + "/res/toolbar.bmp"));

    EXPECT_EQ(parts.applicationName, "Fixture");
    EXPECT_EQ(parts.organizationName, "Morvane Fixtures");
    EXPECT_EQ(parts.version, "1.2.3.4");
    EXPECT_EQ(parts.mainMenuName, "IDR_MAINFRAME");
    EXPECT_EQ(MainIncludes(parts.mainSetup),
              (std::vector<std::string>{"#include <QIcon>", "#include <QLocale>", "#include <QTranslator>",
                                        "#include <QCoreApplication>"}));
    EXPECT_EQ(parts.mainSetup.iconPath, ":/res_app.ico");
    EXPECT_EQ(parts.mainSetup.translationBase, "fixture");
    // For a German locale, load with base fixture, separator _ and folder :/i18n looks for names
    // such as :/i18n/fixture_de.qm, so translationBase and the name fixture_de.ts must agree. The
    // generated code tries the embedded resources first, then the folder of the executable, and
    // deletes the translator if neither has a match.
    EXPECT_EQ(MainStatements(parts.mainSetup),
              "    QCoreApplication::setOrganizationName(QStringLiteral(\"Morvane Fixtures\"));\n"
              "    QCoreApplication::setApplicationName(QStringLiteral(\"Fixture\"));\n"
              "    QCoreApplication::setApplicationVersion(QStringLiteral(\"1.2.3.4\"));\n"
              "    QApplication::setWindowIcon(QIcon(QStringLiteral(\":/res_app.ico\")));\n"
              "    {\n"
              "        auto* translator = new QTranslator(QCoreApplication::instance());\n"
              "        if (translator->load(QLocale(), QStringLiteral(\"fixture\"), QStringLiteral(\"_\"), "
              "QStringLiteral(\":/i18n\"))\n"
              "            || translator->load(QLocale(), QStringLiteral(\"fixture\"), QStringLiteral(\"_\"), "
              "QCoreApplication::applicationDirPath()))\n"
              "            QCoreApplication::installTranslator(translator);\n"
              "        else\n"
              "            delete translator;\n"
              "    }\n");
    EXPECT_EQ(
        WindowIncludes(parts.windowSetup),
        (std::vector<std::string>{"#include \"application_actions.h\"", "#include <QMenuBar>", "#include <QToolBar>",
                                  "#include <QStatusBar>", "#include \"application_strings.h\""}));
    EXPECT_EQ(parts.windowSetup.menuName, "IDR_MAINFRAME");
    EXPECT_EQ(parts.windowSetup.toolbarName, "IDR_MAINFRAME");
    // 128 is the id of IDR_MAINFRAME: the title is the string with the same id as the menu and
    // tool bar, cut at its first newline.
    EXPECT_EQ(WindowStatements(parts.windowSetup),
              "    {\n"
              "        auto* applicationActions = new ApplicationActions(this);\n"
              "        applicationActions->fillMenuBar(menuBar(), QStringLiteral(\"IDR_MAINFRAME\"));\n"
              "        addToolBar(applicationActions->createToolBar(QStringLiteral(\"IDR_MAINFRAME\"), this));\n"
              "        // Accelerators act wherever the focus is in the window, as on Windows.\n"
              "        addActions(applicationActions->allActions());\n"
              "        // Menu prompts show in the status bar.\n"
              "        statusBar();\n"
              "        // The first part of the main frame's document string is the application's title.\n"
              "        setWindowTitle(ApplicationStrings::text(128).section(QLatin1Char('\\n'), 0, 0));\n"
              "    }\n");

    const DialogMenu* menu = FindDialogMenu(parts, Named("IDD_EDITOR", 101));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuName, "IDR_EDITOR_MENU");
    EXPECT_EQ(DialogMenuStatements(*menu),
              "    ApplicationActions::attachMenuBar(this, QStringLiteral(\"IDR_EDITOR_MENU\"));\n");
    EXPECT_EQ(DialogMenuInclude(), "#include \"application_actions.h\"");
    EXPECT_EQ(FindDialogMenu(parts, Named("IDD_ABOUTBOX", 100)), nullptr);

    const std::vector<std::string>* items = FindControlItems(parts, Named("IDD_ABOUTBOX", 100), 1000);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(*items, (std::vector<std::string>{"Low", "High"}));
    // Control 1001 of the same dialog has no items, which the lookup reports as null, not as an
    // empty list.
    EXPECT_EQ(FindControlItems(parts, Named("IDD_ABOUTBOX", 100), 1001), nullptr);

    const ResourcePicture* icon = FindPicture(parts, "ICON", Named("IDR_MAINFRAME", 128));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->resourcePath, ":/res_app.ico");
    EXPECT_EQ(FindPicture(parts, "BITMAP", Named("128", 128))->resourcePath, ":/res_toolbar.bmp");
}

TEST(BuildApplicationParts, TheSecondLanguagesTextsPairWithTheFirstsInItsTsFile)
{
    const Converted converted = ConvertFixture();
    const GeneratedFile* ts = FileNamed(converted.parts, "fixture_de.ts");
    ASSERT_NE(ts, nullptr);
    const std::string& text = ts->contents;
    EXPECT_NE(text.find("<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">"), std::string::npos);
    // Texts are UTF-8, and the ampersand of a mnemonic is escaped for XML. The literals break
    // after \xbc and some \x96 because a hex escape takes every hex digit that follows: the b and
    // e of "ber", or the f of "ffnet", would be swallowed. Where an ampersand follows \x96 no
    // break is needed. The string table texts carry their symbol in a comment element, and one
    // with no German text gets an empty translation marked unfinished.
    for (const char* pair : {
             "        <source>About Fixture</source>\n        <translation>Info \xc3\xbc"
             "ber Fixture</translation>\n",
             "        <source>Level:</source>\n        <translation>Stufe:</translation>\n",
             "        <source>&amp;Open...</source>\n        <translation>\xc3\x96&amp;ffnen...</translation>\n",
             "        <source>E&amp;xit</source>\n        <translation>&amp;Beenden</translation>\n",
             "        <source>Open an existing document\nOpen</source>\n        <comment>ID_FILE_OPEN</comment>\n"
             "        <translation>\xc3\x96"
             "ffnet ein vorhandenes Dokument\n\xc3\x96"
             "ffnen</translation>\n",
             "        <source>Quit the application\nExit</source>\n        <comment>ID_APP_EXIT</comment>\n"
             "        <translation type=\"unfinished\"></translation>\n",
         }) {
        EXPECT_NE(text.find(pair), std::string::npos) << pair;
    }
}

TEST(BuildApplicationParts, MenuOptionAndPrimaryLanguageChooseWhatTheWindowShows)
{
    ApplicationOptions context;
    context.menuName = "IDR_CONTEXT";
    EXPECT_EQ(ConvertFixture(context).parts.mainMenuName, "IDR_CONTEXT");

    // A name the script lacks falls back to the default menu, with one diagnostic placed before
    // the MFC note, hence two in all.
    ApplicationOptions unknown;
    unknown.menuName = "IDR_NOWHERE";
    const Converted fallback = ConvertFixture(unknown);
    EXPECT_EQ(fallback.parts.mainMenuName, "IDR_MAINFRAME");
    ASSERT_EQ(fallback.parts.diagnostics.size(), 2u);
    EXPECT_EQ(fallback.parts.diagnostics[0].message, "menu IDR_NOWHERE is not in the script");
    EXPECT_EQ(fallback.parts.diagnostics[1].severity, rc::Severity::Note);

    // With German as the primary language the roles swap: the German texts become the source
    // strings in tr(), and English goes to the translation file.
    ApplicationOptions german;
    german.primaryLanguage = 0x0407;
    const Converted converted = ConvertFixture(german);
    EXPECT_EQ(converted.parts.translations, std::vector<std::string>{"fixture_en.ts"});
    const GeneratedFile* actions = FileNamed(converted.parts, "application_actions.cpp");
    ASSERT_NE(actions, nullptr);
    EXPECT_NE(actions->contents.find("tr(\"&Datei\")"), std::string::npos);
}

TEST(BuildApplicationParts, AMissingResourceFileIsReportedOnceWithItsPlace)
{
    const std::string script =
        "#include \"afxres.h\"\n"
        "1 ICON \"res\\\\gone.ico\"\n"
        "2 ICON \"res\\\\gone.ico\"\n"
        "3 BITMAP \"here.bmp\"\n";
    rc::MemorySourceFiles files;
    files.Add("/p/here.bmp", "BM");
    const rc::ScriptRecords records = rc::ReadScriptRecords("/p/app.rc", script, rc::FrontEndOptions{}, files);
    ApplicationOptions options;
    options.scriptFolder = "/p";
    const ApplicationParts parts = BuildApplicationParts(records, options, files);
    ASSERT_EQ(parts.diagnostics.size(), 1u);
    EXPECT_EQ(rc::FormatDiagnostic(records, parts.diagnostics[0]),
              "/p/app.rc:2:1: warning: resource file not found: res\\gone.ico");
    EXPECT_EQ(parts.resources, std::vector<std::string>{"application.qrc"});
    EXPECT_TRUE(parts.translations.empty());
    // With no menu, tool bar or strings in the script there is nothing to set up, and the result
    // is an empty text rather than an empty block.
    EXPECT_TRUE(WindowStatements(parts.windowSetup).empty());
}

}  // namespace
}  // namespace morvane::appres

namespace morvane::appres {
namespace {

// Names as dialogs give them: by number, and as text in another letter case.
TEST(BuildApplicationParts, ItemsAndMenusAreFoundByTheNamesDialogsGive)
{
    // Three dialogs ask for menus by number, by text in another letter case, and by the quoted
    // text #1. In the DLGINIT data each item is two bytes in one little-endian word, so 0x0041
    // holds the bytes 0x41 and 0, the text A with its terminator. Control 1000 appears twice in
    // dialog 10, with 1001 between.
    const std::string script =
        "#define IDC_LIST 1000\n"
        "1 MENU\nBEGIN\n    MENUITEM \"&Go\", 100\nEND\n"
        "\"Popups\" MENU\nBEGIN\n    MENUITEM \"&Stop\", 101\nEND\n"
        "10 DIALOGEX 0, 0, 100, 50\nMENU 1\nBEGIN\nEND\n"
        "\"Second\" DIALOGEX 0, 0, 100, 50\nMENU popups\nBEGIN\nEND\n"
        "\"Third\" DIALOGEX 0, 0, 100, 50\nMENU \"#1\"\nBEGIN\nEND\n"
        "10 DLGINIT\nBEGIN\n    IDC_LIST, 0x403, 2, 0\n0x0041,\n    1001, 0x403, 2, 0\n0x0044,\n"
        "    IDC_LIST, 0x403, 2, 0\n0x0043,\n    0\nEND\n"
        "\"second\" DLGINIT\nBEGIN\n    IDC_LIST, 0x403, 2, 0\n0x0042,\n    0\nEND\n";
    rc::MemorySourceFiles files;
    const rc::ScriptRecords records = rc::ReadScriptRecords("/p/names.rc", script, rc::FrontEndOptions{}, files);
    ASSERT_TRUE(records.diagnostics.empty()) << rc::FormatDiagnostic(records, records.diagnostics.front());
    const ApplicationParts parts = BuildApplicationParts(records, ApplicationOptions{}, files);

    ASSERT_EQ(parts.dialogMenus.size(), 2u);
    EXPECT_EQ(parts.dialogMenus[0].dialog.number, 10u);
    EXPECT_EQ(parts.dialogMenus[0].menuName, "1");
    EXPECT_EQ(parts.dialogMenus[1].dialog.text, "Second");
    // The menu's own spelling is given, Popups, not the popups that the dialog wrote.
    EXPECT_EQ(parts.dialogMenus[1].menuName, "Popups");
    // "#1" is a text name, not the number 1.
    ASSERT_EQ(parts.diagnostics.size(), 1u);
    EXPECT_EQ(rc::FormatDiagnostic(records, parts.diagnostics[0]),
              "/p/names.rc:18:1: warning: menu \"#1\" of the dialog is not in the script");

    // Items are gathered per dialog and control in script order: A and C join under 1000, at the
    // place where 1000 first appeared, so D under 1001 comes after them. The dialog name is kept
    // as DLGINIT spells it, second.
    ASSERT_EQ(parts.controlItems.size(), 3u);
    EXPECT_EQ(parts.controlItems[0].dialog.number, 10u);
    EXPECT_EQ(parts.controlItems[0].controlId, 1000);
    EXPECT_EQ(parts.controlItems[0].items, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(parts.controlItems[1].controlId, 1001);
    EXPECT_EQ(parts.controlItems[1].items, std::vector<std::string>{"D"});
    EXPECT_EQ(parts.controlItems[2].dialog.text, "second");
    EXPECT_EQ(parts.controlItems[2].items, std::vector<std::string>{"B"});
}

// Scripts whose resource.h is missing: their own ids are 0, their strings known only by symbol.
TEST(BuildApplicationParts, StringsOfUndefinedIdsStillGiveTitleAndPrompts)
{
    const std::string script =
        "IDR_MAINFRAME MENU\nBEGIN\n    POPUP \"&View\"\n    BEGIN\n        MENUITEM \"&Ruler\", ID_VIEW_RULER\n"
        "    END\nEND\n"
        "STRINGTABLE\nBEGIN\n    IDR_MAINFRAME \"Pad\\n\\nPad Document\"\n    ID_VIEW_RULER \"Shows the "
        "ruler\\nRuler\"\n"
        "    7 \"Seven\"\nEND\n";
    rc::MemorySourceFiles files;
    const rc::ScriptRecords records = rc::ReadScriptRecords("/p/pad.rc", script, rc::FrontEndOptions{}, files);
    const ApplicationParts parts = BuildApplicationParts(records, ApplicationOptions{}, files);
    // With the id 0, a lookup by number could not tell this string from the ruler's, so the title
    // is translated straight from the text, with the symbol as the disambiguation.
    EXPECT_NE(WindowStatements(parts.windowSetup)
                  .find("setWindowTitle(QCoreApplication::translate(\"ApplicationStrings\", "
                        "\"Pad\\n\\nPad Document\", \"IDR_MAINFRAME\").section("),
              std::string::npos)
        << WindowStatements(parts.windowSetup);
    const GeneratedFile* actions = FileNamed(parts, "application_actions.cpp");
    ASSERT_NE(actions, nullptr);
    EXPECT_NE(actions->contents.find("actionViewRuler->setStatusTip(promptIn(QCoreApplication::translate("
                                     "\"ApplicationStrings\", \"Shows the ruler\\nRuler\", \"ID_VIEW_RULER\")));"),
              std::string::npos);
    const GeneratedFile* strings = FileNamed(parts, "application_strings.cpp");
    ASSERT_NE(strings, nullptr);
    EXPECT_NE(strings->contents.find("    case 7:\n"), std::string::npos);
    // IDR_MAINFRAME and ID_VIEW_RULER are both 0 here. Two case 0 labels in one switch would not
    // compile, so strings without a number of their own must stay out of it.
    EXPECT_EQ(strings->contents.find("case 0:"), std::string::npos);
}

}  // namespace
}  // namespace morvane::appres

namespace morvane::appres {
namespace {

// The strip's transparent colour as the application's code takes it, and the
// word said when a tool bar's strip is only guessed.
TEST(BuildApplicationParts, ToolbarStripsAreMaskedInTheColourTheApplicationUses)
{
    // Each strip is 32 by 15, two pictures of 16 by 15 to match the two buttons of the script's
    // tool bar, while the logo is a single 10 by 10 picture that cannot fit.
    const std::string magenta = test::StripFile(2, 16, 15, kMagenta, {0, 0, 0});
    const std::string grey = test::StripFile(2, 16, 15, kLightGrey, {0, 0, 0});
    const std::string teal = test::StripFile(2, 16, 15, {0, 128, 128}, {0, 0, 0});
    const std::string logo = test::StripFile(1, 10, 10, {0, 128, 128}, {0, 0, 0});
    struct Case {
        const char* what;
        bool mfc;
        std::string bitmaps;  // the script's BITMAP lines
        std::string colour;   // the mask colour in the actions source, "" for no strip
        std::string toolbarWord;
    };
    // The same teal strip is masked in 192, 192, 192 with afxres.h and in its own 0, 128, 128
    // without it. In the guess by size, IDB_OTHER comes first and has the same size, yet
    // IDB_TOOLBAR_ENABLED wins by its name; IDB_LOGO is passed over.
    const Case cases[] = {
        {"MFC, grey", true, "IDR_MAIN BITMAP \"grey.bmp\"\n", "QColor(192, 192, 192)", ""},
        {"MFC, magenta", true, "IDR_MAIN BITMAP \"magenta.bmp\"\n", "QColor(255, 0, 255)", ""},
        {"MFC, teal face", true, "IDR_MAIN BITMAP \"teal.bmp\"\n", "QColor(192, 192, 192)", ""},
        {"Win32, teal face", false, "IDR_MAIN BITMAP \"teal.bmp\"\n", "QColor(0, 128, 128)", ""},
        {"guessed by size, a tool bar's name first", true,
         "IDB_OTHER BITMAP \"grey.bmp\"\nIDB_LOGO BITMAP \"logo.bmp\"\nIDB_TOOLBAR_ENABLED BITMAP \"magenta.bmp\"\n",
         "toolbarStrip(QStringLiteral(\":/res_magenta.bmp\"), QColor(255, 0, 255))",
         "/p/app.rc:3:1: warning: tool bar IDR_MAIN has no BITMAP of its name; its buttons take BITMAP "
         "IDB_TOOLBAR_ENABLED, a guess by its size"},
        {"nothing fits", true, "IDB_LOGO BITMAP \"logo.bmp\"\n", "",
         "/p/app.rc:3:1: warning: tool bar IDR_MAIN has no BITMAP for its buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string script =
            std::string(c.mfc ? "#include \"afxres.h\"\n" : "\n") +
            "#define IDR_MAIN 128\n"
            "IDR_MAIN TOOLBAR 16, 15\nBEGIN\n    BUTTON 100\n    SEPARATOR\n    BUTTON 101\nEND\n" +
            c.bitmaps;
        rc::MemorySourceFiles files;
        files.Add("/p/magenta.bmp", magenta);
        files.Add("/p/grey.bmp", grey);
        files.Add("/p/teal.bmp", teal);
        files.Add("/p/logo.bmp", logo);
        const rc::ScriptRecords records = rc::ReadScriptRecords("/p/app.rc", script, rc::FrontEndOptions{}, files);
        ApplicationOptions options;
        options.scriptFolder = "/p";
        const ApplicationParts parts = BuildApplicationParts(records, options, files);

        const GeneratedFile* actions = FileNamed(parts, "application_actions.cpp");
        ASSERT_NE(actions, nullptr);
        if (c.colour.empty()) {
            EXPECT_EQ(actions->contents.find("toolbarStrip("), std::string::npos);
        } else {
            EXPECT_NE(actions->contents.find(c.colour), std::string::npos) << actions->contents;
        }
        std::string toolbarWord;
        for (const rc::Diagnostic& diagnostic : parts.diagnostics) {
            // rfind at position 0 tests for the prefix, which leaves out the MFC note and other
            // words. An empty toolbarWord afterwards means no warning about the tool bar.
            if (diagnostic.message.rfind("tool bar", 0) == 0) {
                toolbarWord = rc::FormatDiagnostic(records, diagnostic);
            }
        }
        EXPECT_EQ(toolbarWord, c.toolbarWord);
    }
}

}  // namespace
}  // namespace morvane::appres
