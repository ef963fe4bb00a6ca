/*
 * Checks the conversion of UTF-16 units to UTF-8 bytes: the length of each sequence, surrogates
 * with and without a partner, the end at a NUL unit and the bound on the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/script_reader.h"

namespace morvane {
namespace {

struct ConversionCase {
    const char* what;
    std::u16string units;
    std::string bytes;
};

class Utf16ToUtf8Units : public testing::TestWithParam<ConversionCase> {};

TEST_P(Utf16ToUtf8Units, EncodesEachUnitOrPair)
{
    const ConversionCase& c = GetParam();
    // Text already in the string must survive, and the returned count covers just the bytes added.
    std::string out = "kept";
    EXPECT_EQ(Utf16ToUtf8(c.units, out), c.bytes.size()) << c.what;
    EXPECT_EQ(out, "kept" + c.bytes) << c.what;
}

// The units sit at the edges of the sequence lengths: 7F and 80, 7FF and 800. The NUL case passes
// its length of 5, since a string built from the bare literal would end at the NUL by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ToUtf8Units,
    testing::Values(ConversionCase{"one byte", u"A~\u007F", "A~\x7F"},
                    ConversionCase{"two bytes", u"\u0080\u00E9\u07FF", "\xC2\x80\xC3\xA9\xDF\xBF"},
                    ConversionCase{"three bytes", u"\u0800\u20AC\uFFFD", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBD"},
                    ConversionCase{"a pair is one character", u"\U0001F600\U0010FFFF",
                                   "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
                    ConversionCase{"a lone high surrogate",
                                   u"\xD83D"
                                   "a",
                                   "\xED\xA0\xBD"
                                   "a"},
                    ConversionCase{"a lone low surrogate", u"\xDE00", "\xED\xB8\x80"},
                    ConversionCase{"low before high is no pair", u"\xDE00\xD83D", "\xED\xB8\x80\xED\xA0\xBD"},
                    ConversionCase{"a NUL unit ends the text", std::u16string(u"ab\0cd", 5), "ab"},
                    ConversionCase{"empty", u"", ""}));

// The bound of 4,096 bytes is tested before each unit, so the unit that
// reaches or crosses it is still written whole.
TEST(Utf16ToUtf8Bound, StopsAfterTheUnitThatReachesTheBound)
{
    struct BoundCase {
        std::u16string units;
        std::size_t written;
    };
    const std::u16string ascii4095(4095, u'a');
    // After 4,095 bytes a three-byte unit ends at 4,098 and a pair at 4,099, and the zz behind
    // them must not appear. Two-byte units reach 4,096 exactly after 2,048 of them; one "a" in
    // front shifts that to 1 + 2 * 2,048 = 4,097.
    const BoundCase cases[] = {
        {std::u16string(5000, u'a'), 4096},
        {ascii4095 + u"\u20ACzz", 4098},
        {ascii4095 + u"\U0001F600zz", 4099},
        {std::u16string(3000, u'\u00E9'), 4096},
        {u"a" + std::u16string(3000, u'\u00E9'), 4097},
    };
    for (const BoundCase& c : cases) {
        std::string out;
        EXPECT_EQ(Utf16ToUtf8(c.units, out), c.written);
        EXPECT_EQ(out.size(), c.written);
    }
}

}  // namespace
}  // namespace morvane
