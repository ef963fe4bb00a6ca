/*
 * Reads integer literals and evaluates #if expressions in one pass over the tokens, with no syntax
 * tree. The parsing methods share one position and return the value of what they consumed:
 * Conditional handles ?: on top of Binary, Binary handles the operators by level on top of Unary,
 * and Unary goes back to Conditional for parentheses. An error skips the remaining input instead
 * of throwing, so the calls unwind by themselves, and a caller must look at the error text before
 * using the value.
 */
#include "rc/expression.h"

namespace morvane::rc {

std::optional<std::uint64_t> ParseDigits(std::string_view digits, unsigned base)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        // Refuses digits that are valid only in a larger base, such as the 8 in an octal "08".
        if (digit >= base) {
            return std::nullopt;
        }
        value = value * base + digit;  // wraps as the compilers' 32-bit arithmetic does, modulo the width
    }
    return value;
}

namespace {

// Takes off any run of suffix letters in any order: "10UL" becomes "10". Text made only of such
// letters becomes empty, which ParseDigits then refuses.
std::string_view StripSuffix(std::string_view text)
{
    while (!text.empty()) {
        const char c = text.back();
        if (c == 'u' || c == 'U' || c == 'l' || c == 'L') {
            text.remove_suffix(1);
        } else {
            break;
        }
    }
    return text;
}

bool HasHexPrefix(std::string_view text)
{
    // Needs at least one character after the prefix, so a bare "0x" is not hex; the callers then
    // fail on its 'x'.
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Precedence climbing over C's binary operators, lowest first.
class ConditionParser {
public:
    ConditionParser(const std::vector<Token>& tokens, int maxDepth) : tokens_(tokens), maxDepth_(maxDepth) {}

    ConditionResult Run()
    {
        ConditionResult result;
        result.value = Conditional(0);
        // Tokens left over after a complete expression, as in "1 2", are an error. The test on
        // error_ is not needed after Fail, which leaves no tokens.
        if (error_.empty() && pos_ < tokens_.size()) {
            Fail("unexpected '" + std::string(tokens_[pos_].text) + "' in #if expression");
        }
        result.error = error_;
        return result;
    }

private:
    bool Accept(std::string_view op)
    {
        if (pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::Punct && tokens_[pos_].text == op) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Keeps the first message only, since later ones follow from it. Moving to the end makes
    // Accept return false and stops the loop in Binary, so no further token is read.
    void Fail(std::string message)
    {
        if (error_.empty()) {
            error_ = std::move(message);
        }
        pos_ = tokens_.size();
    }

    // Bounds the recursion, so that a long run of "(" or "!" ends in an error and not in a stack
    // overflow. Callers pass a depth one higher for each nested call.
    bool Enter(int depth)
    {
        if (depth > maxDepth_) {
            Fail("#if expression nested too deeply");
            return false;
        }
        return true;
    }

    std::int64_t Conditional(int depth)
    {
        if (!Enter(depth)) {
            return 0;
        }
        const std::int64_t condition = Binary(0, depth);
        if (Accept("?")) {
            const std::int64_t yes = Conditional(depth + 1);
            if (!Accept(":")) {
                Fail("missing ':' in #if expression");
                return 0;
            }
            // Both branches are parsed whichever is chosen, because their tokens must be consumed.
            // The recursion here groups "a ? b : c ? d : e" to the right.
            const std::int64_t no = Conditional(depth + 1);
            return condition != 0 ? yes : no;
        }
        return condition;
    }

    // The row index is the precedence, from 0 for "||" to 9 for "*", "/" and "%". Unfilled places
    // in a row are empty strings, which the loop skips. Any other text gives -1.
    static int Level(std::string_view op)
    {
        static constexpr std::string_view kLevels[][4] = {
            {"||"},       {"&&"},     {"|"},          {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
            {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
        for (int level = 0; level < 10; ++level) {
            for (const std::string_view candidate : kLevels[level]) {
                if (!candidate.empty() && candidate == op) {
                    return level;
                }
            }
        }
        return -1;
    }

    std::int64_t Binary(int minLevel, int depth)
    {
        std::int64_t left = Unary(depth + 1);
        while (pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::Punct) {
            const std::string_view op = tokens_[pos_].text;
            const int level = Level(op);
            // Also ends the loop at ")", "?" and ":", whose level of -1 is below every minLevel;
            // the caller deals with them.
            if (level < minLevel) {
                break;
            }
            ++pos_;
            // Asking for a higher level on the right makes equal operators group to the left. In
            // "10 - 4 - 3" the right side, read at level 9, is just 4, as the second "-" has level
            // 8; left becomes 6, then 3.
            const std::int64_t right = Binary(level + 1, depth + 1);
            left = Apply(op, left, right);
        }
        return left;
    }

    std::int64_t Apply(std::string_view op, std::int64_t a, std::int64_t b)
    {
        // Unsigned copies let addition, subtraction, multiplication and left shifts wrap; overflow
        // in signed arithmetic would be undefined.
        const auto ua = static_cast<std::uint64_t>(a);
        const auto ub = static_cast<std::uint64_t>(b);
        if (op == "||")
            return (a != 0 || b != 0) ? 1 : 0;
        if (op == "&&")
            return (a != 0 && b != 0) ? 1 : 0;
        if (op == "|")
            return static_cast<std::int64_t>(ua | ub);
        if (op == "^")
            return static_cast<std::int64_t>(ua ^ ub);
        if (op == "&")
            return static_cast<std::int64_t>(ua & ub);
        if (op == "==")
            return a == b ? 1 : 0;
        if (op == "!=")
            return a != b ? 1 : 0;
        if (op == "<")
            return a < b ? 1 : 0;
        if (op == ">")
            return a > b ? 1 : 0;
        if (op == "<=")
            return a <= b ? 1 : 0;
        if (op == ">=")
            return a >= b ? 1 : 0;
        if (op == "<<")
            return static_cast<std::int64_t>(ua << (ub & 63));
        if (op == ">>")
            return a >> (ub & 63);
        if (op == "+")
            return static_cast<std::int64_t>(ua + ub);
        if (op == "-")
            return static_cast<std::int64_t>(ua - ub);
        if (op == "*")
            return static_cast<std::int64_t>(ua * ub);
        // Only "/" and "%" get this far, so the zero check covers both.
        if (b == 0) {
            Fail("division by zero in #if expression");
            return 0;
        }
        // The quotient 2^63 does not fit in 64 signed bits and the division would be undefined.
        // The wrapped quotient is the dividend itself, and the remainder is 0.
        if (a == INT64_MIN && b == -1) {
            return op == "/" ? a : 0;
        }
        return op == "/" ? a / b : a % b;
    }

    std::int64_t Unary(int depth)
    {
        if (!Enter(depth)) {
            return 0;
        }
        if (Accept("!"))
            return Unary(depth + 1) == 0 ? 1 : 0;
        if (Accept("~"))
            return static_cast<std::int64_t>(~static_cast<std::uint64_t>(Unary(depth + 1)));
        // Subtracts as unsigned, because negating INT64_MIN as a signed value would overflow.
        if (Accept("-"))
            return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(Unary(depth + 1)));
        if (Accept("+"))
            return Unary(depth + 1);
        if (Accept("(")) {
            const std::int64_t value = Conditional(depth + 1);
            if (!Accept(")")) {
                Fail("missing ')' in #if expression");
            }
            return value;
        }
        if (pos_ >= tokens_.size()) {
            Fail("#if expression ends early");
            return 0;
        }
        const Token& token = tokens_[pos_++];
        switch (token.kind) {
        case TokenKind::Number: {
            const auto value = ParseCInteger(token.text);
            if (!value) {
                Fail("invalid number '" + std::string(token.text) + "' in #if expression");
                return 0;
            }
            return static_cast<std::int64_t>(*value);
        }
        case TokenKind::Identifier:
            return 0;
        case TokenKind::CharLiteral:
            return token.text.size() >= 3 ? static_cast<unsigned char>(token.text[1]) : 0;
        default:
            Fail("unexpected '" + std::string(token.text) + "' in #if expression");
            return 0;
        }
    }

    const std::vector<Token>& tokens_;
    int maxDepth_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

std::optional<std::uint64_t> ParseCInteger(std::string_view text)
{
    text = StripSuffix(text);
    if (HasHexPrefix(text)) {
        return ParseDigits(text.substr(2), 16);
    }
    // A lone "0" goes on to the decimal case, as removing its zero would leave no digits. "010"
    // gives 8 and "08" gives nothing.
    if (text.size() > 1 && text[0] == '0') {
        return ParseDigits(text.substr(1), 8);
    }
    return ParseDigits(text, 10);
}

// Differs from ParseCInteger on leading zeros: "010" is 10 here, and octal has to be written
// "0o10", which gives 8.
std::optional<std::uint64_t> ParseRcInteger(std::string_view text)
{
    text = StripSuffix(text);
    if (HasHexPrefix(text)) {
        return ParseDigits(text.substr(2), 16);
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'o' || text[1] == 'O')) {
        return ParseDigits(text.substr(2), 8);
    }
    return ParseDigits(text, 10);
}

ConditionResult EvaluateCondition(const std::vector<Token>& tokens, int maxDepth)
{
    if (tokens.empty()) {
        return {0, "#if with no expression"};
    }
    return ConditionParser(tokens, maxDepth).Run();
}

}  // namespace morvane::rc
