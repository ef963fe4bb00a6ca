/*
 * Converts the bytes of a script to UTF-16 text with CR LF folded to LF. The constructor settles
 * the encoding once, from a byte order mark, from the position of zero bytes or from whether the
 * bytes are valid UTF-8. Decode then delivers the text in pieces, each call going on where the
 * last one stopped, and DecodeScriptBytes repeats it until it returns 0. The decoder only views
 * the bytes, so they must outlive it.
 */
#include "reader/script_decoder.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "model/utf8_step.h"

namespace morvane {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Plain char may be signed; without the cast a byte such as 0xE9 would turn negative and spoil the
// shifts and comparisons.
unsigned char ByteAt(std::string_view bytes, std::size_t index)
{
    return static_cast<unsigned char>(bytes[index]);
}

// 0x80 to 0x9F; the five bytes without a character keep their own value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// substr stops at the end of the input, so bytes shorter than the mark simply compare unequal.
bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

struct MarkRule {
    std::string_view mark;
    ScriptEncoding encoding;
};

// Each mark starts with a different byte, so their order does not matter.
constexpr std::array<MarkRule, 3> kByteOrderMarks = {{
    {"\xFF\xFE", ScriptEncoding::Utf16Le},
    {"\xFE\xFF", ScriptEncoding::Utf16Be},
    {"\xEF\xBB\xBF", ScriptEncoding::Utf8},
}};

// Text mode folds CR LF into LF: a CR whose next unit is LF is dropped. The
// test looks at the bytes ahead, so it needs no state between pieces.
bool LineFeedAt(std::string_view bytes, std::size_t offset, ScriptEncoding encoding)
{
    switch (encoding) {
    case ScriptEncoding::Utf16Le:
        // Both bytes must match: 0A 01 is U+010A and not a line feed.
        return offset + 1 < bytes.size() && bytes[offset] == '\n' && bytes[offset + 1] == '\0';
    case ScriptEncoding::Utf16Be:
        return offset + 1 < bytes.size() && bytes[offset] == '\0' && bytes[offset + 1] == '\n';
    case ScriptEncoding::Utf8:
    case ScriptEncoding::Windows1252:
        return offset < bytes.size() && bytes[offset] == '\n';
    }
    return false;
}

}  // namespace

ScriptDecoder::ScriptDecoder(std::string_view bytes) : body_(bytes)
{
    for (const MarkRule& rule : kByteOrderMarks) {
        if (StartsWith(bytes, rule.mark)) {
            encoding_ = rule.encoding;
            // Removes the mark so that it does not show up as the first character of the text.
            body_.remove_prefix(rule.mark.size());
            return;
        }
    }
    // Without a mark, a zero byte is taken as the sign of UTF-16, as text in the single-byte or
    // UTF-8 form does not normally contain one.
    if (std::memchr(bytes.data(), 0, bytes.size()) != nullptr) {
        // ASCII text in UTF-16LE has its zero bytes at odd offsets. The count
        // over the whole file decides, so a first character such as U+4E00
        // (00 4E) does not turn a little-endian file into big-endian.
        std::size_t even = 0;
        std::size_t odd = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\0') {
                ++(i % 2 == 0 ? even : odd);
            }
        }
        // The bytes 00 41 00 0A have two zeros at even offsets and none at odd ones, which means
        // big-endian. A tie goes to little-endian.
        encoding_ = even > odd ? ScriptEncoding::Utf16Be : ScriptEncoding::Utf16Le;
        return;
    }
    // Pure ASCII counts as UTF-8; its characters come out the same either way.
    encoding_ = IsValidUtf8(bytes) ? ScriptEncoding::Utf8 : ScriptEncoding::Windows1252;
}

// Returns the number of units written, with 0 meaning the end. The room must be at least 2, or
// UTF-8 input would return 0 while bytes remain. A dropped CR cannot cause an early 0, because the
// LF behind it is written in the same call.
std::size_t ScriptDecoder::Decode(char16_t* out, std::size_t room)
{
    std::size_t written = 0;
    const std::string_view bytes = body_;
    std::size_t i = next_;
    switch (encoding_) {
    case ScriptEncoding::Utf16Le:
    case ScriptEncoding::Utf16Be: {
        const bool little = encoding_ == ScriptEncoding::Utf16Le;
        const std::size_t end = bytes.size() & ~std::size_t{1};  // an odd last byte is dropped
        for (; i < end && written < room; i += 2) {
            const unsigned first = ByteAt(bytes, i);
            const unsigned second = ByteAt(bytes, i + 1);
            const auto unit = static_cast<char16_t>(little ? (second << 8) | first : (first << 8) | second);
            if (unit != u'\r' || !LineFeedAt(bytes, i + 2, encoding_)) {
                out[written++] = unit;
            }
        }
        break;
    }
    case ScriptEncoding::Utf8:
        // Keeps two units free on every turn, so a surrogate pair is never split between calls.
        while (i < bytes.size() && written + 1 < room) {
            const unsigned char lead = ByteAt(bytes, i);
            if (lead < 0x80) {
                if (lead != '\r' || !LineFeedAt(bytes, i + 1, encoding_)) {
                    out[written++] = lead;
                }
                ++i;
                continue;
            }
            const Utf8Step step = Utf8StepAt(bytes, i);
            i += step.length;
            // Possible even though the constructor checks validity, because a file with a UTF-8
            // mark is accepted without that check.
            if (!step.valid) {
                out[written++] = kReplacement;
            } else if (step.code < 0x10000) {
                out[written++] = static_cast<char16_t>(step.code);
            } else {
                // For U+1F600 the offset is 0xF600; its upper part 0x3D gives 0xD83D and its lower
                // ten bits 0x200 give 0xDE00.
                const std::uint32_t offset = step.code - 0x10000;
                out[written++] = static_cast<char16_t>(0xD800 + (offset >> 10));
                out[written++] = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
            }
        }
        break;
    case ScriptEncoding::Windows1252:
        for (; i < bytes.size() && written < room; ++i) {
            const unsigned char byte = ByteAt(bytes, i);
            if (byte >= 0x80 && byte <= 0x9F) {
                // Byte 0x80 takes entry 0, the euro sign U+20AC. Outside this range a Windows-1252
                // byte equals its Unicode code and is copied as it is.
                out[written++] = kWindows1252High[byte - 0x80];
            } else if (byte != '\r' || !LineFeedAt(bytes, i + 1, encoding_)) {
                out[written++] = byte;
            }
        }
        break;
    }
    // Counts from the start of body_, that is, after any mark.
    next_ = i;
    return written;
}

DecodedScript DecodeScriptBytes(std::string_view bytes)
{
    ScriptDecoder decoder(bytes);
    DecodedScript result;
    result.encoding = decoder.Encoding();
    // No script decodes to more units than it has bytes.
    result.text.resize(bytes.size() + 2);
    std::size_t length = 0;
    // The two spare units matter here: even when every byte has become one unit, the last call
    // still has the room of 2 that Decode needs, and its 0 then really means the end.
    while (const std::size_t written = decoder.Decode(result.text.data() + length, result.text.size() - length)) {
        length += written;
    }
    result.text.resize(length);
    return result;
}

}  // namespace morvane
