// Each script under golden/ against its expected dump (golden/<name>.dump):
// one small input per behaviour. MORVANE_UPDATE_GOLDEN=1 rewrites the dumps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rc/front_end.h"
#include "rc/records_dump.h"

namespace morvane::rc {
namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(MORVANE_TEST_DATA_DIR) / "conversion/rc/golden";

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads relative paths under the golden folder, so dumps name files as the scripts do.
class GoldenFiles : public SourceFiles {
public:
    std::optional<std::string> Read(const std::string& path) override
    {
        const std::filesystem::path file = kGoldenDir / path;
        if (!std::filesystem::is_regular_file(file)) {
            return std::nullopt;
        }
        return ReadAll(file);
    }
};

std::vector<std::string> GoldenScripts()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kGoldenDir)) {
        if (entry.path().extension() == ".rc") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The first differing line, with its neighbours, makes a failure readable.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) {
            return "no difference";
        }
        if (lineA != lineB || moreA != moreB) {
            return "line " + std::to_string(number) + ":\n- " + (moreA ? lineA : "<end>") + "\n+ " +
                   (moreB ? lineB : "<end>");
        }
    }
}

class GoldenDumpTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenDumpTest, MatchesExpectedDump)
{
    const std::string name = GetParam();
    GoldenFiles files;
    const std::string script = name + ".rc";
    const ScriptRecords records = ReadScriptRecords(script, ReadAll(kGoldenDir / script), FrontEndOptions{}, files);
    const std::string actual = DumpRecords(records);
    const std::filesystem::path expectedPath = kGoldenDir / (name + ".dump");
    if (std::getenv("MORVANE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(expectedPath, std::ios::binary) << actual;
    }
    ASSERT_TRUE(std::filesystem::exists(expectedPath)) << expectedPath;
    const std::string expected = ReadAll(expectedPath);
    EXPECT_EQ(expected, actual) << FirstDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenDumpTest, testing::ValuesIn(GoldenScripts()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             std::string id = param.param;
                             std::replace(id.begin(), id.end(), '-', '_');
                             return id;
                         });

}  // namespace
}  // namespace morvane::rc
