// Every real resource script of the shared corpus goes through a whole run:
// no crash, every file written, every XML file well-formed, and dialogs
// converted wherever the script has dialogs the reader can see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "command/conversion_command.h"
#include "conversion/command/scripted_host.h"
#include "conversion/support/corpus_folder.h"
#include "conversion/support/well_formed_xml.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = CorpusFolder();

// Scripts whose dialog headers the reader cannot take as such, so that no
// dialog is converted although the manifest counts headers.
const std::map<std::string, std::string> kNoVisibleDialogs = {
    {"henrypp__simplewall__src_resource.rc", "statements indented with tabs: the tab belongs to the keyword"},
    {"microsoft__VCSamples__VC2010Samples_MFC_general_clipart_commdlg.rc",
     "statements indented with tabs: the tab belongs to the keyword"},
    {"katahiromz__RisohEditor__src_lang_ja_JP.rc", "bodies in braces instead of BEGIN and END"},
    {"microsoft__winfile__src_w31rc_winfile.German.rc", "no BEGIN line: the controls follow the header lines"},
};

std::vector<std::string> CorpusScripts()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kCorpus, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "MANIFEST.tsv" && name != "README.md") {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    if (names.empty()) {
        names.push_back("");  // one test that reports the missing corpus as skipped
    }
    return names;
}

// file name -> the manifest's count of dialog headers
std::map<std::string, int> ManifestHeaderCounts()
{
    std::map<std::string, int> counts;
    std::ifstream manifest(kCorpus / "MANIFEST.tsv");
    std::string line;
    std::getline(manifest, line);  // column names
    while (std::getline(manifest, line)) {
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) {
            columns.push_back(field);
        }
        if (columns.size() > 7) {
            counts[columns[0]] = std::atoi(columns[7].c_str());
        }
    }
    return counts;
}

class CorpusTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusTest, ConvertsIntoWellFormedFiles)
{
    if (GetParam().empty()) {
        GTEST_SKIP() << MissingCorpusMessage();
    }
    const fs::path script = kCorpus / GetParam();
    ScratchFolder output;
    ScriptedHost host;
    host.inputChoice = script.string();
    host.folderChoice = output.Path().string();

    const ConversionResult result = RunConversion(host);

    ASSERT_EQ(result.outcome, ConversionOutcome::Converted);
    EXPECT_EQ(result.failedFiles, 0);
    int xmlFiles = 0;
    for (const auto& entry : fs::directory_iterator(output.Path())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".ui" || name.ends_with(".pro.user")) {
            ++xmlFiles;
            EXPECT_EQ(XmlProblem(ReadWholeFile(entry.path())), "") << name;
        }
    }
    // One form per converted dialog (names may repeat), the main window's form, the settings.
    EXPECT_GE(xmlFiles, 2);

    const auto headers = ManifestHeaderCounts();
    const auto listed = headers.find(GetParam());
    ASSERT_NE(listed, headers.end()) << "not in MANIFEST.tsv";
    if (listed->second > 0 && !kNoVisibleDialogs.contains(GetParam())) {
        EXPECT_GT(result.dialogsConverted, 0);
    }
}

std::string TestNameOf(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.empty() ? std::string("missing") : info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, CorpusTest, ::testing::ValuesIn(CorpusScripts()), TestNameOf);

}  // namespace
}  // namespace morvane::test
