/*
 * Reads the preprocessor's tokens and turns the resource statements of a script into records in
 * records_. Run repeats ParseResource, which reads a name and a type and hands over to the routine
 * for that type; those routines build on the token, value and recovery helpers here. Tokens that
 * were peeked at wait in ahead_ until Take removes them and, while capturing, notes how the script
 * spelled them. Numbers are computed in 32-bit wraparound arithmetic and kept sign-extended in 64
 * bits. After a statement that makes no sense, Recover skips to a line that looks like a new
 * resource.
 */
#include "rc/parser.h"

#include <algorithm>

#include "rc/ascii_case.h"
#include "rc/diagnostics.h"
#include "rc/expression.h"
#include "rc/string_literal.h"
#include "rc/windows_headers.h"

namespace morvane::rc {
namespace {

// Resource types that are read and dropped whole: editor data, not resources an application uses.
constexpr std::string_view kSkippedTypes[] = {"DESIGNINFO", "TEXTINCLUDE"};

// Types whose statement names a file (or holds inline data).
constexpr std::string_view kFileTypes[] = {"ICON",     "BITMAP", "CURSOR",   "FONT",    "FONTDIR",   "MESSAGETABLE",
                                           "HTML",     "RCDATA", "MANIFEST", "PNG",     "ANICURSOR", "ANIICON",
                                           "PLUGPLAY", "VXD",    "TYPELIB",  "REGISTRY"};

// Used by LooksLikeResourceStart alone. A type handled in ParseResource but absent from these
// lists would still parse, yet Recover would run past it after an error.
constexpr std::string_view kResourceTypes[] = {"DIALOG",  "DIALOGEX",    "MENU",    "MENUEX",      "ACCELERATORS",
                                               "TOOLBAR", "VERSIONINFO", "DLGINIT", "STRINGTABLE", "AFX_DIALOG_LAYOUT"};

template <std::size_t N>
bool Contains(const std::string_view (&list)[N], std::string_view upper)
{
    // The comparison is exact, so the caller has to pass upper case. An empty string matches no
    // entry.
    return std::find(std::begin(list), std::end(list), upper) != std::end(list);
}

}  // namespace

// Both references are kept, so the preprocessor and the records must outlive the parser.
// expressionDepth bounds the recursion of the value routines.
Parser::Parser(Preprocessor& preprocessor, ScriptRecords& records, int expressionDepth)
    : preprocessor_(preprocessor), records_(records), expressionDepth_(expressionDepth)
{
}

const Token& Parser::Fill(std::size_t ahead)
{
    // Stops also when input runs out, because the preprocessor goes on returning End tokens. The
    // push may move the buffer, so a reference from an earlier Peek must not be used after peeking
    // further ahead.
    while (ahead_.size() - aheadFirst_ <= ahead) {
        ahead_.push_back(preprocessor_.Next());
    }
    return ahead_[aheadFirst_ + ahead];
}

Token Parser::Take()
{
    Peek();
    // Taken by copy, since the clear below destroys the buffered tokens. References obtained from
    // Peek are dead after this call.
    Token token = ahead_[aheadFirst_++];
    // Rewinding once the buffer is used up keeps it from growing with the script: after three
    // peeked tokens are taken, it is empty and starts at 0 again.
    if (aheadFirst_ == ahead_.size()) {
        ahead_.clear();
        aheadFirst_ = 0;
    }
    if (capturing_ && token.kind != TokenKind::End) {
        // What the script says, macro names rather than what they stand for.
        if (token.origin.empty() || token.expansionStart) {
            // One space stands for whatever separated the tokens, and none goes in front. If FOO
            // expands to 1|2, its three tokens share the origin FOO and the first alone has
            // expansionStart, so FOO is noted once.
            if (!captured_.empty() && token.spaceBefore) {
                captured_ += ' ';
            }
            captured_ += token.origin.empty() ? token.text : token.origin;
        }
    }
    return token;
}

void Parser::BeginCapture()
{
    // There is one capture buffer, so captures cannot nest: starting a second one discards what
    // the first has gathered.
    capturing_ = true;
    captured_.clear();
}

std::string Parser::EndCapture()
{
    capturing_ = false;
    return std::move(captured_);
}

bool Parser::IsKeyword(const Token& token, std::string_view upper)
{
    // The equal length makes indexing both texts in the loop valid. A quoted "BEGIN" fails here
    // because it is a String token.
    if (token.kind != TokenKind::Identifier || token.text.size() != upper.size()) {
        return false;
    }
    // Only the token's letters are folded, and only ASCII ones, so the keyword itself must be
    // given in upper case.
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char c = token.text[i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) {
            return false;
        }
    }
    return true;
}

