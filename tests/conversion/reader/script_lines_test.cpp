/*
 * Checks how ScriptLineReader cuts decoded text into lines, joins a line ending in a comma with
 * the next, and counts as it goes. The table cases go through LinesOf, which encodes the text,
 * calls Next until it returns false and notes the count after each line. Later tests use
 * ReadScriptText to show what the cutting means for whole dialogs: the line number of a control,
 * the reports, and the fields of a statement that is too long. The count goes up per read and not
 * per line feed, so a long line or a comma at the end of the text moves the numbers that follow.
 */
#include "reader/script_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"
#include "script_bytes.h"

namespace morvane {
namespace {

// Keeps its own copy of the units, so that lines collected earlier stay intact while the reader
// goes on.
struct Line {
    std::u16string units;
    bool continued;
    int lineCount;

    bool operator==(const Line&) const = default;
};

// GoogleTest finds this by argument lookup when a comparison fails. It prints the number of units
// and not the text, since a line can hold 4,095 of them.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << '{' << line.units.size() << " units, continued " << line.continued << ", line " << line.lineCount << '}';
}

std::vector<Line> LinesOf(std::u16string_view text)
{
    // The mark fixes the encoding, so NUL units in a case cannot sway the choice. The bytes are a
    // named local because the reader works on them throughout the loop.
    const std::string bytes = test::Utf16LeWithMark(text);
    ScriptLineReader reader(bytes);
    std::vector<Line> lines;
    ScriptLine line;
    while (reader.Next(line)) {
        lines.push_back({std::u16string(line.units), line.continued, reader.LineCount()});
    }
    return lines;
}

struct LinesCase {
    const char* what;
    std::u16string text;
    std::vector<Line> lines;
};

class ScriptLines : public testing::TestWithParam<LinesCase> {};

TEST_P(ScriptLines, ReadLikeTheWideLineReader)
{
    const LinesCase& c = GetParam();
    EXPECT_EQ(LinesOf(c.text), c.lines) << c.what;
}

// A read holds at most 4,095 units. A line of 5,000 therefore comes as 4,095 and 905, counted as 1
// and 2. With exactly 4,095 units, the line feed is left over as a second read; it is blank and
// skipped but counted, which puts b at 3. Texts with a NUL are given a length, because a plain
// literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Reads, ScriptLines,
    testing::Values(
        LinesCase{"blank lines are skipped but counted", u"a\n\n  \t\r\nb", {{u"a\n", false, 1}, {u"b", false, 4}}},
        LinesCase{"a lone CR ends no line", u"a\rb\n", {{u"a\rb\n", false, 1}}},
        LinesCase{"a NUL unit ends the line, the rest of the read is lost",
                  std::u16string(u"ab\0cd\nef\n", 9),
                  {{u"ab", false, 1}, {u"ef\n", false, 2}}},
        LinesCase{
            "a line holding only what follows a NUL is blank", std::u16string(u"\0abc\nx\n", 7), {{u"x\n", false, 2}}},
        LinesCase{"a long line arrives in reads of 4,095 units",
                  std::u16string(5000, u'a') + u"\n",
                  {{std::u16string(4095, u'a'), false, 1}, {std::u16string(905, u'a') + u"\n", false, 2}}},
        LinesCase{"a line of exactly 4,095 units leaves its line feed to a read of its own",
                  std::u16string(4095, u'a') + u"\nb\n",
                  {{std::u16string(4095, u'a'), false, 1}, {u"b\n", false, 3}}}));

// The next read is placed right behind the comma, over any blanks there, and shares the same 4,095
// units. After 4,000 letters and a comma, 94 places are left, so 94 of the 200 letters are joined
// and 106 form the next line. With the comma in the last place nothing fits, yet the attempt
// counts as read 2; the leftover line feed is read 3 and b is read 4. A line is joined at most
// once, even if the result ends in a comma again.
INSTANTIATE_TEST_SUITE_P(
    Continuations, ScriptLines,
    testing::Values(
        LinesCase{"a trailing comma joins the next line",
                  u"CONTROL \"a\",IDC,\n  \"Button\",BS,1,2,3,4\nEND\n",
                  {{u"CONTROL \"a\",IDC,  \"Button\",BS,1,2,3,4\n", true, 2}, {u"END\n", false, 3}}},
        LinesCase{"the joined read overwrites the blanks after the comma", u"X a, \t\r\nb\n", {{u"X a,b\n", true, 2}}},
        LinesCase{"only once", u"X a,\nb,\nc\n", {{u"X a,b,\n", true, 2}, {u"c\n", false, 3}}},
        LinesCase{"a blank continuation is joined too", u"X a,\n\nc\n", {{u"X a,\n", true, 2}, {u"c\n", false, 3}}},
        LinesCase{"a vertical bar joins nothing", u"X a |\nb\n", {{u"X a |\n", false, 1}, {u"b\n", false, 2}}},
        LinesCase{
            "at the end of the text the line stays as it was and still counts", u"X a, \n", {{u"X a, \n", true, 2}}},
        LinesCase{
            "a comma before a NUL asks for the next line", std::u16string(u"a,\0zz\nb\n", 8), {{u"a,b\n", true, 2}}},
        LinesCase{"a NUL in the continuation ends the line",
                  std::u16string(u"a,\nb\0c\nd\n", 9),
                  {{u"a,b", true, 2}, {u"d\n", false, 3}}},
        LinesCase{"the continuation fills only the room left in the buffer",
                  std::u16string(4000, u'a') + u",\n" + std::u16string(200, u'b') + u"\n",
                  {{std::u16string(4000, u'a') + u"," + std::u16string(94, u'b'), true, 2},
                   {std::u16string(106, u'b') + u"\n", false, 3}}},
        LinesCase{"a comma in the last place of the buffer leaves no room",
                  std::u16string(4094, u'a') + u",\nb\n",
                  {{std::u16string(4094, u'a') + u",", true, 2}, {u"b\n", false, 4}}}));

