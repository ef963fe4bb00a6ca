/*
 * Splits script text into tokens, each with its place and with flags for a line start and for
 * space before it. Next lets SkipSpace pass blanks, comments and continued lines, then chooses the
 * kind of token by its first character. Line ends passed on the way go through NewLine, which
 * keeps line number, column base and line-start flag in step. AtLineEnd, RestOfLine and SkipLine
 * share the same position and stop in front of the line end, so a caller can handle a directive
 * line piece by piece.
 */
#include "rc/tokenizer.h"

namespace morvane::rc {
namespace {

bool IsIdentifierStart(unsigned char c)
{
    // Bytes from 0x80 up count as letters, so a name with multi-byte UTF-8 characters stays one
    // token.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsIdentifierChar(unsigned char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Two-character operators of #if expressions and macro bodies.
constexpr std::string_view kPairs[] = {"##", "||", "&&", "==", "!=", "<=", ">=", "<<", ">>"};

}  // namespace

bool IsPunct(const Token& token, char c)
{
    // The size test keeps "||" from passing as a "|".
    return token.kind == TokenKind::Punct && token.text.size() == 1 && token.text[0] == c;
}

Lexer::Lexer(std::string_view text, std::uint32_t file) : text_(text), file_(file) {}

void Lexer::NewLine()
{
    // pos_ must stand on the line feed itself; callers step over a backslash or CR first.
    ++pos_;
    lineBegin_ = pos_;
    if (pendingLine_ >= 0) {
        // After SetNextLine(50) the line that begins here is 50 and the one after it 51; -1 means
        // no number is waiting.
        line_ = static_cast<std::uint32_t>(pendingLine_);
        pendingLine_ = -1;
    } else {
        ++line_;
    }
    atLineStart_ = true;
}

bool Lexer::SplicesLine(std::size_t at) const
{
    // Expects a backslash at `at` and accepts both LF and CR LF after it.
    return at + 1 < text_.size() &&
           (text_[at + 1] == '\n' || (text_[at + 1] == '\r' && at + 2 < text_.size() && text_[at + 2] == '\n'));
}

void Lexer::SetNextLine(std::uint32_t line)
{
    pendingLine_ = line;
}

void Lexer::SkipSpace(bool stopAtNewline)
{
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos_;
            sawSpace_ = true;
        } else if (c == '\n') {
            if (stopAtNewline) {
                // The line feed is left in place, so the caller sees it and a later
                // SkipSpace(false) still counts the line.
                return;
            }
            NewLine();
            sawSpace_ = true;
        } else if (c == '\\' && SplicesLine(pos_)) {
            // A line continuation joins the lines; the line count goes on.
            pos_ += text_[pos_ + 1] == '\r' ? 2 : 1;
            const bool wasStart = atLineStart_;
            NewLine();
            // NewLine has just set the flag. Putting the old value back keeps a token on a
            // continued line from looking like the first of its line.
            atLineStart_ = wasStart;
            sawSpace_ = true;
        } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
            while (pos_ < text_.size() && text_[pos_] != '\n') {
                ++pos_;
            }
            sawSpace_ = true;
        } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
            pos_ += 2;
            while (pos_ < text_.size() && !(text_[pos_] == '*' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/')) {
                if (text_[pos_] == '\n') {
                    // A comment across lines keeps the token after it on the comment's line for
                    // directives' sake: it does not start a new line.
                    const bool wasStart = atLineStart_;
                    NewLine();
                    atLineStart_ = wasStart;
                } else {
                    ++pos_;
                }
            }
            // An unclosed comment has run to the end of the text, where adding two would leave the
            // position out of range.
            pos_ = pos_ + 2 <= text_.size() ? pos_ + 2 : text_.size();
            sawSpace_ = true;
        } else {
            return;
        }
    }
}

bool Lexer::AtLineEnd()
{
    // This moves the position, but sawSpace_ remembers the skipped space, so the next token still
    // gets its spaceBefore.
    SkipSpace(true);
    return pos_ >= text_.size() || text_[pos_] == '\n';
}

std::string_view Lexer::RestOfLine()
{
    const std::size_t begin = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n') {
        ++pos_;
    }
    std::string_view rest = text_.substr(begin, pos_ - begin);
    // Drops the CR of a CR LF line end along with trailing blanks; a comment on the line stays in
    // the result.
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ' || rest.back() == '\t')) {
        rest.remove_suffix(1);
    }
    return rest;
}