bool Parser::IsBegin(const Token& token)
{
    return IsKeyword(token, "BEGIN") || IsPunct(token, '{');
}

bool Parser::IsEndToken(const Token& token)
{
    return IsKeyword(token, "END") || IsPunct(token, '}');
}

bool Parser::StartsExpression(const Token& token)
{
    // An identifier counts because ParseUnary gives even an undefined name a value. The block
    // markers do not, so a missing number is noticed before BEGIN or END.
    return token.kind == TokenKind::Number || IsPunct(token, '(') || IsPunct(token, '-') || IsPunct(token, '+') ||
           IsPunct(token, '~') || IsKeyword(token, "NOT") ||
           (token.kind == TokenKind::Identifier && !IsBegin(token) && !IsEndToken(token));
}

bool Parser::AcceptComma()
{
    if (IsPunct(Peek(), ',')) {
        Take();
        return true;
    }
    return false;
}

bool Parser::AcceptKeyword(std::string_view upper)
{
    if (IsKeyword(Peek(), upper)) {
        Take();
        return true;
    }
    return false;
}

void Parser::Error(const Token& at, std::string message)
{
    Report(records_, Severity::Error, at.where, std::move(message));
}

void Parser::Warning(const Token& at, std::string message)
{
    Report(records_, Severity::Warning, at.where, std::move(message));
}

// ---- values ---------------------------------------------------------------

bool Parser::ParseNumber(std::int64_t& value, std::string* written)
{
    // Without a target the capture is left alone, so a plain number can be read while a caller is
    // capturing.
    if (written != nullptr) {
        BeginCapture();
    }
    const bool ok = ParseExpression(0, 0, value);
    if (written != nullptr) {
        *written = EndCapture();
    }
    return ok;
}

// The operators of resource statements, loosest first: | ^ & (+ -) (* /); -1 for none.
int Parser::OperatorLevel(const Token& token)
{
    // Longer punctuation is no operator here, and the size check also makes text[0] valid.
    if (token.kind != TokenKind::Punct || token.text.size() != 1) {
        return -1;
    }
    switch (token.text[0]) {
    case '|':
        return 0;
    case '^':
        return 1;
    case '&':
        return 2;
    case '+':
    case '-':
        return 3;
    case '*':
    case '/':
        return 4;
    default:
        return -1;
    }
}

// Precedence climbing: operators of `level` and tighter.
bool Parser::ParseExpression(int level, int depth, std::int64_t& value)
{
    // ParseExpression and ParseUnary both add one level per nested call, so a long run of
    // parentheses or signs ends in an error and not in an exhausted stack.
    if (depth > expressionDepth_) {
        Error(Peek(), "expression nested too deeply");
        return false;
    }
    if (!ParseUnary(depth + 1, value)) {
        return false;
    }
    // For 1|2+3*4 the loop at level 0 takes | and asks for level 1; that call reads 2, takes + and
    // asks for level 4, which yields 12. The results are 14, then 15.
    for (int found = OperatorLevel(Peek()); found >= level; found = OperatorLevel(Peek())) {
        const char op = Take().text[0];
        std::int64_t right = 0;
        // Asking for one level tighter leaves operators of equal rank to this loop, so they group
        // from the left: 8-3-2 is 3, not 7.
        if (!ParseExpression(found + 1, depth + 1, right)) {
            return false;
        }
        // Unsigned operands make overflow wrap where signed ones would be undefined: 0x7FFFFFFF+1
        // gives 0x80000000, stored below as -2147483648.
        const auto a = static_cast<std::uint32_t>(value);
        const auto b = static_cast<std::uint32_t>(right);
        std::uint32_t result = 0;
        switch (op) {
        case '|':
            result = a | b;
            break;
        case '^':
            result = a ^ b;
            break;
        case '&':
            result = a & b;
            break;
        case '+':
            result = a + b;
            break;
        case '-':
            result = a - b;
            break;
        case '*':
            result = a * b;
            break;
        default:
            if (b == 0) {
                // Reported, but the parse goes on with 0 as the quotient, so the rest of the
                // statement is still read.
                Error(Peek(), "division by zero");
            } else if (static_cast<std::int32_t>(a) == INT32_MIN && static_cast<std::int32_t>(b) == -1) {
                // The true quotient 2147483648 does not fit in a signed 32-bit value and dividing
                // would be undefined, so the dividend's bits stand.
                result = a;
            } else {
                // Division is signed and truncates towards zero: -7/2 is -3.
                result = static_cast<std::uint32_t>(static_cast<std::int32_t>(a) / static_cast<std::int32_t>(b));
            }
        }
        value = static_cast<std::int32_t>(result);
    }
    return true;
}

