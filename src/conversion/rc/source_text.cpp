#include "rc/source_text.h"

#include "model/utf8_step.h"
#include "reader/script_decoder.h"

namespace morvane::rc {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// Calls `emit` with each character; a lone surrogate becomes U+FFFD.
template <typename Emit>
void ForEachUtf16Character(std::string_view bytes, bool bigEndian, Emit emit)
{
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t code = unitAt(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units) {
            const std::uint32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        emit(code >= 0xD800 && code <= 0xDFFF ? kReplacement : code);
    }
}

std::size_t Utf8Length(std::uint32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Two passes, so a large script is converted into a string of exactly its size.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::size_t size = 0;
    ForEachUtf16Character(bytes, bigEndian, [&](std::uint32_t code) { size += Utf8Length(code); });
    std::string out(size, '\0');
    char* at = out.data();
    ForEachUtf16Character(bytes, bigEndian, [&](std::uint32_t code) {
        if (code < 0x80) {
            *at++ = static_cast<char>(code);
            return;
        }
        std::string encoded;
        AppendUtf8(encoded, code);
        for (const char c : encoded) {
            *at++ = c;
        }
    });
    return out;
}

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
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
        const bool marked = bytes.size() >= 2 &&
                            ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
        const bool bigEndian = decoder.Encoding() == ScriptEncoding::Utf16Be;
        return {Utf16ToUtf8(marked ? bytes.substr(2) : bytes, bigEndian), true, bigEndian ? "UTF-16BE" : "UTF-16LE"};
    }
    case ScriptEncoding::Utf8:
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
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
