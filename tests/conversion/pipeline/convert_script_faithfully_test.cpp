#include "pipeline/convert_script_faithfully.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output/memory_folder.h"
#include "rc/memory_source_files.h"

namespace morvane {
namespace {

// resource.h is found only through the include folder; the icon lies beside
// the script; MyOwnClass draws a warning from the conversion and "#frobnicate"
// one from the front end.
constexpr char kScript[] =
    "#include \"resource.h\"\n"
    "#frobnicate\n"
    "1 ICON \"app.ico\"\n"
    "LANGUAGE 9, 1\n"
    "IDD_MAIN DIALOG 0, 0, 100, 50\n"
    "CAPTION \"English\"\n"
    "BEGIN\n"
    "    CONTROL \"\", IDC_OWN, \"MyOwnClass\", WS_TABSTOP, 5, 5, 50, 20\n"
    "END\n"
    "LANGUAGE 7, 1\n"
    "IDD_MAIN DIALOG 0, 0, 100, 50\n"
    "CAPTION \"Deutsch\"\n"
    "BEGIN\n"
    "END\n";

constexpr char kIcon[] = "\0\0\1\0\n\r\n\x1a";

FaithfulConversion Convert(OutputFolder& folder, std::optional<rc::LanguageId> language = std::nullopt)
{
    rc::MemorySourceFiles files({{"app/demo.rc", kScript},
                                 {"inc/resource.h", "#define IDC_OWN 1001\n"},
                                 {"app/app.ico", std::string(kIcon, sizeof kIcon - 1)}});
    FaithfulRequest request = FaithfulRequestFor("app/demo.rc");
    request.includeDirs.push_back("inc");
    request.language = language;
    return ConvertScriptFaithfully(request, kScript, files, folder);
}

// The first bytes of an executable: no resource script.
constexpr char kElfStart[] =
    "\x7f"
    "ELF\x02\x01\x01\0\0\0\x03\0>\0";

TEST(ConvertScriptFaithfullyTest, WritesTheProjectAndReturnsTheDiagnosticsAsLines)
{
    MemoryFolder folder;
    const FaithfulConversion run = Convert(folder);
    EXPECT_EQ(run.dialogsConverted, 1);
    EXPECT_TRUE(run.unwrittenFiles.empty());
    for (const char* name : {"IDD_MAIN.ui", "CMakeLists.txt", "demo.pro", "mainwindow.cpp", "demo_conversion.json"}) {
        EXPECT_EQ(folder.files.count(name), 1u) << name;
    }
    EXPECT_NE(folder.files.at("IDD_MAIN.ui").find("English"), std::string::npos);
    EXPECT_NE(folder.files.at("IDD_MAIN.ui").find("name=\"IDC_OWN\""), std::string::npos);

    // The copied icon, byte for byte.
    int icons = 0;
    for (const auto& [name, contents] : folder.files) {
        icons += contents == std::string(kIcon, sizeof kIcon - 1);
    }
    EXPECT_EQ(icons, 1);

    // The front end's diagnostics come first, then the conversion's, each a
    // whole line that names the script and the line.
    ASSERT_GE(run.diagnostics.size(), 2u);
    EXPECT_EQ(run.diagnostics.front().text.rfind("app/demo.rc:2:", 0), 0u) << run.diagnostics.front().text;
    EXPECT_NE(run.diagnostics.front().text.find("frobnicate"), std::string::npos);
    bool ownClass = false;
    for (const FaithfulDiagnostic& diagnostic : run.diagnostics) {
        const std::string& line = diagnostic.text;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(line.find("resource.h"), std::string::npos) << line;
        ownClass = ownClass || (line.rfind("app/demo.rc:8:", 0) == 0 && line.find("MyOwnClass") != std::string::npos);
    }
    EXPECT_TRUE(ownClass);
    EXPECT_EQ(run.diagnostics.back().text.find("frobnicate"), std::string::npos);
}

TEST(ConvertScriptFaithfullyTest, TheChosenLanguage)
{
    MemoryFolder folder;
    const FaithfulConversion run = Convert(folder, rc::LanguageId{0x407});
    EXPECT_EQ(run.dialogsConverted, 1);
    EXPECT_NE(folder.files.at("IDD_MAIN.ui").find("Deutsch"), std::string::npos);
}

// The dialogs come first in German, the main menu is English: every resource
// is chosen in the main menu's language, so the forms are English and the
// one translation is the German one, holding the German dialog's texts.
TEST(ConvertScriptFaithfullyTest, FormsAndTranslationsAgreeOnTheLanguage)
{
    constexpr char kTwoLanguages[] =
        "LANGUAGE 7, 1\n"
        "IDD_MAIN DIALOG 0, 0, 100, 60\nCAPTION \"Hauptfenster\"\nBEGIN\n"
        "    CHECKBOX \"Gro\xC3\x9F-/Kleinschreibung\", 10, 5, 5, 90, 10\nEND\n"
        "LANGUAGE 9, 1\n"
        "IDR_MAINFRAME MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n        MENUITEM \"E&xit\", 100\n    END\nEND\n"
        "IDD_MAIN DIALOG 0, 0, 100, 50\nCAPTION \"Main window\"\nBEGIN\n"
        "    CHECKBOX \"Match case\", 10, 5, 5, 60, 10\nEND\n"
        "LANGUAGE 7, 1\n"
        "IDR_MAINFRAME MENU\nBEGIN\n    POPUP \"&Datei\"\n    BEGIN\n        MENUITEM \"&Beenden\", 100\n    "
        "END\nEND\n";
    rc::MemorySourceFiles files;
    files.Add("demo.rc", kTwoLanguages);
    MemoryFolder folder;
    const FaithfulConversion run = ConvertScriptFaithfully(FaithfulRequestFor("demo.rc"), kTwoLanguages, files, folder);

    EXPECT_EQ(run.dialogsConverted, 1);
    EXPECT_NE(folder.files.at("IDD_MAIN.ui").find("Main window"), std::string::npos);
    std::vector<std::string> translations;
    for (const auto& [name, contents] : folder.files) {
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".ts") == 0) {
            translations.push_back(name);
        }
    }
    ASSERT_EQ(translations, std::vector<std::string>{"demo_de.ts"});
    const std::string& german = folder.files.at("demo_de.ts");
    EXPECT_NE(german.find("<source>Main window</source>"), std::string::npos) << german;
    EXPECT_NE(german.find("<translation>Hauptfenster</translation>"), std::string::npos) << german;
    EXPECT_NE(german.find("<translation>&amp;Datei</translation>"), std::string::npos) << german;
    EXPECT_NE(german.find("<translation>Gro\xC3\x9F-/Kleinschreibung</translation>"), std::string::npos) << german;
    // The warning says what of the German dialog was kept and what was not:
    // laid-out forms grow to fit the German texts; placed forms keep the
    // English rectangles, which the German texts may not fit.
    const struct {
        const char* forms;
        bool absolutePlacement;
        const char* warning;
    } cases[] = {
        {"laid out", false,
         "demo.rc:2:1: warning: 1 dialog(s) in language 0x0407 not converted as forms of their own: "
         "their texts are carried into demo_de.ts (caption, and controls matching by id) and the "
         "laid-out forms grow to fit them; their own sizes and places are dropped (the forms are "
         "language 0x0409's; --language chooses)"},
        {"placed", true,
         "demo.rc:2:1: warning: 1 dialog(s) in language 0x0407 not converted as forms of their own: "
         "their texts are carried into demo_de.ts (caption, and controls matching by id), in the "
         "forms' rectangles, which may cut them; their own sizes and places are dropped (the forms "
         "are language 0x0409's; --language chooses)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forms);
        FaithfulRequest request = FaithfulRequestFor("demo.rc");
        request.absolutePlacement = c.absolutePlacement;
        MemoryFolder caseFolder;
        const FaithfulConversion caseRun = ConvertScriptFaithfully(request, kTwoLanguages, files, caseFolder);
        std::vector<std::string> lines;
        for (const FaithfulDiagnostic& diagnostic : caseRun.diagnostics) {
            lines.push_back(diagnostic.text);
        }
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.warning), 1) << ::testing::PrintToString(lines);
    }
}

