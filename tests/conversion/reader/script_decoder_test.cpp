/*
 * Runs byte strings through ScriptDecoder and compares the encoding it picks and the UTF-16 text
 * it yields with tables of cases. Each case reaches one parameterised test, which builds a fresh
 * decoder for each buffer size and lets DecodeInPieces drain it. The tables together fix the order
 * of the choice: a mark wins, then zero bytes point to UTF-16, then valid UTF-8 is taken as such,
 * and what remains is Windows-1252. Decoding with two buffer sizes shows that the place where a
 * call stops, even inside a CR LF or a surrogate pair, does not change the text.
 */
#include "reader/script_decoder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "script_bytes.h"

namespace morvane {
namespace {

using test::Utf16Bytes;

// The whole script through the decoder, taken `room` units at a time: the
// smallest room a call accepts, or one large enough for the whole script.
std::u16string DecodeInPieces(ScriptDecoder& decoder, std::size_t room)
{
    std::u16string text;
    std::u16string piece(room, u'\0');
    // A return of 0 means the end of the script. Decode must therefore not return 0 while text
    // remains, for instance after taking in a CR whose LF is still to come, or the rest would be
    // lost here.
    while (const std::size_t written = decoder.Decode(piece.data(), room)) {
        // Only the first written units belong to this call; the rest of piece may still hold units
        // from an earlier one.
        text.append(piece, 0, written);
    }
    return text;
}

// The bytes are a std::string and not a pointer, so that zero bytes can be part of a case.
struct DecodingCase {
    const char* what;
    std::string bytes;
    ScriptEncoding encoding;
    std::u16string text;
};

class ScriptDecoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(ScriptDecoding, ChoosesTheEncodingAndDecodes)
{
    const DecodingCase& c = GetParam();
    // No script decodes to more units than it has bytes.
    for (const std::size_t room : {std::size_t{2}, c.bytes.size() + 2}) {
        // Decoding uses up the decoder, so each room needs a new one. Room 2 is just enough for a
        // character such as U+1F600, which takes two units.
        ScriptDecoder decoder(c.bytes);
        // The encoding is asked for before the first Decode call, so it has to be settled by the
        // constructor.
        EXPECT_EQ(decoder.Encoding(), c.encoding) << c.what;
        EXPECT_EQ(DecodeInPieces(decoder, room), c.text) << c.what << ", " << room << " units a call";
    }
}

// The mark decides whatever follows it and does not appear in the text: after a UTF-8 mark the
// lone byte E9 becomes U+FFFD, although without a mark it would make the script Windows-1252. An
// odd last byte in UTF-16 is dropped, so A, 0, B after the mark gives just A. Literals are split
// after the mark because a hex escape takes in following hex digits such as A or c, and the length
// 5 is given because the text contains a zero byte. An empty file counts as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Marks, ScriptDecoding,
    testing::Values(DecodingCase{"UTF-16LE mark", "\xFF\xFE" + Utf16Bytes(u"A\u00E9\u4E2D\r\n", true),
                                 ScriptEncoding::Utf16Le, u"A\u00E9\u4E2D\n"},
                    DecodingCase{"UTF-16BE mark", "\xFE\xFF" + Utf16Bytes(u"A\u00E9\u4E2D\r\n", false),
                                 ScriptEncoding::Utf16Be, u"A\u00E9\u4E2D\n"},
                    DecodingCase{"UTF-8 mark",
                                 "\xEF\xBB\xBF"
                                 "A\xC3\xA9\xE4\xB8\xAD\r\n",
                                 ScriptEncoding::Utf8, u"A\u00E9\u4E2D\n"},
                    DecodingCase{"UTF-8 mark, then bytes that would be Windows-1252",
                                 "\xEF\xBB\xBF"
                                 "caf\xE9",
                                 ScriptEncoding::Utf8, u"caf\uFFFD"},
                    DecodingCase{"UTF-16LE mark, odd byte count",
                                 std::string("\xFF\xFE"
                                             "A\0B",
                                             5),
                                 ScriptEncoding::Utf16Le, u"A"},
                    DecodingCase{"empty file", "", ScriptEncoding::Utf8, u""}));

// ASCII characters in UTF-16LE have their zero byte at odd offsets, in UTF-16BE at even ones, and
// the larger count wins. U+4E00 U+3000 // LF in little-endian order has zeros at offsets 0 and 2
// but also at 5, 7 and 9, so three against two gives UTF-16LE. With one at each parity, at offsets
// 0 and 3, UTF-16LE is taken. The three bytes A, B, 0 are valid UTF-8, yet their zero at offset 2
// makes them UTF-16BE and the text U+4142. Without zero bytes, a single invalid sequence turns the
// whole script into Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    WithoutMark, ScriptDecoding,
    testing::Values(
        DecodingCase{"zero byte at an odd offset", Utf16Bytes(u"AB\u00E9\n", true), ScriptEncoding::Utf16Le,
                     u"AB\u00E9\n"},
        DecodingCase{"zero byte at an even offset", Utf16Bytes(u"AB\u00E9\n", false), ScriptEncoding::Utf16Be,
                     u"AB\u00E9\n"},
        // The count of zero bytes at each parity decides, wherever they stand; the odd last byte goes.
        DecodingCase{"late zero byte at an even offset", std::string("AB\0", 3), ScriptEncoding::Utf16Be, u"\u4142"},
        DecodingCase{"UTF-16LE starting with a character whose low byte is zero", Utf16Bytes(u"\u4E00\u3000//\n", true),
                     ScriptEncoding::Utf16Le, u"\u4E00\u3000//\n"},
        DecodingCase{"UTF-16BE starting with a character whose high byte is zero",
                     Utf16Bytes(u"\u4E00\u3000//\n", false), ScriptEncoding::Utf16Be, u"\u4E00\u3000//\n"},
        DecodingCase{"as many zero bytes at each parity is UTF-16LE", std::string("\0AB\0", 4), ScriptEncoding::Utf16Le,
                     u"\u4100\u0042"},
        DecodingCase{"UTF-16LE, odd byte count", std::string("A\0B", 3), ScriptEncoding::Utf16Le, u"A"},
        DecodingCase{"valid UTF-8", "caf\xC3\xA9 \xF0\x9F\x98\x80", ScriptEncoding::Utf8, u"caf\u00E9 \U0001F600"},
        DecodingCase{"plain ASCII", "LTEXT \"a\"\n", ScriptEncoding::Utf8, u"LTEXT \"a\"\n"},
        DecodingCase{"invalid UTF-8 is Windows-1252", "caf\xE9 \x80\x85\x92\x9F\xA0\xFF", ScriptEncoding::Windows1252,
                     u"caf\u00E9 \u20AC\u2026\u2019\u0178\u00A0\u00FF"},
        DecodingCase{"the five bytes without a character keep their value", "\x81\x8D\x8F\x90\x9D",
                     ScriptEncoding::Windows1252, u"\u0081\u008D\u008F\u0090\u009D"}));