bool Parser::ParseUnary(int depth, std::int64_t& value)
{
    if (depth > expressionDepth_) {
        Error(Peek(), "expression nested too deeply");
        return false;
    }
    const Token& token = Peek();
    if (IsPunct(token, '-') || IsPunct(token, '~') || IsPunct(token, '+') || IsKeyword(token, "NOT")) {
        // A copy is needed because Take may clear the buffer that token refers to.
        const Token op = Take();
        // The operand is another unary term, so a sign binds tighter than a binary operator: -1+2
        // is 1.
        if (!ParseUnary(depth + 1, value)) {
            return false;
        }
        const auto v = static_cast<std::uint32_t>(value);
        value = IsPunct(op, '+')   ? value
                : IsPunct(op, '-') ? static_cast<std::int32_t>(0u - v)
                                   : static_cast<std::int32_t>(~v);
        return true;
    }
    if (IsPunct(token, '(')) {
        Take();
        // Inside parentheses the level starts again at 0, so the loosest operator is allowed
        // there.
        if (!ParseExpression(0, depth + 1, value)) {
            return false;
        }
        if (!IsPunct(Peek(), ')')) {
            Error(Peek(), "expected ')'");
            return false;
        }
        Take();
        return true;
    }
    if (token.kind == TokenKind::Number) {
        const Token number = Take();
        const auto parsed = ParseRcInteger(number.text);
        if (!parsed) {
            Error(number, "invalid number '" + std::string(number.text) + "'");
            return false;
        }
        // The low 32 bits are read as signed, so 0xFFFFFFFF becomes -1, in line with the results
        // of the operators.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*parsed));
        return true;
    }
    // An identifier that gets this far was not replaced by a macro. BEGIN and END are left in
    // place for the code that handles blocks.
    if (token.kind == TokenKind::Identifier && !IsBegin(token) && !IsEndToken(token)) {
        const Token name = Take();
        const std::string_view fallback = FallbackValue(name);
        std::int64_t number = 0;
        // The sign is taken off before parsing and put back after: "-1" is parsed as 1 and
        // negated.
        const bool negative = !fallback.empty() && fallback[0] == '-';
        const auto parsed = ParseCInteger(negative ? fallback.substr(1) : fallback);
        if (parsed) {
            number = static_cast<std::int64_t>(*parsed);
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -number : number));
            return true;
        }
        Warning(name, "'" + std::string(name.text) + "' is not defined; taken as 0");
        // An unknown name is no failure, so one undefined constant does not cost the whole
        // statement.
        value = 0;
        return true;
    }
    if (token.kind == TokenKind::End) {
        Error(token, "expected a number at the end of the input");
    } else {
        Error(token, "expected a number, found '" + std::string(token.text) + "'");
    }
    return false;
}

// Terms joined by |; NOT x clears x, also from the bits the statement implies.
bool Parser::ParseStyle(Style& style)
{
    // Set and cleared bits are gathered apart and not combined here: 4 | NOT 1 leaves 4 in set and
    // 1 in cleared.
    BeginCapture();
    std::uint32_t value = 0;
    const bool ok = ParseStyleTerm(0, style, value);
    style.set |= value;
    // Runs after a failure too, so capturing does not stay switched on.
    style.written = EndCapture();
    return ok;
}

