/*
 * Turns UTF-8 text into C++ source: CppStringLiteral escapes it byte by byte, and
 * QStringExpression wraps that literal in the QString call that suits its bytes.
 */
#include "appres/cpp_text.h"

#include "rc/c_escape.h"

namespace morvane::appres {

namespace {

// Empty text counts as plain; a tab or other control character does not, so such text goes through
// fromUtf8.
bool IsPlainAscii(std::string_view text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7f) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string CppStringLiteral(std::string_view utf8)
{
    std::string out = "\"";
    char previous = 0;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (const std::string_view escape = rc::CSimpleEscape(ch); !escape.empty()) {
            out += escape;
        } else if (ch == '?') {
            // "??x" would be a trigraph for older compilers.
            out += previous == '?' ? "\\?" : "?";
        } else if (c < 0x20 || c >= 0x7f) {
            // Two, three and three bits give the octal digits: byte 0xC3 becomes \303.
            out += '\\';
            out += static_cast<char>('0' + ((c >> 6) & 7));
            out += static_cast<char>('0' + ((c >> 3) & 7));
            out += static_cast<char>('0' + (c & 7));
        } else {
            out += ch;
        }
        previous = ch;
    }
    out += '"';
    return out;
}

std::string QStringExpression(std::string_view utf8)
{
    if (IsPlainAscii(utf8)) {
        return "QStringLiteral(" + CppStringLiteral(utf8) + ")";
    }
    return "QString::fromUtf8(" + CppStringLiteral(utf8) + ")";
}

}  // namespace morvane::appres
