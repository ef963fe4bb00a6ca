// Splits text into the tokens both the preprocessor and the parser read:
// identifiers, numbers, strings, character literals and punctuators, each with
// its place. It does no preprocessing and knows no keywords; blanks, tabs,
// line ends and comments only separate tokens.
#pragma once

#include <cstdint>
#include <string_view>

#include "rc/resource_records.h"

namespace morvane::rc {

enum class TokenKind : std::uint8_t { Identifier, Number, String, CharLiteral, Punct, End };

struct Token {
    TokenKind kind = TokenKind::End;
    bool lineStart = false;    // the first token of its line
    bool spaceBefore = false;  // blanks or a comment stand before it
    bool noExpand = false;     // a macro name met inside its own expansion
    bool expansionStart = false;
    std::uint16_t codePage = 0;  // narrow strings: the code page in force; 0 when the text was Unicode
    SourceLocation where;
    std::string_view text;    // the spelling, quotes and L prefix included
    std::string_view origin;  // tokens of a macro expansion: the invocation as written
};

bool IsPunct(const Token& token, char c);

class Lexer {
public:
    Lexer(std::string_view text, std::uint32_t file);

    Token Next();
    // Skips blanks and comments up to the end of the line; true there (or at the end).
    bool AtLineEnd();
    // The raw text up to the end of the line (the line end not included), consumed.
    std::string_view RestOfLine();
    // The next line gets this number (#line).
    void SetNextLine(std::uint32_t line);
    void SetFile(std::uint32_t file) { file_ = file; }
    // In a directive a string ends at the end of the line; elsewhere it may go on.
    void SetDirective(bool directive) { directive_ = directive; }
    // Nothing but the rest of a line left to skip: used for lines of inactive #if branches.
    void SkipLine();

private:
    void SkipSpace(bool stopAtNewline);
    void NewLine();
    bool SplicesLine(std::size_t at) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t lineBegin_ = 0;
    std::uint32_t line_ = 1;
    std::uint32_t file_ = 0;
    bool atLineStart_ = true;
    bool sawSpace_ = false;
    bool directive_ = false;
    std::int64_t pendingLine_ = -1;
};

}  // namespace morvane::rc
