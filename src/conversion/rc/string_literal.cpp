/*
 * Decodes one string token into UTF-8. DecodeStringLiteral strips the prefix and quotes, walks the
 * body once and feeds a LiteralBuilder, which gathers plain bytes and converts them in stretches
 * through the token's code page. Numeric escapes take one of two ways: as a byte they join the
 * waiting stretch, as a character they bypass the code page. The tokenizer only finds where a
 * string ends, so doubled quotes, continuations and escapes are still in the token's text here.
 */
#include "rc/string_literal.h"

#include "rc/code_pages.h"
#include "rc/source_text.h"

namespace morvane::rc {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // The negative result lets the escape loop use this both as a test and as a conversion.
    return -1;
}

// Collects the characters of a literal: text of a narrow source waits in
// `run` until a whole stretch can go through the code page.
class LiteralBuilder {
public:
    explicit LiteralBuilder(std::uint16_t codePage) : codePage_(codePage) {}

    void Byte(char c) { run_ += c; }
    void Character(std::uint32_t code)
    {
        // The waiting bytes come before this character in the literal, so they must reach out_
        // first.
        Flush();
        AppendUtf8(out_, code);
    }
    std::string Finish()
    {
        Flush();
        // out_ is a member, which a plain return would copy; the builder is spent after this call.
        return std::move(out_);
    }

private:
    void Flush()
    {
        if (run_.empty()) {
            return;
        }
        // With code page 0 the bytes are passed on unchanged.
        if (codePage_ == 0) {
            out_ += run_;
        } else if (std::optional<std::string> text = NarrowToUtf8(run_, codePage_)) {
            out_ += *text;
        } else {
            // Reached when the conversion gives no result: the bytes are then read as UTF-8, with
            // U+FFFD for what is invalid.
            out_ += SanitizeUtf8(run_);
        }
        run_.clear();
    }

    std::uint16_t codePage_;
    std::string run_;
    std::string out_;
};

}  // namespace

bool IsWideString(const Token& token)
{
    return !token.text.empty() && (token.text[0] == 'L' || token.text[0] == 'l');
}

std::string DecodeStringLiteral(const Token& token)
{
    std::string_view body = token.text;
    const bool wide = IsWideString(token);
    if (wide) {
        body.remove_prefix(1);
    }
    if (!body.empty() && body.front() == '"') {
        body.remove_prefix(1);
    }
    // The tokenizer ends a string at its closing quote; only a string cut off by the end of the input has none.
    if (!body.empty() && body.back() == '"') {
        body.remove_suffix(1);
    }
    LiteralBuilder builder(token.codePage);
    // A narrow string's escapes name bytes of its code page; a wide string's name characters.
    auto escaped = [&](std::uint32_t value) {
        // Example: "\xE9" under code page 1252 adds the byte E9, which the code page turns into
        // U+00E9, while L"\x20AC" adds U+20AC directly.
        if (wide || token.codePage == 0) {
            builder.Character(value);
        } else {
            // As bytes, neighbouring escapes can form one double-byte character: "\x82\xA0" under
            // code page 932 is U+3042.
            builder.Byte(static_cast<char>(value & 0xFF));
        }
    };
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // The outer quotes are gone by now, so the token """" leaves a body of two quotes and
        // yields one.
        if (c == '"' && i + 1 < body.size() && body[i + 1] == '"') {
            builder.Byte('"');
            ++i;
            continue;
        }
        if (c == '\\' && i + 1 < body.size() && (body[i + 1] == '\n' || body[i + 1] == '\r')) {
            // A line continuation inside the string: neither the backslash nor the line end is text.
            i = body.find('\n', i);
            if (i == std::string_view::npos) {
                break;
            }
            // i stands on the line feed, which the loop's increment passes; for CR LF the search
            // has skipped the CR too.
            continue;
        }
        // A backslash that ends the body has nothing to escape and is kept as text. Past this test
        // body[i + 1] exists.
        if (c != '\\' || i + 1 >= body.size()) {
            builder.Byte(c);
            continue;
        }
        const char e = body[++i];
        switch (e) {
        case 'n':
            builder.Byte('\n');
            break;
        case 't':
            builder.Byte('\t');
            break;
        case 'r':
            builder.Byte('\r');
            break;
        case 'a':
            builder.Byte('\a');
            break;
        case 'b':
            builder.Byte('\b');
            break;
        case 'f':
            builder.Byte('\f');
            break;
        case 'v':
            builder.Byte('\v');
            break;
        case '\\':
            builder.Byte('\\');
            break;
        case '"':
            builder.Byte('"');
            break;
        case '\'':
            builder.Byte('\'');
            break;
        case '?':
            builder.Byte('?');
            break;
        case 'x':
        case 'X': {
            std::uint32_t value = 0;
            int digits = 0;
            // The limit decides where the escape ends: narrow "\x414" is the byte 0x41 followed by
            // the text "4", while L"\x414" is the single character U+0414.
            const int most = wide ? 4 : 2;
            while (digits < most && i + 1 < body.size() && HexDigit(body[i + 1]) >= 0) {
                value = value * 16 + static_cast<std::uint32_t>(HexDigit(body[++i]));
                ++digits;
            }
            // Without digits nothing was consumed after the x, so both characters stay as written,
            // the x in its own case.
            if (digits == 0) {
                builder.Byte('\\');
                builder.Byte(e);
            } else {
                escaped(value);
            }
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                std::uint32_t value = static_cast<std::uint32_t>(e - '0');
                // At most three octal digits: "\101" runs 1, 8, 65 and gives "A". A narrow "\777"
                // is 511, which escaped() cuts to 0xFF.
                for (int digits = 1; digits < 3 && i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '7';
                     ++digits) {
                    value = value * 8 + static_cast<std::uint32_t>(body[++i] - '0');
                }
                escaped(value);
            } else {
                // Unknown escapes stay as written.
                builder.Byte('\\');
                builder.Byte(e);
            }
        }
    }
    return builder.Finish();
}

}  // namespace morvane::rc
