/*
 * Compares written text with a stored copy and, on a mismatch, explains it as a unified diff. Both
 * texts are split into lines, a longest-common-subsequence table turns these into one ordered edit
 * list, and that list is cut into hunks. Each edit carries its position in both texts, from which
 * the hunk headers are worked out.
 */
#include "conversion/support/golden_file.h"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <vector>

#include "support/test_support.h"

namespace morvane::test {
namespace {

struct Line {
    std::string text;
    // Takes part in the comparison, so "b" and "b\n" as last lines count as different and show up
    // as a change.
    bool ended = true;  // false for a last line without a line end

    bool operator==(const Line&) const = default;
};

std::vector<Line> SplitLines(const std::string& text)
{
    // Empty text gives no lines, and a final line end adds no empty line after it.
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back({text.substr(start), false});
            break;
        }
        lines.push_back({text.substr(start, end - start), true});
        start = end + 1;
    }
    return lines;
}

// One line of the edit script: ' ' kept, '-' only expected, '+' only actual.
struct Edit {
    char kind;
    // Both indices are set for each kind: on the side an edit does not touch, the index is that of
    // the next line there.
    std::size_t expectedIndex;
    std::size_t actualIndex;
};

std::vector<Edit> EditScript(const std::vector<Line>& a, const std::vector<Line>& b)
{
    // Longest common subsequence of lines; the texts compared are small.
    std::vector<std::vector<std::size_t>> common(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    // common[i][j] is the length of the longest common subsequence of a from i and b from j.
    // Filling from the end has the needed neighbours ready; the extra row and column stay 0.
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<Edit> edits;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            edits.push_back({' ', i++, j++});
        } else if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1])) {
            edits.push_back({'-', i++, j});
        } else {
            edits.push_back({'+', i, j++});
        }
    }
    return edits;
}

void PrintLine(std::ostringstream& out, char kind, const Line& line)
{
    out << kind << line.text << '\n';
    if (!line.ended) {
        out << "\\ No newline at end of file\n";
    }
}

// "start,count" as a hunk header gives it: start is 1-based, or the line
// before an empty range.
std::string Range(std::size_t first, std::size_t count)
{
    return std::to_string(count == 0 ? first : first + 1) + "," + std::to_string(count);
}

}  // namespace

std::string UnifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName)
{
    if (expected == actual) {
        return {};
    }
    constexpr std::size_t kContext = 3;
    const std::vector<Line> a = SplitLines(expected);
    const std::vector<Line> b = SplitLines(actual);
    const std::vector<Edit> edits = EditScript(a, b);

    std::ostringstream out;
    out << "--- " << expectedName << "\n+++ " << actualName << "\n";
    std::size_t k = 0;
    while (k < edits.size()) {
        if (edits[k].kind == ' ') {
            ++k;
            continue;
        }
        // A hunk: context before, then changes until a run of more than
        // twice the context lines is unchanged.
        const std::size_t begin = k >= kContext ? k - kContext : 0;
        std::size_t end = k;
        std::size_t unchanged = 0;
        for (std::size_t m = k; m < edits.size(); ++m) {
            unchanged = edits[m].kind == ' ' ? unchanged + 1 : 0;
            if (unchanged > 2 * kContext) {
                break;
            }
            // Stops after the sixth unchanged edit in a row, so a seventh ends the hunk.
            end = m + 1;
        }
        std::size_t trailing = 0;
        while (trailing < end - k && edits[end - 1 - trailing].kind == ' ') {
            ++trailing;
        }
        end -= trailing - std::min(trailing, kContext);
        std::size_t expectedCount = 0;
        std::size_t actualCount = 0;
        for (std::size_t m = begin; m < end; ++m) {
            expectedCount += edits[m].kind != '+' ? 1 : 0;
            actualCount += edits[m].kind != '-' ? 1 : 0;
        }
        out << "@@ -" << Range(edits[begin].expectedIndex, expectedCount) << " +"
            << Range(edits[begin].actualIndex, actualCount) << " @@\n";
        for (std::size_t m = begin; m < end; ++m) {
            const Edit& edit = edits[m];
            PrintLine(out, edit.kind, edit.kind == '+' ? b[edit.actualIndex] : a[edit.expectedIndex]);
        }
        // The context left over is skipped as unchanged at the top of the loop.
        k = end;
    }
    return out.str();
}

testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::filesystem::path& goldenPath)
{
    const std::filesystem::path path = std::filesystem::path(MORVANE_TEST_DATA_DIR) / goldenPath;
    if (!std::filesystem::is_regular_file(path)) {
        return testing::AssertionFailure() << "missing golden file " << path;
    }
    const std::string expected = ReadWholeFile(path);
    if (expected == actual) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "differs from its golden file:\n"
                                       << UnifiedDiff(expected, actual, path.string(), "written");
}

}  // namespace morvane::test
