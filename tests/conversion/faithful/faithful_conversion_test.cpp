/*
 * Runs whole resource scripts through the conversion, from text to a complete Qt project, and
 * inspects the files and diagnostics that come out. Convert reads the script into records, passes
 * them to ConvertFaithfully and returns the result together with a sink that holds each file in
 * memory by name. The tests cover the set of files made, the choice of language, file names from
 * hostile dialog names, failed writes and the JSON report. The language and project name parsers
 * are also tested directly.
 */
#include "faithful/faithful_conversion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "conversion/support/golden_file.h"
#include "rc/memory_source_files.h"

namespace morvane::faithful {
namespace {

// Keeps files in memory, where a second write to a name replaces the first. A name equal to failOn
// is refused before anything is stored, so a failed file is also absent from the map. The binary
// flag makes no difference here.
class MemorySink : public FileSink {
public:
    bool Write(const std::string& name, std::string_view contents, bool) override
    {
        if (name == failOn) {
            return false;
        }
        files[name] = std::string(contents);
        return true;
    }
    std::map<std::string, std::string> files;
    std::string failOn;
};

struct Converted {
    FaithfulResult result;
    MemorySink sink;
};

// The options are taken by value, so setting the project name leaves the caller's copy alone. That
// name is the source of demo.pro and demo_conversion.json, which the tests look up.
Converted Convert(const std::string& script, FaithfulOptions options = {}, const std::string& failOn = "")
{
    rc::MemorySourceFiles files({{"demo.rc", script}});
    const rc::ScriptRecords records = rc::ReadScriptRecords("demo.rc", script, rc::FrontEndOptions{}, files);
    Converted run;
    run.sink.failOn = failOn;
    options.projectName = "demo.rc";
    run.result = ConvertFaithfully(records, options, files, run.sink);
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

TEST(FaithfulConversionTest, AProjectWithEveryFile)
{
    const Converted run = Convert(kTwoDialogs);
    EXPECT_EQ(run.result.dialogs, 2);
    EXPECT_EQ(run.result.failedFiles, 0);
    // The number 130 is no C++ identifier, so its form file is _130.ui and its class Dialog130,
    // with sources named after the class in lower case. The header for the form adds ui_ to the
    // form's stem, which gives ui__130.h with two underscores. The unknown control class gets a
    // header of its own.
    for (const char* name :
         {"IDD_MAIN.ui", "idd_main.h", "idd_main.cpp", "_130.ui", "dialog130.h", "dialog130.cpp", "myownclass.h",
          "CMakeLists.txt", "demo.pro", "main.cpp", "mainwindow.h", "mainwindow.cpp", "demo_conversion.json"}) {
        EXPECT_EQ(run.sink.files.count(name), 1u) << name;
    }
    const std::string& form = run.sink.files.at("IDD_MAIN.ui");
    EXPECT_NE(form.find("<widget class=\"QLineEdit\" name=\"IDC_NAME\">"), std::string::npos);
    EXPECT_NE(form.find("<property name=\"buddy\"><cstring>IDC_NAME</cstring></property>"), std::string::npos);
    const std::string& page = run.sink.files.at("_130.ui");
    EXPECT_NE(page.find("<class>Dialog130</class>"), std::string::npos);
    EXPECT_NE(page.find("<widget class=\"QWidget\" name=\"Dialog130\">"), std::string::npos);
    EXPECT_NE(page.find("<extends>QWidget</extends>"), std::string::npos);
    EXPECT_NE(run.sink.files.at("dialog130.cpp").find("#include \"ui__130.h\""), std::string::npos);
    const std::string& window = run.sink.files.at("mainwindow.cpp");
    EXPECT_NE(window.find("{\"IDD_MAIN\", &openForm<IDD_MAIN>}"), std::string::npos);
    EXPECT_NE(window.find("{\"130\", &openForm<Dialog130>}"), std::string::npos);
    const std::string& cmake = run.sink.files.at("CMakeLists.txt");
    EXPECT_NE(cmake.find("qt_standard_project_setup()"), std::string::npos);
    EXPECT_NE(cmake.find("\"_130.ui\""), std::string::npos);
    EXPECT_NE(run.sink.files.at("demo.pro").find("FORMS += \\\n    \"IDD_MAIN.ui\" \\\n    \"_130.ui\"\n"),
              std::string::npos);
    // The class MyOwnClass is reported where the control stands.
    bool reported = false;
    for (const rc::Diagnostic& d : run.result.diagnostics) {
        reported = reported || (d.where.line == 15 && d.message.find("MyOwnClass") != std::string::npos);
    }
    EXPECT_TRUE(reported);
}

TEST(FaithfulConversionTest, OneLanguagePerDialogTheOthersReportedOnce)
{
    const std::string script =
        "LANGUAGE 9, 1\n"
        "IDD_A DIALOG 0, 0, 50, 50\nCAPTION \"English\"\nBEGIN\nEND\n"
        "IDD_B DIALOG 0, 0, 50, 50\nCAPTION \"English B\"\nBEGIN\nEND\n"
        "LANGUAGE 7, 1\n"
        "IDD_A DIALOG 0, 0, 50, 50\nCAPTION \"Deutsch\"\nBEGIN\nEND\n"
        "IDD_B DIALOG 0, 0, 50, 50\nCAPTION \"Deutsch B\"\nBEGIN\nEND\n";
    const Converted first = Convert(script);
    EXPECT_EQ(first.result.dialogs, 2);
    EXPECT_NE(first.sink.files.at("IDD_A.ui").find("English"), std::string::npos);
    int reports = 0;
    for (const rc::Diagnostic& d : first.result.diagnostics) {
        // Language 7 with sublanguage 1 is 1 * 0x400 + 7 = 0x0407. Both dialogs have a German
        // version that is left out, yet one message has to cover them.
        reports += d.message.find("0x0407") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);

    FaithfulOptions german;
    german.language = ParseLanguage("7,1");
    const Converted chosen = Convert(script, german);
    EXPECT_NE(chosen.sink.files.at("IDD_A.ui").find("Deutsch"), std::string::npos);
    EXPECT_NE(chosen.sink.files.at("IDD_B.ui").find("Deutsch B"), std::string::npos);
}

TEST(FaithfulConversionTest, NoFileNameLeavesTheFolder)
{
    // After C++ unescaping the second name holds a slash, two backslashes and a colon. Both
    // dialogs must still be converted, under names that cannot act as a path.
    const Converted run = Convert(
        "\"../../evil\" DIALOG 0, 0, 50, 50\nBEGIN\nEND\n"
        "\"a/b\\\\c:d\" DIALOG 0, 0, 50, 50\nBEGIN\nEND\n");
    EXPECT_EQ(run.result.dialogs, 2);
    for (const auto& [name, contents] : run.sink.files) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_EQ(name.find('\\'), std::string::npos) << name;
        // A leading dot would allow names such as .. or a hidden file.
        EXPECT_NE(name.front(), '.') << name;
    }
}

TEST(FaithfulConversionTest, FilesThatCannotBeWrittenAreCounted)
{
    // A form, and the report, which is written in pieces.
    for (const char* failing : {"IDD_MAIN.ui", "demo_conversion.json"}) {
        const Converted run = Convert(kTwoDialogs, {}, failing);
        // One refused file does not end the run: the dialog still counts as converted, and the
        // files after it are still written.
        EXPECT_EQ(run.result.failedFiles, 1) << failing;
        EXPECT_EQ(run.result.dialogs, 2) << failing;
        EXPECT_EQ(run.sink.files.count("_130.ui"), 1u) << failing;
    }
}

// Each dialog with its controls, then the conversion's notes.
TEST(FaithfulConversionTest, TheReportOfTwoDialogs)
{
    const Converted run = Convert(kTwoDialogs);
    EXPECT_TRUE(test::MatchesGoldenFile(run.sink.files.at("demo_conversion.json"),
                                        "conversion/faithful/golden/demo_conversion.json"));
}

TEST(FaithfulConversionTest, LanguagesByNumberOrPair)
{
    // 1041 is 0x411, which is sublanguage 1 * 1024 plus primary language 17, so the number, the
    // pair and the symbols below all mean Japanese.
    EXPECT_EQ(ParseLanguage("1041"), rc::LanguageId{0x411});
    EXPECT_EQ(ParseLanguage("0x0411"), rc::LanguageId{0x411});
    EXPECT_EQ(ParseLanguage("17, 1"), rc::LanguageId{0x411});
    EXPECT_EQ(ParseLanguage("LANG_JAPANESE, SUBLANG_DEFAULT"), rc::LanguageId{0x411});
    EXPECT_EQ(ParseLanguage("LANG_GERMAN,SUBLANG_GERMAN"), rc::LanguageId{0x407});
    EXPECT_FALSE(ParseLanguage("LANG_KLINGON,1"));
    EXPECT_FALSE(ParseLanguage("Japanese"));
    // The primary language has ten bits, so 1023 is the largest that fits and 1024 is refused
    // instead of running into the sublanguage.
    EXPECT_FALSE(ParseLanguage("1024,1"));
    EXPECT_FALSE(ParseLanguage(""));
}

TEST(FaithfulConversionTest, ProjectNamesAreIdentifiers)
{
    // The folder and the extension are dropped, characters that an identifier cannot hold become
    // underscores, and a leading digit gets a prefix.
    EXPECT_EQ(ProjectNameFor("/some/where/wordpad.rc"), "wordpad");
    EXPECT_EQ(ProjectNameFor("My App-1.rc"), "My_App_1");
    EXPECT_EQ(ProjectNameFor("7zip.rc"), "project_7zip");
}

}  // namespace
}  // namespace morvane::faithful
