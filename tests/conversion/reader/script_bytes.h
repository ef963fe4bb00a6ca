// Builds raw script bytes in the encodings the reader must recognise.
#pragma once

#include <string>
#include <string_view>

namespace morvane::test {

inline std::string Utf16Bytes(std::u16string_view text, bool littleEndian)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

inline std::string Utf16LeWithMark(std::u16string_view text)
{
    return "\xFF\xFE" + Utf16Bytes(text, true);
}

}  // namespace morvane::test