bool Parser::ParseStyleTerm(int depth, Style& style, std::uint32_t& value)
{
    if (depth > expressionDepth_) {
        Error(Peek(), "expression nested too deeply");
        return false;
    }
    do {
        // NOT has to be caught before ParseExpression sees it, which would turn it into ~x and set
        // nearly all bits. ParseUnary takes one operand, so NOT 1 | 2 clears 1 and sets 2.
        if (IsKeyword(Peek(), "NOT")) {
            Take();
            std::int64_t cleared = 0;
            if (!ParseUnary(depth + 1, cleared)) {
                return false;
            }
            style.cleared |= static_cast<std::uint32_t>(cleared);
            // In a do-while loop this jumps to the condition, which takes a following | before the
            // next term.
            continue;
        }
        if (IsPunct(Peek(), '(')) {
            // A parenthesized style may hold NOT terms of its own.
            std::size_t closing = 0;
            int nesting = 0;
            bool hasNot = false;
            // Looks ahead, without taking anything, for a NOT before the matching parenthesis.
            // closing stays 0 if that parenthesis is not found within the bound, and the group is
            // then read as an ordinary expression.
            for (std::size_t i = 0; i < 4096; ++i) {
                const Token& t = Peek(i);
                if (t.kind == TokenKind::End) {
                    break;
                }
                if (IsPunct(t, '(')) {
                    ++nesting;
                } else if (IsPunct(t, ')') && --nesting == 0) {
                    closing = i;
                    break;
                } else if (IsKeyword(t, "NOT")) {
                    hasNot = true;
                }
            }
            if (hasNot && closing > 0) {
                Take();
                std::uint32_t inner = 0;
                // The nested call gets the same style, so its NOT terms land in style.cleared,
                // while the bits it sets come back through inner.
                if (!ParseStyleTerm(depth + 1, style, inner)) {
                    return false;
                }
                if (!IsPunct(Peek(), ')')) {
                    Error(Peek(), "expected ')'");
                    return false;
                }
                Take();
                value |= inner;
                continue;
            }
        }
        std::int64_t term = 0;
        // Level 1 leaves | to this loop, so a NOT after it is seen as a term of its own.
        if (!ParseExpression(1, depth + 1, term)) {
            return false;
        }
        value |= static_cast<std::uint32_t>(term);
    } while (IsPunct(Peek(), '|') && (Take(), true));
    return true;
}

bool Parser::ParseString(std::string& text)
{
    if (Peek().kind == TokenKind::Identifier && !IsBegin(Peek()) && !IsEndToken(Peek())) {
        // A text macro from a header that is not there: its name stands in, as the nearest thing to the text.
        const Token name = Take();
        const std::string_view fallback = FallbackValue(name);
        // A quoted value loses its quotes and is otherwise used as it stands.
        if (fallback.size() >= 2 && fallback.front() == '"') {
            text = std::string(fallback.substr(1, fallback.size() - 2));
            return true;
        }
        Warning(name, "'" + std::string(name.text) + "' is not defined; its name stands for the text");
        text = std::string(name.text);
        return true;
    }
    if (Peek().kind != TokenKind::String) {
        Error(Peek(), "expected a string, found '" + std::string(Peek().text) + "'");
        return false;
    }
    text = DecodeStringLiteral(Take());
    // Adjacent strings are one string.
    while (Peek().kind == TokenKind::String && !Peek().lineStart) {
        // A string that opens a new line is not joined, as it may belong to the next entry.
        text += DecodeStringLiteral(Take());
    }
    return true;
}

// A name or ordinal where a number may also be a string: CLASS, MENU, a control's text.
bool Parser::ParseNameOrId(NameOrId& name)
{
    const Token& token = Peek();
    if (token.kind == TokenKind::String) {
        // Copied before ParseString, whose Take ends the life of token. It keeps the spelling of
        // the first literal.
        name.symbol = std::string(token.text);
        return ParseString(name.text);
    }
    // An empty origin means the word stands in the script itself and is a name; an identifier left
    // by a macro is evaluated as a number instead.
    if (token.kind == TokenKind::Identifier && token.origin.empty() && !IsKeyword(token, "NOT")) {
        const Token identifier = Take();
        name.symbol = std::string(identifier.text);
        name.text = AsciiUpper(identifier.text);
        return true;
    }
    std::int64_t value = 0;
    if (!ParseNumber(value, &name.symbol)) {
        return false;
    }
    name.isNumber = true;
    // Ordinals keep 16 bits: -1 becomes 65535 and 70000 becomes 4464.
    name.number = static_cast<std::uint32_t>(value) & 0xFFFF;
    return true;
}

NameOrId Parser::ParseResourceName()
{
    NameOrId name;
    const Token& token = Peek();
    if (token.kind == TokenKind::Identifier && token.origin.empty()) {
        name.symbol = std::string(token.text);
        name.text = AsciiUpper(Take().text);
        return name;
    }
    // A failure has been reported by then; the name comes back unfinished and the caller goes on
    // to the type.
    ParseNameOrId(name);
    return name;
}