// What the input holds decides the outcome: no resource at all (a binary or
// an empty file) writes nothing; resources without a dialog convert the rest.
TEST(ConvertScriptFaithfullyTest, TheOutcomeByWhatTheInputHolds)
{
    const struct {
        std::string bytes;
        FaithfulOutcome outcome;
        bool written;
        bool firstError;
    } cases[] = {
        {std::string(kElfStart, sizeof kElfStart - 1), FaithfulOutcome::NotAScript, false, true},
        {"", FaithfulOutcome::NotAScript, false, false},
        {"#define ONLY 1\n", FaithfulOutcome::NotAScript, false, false},
        {"STRINGTABLE\nBEGIN\n    1, \"One\"\nEND\n", FaithfulOutcome::NoDialogs, true, false},
        {kScript, FaithfulOutcome::Converted, true, false},
    };
    for (const auto& c : cases) {
        rc::MemorySourceFiles files;
        files.Add("demo.rc", c.bytes);
        MemoryFolder folder;
        const FaithfulConversion run = ConvertScriptFaithfully(FaithfulRequestFor("demo.rc"), c.bytes, files, folder);
        EXPECT_EQ(run.outcome, c.outcome) << c.bytes;
        EXPECT_EQ(folder.files.count("CMakeLists.txt"), c.written ? 1u : 0u) << c.bytes;
        EXPECT_EQ(!run.firstError.empty(), c.firstError) << run.firstError;
    }
}

TEST(ConvertScriptFaithfullyTest, UnwrittenFilesAreReturnedNotReported)
{
    FailingFolder folder("/out/");
    folder.failures = {{"IDD_MAIN.ui", FailingFolder::Failure::Open}, {"demo.pro", FailingFolder::Failure::Write}};
    const FaithfulConversion run = Convert(folder);
    EXPECT_EQ(run.dialogsConverted, 1);
    EXPECT_EQ(run.unwrittenFiles, (std::vector<std::string>{"/out/IDD_MAIN.ui", "/out/demo.pro"}));
    EXPECT_EQ(folder.files.count("CMakeLists.txt"), 1u);
}

}  // namespace
}  // namespace morvane
