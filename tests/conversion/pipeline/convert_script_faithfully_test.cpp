#include "pipeline/convert_script_faithfully.h"

#include <gtest/gtest.h>

#include <string>

#include "output/memory_folder.h"
#include "rc/memory_source_files.h"
#include "support/test_support.h"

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

struct FaithfulRun {
    FaithfulScriptConversion result;
    test::RecordingSink sink;
};

FaithfulRun Convert(OutputFolder& folder, std::optional<rc::LanguageId> language = std::nullopt)
{
    rc::MemorySourceFiles files({{"app/demo.rc", kScript},
                                 {"inc/resource.h", "#define IDC_OWN 1001\n"},
                                 {"app/app.ico", std::string(kIcon, sizeof kIcon - 1)}});
    rc::FrontEndOptions frontEnd;
    frontEnd.includeDirs = {"inc"};
    FaithfulRun run;
    run.result = ConvertScriptFaithfully("app/demo.rc", kScript, frontEnd, language, files, folder, run.sink);
    return run;
}

TEST(ConvertScriptFaithfullyTest, WritesTheProjectAndSendsTheDiagnosticsAsLines)
{
    MemoryFolder folder;
    const FaithfulRun run = Convert(folder);
    EXPECT_EQ(run.result.counts.dialogsConverted, 1);
    EXPECT_EQ(run.result.counts.failedFiles, 0);
    EXPECT_TRUE(run.result.unwrittenFiles.empty());
    EXPECT_TRUE(run.sink.messages.empty());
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
    ASSERT_GE(run.sink.diagnostics.size(), 2u);
    EXPECT_EQ(run.sink.diagnostics.front().rfind("app/demo.rc:2:", 0), 0u) << run.sink.diagnostics.front();
    EXPECT_NE(run.sink.diagnostics.front().find("frobnicate"), std::string::npos);
    bool ownClass = false;
    for (const std::string& line : run.sink.diagnostics) {
        EXPECT_EQ(line.back(), '\n') << line;
        EXPECT_EQ(line.find("resource.h"), std::string::npos) << line;
        ownClass = ownClass || (line.rfind("app/demo.rc:8:", 0) == 0 && line.find("MyOwnClass") != std::string::npos);
    }
    EXPECT_TRUE(ownClass);
    EXPECT_EQ(run.sink.diagnostics.back().find("frobnicate"), std::string::npos);
}

TEST(ConvertScriptFaithfullyTest, TheChosenLanguage)
{
    MemoryFolder folder;
    const FaithfulRun run = Convert(folder, rc::LanguageId{0x407});
    EXPECT_EQ(run.result.counts.dialogsConverted, 1);
    EXPECT_NE(folder.files.at("IDD_MAIN.ui").find("Deutsch"), std::string::npos);
}

TEST(ConvertScriptFaithfullyTest, UnwrittenFilesAreReturnedNotReported)
{
    FailingFolder folder("/out/");
    folder.failures = {{"IDD_MAIN.ui", FailingFolder::Failure::Open}, {"demo.pro", FailingFolder::Failure::Write}};
    const FaithfulRun run = Convert(folder);
    EXPECT_EQ(run.result.counts.dialogsConverted, 1);
    EXPECT_EQ(run.result.counts.failedFiles, 2);
    EXPECT_EQ(run.result.unwrittenFiles, (std::vector<std::string>{"/out/IDD_MAIN.ui", "/out/demo.pro"}));
    EXPECT_TRUE(run.sink.messages.empty());
    EXPECT_EQ(folder.files.count("CMakeLists.txt"), 1u);
}

TEST(ConvertScriptFaithfullyTest, ScriptFolders)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"demo.rc", ""},
        {"app/demo.rc", "app"},
        {"/some/where/demo.rc", "/some/where"},
        {"/r\xc3\xa9sum\xc3\xa9/demo.rc", "/r\xc3\xa9sum\xc3\xa9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptFolderOf(c.path), c.folder) << c.path;
    }
}

}  // namespace
}  // namespace morvane
