// Every input the fuzzer starts from, and every input it once found a fault
// with, goes where the fuzzer sends it (both conversions, and the project
// reader) without a sanitizer report and leaves only well-formed XML behind.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/support/fuzz_input.h"
#include "conversion/support/well_formed_xml.h"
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
    test::RecordingSink sink;
    test::FuzzOutput output;
    test::RunFuzzInput(test::ReadWholeFile(GetParam()), sink, output);

    EXPECT_TRUE(output.defaultFolder.files.count("Fuzz.pro.user") == 1 || output.conversion.failedFiles > 0);
    EXPECT_FALSE(output.faithfulFolder.files.empty());
    for (const MemoryFolder* written : {&output.defaultFolder, &output.faithfulFolder}) {
        for (const auto& [name, content] : written->files) {
            if (test::IsXmlOutput(name)) {
                EXPECT_EQ(test::XmlProblem(content), "") << name;
            }
        }
    }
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
