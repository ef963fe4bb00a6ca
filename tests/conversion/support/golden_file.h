// Golden files: written text compared with a hand-checked copy kept next to
// the test, with a unified diff on a mismatch so the failure shows where.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace morvane::test {

// A unified diff (three lines of context) from expected to actual; empty when
// they are equal. A last line without a line end is marked as diff marks it.
std::string UnifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName);

// Success when actual equals the golden file at path (relative to the tests
// folder), else a failure that carries the diff.
testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::filesystem::path& goldenPath);

}  // namespace morvane::test
