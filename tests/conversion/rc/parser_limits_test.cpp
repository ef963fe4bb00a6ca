// Bounds of the parser's own nesting: popups in menus and blocks in VERSIONINFO.
#include <gtest/gtest.h>

#include "front_end_test_support.h"

namespace morvane::rc {
namespace {

// One kind of resource that can nest, with enough levels to pass its limit and the error expected
// then.
struct NestingCase {
    const char* name;
    const char* resource;  // the resource's first line
    const char* block;     // the statement that opens one more level
    int levels;
    const char* error;
};

class NestingLimitTest : public testing::TestWithParam<NestingCase> {};

// The script is balanced: 40 blocks need 41 END lines, the extra one closing the resource itself,
// hence the <= in the second loop. The string table after it must still be read, which shows that
// the parser skips the whole nested part and resumes at the right place.
TEST_P(NestingLimitTest, NestingIsBoundedAndLaterResourcesStay)
{
    const NestingCase& c = GetParam();
    std::string script = std::string(c.resource) + "\nBEGIN\n";
    for (int i = 0; i < c.levels; ++i) {
        script += std::string(c.block) + "\nBEGIN\n";
    }
    for (int i = 0; i <= c.levels; ++i) {
        script += "END\n";
    }
    script += "STRINGTABLE { 5 \"after\" }\n";
    const ScriptRecords records = test::Read(script);
    EXPECT_NE(std::string::npos, test::Diagnostics(records).find(c.error));
    ASSERT_EQ(1u, records.strings.size());
    EXPECT_EQ("after", records.strings[0].text);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, NestingLimitTest,
    testing::Values(NestingCase{"MenuPopups", "1 MENU", "POPUP \"p\"", 100, "error: menu nested too deeply"},
                    NestingCase{"VersionBlocks", "1 VERSIONINFO", "BLOCK \"b\"", 40,
                                "error: VERSIONINFO blocks nested too deeply"}),
    [](const testing::TestParamInfo<NestingCase>& param) { return std::string(param.param.name); });

// Each line in the table has a name where the string belongs. The 12000 bad lines pass the cap,
// leaving 10000 diagnostics plus the closing message, 10001 in all.
TEST(ParserLimitsTest, DiagnosticsStopAtTheCapAndSaySo)
{
    std::string script = "STRINGTABLE\nBEGIN\n";
    for (int i = 0; i < 12000; ++i) {
        script += "1 X\n";
    }
    script += "END\n";
    const ScriptRecords records = test::Read(script);
    ASSERT_EQ(10001u, records.diagnostics.size());
    EXPECT_EQ("too many diagnostics; the rest are not reported", records.diagnostics.back().message);
}

}  // namespace
}  // namespace morvane::rc
