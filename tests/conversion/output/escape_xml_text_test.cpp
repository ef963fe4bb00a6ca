/*
 * Checks turning text into XML character data: markup characters become entities, and bytes or
 * characters XML does not allow become U+FFFD.
 */
#include "output/escape_xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

struct EscapeCase {
    std::string input;
    std::string expected;
};

TEST(EscapeXmlText, EscapesMarkupAndKeepsEverythingElse)
{
    // An ampersand is escaped even where it already begins an entity, so "&lt;" reads back as the
    // same four characters.
    const EscapeCase cases[] = {
        {"Save & Exit", "Save &amp; Exit"},
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {"&lt;", "&amp;lt;"},
        {"say \"\"hi\"\" it's a\\n b\tc\r\n", "say \"\"hi\"\" it's a\\n b\tc\r\n"},
        {"\xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
         "\xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeXmlText(c.input), c.expected) << c.input;
    }
}

TEST(EscapeXmlText, ReplacesWhatXmlCannotCarry)
{
    // U+FFFD in UTF-8. One stands for each byte lost, so the three-byte U+FFFE gives three. The
    // first input's literal is split because \x01b would read as a single escape.
    const std::string r = "\xEF\xBF\xBD";
    const EscapeCase cases[] = {
        {std::string("a\x01"
                     "b\x1F",
                     4),
         "a" + r + "b" + r},
        {"\xED\xA0\xBD", r + r + r},                          // an encoded lone surrogate
        {"\xEF\xBF\xBE\xEF\xBF\xBF", r + r + r + r + r + r},  // U+FFFE, U+FFFF
        {"\xC3", r},                                          // cut sequence at the end
        {"\xFF&", r + "&amp;"},
        {"\xC0\xAF", r + r},  // overlong form
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeXmlText(c.input), c.expected);
    }
}

}  // namespace
}  // namespace morvane