std::string_view Parser::FallbackValue(const Token& name)
{
    const std::string_view value = WindowsHeaderValue(name.text);
    // The insertion succeeds once per name, so a constant used a hundred times warns once. Unknown
    // names are not entered.
    if (!value.empty() && fallbackReported_.insert(std::string(name.text)).second) {
        Warning(name, "'" + std::string(name.text) + "' is not defined, no Windows header being included; its " +
                          "Windows value " + std::string(value) + " stands in");
    }
    return value;
}

// ---- recovery ---------------------------------------------------------------

void Parser::SkipBlock()
{
    int nesting = 0;
    while (!AtEnd()) {
        const Token token = Take();
        if (IsBegin(token)) {
            ++nesting;
        } else if (IsEndToken(token) && --nesting <= 0) {
            return;
        }
    }
}

// Skips the rest of a statement: up to the next line or an END; always moves on by at least one token.
void Parser::SkipLine(const Token& start)
{
    bool first = true;
    while (!AtEnd()) {
        const Token& token = Peek();
        // The END is not taken, so the surrounding block still sees its close. first keeps a start
        // token that opens a line from ending the skip at once.
        if (IsEndToken(token) || (!first && token.lineStart && token.where.line != start.where.line)) {
            return;
        }
        first = false;
        if (IsBegin(token)) {
            SkipBlock();
        } else {
            Take();
        }
    }
}

bool Parser::LooksLikeResourceStart()
{
    const Token& first = Peek();
    // These two have no name in front, so the first word decides; other resources carry their type
    // as the second word on the same line.
    if (IsKeyword(first, "LANGUAGE") || IsKeyword(first, "STRINGTABLE")) {
        return true;
    }
    const Token& second = Peek(1);
    if (second.kind != TokenKind::Identifier || second.lineStart) {
        return false;
    }
    const std::string type = AsciiUpper(second.text);
    return Contains(kResourceTypes, type) || Contains(kFileTypes, type) || Contains(kSkippedTypes, type);
}

void Parser::Recover()
{
    bool moved = false;
    while (!AtEnd()) {
        // moved makes sure that something was taken, or ParseResource would meet the same bad
        // token again and loop forever.
        if (moved && Peek().lineStart && LooksLikeResourceStart()) {
            return;
        }
        if (IsBegin(Peek())) {
            // Bodies are skipped whole, so a line inside one is not mistaken for a resource.
            SkipBlock();
            moved = true;
            continue;
        }
        Take();
        moved = true;
    }
}

void Parser::SkipMemoryOptions()
{
    static constexpr std::string_view kOptions[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                                    "PURE",    "IMPURE",     "SHARED", "NONSHARED"};
    // Order and repeats do not matter; the first other token ends the list.
    while (Peek().kind == TokenKind::Identifier && Contains(kOptions, AsciiUpper(Peek().text))) {
        Take();
    }
}

bool Parser::ExpectBegin(const char* what)
{
    if (!IsBegin(Peek())) {
        // Nothing is taken on failure, which leaves the recovery to the caller.
        Error(Peek(),
              std::string("expected BEGIN or '{' to open the ") + what + ", found '" + std::string(Peek().text) + "'");
        return false;
    }
    Take();
    return true;
}

// LANGUAGE, VERSION and CHARACTERISTICS before a resource's BEGIN.
void Parser::ParseLanguageStatements(LanguageId& language)
{
    // The statements may come in any order; with several LANGUAGE lines, the last valid one
    // counts.
    while (true) {
        if (IsKeyword(Peek(), "LANGUAGE")) {
            Take();
            ParseLanguage(language);
        } else if (IsKeyword(Peek(), "VERSION") || IsKeyword(Peek(), "CHARACTERISTICS")) {
            Take();
            std::int64_t ignored = 0;
            ParseNumber(ignored);
        } else {
            return;
        }
    }
}

void Parser::ParseLanguage(LanguageId& language)
{
    std::int64_t primary = 0;
    std::int64_t sub = 0;
    if (!ParseNumber(primary)) {
        return;
    }
    AcceptComma();
    if (!ParseNumber(sub)) {
        return;
    }
    // Reached only with both numbers read, so a failure leaves the old language. The primary
    // language fills the low 10 bits: primary 9 and sub 1 give 1024 + 9 = 1033.
    language = static_cast<LanguageId>((static_cast<std::uint32_t>(sub) << 10) |
                                       (static_cast<std::uint32_t>(primary) & 0x3FF));
}

