// Turns the raw bytes of a resource script into UTF-16 text, the way a text
// reader in Unicode mode would hand it over: the byte-order mark (or, without
// one, the bytes themselves) choose the encoding, and CR LF pairs become LF.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

enum class ScriptEncoding {
    Utf16Le,
    Utf16Be,
    Utf8,
    Windows1252,
};

struct DecodedScript {
    ScriptEncoding encoding = ScriptEncoding::Utf8;
    std::u16string text;
};

// Decodes the whole script. With a mark: FF FE is UTF-16LE, FE FF UTF-16BE,
// EF BB BF UTF-8. Without one: a zero byte anywhere means UTF-16 (LE when the
// first zero byte stands at an odd offset, BE when even); else UTF-8 when the
// whole file is valid UTF-8; else Windows-1252.
// Invalid UTF-8 after a mark becomes one U+FFFD per maximal invalid
// subsequence; an odd last byte of UTF-16 is dropped; characters beyond the
// BMP become surrogate pairs; CR LF becomes LF, a lone CR stays.
DecodedScript DecodeScriptBytes(std::string_view bytes);

}  // namespace morvane
