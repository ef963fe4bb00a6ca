#include "reader/script_decoder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace morvane {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Writes units into a buffer sized for the worst case and folds CR LF into
// LF on the way, as text mode does; a CR not followed by LF stays.
class UnitWriter {
public:
    explicit UnitWriter(std::u16string& out, std::size_t maxUnits) : out_(out)
    {
        out_.resize(maxUnits);
        begin_ = out_.data();
        next_ = begin_;
    }

    void Put(char16_t unit)
    {
        if (unit == u'\n' && next_ != begin_ && next_[-1] == u'\r') {
            next_[-1] = u'\n';
            return;
        }
        *next_++ = unit;
    }

    void PutCodePoint(std::uint32_t code)
    {
        if (code < 0x10000) {
            Put(static_cast<char16_t>(code));
            return;
        }
        code -= 0x10000;
        Put(static_cast<char16_t>(0xD800 + (code >> 10)));
        Put(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }

    void Finish() { out_.resize(static_cast<std::size_t>(next_ - begin_)); }

private:
    std::u16string& out_;
    char16_t* begin_ = nullptr;
    char16_t* next_ = nullptr;
};

unsigned char ByteAt(std::string_view bytes, std::size_t index)
{
    return static_cast<unsigned char>(bytes[index]);
}

// Length of the sequence a lead byte announces and the range its second byte
// must fall in (which excludes overlong forms, surrogates and values past
// U+10FFFF); length 0 for a byte that cannot lead.
struct Utf8Lead {
    int length;
    unsigned char low;
    unsigned char high;
};

Utf8Lead Utf8LeadOf(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// Decodes UTF-8; each maximal invalid subsequence becomes one U+FFFD.
// Returns false when any replacement was made.
bool DecodeUtf8(std::string_view bytes, UnitWriter& writer)
{
    bool valid = true;
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = ByteAt(bytes, i);
        if (lead < 0x80) {
            writer.Put(lead);
            ++i;
            continue;
        }
        const Utf8Lead form = Utf8LeadOf(lead);
        std::uint32_t code = lead & (0x7Fu >> form.length);
        std::size_t taken = 1;
        bool complete = form.length != 0;
        for (int k = 1; complete && k < form.length; ++k) {
            const unsigned char low = k == 1 ? form.low : 0x80;
            const unsigned char high = k == 1 ? form.high : 0xBF;
            if (i + taken >= size || ByteAt(bytes, i + taken) < low || ByteAt(bytes, i + taken) > high) {
                complete = false;
                break;
            }
            code = (code << 6) | (ByteAt(bytes, i + taken) & 0x3Fu);
            ++taken;
        }
        if (complete) {
            writer.PutCodePoint(code);
        } else {
            writer.Put(kReplacement);
            valid = false;
        }
        i += taken;
    }
    return valid;
}

// 0x80 to 0x9F; the five bytes without a character keep their own value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void DecodeWindows1252(std::string_view bytes, UnitWriter& writer)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        writer.Put(byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : char16_t{byte});
    }
}

void DecodeUtf16(std::string_view bytes, bool littleEndian, UnitWriter& writer)
{
    const std::size_t pairs = bytes.size() / 2;  // an odd last byte is dropped
    for (std::size_t i = 0; i < pairs; ++i) {
        const unsigned first = ByteAt(bytes, 2 * i);
        const unsigned second = ByteAt(bytes, 2 * i + 1);
        writer.Put(static_cast<char16_t>(littleEndian ? (second << 8) | first : (first << 8) | second));
    }
}

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

struct MarkRule {
    std::string_view mark;
    ScriptEncoding encoding;
};

constexpr std::array<MarkRule, 3> kByteOrderMarks = {{
    {"\xFF\xFE", ScriptEncoding::Utf16Le},
    {"\xFE\xFF", ScriptEncoding::Utf16Be},
    {"\xEF\xBB\xBF", ScriptEncoding::Utf8},
}};

// The encoding the first bytes settle, and the length of the mark to skip.
// Without a mark and without a zero byte only a full decode can tell UTF-8
// from Windows-1252: that case comes back as UTF-8, provisional.
struct Detection {
    ScriptEncoding encoding;
    std::size_t markLength;
    bool provisional;
};

Detection Detect(std::string_view bytes)
{
    for (const MarkRule& rule : kByteOrderMarks) {
        if (StartsWith(bytes, rule.mark)) {
            return {rule.encoding, rule.mark.size(), false};
        }
    }
    if (const void* zero = std::memchr(bytes.data(), 0, bytes.size())) {
        // ASCII text in UTF-16LE has its zero bytes at odd offsets.
        const auto offset = static_cast<const char*>(zero) - bytes.data();
        return {offset % 2 == 1 ? ScriptEncoding::Utf16Le : ScriptEncoding::Utf16Be, 0, false};
    }
    return {ScriptEncoding::Utf8, 0, true};
}

}  // namespace

DecodedScript DecodeScriptBytes(std::string_view bytes)
{
    const Detection detection = Detect(bytes);
    const std::string_view body = bytes.substr(detection.markLength);
    DecodedScript result;
    result.encoding = detection.encoding;
    switch (detection.encoding) {
    case ScriptEncoding::Utf16Le:
    case ScriptEncoding::Utf16Be: {
        UnitWriter writer(result.text, body.size() / 2);
        DecodeUtf16(body, detection.encoding == ScriptEncoding::Utf16Le, writer);
        writer.Finish();
        break;
    }
    case ScriptEncoding::Utf8:
    case ScriptEncoding::Windows1252: {
        UnitWriter writer(result.text, body.size());
        const bool valid = DecodeUtf8(body, writer);
        if (!valid && detection.provisional) {
            result.encoding = ScriptEncoding::Windows1252;
            UnitWriter legacy(result.text, body.size());
            DecodeWindows1252(body, legacy);
            legacy.Finish();
            break;
        }
        writer.Finish();
        break;
    }
    }
    return result;
}

}  // namespace morvane
