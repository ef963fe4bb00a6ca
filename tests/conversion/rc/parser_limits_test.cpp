// Bounds of the parser's own nesting: popups in menus and blocks in VERSIONINFO.
#include <gtest/gtest.h>

#include "front_end_test_support.h"

namespace morvane::rc {
namespace {

TEST(ParserLimitsTest, MenuNestingIsBoundedAndLaterResourcesStay)
{
    std::string script = "1 MENU\nBEGIN\n";
    for (int i = 0; i < 100; ++i) {
        script += "POPUP \"p\"\nBEGIN\n";
    }
    for (int i = 0; i < 101; ++i) {
        script += "END\n";
    }
    script += "STRINGTABLE { 5 \"after\" }\n";
    const ScriptRecords records = test::Read(script);
    EXPECT_NE(std::string::npos, test::Diagnostics(records).find("error: menu nested too deeply"));
    ASSERT_EQ(1u, records.strings.size());
    EXPECT_EQ("after", records.strings[0].text);
}

TEST(ParserLimitsTest, VersionBlockNestingIsBoundedAndLaterResourcesStay)
{
    std::string script = "1 VERSIONINFO\nBEGIN\n";
    for (int i = 0; i < 40; ++i) {
        script += "BLOCK \"b\"\nBEGIN\n";
    }
    for (int i = 0; i < 41; ++i) {
        script += "END\n";
    }
    script += "STRINGTABLE { 5 \"after\" }\n";
    const ScriptRecords records = test::Read(script);
    EXPECT_NE(std::string::npos, test::Diagnostics(records).find("error: VERSIONINFO blocks nested too deeply"));
    ASSERT_EQ(1u, records.strings.size());
    EXPECT_EQ("after", records.strings[0].text);
}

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