// One U+FFFD for each maximal invalid subsequence.
INSTANTIATE_TEST_SUITE_P(InvalidUtf8AfterMark, ScriptDecoding,
                         testing::Values(DecodingCase{"stray continuation bytes",
                                                      "\xEF\xBB\xBF"
                                                      "a\x80\x80"
                                                      "b",
                                                      ScriptEncoding::Utf8, u"a\uFFFD\uFFFDb"},
                                         DecodingCase{"truncated sequence",
                                                      "\xEF\xBB\xBF"
                                                      "a\xE2\x82"
                                                      "b",
                                                      ScriptEncoding::Utf8, u"a\uFFFDb"},
                                         DecodingCase{"truncated at the end",
                                                      "\xEF\xBB\xBF"
                                                      "a\xF0\x9F\x98",
                                                      ScriptEncoding::Utf8, u"a\uFFFD"},
                                         DecodingCase{"overlong form",
                                                      "\xEF\xBB\xBF"
                                                      "\xC0\xAF\xE0\x80\xAF",
                                                      ScriptEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                                         DecodingCase{"encoded surrogate",
                                                      "\xEF\xBB\xBF"
                                                      "\xED\xA0\x80",
                                                      ScriptEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD"},
                                         DecodingCase{"beyond U+10FFFF",
                                                      "\xEF\xBB\xBF"
                                                      "\xF4\x90\x80\x80"
                                                      "\xF5",
                                                      ScriptEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}));

// Text mode folds CR LF into LF, and only that pair.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, ScriptDecoding,
    testing::Values(DecodingCase{"UTF-8", "a\r\nb\rc\r\r\nd\n\re", ScriptEncoding::Utf8, u"a\nb\rc\r\nd\n\re"},
                    DecodingCase{"Windows-1252", "\xE9\r\n\r", ScriptEncoding::Windows1252, u"\u00E9\n\r"},
                    DecodingCase{"UTF-16LE", "\xFF\xFE" + Utf16Bytes(u"a\r\n\r\r\n", true), ScriptEncoding::Utf16Le,
                                 u"a\n\r\n"}));

}  // namespace
}  // namespace morvane
