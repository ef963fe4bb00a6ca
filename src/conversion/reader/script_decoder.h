// Turns the raw bytes of a resource script into UTF-16 text, the way a text
// reader in Unicode mode would hand it over: the byte-order mark (or, without
// one, the bytes themselves) choose the encoding, and CR LF pairs become LF.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvane {

enum class ScriptEncoding {
    Utf16Le,
    Utf16Be,
    Utf8,
    Windows1252,
};

// Decodes the script piece by piece, so a large script never needs a second,
// wider copy of itself in memory.
//
// With a mark: FF FE is UTF-16LE, FE FF UTF-16BE, EF BB BF UTF-8. Without
// one: a zero byte anywhere means UTF-16 (BE when more zero bytes stand at
// even offsets than at odd ones, else LE); else UTF-8 when the whole file is
// valid UTF-8; else Windows-1252.
// Invalid UTF-8 after a mark becomes one U+FFFD per maximal invalid
// subsequence; an odd last byte of UTF-16 is dropped; characters beyond the
// BMP become surrogate pairs; CR LF becomes LF, a lone CR stays.
class ScriptDecoder {
public:
    explicit ScriptDecoder(std::string_view bytes);

    ScriptEncoding Encoding() const { return encoding_; }

    // Writes up to `room` units (room of 2 or more; a surrogate pair is never
    // split) and returns how many; 0 once the script is exhausted.
    std::size_t Decode(char16_t* out, std::size_t room);

private:
    std::string_view body_;  // the bytes after the mark
    std::size_t next_ = 0;   // offset of the next undecoded byte in body_
    ScriptEncoding encoding_ = ScriptEncoding::Utf8;
};

}  // namespace morvane