// Scripts are decoded a piece at a time; lines and line ends that straddle
// two pieces read as any other.
TEST(ScriptLines, LongScriptsReadTheSameAcrossDecodedPieces)
{
    std::string utf8;
    std::u16string text;
    std::vector<Line> expected;
    int count = 0;
    for (int block = 0; block < 2; ++block) {
        for (int i = 0; i < 2000; ++i) {
            // A line takes 99 bytes with its CR LF. The odd length makes line ends fall on
            // changing offsets, so over thousands of lines they meet the piece borders in
            // different ways.
            utf8 += std::string(97, 'x') + "\r\n";
            text += std::u16string(97, u'x') + u"\r\n";
            expected.push_back({std::u16string(97, u'x') + u"\n", false, ++count});
        }
        utf8 += "CONTROL \"\xC3\xA9\",IDC,\r\n  \"Button\",BS,1,2,3,4\r\n";
        text += u"CONTROL \"\u00E9\",IDC,\r\n  \"Button\",BS,1,2,3,4\r\n";
        // The joined statement takes two reads and carries the number of the second: 2,002 in the
        // first block.
        count += 2;
        expected.push_back({u"CONTROL \"\u00E9\",IDC,  \"Button\",BS,1,2,3,4\n", true, count});
    }
    // The same text in two encodings must give identical lines, although the bytes per character
    // differ.
    for (const std::string& script : {utf8, test::Utf16LeWithMark(text)}) {
        ScriptLineReader reader(script);
        std::vector<Line> lines;
        ScriptLine line;
        while (reader.Next(line)) {
            lines.push_back({std::u16string(line.units), line.continued, reader.LineCount()});
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(ScriptLines, ContinuedStatementIsOneControlNumberedByItsSecondLine)
{
    const auto outcome = test::ReadScriptText(
        "IDD_X DIALOGEX 0, 0, 100, 100\n"
        "BEGIN\n"
        "    CONTROL         \"Use &secure connection\",IDC_SECURE,\"Button\",\n"
        "                    BS_AUTOCHECKBOX | WS_TABSTOP,14,38,120,10\n"
        "    CONTROL         \"Split\",IDC_SPLIT,\"Button\",BS_AUTOCHECKBOX |\n"
        "                    WS_TABSTOP,14,52,120,10\n"
        "    EDITTEXT        IDC_E,\n"
        "\t\t7,8,9,10\n"
        "END\n");
    ASSERT_EQ(outcome.dialogs.size(), 1u);
    const auto& controls = outcome.dialogs[0].controls;
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_TRUE(controls[0].continued);
    EXPECT_EQ(controls[0].line, 4);
    EXPECT_EQ(controls[0].style, "BS_AUTOCHECKBOX | WS_TABSTOP");
    EXPECT_EQ((std::vector<int>{controls[0].x, controls[0].y, controls[0].width, controls[0].height}),
              (std::vector<int>{14, 38, 120, 10}));
    // Broken after a bar: no join, the second line is a statement of its own.
    EXPECT_FALSE(controls[1].continued);
    EXPECT_EQ(controls[1].line, 5);
    EXPECT_EQ(controls[1].style, "BS_AUTOCHECKBOX |");
    // A continuation indented with tabs shifts the fields.
    EXPECT_TRUE(controls[2].continued);
    EXPECT_EQ(controls[2].line, 8);
    // The numbers land two places late: x and y read as 0, 7 and 8 become width and height, and 9
    // and 10 are not used.
    EXPECT_EQ((std::vector<int>{controls[2].x, controls[2].y, controls[2].width, controls[2].height}),
              (std::vector<int>{0, 0, 7, 8}));
    EXPECT_EQ(outcome.Reports(), std::vector<std::string>{"Unidentified control line 6:  WS_TABSTOP,14,52,120,10\n"});
}

TEST(ScriptLines, ContinuationAtTheEndOfTheScriptStillCountsALine)
{
    const auto outcome = test::ReadScriptText("IDD_X DIALOG 0, 0, 1, 1\nBEGIN\nBOGUS 1,\n");
    EXPECT_EQ(outcome.Reports(), std::vector<std::string>{"Unidentified control line 4:  BOGUS\n"});
}

// The UTF-8 form of a line stops after the unit that reaches 4,096 bytes.
TEST(ScriptLines, Utf8FormOfALineIsBounded)
{
    std::string accents;
    for (int i = 0; i < 2100; ++i) {
        accents += "\xC3\xA9";
    }
    const auto outcome =
        test::ReadScriptText("IDD_X DIALOG 0, 0, 1, 1\nBEGIN\nLTEXT \"" + accents + "\",IDC_T,1,2,3,4\nEND\n");
    ASSERT_EQ(outcome.dialogs.size(), 1u);
    // at() throws if the dialog has no controls, where an index would be undefined.
    const ControlInfo& control = outcome.dialogs[0].controls.at(0);
    // "LTEXT \"" is 7 bytes; 2,045 letters of two bytes reach 4,097.
    std::string expected = "\"";
    // After 2,044 letters the line has 7 + 4,088 = 4,095 bytes, still below the limit, so one more
    // letter is taken whole and brings it to 4,097.
    expected += accents.substr(0, 2045 * 2);
    // The cut removes the closing quote, so the text keeps its opening one, and the fields behind
    // it read as empty or 0.
    EXPECT_EQ(control.text, expected);
    EXPECT_EQ(control.id, "");
    EXPECT_EQ(control.width, 0);
}

}  // namespace
}  // namespace morvane
