/*
 * Turns the bytes of a script into the text the tokenizer reads. DecodeSource takes the encoding
 * from a ScriptDecoder, cuts off a byte-order mark and picks the conversion: UTF-16 goes through
 * Utf16ToUtf8, marked UTF-8 through SanitizeUtf8, and the rest is copied byte for byte. The flag
 * it returns tells whether the text is already UTF-8 or still waits for a code page. AppendUtf8
 * and SanitizeUtf8 also serve the string literal decoder, so both share one encoder and one
 * replacement character.
 */
#include "rc/source_text.h"

#include "model/utf8_step.h"
#include "reader/script_decoder.h"

namespace morvane::rc {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// Calls `emit` with each character; a lone surrogate becomes U+FFFD. The byte
// order is a template argument, since this loop runs over every unit of a
// script that may be tens of megabytes.
template <bool BigEndian, typename Emit>
void ForEachUtf16Character(std::string_view bytes, Emit emit)
{
    // The division drops an odd last byte: five bytes count as two units.
    const std::size_t units = bytes.size() / 2;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    auto unitAt = [data](std::size_t i) -> std::uint32_t {
        return BigEndian ? (data[2 * i] << 8 | data[2 * i + 1]) : (data[2 * i + 1] << 8 | data[2 * i]);
    };
    for (std::size_t i = 0; i < units; ++i) {
        // Four ASCII units at once, the bulk of a script: high bytes zero, low bytes below 0x80.
        while (i + 4 <= units) {
            const unsigned char* at = data + 2 * i;
            // OR-ing the bytes checks four units with one comparison: a bit set in one of them
            // survives into the result and sends the group to the slow path.
            const unsigned high = BigEndian ? (at[0] | at[2] | at[4] | at[6]) : (at[1] | at[3] | at[5] | at[7]);
            const unsigned low = BigEndian ? (at[1] | at[3] | at[5] | at[7]) : (at[0] | at[2] | at[4] | at[6]);
            if (high != 0 || low >= 0x80) {
                break;
            }
            for (int k = 0; k < 4; ++k) {
                emit(static_cast<std::uint32_t>(at[2 * k + (BigEndian ? 1 : 0)]));
            }
            i += 4;
        }
        // The fast loop may have taken the last unit; without this check unitAt would read past
        // the end.
        if (i == units) {
            break;
        }
        std::uint32_t code = unitAt(i);
        if (code >= 0xD800 && code <= 0xDFFF) {
            if (code <= 0xDBFF && i + 1 < units) {
                const std::uint32_t low = unitAt(i + 1);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    emit(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                    // Steps over the low half; the loop's own increment steps over the high one.
                    ++i;
                    continue;
                }
            }
            // Only this unit is replaced. The next one is looked at afresh, so D800 0041 gives
            // U+FFFD and then "A".
            code = kReplacement;
        }
        emit(code);
    }
}

// Writes the UTF-8 form of `code` at `at` and returns where it ends.
char* EncodeUtf8(char* at, std::uint32_t code)
{
    // Writes one to four bytes without a bounds check, so the caller must provide the room.
    // Example: 0xE9 becomes C3 A9.
    if (code < 0x80) {
        *at++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *at++ = static_cast<char>(0xC0 | (code >> 6));
        *at++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *at++ = static_cast<char>(0xE0 | (code >> 12));
        *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *at++ = static_cast<char>(0xF0 | (code >> 18));
        *at++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return at;
}

std::size_t Utf8Length(std::uint32_t code)
{
    // Must agree with the branches of EncodeUtf8: Utf16ToUtf8 sizes its string by this sum and
    // then writes through a bare pointer.
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Two passes, so a large script is converted into a string of exactly its size.
template <bool BigEndian>
std::string Utf16ToUtf8(std::string_view bytes)
{
    std::size_t size = 0;
    ForEachUtf16Character<BigEndian>(bytes, [&](std::uint32_t code) { size += Utf8Length(code); });
    std::string out(size, '\0');
    char* at = out.data();
    ForEachUtf16Character<BigEndian>(bytes, [&](std::uint32_t code) {
        if (code < 0x80) {
            *at++ = static_cast<char>(code);
        } else {
            at = EncodeUtf8(at, code);
        }
    });
    return out;
}

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t code)
{
    // Four bytes is the longest form EncodeUtf8 writes.
    char buffer[4];
    out.append(buffer, EncodeUtf8(buffer, code));
}

bool IsAscii(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string SanitizeUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Step step = Utf8StepAt(bytes, i);
        if (step.valid) {
            out.append(bytes.substr(i, step.length));
        } else {
            // One replacement stands for the whole invalid step, however many bytes it covers.
            AppendUtf8(out, kReplacement);
        }
        i += step.length;
    }
    return out;
}

SourceText DecodeSource(std::string_view bytes)
{
    const ScriptDecoder decoder(bytes);
    switch (decoder.Encoding()) {
    case ScriptEncoding::Utf16Le:
    case ScriptEncoding::Utf16Be: {
        // UTF-16 can also be recognised without a mark, and then the first two bytes are text and
        // must stay.
        const bool marked = bytes.size() >= 2 &&
                            ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
        const bool bigEndian = decoder.Encoding() == ScriptEncoding::Utf16Be;
        const std::string_view units = marked ? bytes.substr(2) : bytes;
        return {bigEndian ? Utf16ToUtf8<true>(units) : Utf16ToUtf8<false>(units), true,
                bigEndian ? "UTF-16BE" : "UTF-16LE"};
    }
    case ScriptEncoding::Utf8:
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
            // The mark alone settles the encoding, so what follows may still hold invalid
            // sequences; unmarked text is UTF-8 because it proved valid, and is copied as it is.
            return {SanitizeUtf8(bytes.substr(3)), true, "UTF-8"};
        }
        if (!IsAscii(bytes)) {
            return {std::string(bytes), true, "UTF-8"};
        }
        return {std::string(bytes), false, "narrow"};
    case ScriptEncoding::Windows1252:
        break;
    }
    return {std::string(bytes), false, "narrow"};
}

}  // namespace morvane::rc
