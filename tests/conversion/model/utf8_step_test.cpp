/*
 * Checks reading UTF-8 one step at a time from a string and the whole-string test built on the
 * same idea. A table pairs byte sequences with the code, length and validity the step at position
 * 0 must give.
 */
#include "model/utf8_step.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace morvane {
namespace {

TEST(Utf8StepAt, TakesOneCharacterOrTheMaximalInvalidSubsequence)
{
    struct StepCase {
        std::string bytes;
        std::uint32_t code;
        std::size_t length;
        bool valid;
    };
    // An invalid step covers the lead and whatever could still continue it: E2 82 is a good start,
    // so its length is 2, while 80 may not follow E0, so that step takes the lead alone.
    const StepCase cases[] = {
        {"A", 0x41, 1, true},
        {std::string(1, '\0'), 0, 1, true},
        {"\xC3\xA9", 0xE9, 2, true},
        {"\xE2\x82\xAC", 0x20AC, 3, true},
        {"\xEF\xBF\xBF", 0xFFFF, 3, true},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
        {"\x80", 0, 1, false},              // continuation byte alone
        {"\xC0\xAF", 0, 1, false},          // overlong lead
        {"\xE0\x80\x80", 0, 1, false},      // overlong three-byte form
        {"\xED\xA0\x80", 0, 1, false},      // encoded surrogate
        {"\xF4\x90\x80\x80", 0, 1, false},  // past U+10FFFF
        {"\xF5\x80", 0, 1, false},          // no such lead
        {"\xE2\x82", 0, 2, false},          // cut short by the end
        {"\xF0\x9F\x98"
         "A",
         0, 3, false},  // cut short by another character
    };
    for (const auto& c : cases) {
        const Utf8Step step = Utf8StepAt(c.bytes, 0);
        EXPECT_EQ(step.valid, c.valid) << c.bytes;
        EXPECT_EQ(step.length, c.length) << c.bytes;
        // The 0 in the invalid rows is a filler, not an expected code.
        if (c.valid) {
            EXPECT_EQ(step.code, c.code) << c.bytes;
        }
    }
}

TEST(IsValidUtf8, HoldsOnlyWhenEveryStepIsValid)
{
    // No bytes means no invalid step.
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("caf\xE9"));
    EXPECT_FALSE(IsValidUtf8("ok\xC3"));
}

}  // namespace
}  // namespace morvane
