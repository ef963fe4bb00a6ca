// The one UTF-8 decoder of the core: the character at an offset of a byte
// string and how many bytes it takes. The script decoder and the XML escaper
// both walk text with it, so they agree on what valid UTF-8 is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane {

// A valid step is one character of 1 to 4 bytes; overlong forms, encoded
// surrogates and values past U+10FFFF are invalid. An invalid step takes the
// maximal invalid subsequence at the offset (at least one byte) and has no
// character.
struct Utf8Step {
    std::uint32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
};

// offset must lie inside bytes.
Utf8Step Utf8StepAt(std::string_view bytes, std::size_t offset);

bool IsValidUtf8(std::string_view bytes);

}  // namespace morvane
