// Every input the fuzzer starts from, and every input it once found a fault
// with, goes where the fuzzer sends it (both conversions, and the project
// reader) without a sanitizer report and leaves only well-formed XML behind.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/support/well_formed_xml.h"
#include "output/memory_folder.h"
#include "pipeline/convert_script.h"
#include "pipeline/convert_script_faithfully.h"
#include "rc/memory_source_files.h"
#include "rc/visual_studio_project.h"
#include "support/test_support.h"

namespace morvane {
namespace {

const std::filesystem::path kFuzzFolder = std::filesystem::path(MORVANE_TEST_DATA_DIR) / ".." / "fuzz";

std::vector<std::filesystem::path> FuzzInputs()
{
    std::vector<std::filesystem::path> inputs;
    for (const char* folder : {"seeds", "regressions"}) {
        for (const auto& entry : std::filesystem::directory_iterator(kFuzzFolder / folder)) {
            if (entry.is_regular_file() && entry.path().filename() != ".keep") {
                inputs.push_back(entry.path());
            }
        }
    }
    return inputs;
}

class FuzzInputTest : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(FuzzInputTest, ConvertsIntoWellFormedXml)
{
    const std::string bytes = test::ReadWholeFile(GetParam());
    test::RecordingSink sink;
    MemoryFolder folder("/fuzz/");
    const ScriptConversion conversion = ConvertScript(bytes, "Fuzz", folder, sink);
    EXPECT_TRUE(folder.files.count("Fuzz.pro.user") == 1 || conversion.failedFiles > 0);

    rc::MemorySourceFiles noPictures;
    MemoryFolder faithfulFolder("/faithful/");
    ConvertRecordsFaithfully(rc::ReadScriptRecordsFromBytes(bytes), FaithfulRequestFor("fuzz.rc"), noPictures,
                             faithfulFolder);
    EXPECT_FALSE(faithfulFolder.files.empty());

    for (const MemoryFolder* written : {&folder, &faithfulFolder}) {
        for (const auto& [name, content] : written->files) {
            if (name.ends_with(".ui") || name.ends_with(".pro.user") || name.ends_with(".qrc") ||
                name.ends_with(".ts")) {
                EXPECT_EQ(test::XmlProblem(content), "") << name;
            }
        }
    }

    rc::MemorySourceFiles project(
        {{"/p/app.vcxproj", bytes}, {"/p/common.props", bytes}, {"/p/app.rc", ""}, {"/App.sln", ""}});
    rc::ReadVisualStudioProject("/p/app.vcxproj", "", project);
}

std::string InputName(const ::testing::TestParamInfo<std::filesystem::path>& input)
{
    std::string name = input.param.parent_path().filename().string() + "_";
    for (const char c : input.param.filename().string()) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzInputTest, ::testing::ValuesIn(FuzzInputs()), InputName);

}  // namespace
}  // namespace morvane
