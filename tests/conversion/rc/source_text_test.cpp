// Every encoding a script may come in: UTF-16 either way with or without a
// mark, UTF-8 with or without one, and narrow text in the code page that
// #pragma code_page, --code-page or the default names.
#include <gtest/gtest.h>

#include "front_end_test_support.h"
#include "rc/source_text.h"

namespace morvane::rc {
namespace {

// Writes each 16-bit unit byte by byte, so the result does not depend on the byte order of the
// machine running the test. The digit '1', 0x0031, becomes 31 00 in little-endian and 00 31 in
// big-endian order. A character beyond U+FFFF is already two units in the input, and each is
// written separately.
std::string Utf16(const std::u16string& text, bool bigEndian, bool mark)
{
    std::string bytes;
    if (mark) {
        bytes += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces build the string from a list of characters, so a zero byte is kept. Going
        // through a C string would lose the zero high byte of ASCII text.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The placeholder keeps a script that yielded no string apart from one that yielded empty text,
// and avoids calling front() on an empty vector.
std::string FirstString(const ScriptRecords& records)
{
    return records.strings.empty() ? "<none>" : records.strings.front().text;
}

struct EncodingCase {
    const char* name;
    // A std::string and not a char pointer, because UTF-16 input holds zero bytes.
    std::string bytes;
    // Zero stands for no option given, which leaves the choice to the script or the default.
    std::uint32_t codePage;  // --code-page
    std::string expected;    // UTF-8
};

class EncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, DecodesTheStringTableText)
{
    FrontEndOptions options;
    options.codePage = GetParam().codePage;
    const ScriptRecords records = test::Read(GetParam().bytes, {}, options);
    EXPECT_EQ(GetParam().expected, FirstString(records)) << test::Diagnostics(records);
    // Decoding must also be silent. This covers the invalid UTF-8 case too, where bytes are
    // replaced without any diagnostic.
    EXPECT_TRUE(records.diagnostics.empty()) << test::Diagnostics(records);
}

const std::u16string kWide = u"STRINGTABLE\r\nBEGIN\r\n1 \"\u00C9t\u00E9 \u65E5\u672C \U0001F600\"\r\nEND\r\n";
const std::string kWideText = "\xC3\x89t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";

INSTANTIATE_TEST_SUITE_P(
    Encodings, EncodingTest,
    testing::Values(
        EncodingCase{"Utf16LeWithMark", Utf16(kWide, false, true), 0, kWideText},
        EncodingCase{"Utf16LeWithoutMark", Utf16(kWide, false, false), 0, kWideText},
        EncodingCase{"Utf16BeWithMark", Utf16(kWide, true, true), 0, kWideText},
        EncodingCase{"Utf16BeWithoutMark", Utf16(kWide, true, false), 0, kWideText},
        EncodingCase{"Utf8WithMark", "\xEF\xBB\xBFSTRINGTABLE { 1 \"caf\xC3\xA9\" }", 0, "caf\xC3\xA9"},
        EncodingCase{"Utf8WithoutMark", "STRINGTABLE { 1 \"caf\xC3\xA9\" }", 0, "caf\xC3\xA9"},
        // One U+FFFD per maximal invalid piece: an overlong form, an encoded surrogate, a cut-off character.
        EncodingCase{"InvalidUtf8AfterMark",
                     "\xEF\xBB\xBFSTRINGTABLE { 1 \"a\xC0\xAF"
                     "b\xED\xA0\x80"
                     "c\xE6\x97\" }",
                     0,
                     "a\xEF\xBF\xBD\xEF\xBF\xBD"
                     "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                     "c\xEF\xBF\xBD"},
        EncodingCase{"Cp1252ByDefault", "STRINGTABLE { 1 \"caf\xE9 \x80\" }", 0, "caf\xC3\xA9 \xE2\x82\xAC"},
        EncodingCase{"Cp1251ByOption", "STRINGTABLE { 1 \"\xCF\xF0\xE8\" }", 1251, "\xD0\x9F\xD1\x80\xD0\xB8"},
        EncodingCase{"Cp932ByPragma", "#pragma code_page(932)\nSTRINGTABLE { 1 \"\x93\xFA\x96\x7B\" }", 0,
                     "\xE6\x97\xA5\xE6\x9C\xAC"},
        EncodingCase{"Cp936ByPragma", "#pragma code_page(936)\nSTRINGTABLE { 1 \"\xD6\xD0\xCE\xC4\" }", 0,
                     "\xE4\xB8\xAD\xE6\x96\x87"},
        EncodingCase{"Cp949ByPragma", "#pragma code_page(949)\nSTRINGTABLE { 1 \"\xC7\xD1\" }", 0, "\xED\x95\x9C"},
        EncodingCase{"Cp950ByPragma", "#pragma code_page(950)\nSTRINGTABLE { 1 \"\xA4\xA4\" }", 0, "\xE4\xB8\xAD"},
        EncodingCase{"PragmaOverridesOption", "#pragma code_page(1253)\nSTRINGTABLE { 1 \"\xE1\" }", 1251, "\xCE\xB1"},
        EncodingCase{"PragmaDefaultGoesBack",
                     "#pragma code_page(1251)\n#pragma code_page(DEFAULT)\nSTRINGTABLE { 1 \"\xE9\" }", 0, "\xC3\xA9"},
        EncodingCase{"EscapesAreBytesOfTheCodePage", "#pragma code_page(1251)\nSTRINGTABLE { 1 \"\\xCF\\320\" }", 0,
                     "\xD0\x9F\xD0\xA0"},
        EncodingCase{"WideEscapesAreCharacters", "STRINGTABLE { 1 L\"\\x263A\" }", 0, "\xE2\x98\xBA"}),
    [](const testing::TestParamInfo<EncodingCase>& param) { return std::string(param.param.name); });

TEST(SourceTextTest, UnsupportedCodePageIsReportedAndThePreviousOneStays)
{
    const ScriptRecords records = test::Read("#pragma code_page(1200)\nSTRINGTABLE { 1 \"\xE9\" }");
    EXPECT_EQ("\xC3\xA9", FirstString(records));
    EXPECT_EQ("test.rc:1:1: error: unsupported code page '1200'; the previous one stays\n", test::Diagnostics(records));
}

TEST(SourceTextTest, AsciiTextStaysNarrowSoItsEscapesFollowTheCodePage)
{
    // Plain ASCII is valid UTF-8 as well, but counts as narrow. C3 A9 forms a complete UTF-8
    // character and counts as Unicode, while E9 alone does not and falls back to the code page.
    EXPECT_FALSE(DecodeSource("LTEXT").isUnicode);
    EXPECT_TRUE(DecodeSource("\xC3\xA9").isUnicode);
    EXPECT_FALSE(DecodeSource("\xE9").isUnicode);
}

}  // namespace
}  // namespace morvane::rc