void Lexer::SkipLine()
{
    // Comments may hide a line end; strings here end with their line.
    const bool wasDirective = directive_;
    // Without this flag an unclosed quote would make Next run on through the lines below.
    directive_ = true;
    while (true) {
        SkipSpace(true);
        if (pos_ >= text_.size() || text_[pos_] == '\n') {
            directive_ = wasDirective;
            return;
        }
        const char c = text_[pos_];
        if (c == '"' || c == '\'') {
            Next();
        } else {
            ++pos_;
        }
    }
}

Token Lexer::Next()
{
    SkipSpace(false);
    Token token;
    token.lineStart = atLineStart_;
    // sawSpace_ gathers what was skipped since the last token, also by AtLineEnd, and is cleared
    // only once it has been read.
    token.spaceBefore = sawSpace_ || atLineStart_;
    sawSpace_ = false;
    // Taken before the token is read, so a string over several lines is placed where it opens.
    // Columns count bytes: position 12 on a line beginning at 10 is column 3.
    token.where = {file_, line_, static_cast<std::uint32_t>(pos_ - lineBegin_ + 1)};
    if (pos_ >= text_.size()) {
        token.kind = TokenKind::End;
        // The position stays at the end, so further calls return End again.
        return token;
    }
    atLineStart_ = false;
    const std::size_t begin = pos_;
    const auto c = static_cast<unsigned char>(text_[pos_]);
    // Must be known before the identifier branch, which would otherwise take the L as a name and
    // leave the string without its prefix.
    const bool wideString = (c == 'L' || c == 'l') && pos_ + 1 < text_.size() && text_[pos_ + 1] == '"';
    if (c == '"' || wideString) {
        pos_ += wideString ? 2 : 1;
        // In a directive the string stops before the line feed and may lack its closing quote;
        // elsewhere it runs to its quote or to the end of the text.
        while (pos_ < text_.size() && (text_[pos_] != '\n' || !directive_)) {
            if (text_[pos_] == '\n') {
                // The resource compiler lets a string run on over a line end, which stays in its text.
                const bool wasStart = atLineStart_;
                NewLine();
                // Whatever follows the closing quote on this line is not the first token of a
                // line.
                atLineStart_ = wasStart;
            } else if (text_[pos_] == '\\' && SplicesLine(pos_)) {
                // A backslash at the end of a line continues the string on the next one.
                pos_ = text_.find('\n', pos_);
                const bool wasStart = atLineStart_;
                NewLine();
                atLineStart_ = wasStart;
            } else if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                // Skips the escaped character unseen, so \" does not close the string.
                pos_ += 2;
            } else if (text_[pos_] == '"') {
                // A doubled quote stands for one quote inside the string.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    // Example: "a""b" is one token, but "a" "b" with a space between is two.
                    pos_ += 2;
                } else {
                    ++pos_;
                    break;
                }
            } else {
                ++pos_;
            }
        }
        token.kind = TokenKind::String;
    } else if (c == '\'') {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\'') {
            // A backslash takes the next character with it, so '\'' is one literal, but it never
            // carries the scan over a line end.
            pos_ += text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] != '\n' ? 2 : 1;
        }
        if (pos_ < text_.size() && text_[pos_] == '\'') {
            ++pos_;
            token.kind = TokenKind::CharLiteral;
        } else {
            // A lone apostrophe (as in text of a C header's comment-less prose) is one character.
            pos_ = begin + 1;
            token.kind = TokenKind::Punct;
        }
    } else if (IsIdentifierStart(c)) {
        while (pos_ < text_.size() && IsIdentifierChar(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        token.kind = TokenKind::Identifier;
    } else if (IsDigit(c) || (c == '.' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
        while (pos_ < text_.size() &&
               (IsIdentifierChar(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
            // Prefixes, suffixes and dots all belong to the token: 0x1FL, 1.5 and 1.ico are one
            // token each. A sign does not, so 1e+5 splits into three.
            ++pos_;
        }
        token.kind = TokenKind::Number;
    } else {
        token.kind = TokenKind::Punct;
        pos_ += 1;
        // Compared character by character: commas and bars are a good part of a script's tokens.
        for (const std::string_view pair : kPairs) {
            if (c == static_cast<unsigned char>(pair[0]) && begin + 1 < text_.size() && text_[begin + 1] == pair[1]) {
                // Only two characters are joined: "<<=" gives "<<" and then "=".
                pos_ = begin + 2;
                break;
            }
        }
    }
    token.text = text_.substr(begin, pos_ - begin);
    return token;
}

}  // namespace morvane::rc
