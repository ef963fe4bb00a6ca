/*
 * Checks filling %d and %s from a list of values in order.
 */
#include "output/format_text.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(FormatText, ReplacesPlaceholdersInOrder)
{
    EXPECT_EQ(FormatText("Unidentified control line %d: %s %s\n", {12, "", "CHECKBOX"}),
              "Unidentified control line 12:  CHECKBOX\n");
    EXPECT_EQ(FormatText("%d|%d", {-2147483647 - 1, 2147483647}), "-2147483648|2147483647");
}

TEST(FormatText, KeepsTextsByteForByteAndUnmatchedPlaceholders)
{
    // The %d inside the value stays: inserted text is not scanned again.
    EXPECT_EQ(FormatText("<%s>", {"\xC3\xA9%d"}), "<\xC3\xA9%d>");
    // The second %s has no value left and stays.
    EXPECT_EQ(FormatText("%s %s %x 100%%", {"one"}), "one %s %x 100%");
}

}  // namespace
}  // namespace morvane
