// The golden-file tests trust this diff to show where a written file differs.
#include "conversion/support/golden_file.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::test {
namespace {

TEST(UnifiedDiff, ShowsEachChangeWithThreeLinesOfContext)
{
    struct DiffCase {
        std::string expected;
        std::string actual;
        std::string diff;
    };
    const std::string ten = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    const DiffCase cases[] = {
        {ten, ten, ""},
        {ten, "1\n2\n3\n4\nfive\n6\n7\n8\n9\n10\n",
         "--- e\n+++ a\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n"},
        {"a\nb\n", "a\nb\nc\n", "--- e\n+++ a\n@@ -1,2 +1,3 @@\n a\n b\n+c\n"},
        {"a\n", "", "--- e\n+++ a\n@@ -1,1 +0,0 @@\n-a\n"},
        {"a\nb\n", "a\nb", "--- e\n+++ a\n@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ No newline at end of file\n"},
        // Changes more than six lines apart make two hunks.
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n", "x\n2\n3\n4\n5\n6\n7\n8\ny\n",
         "--- e\n+++ a\n@@ -1,4 +1,4 @@\n-1\n+x\n 2\n 3\n 4\n@@ -6,4 +6,4 @@\n 6\n 7\n 8\n-9\n+y\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnifiedDiff(c.expected, c.actual, "e", "a"), c.diff) << c.actual;
    }
}

}  // namespace
}  // namespace morvane::test
