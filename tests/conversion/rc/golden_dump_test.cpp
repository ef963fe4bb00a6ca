// Each script under golden/ against its expected dump (golden/<name>.dump):
// one small input per behaviour. MORVANE_UPDATE_GOLDEN=1 rewrites the dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "conversion/support/golden_file.h"
#include "rc/front_end.h"
#include "rc/records_dump.h"
#include "support/test_support.h"

namespace morvane::rc {
namespace {

// Scripts, the headers they include and the dumps all live in this one folder.
const std::filesystem::path kGoldenDir = std::filesystem::path(MORVANE_TEST_DATA_DIR) / "conversion/rc/golden";

// Reads relative paths under the golden folder, so dumps name files as the scripts do.
class GoldenFiles : public SourceFiles {
public:
    std::optional<std::string> Read(const std::string& path) override
    {
        const std::filesystem::path file = kGoldenDir / path;
        if (!std::filesystem::is_regular_file(file)) {
            // An empty result means that there is no such file; a directory counts as missing too.
            return std::nullopt;
        }
        return test::ReadWholeFile(file);
    }
};

// Runs while the tests are being registered, so each script in the folder becomes a test without
// being listed here. The order of a directory listing is unspecified; sorting keeps the test order
// stable.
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

class GoldenDumpTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenDumpTest, MatchesExpectedDump)
{
    const std::string name = GetParam();
    GoldenFiles files;
    // The bare file name is passed on, not the full path, so that the dump does not depend on
    // where the source tree lies.
    const std::string script = name + ".rc";
    const ScriptRecords records =
        ReadScriptRecords(script, test::ReadWholeFile(kGoldenDir / script), FrontEndOptions{}, files);
    const std::string actual = DumpRecords(records);
    const std::string dump = name + ".dump";
    // Only the variable's presence counts, not its value. The comparison still runs after the
    // rewrite.
    if (std::getenv("MORVANE_UPDATE_GOLDEN") != nullptr) {
        test::WriteWholeFile(kGoldenDir / dump, actual);
    }
    EXPECT_TRUE(test::MatchesGoldenFile(actual, std::filesystem::path("conversion/rc/golden") / dump));
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenDumpTest, testing::ValuesIn(GoldenScripts()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a-b becomes a_b. Two scripts named a-b and a_b would
                             // clash, as the names must be unique.
                             std::string id = param.param;
                             std::replace(id.begin(), id.end(), '-', '_');
                             return id;
                         });

}  // namespace
}  // namespace morvane::rc
