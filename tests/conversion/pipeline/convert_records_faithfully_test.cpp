/*
 * Runs the conversion from parsed script records to a Qt project and inspects the files it leaves
 * in a memory folder. Convert parses a script against in-memory sources, sets the failures to
 * provoke, runs the conversion and hands back the result with the folder. The tests then look at
 * names and contents, the choice of language, files that fail to be written, and the one file
 * copied as binary.
 */
#include "pipeline/convert_script_faithfully.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "conversion/support/golden_file.h"
#include "output/memory_folder.h"
#include "rc/memory_source_files.h"

namespace morvane {
namespace {

// Notes the files written byte for byte.
class ModeFolder : public FailingFolder {
public:
    using FailingFolder::FailingFolder;
    // Only the name is noted here; Create still does the storing, so binary files appear in the
    // same map and obey the same failures as text files.
    std::unique_ptr<OutputStream> CreateBinary(const std::string& fileName) override
    {
        binaryFiles.insert(fileName);
        return Create(fileName);
    }
    std::set<std::string> binaryFiles;
};

// The folder travels with the result, since tests read the written files after Convert has
// returned.
struct Converted {
    FaithfulConversion result;
    std::unique_ptr<ModeFolder> folder = std::make_unique<ModeFolder>("/out/");
};

Converted Convert(const std::string& script, FaithfulRequest request = FaithfulRequestFor("demo.rc"),
                  const std::map<std::string, FailingFolder::Failure>& failures = {})
{
    // The length 7 is given because the icon holds zero bytes, at which a plain literal would end.
    // Its line-end bytes and \x1a are ones that a text-mode copy could change.
    rc::MemorySourceFiles files({{"demo.rc", script}, {"app.ico", std::string("\0\0\1\0\r\n\x1a", 7)}});
    const rc::ScriptRecords records = rc::ReadScriptRecords("demo.rc", script, rc::FrontEndOptions{}, files);
    Converted run;
    // Must be set before the conversion runs, as the folder consults them while files are being
    // written.
    run.folder->failures = failures;
    run.result = ConvertRecordsFaithfully(records, request, files, *run.folder);
    return run;
}

constexpr char kTwoDialogs[] =
    "#include <windows.h>\n"
    "#define IDC_NAME 1001\n"
    "IDD_MAIN DIALOGEX 0, 0, 200, 100\n"
    "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION\n"
    "CAPTION \"Main\"\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "{\n"
    "    LTEXT \"&Name:\", IDC_STATIC, 7, 7, 40, 8\n"
    "    EDITTEXT IDC_NAME, 50, 5, 100, 14\n"
    "    DEFPUSHBUTTON \"OK\", IDOK, 143, 79, 50, 14\n"
    "}\n"
    "130 DIALOG 0, 0, 100, 50\n"
    "STYLE WS_CHILD\n"
    "BEGIN\n"
    "    CONTROL \"\", 1002, \"MyOwnClass\", WS_TABSTOP, 5, 5, 50, 20\n"
    "END\n";

TEST(ConvertRecordsFaithfullyTest, AProjectWithEveryFile)
{
    const Converted run = Convert(kTwoDialogs);
    EXPECT_EQ(run.result.dialogsConverted, 2);
    EXPECT_TRUE(run.result.unwrittenFiles.empty());
    // Further files do not fail this check; it only asks that these exist.
    for (const char* name :
         {"IDD_MAIN.ui", "idd_main.h", "idd_main.cpp", "_130.ui", "dialog130.h", "dialog130.cpp", "myownclass.h",
          "CMakeLists.txt", "demo.pro", "main.cpp", "mainwindow.h", "mainwindow.cpp", "demo_conversion.json"}) {
        EXPECT_EQ(run.folder->files.count(name), 1u) << name;
    }
    const std::string& form = run.folder->files.at("IDD_MAIN.ui");
    EXPECT_NE(form.find("<widget class=\"QLineEdit\" name=\"IDC_NAME\">"), std::string::npos);
    EXPECT_NE(form.find("<property name=\"buddy\"><cstring>IDC_NAME</cstring></property>"), std::string::npos);
    // A number cannot be a C++ identifier, so dialog 130 gets the class Dialog130, while its form
    // is _130.ui. The form's header puts ui_ before that name, which gives the double underscore
    // in ui__130.h.
    const std::string& page = run.folder->files.at("_130.ui");
    EXPECT_NE(page.find("<class>Dialog130</class>"), std::string::npos);
    EXPECT_NE(page.find("<widget class=\"QWidget\" name=\"Dialog130\">"), std::string::npos);
    EXPECT_NE(page.find("<extends>QWidget</extends>"), std::string::npos);
    EXPECT_NE(run.folder->files.at("dialog130.cpp").find("#include \"ui__130.h\""), std::string::npos);
    const std::string& window = run.folder->files.at("mainwindow.cpp");
    EXPECT_NE(window.find("{\"IDD_MAIN\", &openForm<IDD_MAIN>}"), std::string::npos);
    EXPECT_NE(window.find("{\"130\", &openForm<Dialog130>}"), std::string::npos);
    const std::string& cmake = run.folder->files.at("CMakeLists.txt");
    EXPECT_NE(cmake.find("qt_standard_project_setup()"), std::string::npos);
    EXPECT_NE(cmake.find("\"_130.ui\""), std::string::npos);
    EXPECT_NE(run.folder->files.at("demo.pro").find("FORMS += \\\n    \"IDD_MAIN.ui\" \\\n    \"_130.ui\"\n"),
              std::string::npos);
    // The class MyOwnClass is reported where the control stands.
    bool reported = false;
    for (const FaithfulDiagnostic& d : run.result.diagnostics) {
        // rfind with position 0 matches only at the start, so the diagnostic has to begin with
        // this script and line.
        reported = reported || (d.text.rfind("demo.rc:15:", 0) == 0 && d.text.find("MyOwnClass") != std::string::npos);
    }
    EXPECT_TRUE(reported);
}

TEST(ConvertRecordsFaithfullyTest, OneLanguagePerDialogTheOthersReportedOnce)
{
    const std::string script =
        "LANGUAGE 9, 1\n"
        "IDD_A DIALOG 0, 0, 50, 50\nCAPTION \"English\"\nBEGIN\nEND\n"
        "IDD_B DIALOG 0, 0, 50, 50\nCAPTION \"English B\"\nBEGIN\nEND\n"
        "LANGUAGE 7, 1\n"
        "IDD_A DIALOG 0, 0, 50, 50\nCAPTION \"Deutsch\"\nBEGIN\nEND\n"
        "IDD_B DIALOG 0, 0, 50, 50\nCAPTION \"Deutsch B\"\nBEGIN\nEND\n";
    // No language is requested, and the English forms are the ones converted.
    const Converted first = Convert(script);
    EXPECT_EQ(first.result.dialogsConverted, 2);
    EXPECT_NE(first.folder->files.at("IDD_A.ui").find("English"), std::string::npos);
    int reports = 0;
    for (const FaithfulDiagnostic& d : first.result.diagnostics) {
        // Each match adds 1. Two German dialogs are left out, yet a single diagnostic must name
        // their language.
        reports += d.text.find("0x0407") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);

    FaithfulRequest german = FaithfulRequestFor("demo.rc");
    // LANGUAGE 7, 1 packs into one number with the sublanguage above the low ten bits: 1 * 1024 +
    // 7 = 0x407.
    german.language = rc::LanguageId{0x407};
    const Converted chosen = Convert(script, german);
    EXPECT_NE(chosen.folder->files.at("IDD_A.ui").find("Deutsch"), std::string::npos);
    EXPECT_NE(chosen.folder->files.at("IDD_B.ui").find("Deutsch B"), std::string::npos);
}

TEST(ConvertRecordsFaithfullyTest, NoFileNameLeavesTheFolder)
{
    const Converted run = Convert(
        "\"../../evil\" DIALOG 0, 0, 50, 50\nBEGIN\nEND\n"
        "\"a/b\\\\c:d\" DIALOG 0, 0, 50, 50\nBEGIN\nEND\n");
    EXPECT_EQ(run.result.dialogsConverted, 2);
    // Checks generated files as well as forms. Dropping just the slashes from ../../evil would
    // leave ....evil, which the test for a leading dot catches.
    for (const auto& [name, contents] : run.folder->files) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_EQ(name.find('\\'), std::string::npos) << name;
        EXPECT_NE(name.front(), '.') << name;
    }
}

TEST(ConvertRecordsFaithfullyTest, FilesThatCannotBeWrittenAreNoted)
{
    // A form, and the report, which is written in pieces.
    for (const char* failing : {"IDD_MAIN.ui", "demo_conversion.json"}) {
        for (const FailingFolder::Failure failure : {FailingFolder::Failure::Open, FailingFolder::Failure::Write}) {
            const Converted run = Convert(kTwoDialogs, FaithfulRequestFor("demo.rc"), {{failing, failure}});
            // The path is given with the folder in front, and exactly one entry is expected, so
            // one failure must not spread to other files.
            EXPECT_EQ(run.result.unwrittenFiles, std::vector<std::string>{"/out/" + std::string(failing)}) << failing;
            // The count is of dialogs converted, not of forms written: it stays 2 even when
            // IDD_MAIN.ui is lost.
            EXPECT_EQ(run.result.dialogsConverted, 2) << failing;
            EXPECT_EQ(run.folder->files.count("_130.ui"), 1u) << failing;
        }
    }
}

// A copied picture is written byte for byte, every generated file as text.
TEST(ConvertRecordsFaithfullyTest, PicturesAreWrittenByteForByte)
{
    const Converted run = Convert(std::string(kTwoDialogs) + "1 ICON \"app.ico\"\n");
    // ASSERT, because the next line dereferences begin(), which an empty set does not allow.
    ASSERT_EQ(run.folder->binaryFiles.size(), 1u);
    const std::string& copy = *run.folder->binaryFiles.begin();
    // The copy is found through the set, so the test does not depend on the name the conversion
    // gives it.
    EXPECT_EQ(run.folder->files.at(copy), std::string("\0\0\1\0\r\n\x1a", 7));
    EXPECT_EQ(run.folder->binaryFiles.count("IDD_MAIN.ui"), 0u);
}

// Each dialog with its controls, then the conversion's notes.
TEST(ConvertRecordsFaithfullyTest, TheReportOfTwoDialogs)
{
    const Converted run = Convert(kTwoDialogs);
    // The whole report is compared, so a change to its wording or to kTwoDialogs needs the golden
    // file updated too.
    EXPECT_TRUE(test::MatchesGoldenFile(run.folder->files.at("demo_conversion.json"),
                                        "conversion/faithful/golden/demo_conversion.json"));
}

}  // namespace
}  // namespace morvane
