// The bytes of a script or header as text the tokenizer reads: UTF-16 and
// UTF-8 become UTF-8; narrow text stays as bytes, because the code page of its
// strings is only known line by line (#pragma code_page).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane::rc {

struct SourceText {
    std::string text;
    bool isUnicode = false;  // UTF-8 text; else bytes of the current code page
    const char* encodingName = "narrow";
};

// Decides the encoding as the default reader does (byte-order mark; else zero
// bytes mean UTF-16; else valid UTF-8; else narrow) and converts. ASCII-only
// text counts as narrow, so `\xE9` escapes in its strings follow the code page.
SourceText DecodeSource(std::string_view bytes);

void AppendUtf8(std::string& out, std::uint32_t code);

bool IsAscii(std::string_view bytes);

// Invalid sequences become U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

}  // namespace morvane::rc
