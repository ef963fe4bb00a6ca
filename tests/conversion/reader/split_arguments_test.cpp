/*
 * Checks how SplitArgumentFields cuts the text after a keyword into cleaned fields. One
 * parameterised test runs two tables, the first mostly on commas and quotes, the second on tabs
 * and line ends, and compares both the returned count and the fields. A separate test fills the
 * result to its limit of 64 fields.
 */
#include "reader/split_arguments.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {
namespace {

struct SplitCase {
    const char* what;
    std::string text;
    std::vector<std::string_view> fields;
};

class SplitArgumentsCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitArgumentsCases, GivesTheCleanedFields)
{
    const SplitCase& c = GetParam();
    ArgumentFields views;
    const std::size_t count = SplitArgumentFields(c.text, views);
    // The count has to be right before it is used as the end of the range below, so a mismatch
    // stops the case here.
    ASSERT_EQ(count, c.fields.size()) << c.what;
    EXPECT_EQ(std::vector<std::string_view>(views.begin(), views.begin() + static_cast<std::ptrdiff_t>(count)),
              c.fields)
        << c.what;
    // The entries after the last field are left empty.
    for (std::size_t i = count; i < views.size(); ++i) {
        EXPECT_TRUE(views[i].empty()) << c.what;
    }
}

// Empty text still gives one empty field. In "  a  , \tb" leading spaces go and trailing ones
// stay, and the blank between comma and tab becomes an empty field. Enclosing quotes are removed
// when the closing one ends the field; with a blank after it, as in "Name:" followed by a space,
// both stay.
INSTANTIATE_TEST_SUITE_P(
    Commas, SplitArgumentsCases,
    testing::Values(
        SplitCase{"empty text", "", {""}}, SplitCase{"header numbers", "0, 0, 170, 62\n", {"0", "0", "170", "62"}},
        SplitCase{
            "statement", "\"OK\",IDOK,113,41,50,14,WS_GROUP\n", {"OK", "IDOK", "113", "41", "50", "14", "WS_GROUP"}},
        SplitCase{"empty fields", ",,", {"", "", ""}},
        SplitCase{"leading spaces only are dropped", "  a  , \tb", {"a  ", "", "b"}},
        SplitCase{"comma inside quotes", "\"a, b\",IDC", {"a, b", "IDC"}},
        SplitCase{"blank after the closing quote keeps the quotes", "\"Name:\" ,IDC", {"\"Name:\" ", "IDC"}},
        SplitCase{"doubled quotes stay doubled", "\"say \"\"hi\"\"\",IDC", {"say \"\"hi\"\"", "IDC"}},
        SplitCase{"an open quote keeps the commas", "\",x,y", {"\",x,y"}},
        SplitCase{"a lone quote field", "a,\"", {"a", ""}}, SplitCase{"empty quotes", "\"\",IDC", {"", "IDC"}},
        SplitCase{"byte-order mark skipped",
                  "\xEF\xBB\xBF"
                  "1,2",
                  {"1", "2"}}));

// Tabs split everywhere; line ends are cut out, which hides the rest of their
// field, except inside quotes before any tab was seen.
INSTANTIATE_TEST_SUITE_P(
    TabsAndLineEnds, SplitArgumentsCases,
    testing::Values(SplitCase{"tab separates", "a\tb,c", {"a", "b", "c"}},
                    SplitCase{"tab-indented continuation shifts the fields", "\t\t7,8", {"", "", "7", "8"}},
                    SplitCase{"tab splits inside quotes", "\"a\tb\",c", {"\"a", "b\"", "c"}},
                    SplitCase{"line end closes the text", "7,14\r\n", {"7", "14"}},
                    SplitCase{"line end hides the rest of its field", "a\nb,c", {"a", "c"}},
                    SplitCase{"line end inside quotes stays", "\"a\nb\",c\n", {"a\nb", "c"}},
                    SplitCase{"after a tab it is cut inside quotes too", "x\t\"a\nb\",c", {"x", "\"a", "c"}},
                    SplitCase{"an unclosed quote keeps its line end", "\"abc\n", {"\"abc\n"}}));

// Seventy numbers, each with a comma, and a tail would make 71 fields. Splitting stops at the
// 64th, so index 63 takes everything from "63" on, commas included.
TEST(SplitArgumentFields, StopsAtSixtyFourFieldsAndLeavesTheRestInTheLast)
{
    std::string text;
    for (int i = 0; i < 70; ++i) {
        text += std::to_string(i) + ",";
    }
    // The open quote and the line end are both expected back, untouched, in the last field.
    text += "\"x\n";
    ArgumentFields fields;
    ASSERT_EQ(SplitArgumentFields(text, fields), 64u);
    EXPECT_EQ(fields[62], "62");
    EXPECT_EQ(fields[63], "63,64,65,66,67,68,69,\"x\n");
}

}  // namespace
}  // namespace morvane