// ---- resources --------------------------------------------------------------

void Parser::Run()
{
    while (!AtEnd()) {
        ParseResource();
    }
}

void Parser::ParseResource()
{
    // A copy, because its position is still needed after many tokens have been taken.
    const Token start = Peek();
    if (IsKeyword(start, "LANGUAGE")) {
        Take();
        // Changes the default for what follows, whereas a LANGUAGE inside a file resource changes
        // that resource's own copy.
        ParseLanguage(language_);
        return;
    }
    if (IsKeyword(start, "STRINGTABLE")) {
        Take();
        ParseStringTable();
        return;
    }
    // An opening parenthesis or a minus may begin a numeric name.
    if (start.kind == TokenKind::Punct && !IsPunct(start, '(') && !IsPunct(start, '-')) {
        Error(start, "expected a resource, found '" + std::string(start.text) + "'");
        Recover();
        return;
    }
    NameOrId name = ParseResourceName();
    const Token type = Peek();
    if (type.kind == TokenKind::End) {
        Error(type, "expected a resource type after '" + name.symbol + "' at the end of the input");
        return;
    }
    // Numbers and strings leave this empty, so they match no known type and reach the file branch
    // as custom types.
    const std::string upper = type.kind == TokenKind::Identifier ? AsciiUpper(type.text) : std::string();
    if (upper == "DIALOG" || upper == "DIALOGEX") {
        Take();
        ParseDialog(start, std::move(name), upper == "DIALOGEX");
    } else if (upper == "MENU" || upper == "MENUEX") {
        Take();
        ParseMenu(start, std::move(name), upper == "MENUEX");
    } else if (upper == "ACCELERATORS") {
        Take();
        ParseAccelerators(start, std::move(name));
    } else if (upper == "TOOLBAR") {
        Take();
        ParseToolbar(start, std::move(name));
    } else if (upper == "VERSIONINFO") {
        Take();
        ParseVersionInfo(start, std::move(name));
    } else if (upper == "DLGINIT") {
        Take();
        ParseDialogInit(start, std::move(name));
    } else if (upper == "AFX_DIALOG_LAYOUT") {
        Take();
        ParseDialogLayout(start, std::move(name));
    } else if (Contains(kSkippedTypes, upper)) {
        Take();
        while (!AtEnd() && !IsBegin(Peek())) {
            Take();
        }
        SkipBlock();
    } else if (type.kind == TokenKind::Identifier || type.kind == TokenKind::Number || type.kind == TokenKind::String) {
        // Nearly any word passes as a type in this branch, so it must stand on the line of the
        // name.
        if (type.lineStart && type.where.line != start.where.line) {
            Error(type, "expected a resource type after '" + name.symbol + "'");
            Recover();
            return;
        }
        Take();
        ParseFileResource(start, type, std::move(name));
    } else {
        Error(type, "expected a resource type after '" + name.symbol + "', found '" + std::string(type.text) + "'");
        Recover();
    }
}

void Parser::ParseFileResource(const Token& start, const Token& type, NameOrId name)
{
    FileResource resource;
    resource.where = start.where;
    resource.type = type.kind == TokenKind::Identifier ? AsciiUpper(type.text)
                    : type.kind == TokenKind::String   ? DecodeStringLiteral(type)
                                                       : std::string(type.text);
    resource.name = std::move(name);
    resource.language = language_;
    SkipMemoryOptions();
    ParseLanguageStatements(resource.language);
    if (IsBegin(Peek())) {
        // Inline data: not a file; nothing of it is needed downstream.
        SkipBlock();
        return;
    }
    const Token& first = Peek();
    // A token on a later line is left alone, as it may start the next resource.
    if (first.kind == TokenKind::End || (first.lineStart && first.where.line != type.where.line)) {
        Error(type, "expected a file name or BEGIN after " + resource.type);
        return;
    }
    if (first.kind == TokenKind::String) {
        ParseString(resource.path);
    } else {
        // An unquoted file name is everything up to the end of the line.
        const std::uint32_t line = first.where.line;
        while (!AtEnd() && !(Peek().lineStart && Peek().where.line != line)) {
            // The texts are joined with nothing between them, so a path that arrives as several
            // tokens comes out whole.
            resource.path += Take().text;
        }
    }
    records_.fileResources.push_back(std::move(resource));
}

}  // namespace morvane::rc
