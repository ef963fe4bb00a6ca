/*
 * Turns script text into a stream of macro-expanded tokens. Start opens the script and Next
 * delivers a token per call; beneath it NextRaw reads from the top of a stack of open files,
 * carries out directives and drops inactive lines and C code. For a macro use, Substitute puts the
 * arguments into the body and Expand rescans the result, which waits in pending_ marked with the
 * place and spelling of the use. Token texts are views, so composed text is stored through Keep.
 * generation_ rises with each #define and #undef, which makes remembered expansions stale.
 */
#include "rc/preprocessor.h"

#include <algorithm>
#include <cctype>

#include "rc/ascii_case.h"
#include "rc/code_pages.h"
#include "rc/diagnostics.h"
#include "rc/expression.h"
#include "rc/file_lookup.h"
#include "rc/source_text.h"
#include "rc/windows_headers.h"

namespace morvane::rc {
namespace {

// Expects forward slashes: "res/app.rc" gives "res", and a bare file name gives an empty folder,
// which JoinPath leaves out.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // A name that starts with a slash is absolute and ignores the folder.
    if (folder.empty() || (!name.empty() && name[0] == '/')) {
        return name;
    }
    return folder + "/" + name;
}

// Only preprocessor lines count in these; the rest is C the resource compiler skips.
bool IsCHeader(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    // A slash after the last dot means that the dot belongs to a folder, as in "v1.2/resource",
    // and the file has no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) {
        return false;
    }
    const std::string extension = AsciiLower(std::string_view(path).substr(dot + 1));
    return extension == "h" || extension == "hh" || extension == "hpp" || extension == "hxx" || extension == "c" ||
           extension == "inl";
}

bool IsIdentifier(const Token& token, std::string_view text)
{
    return token.kind == TokenKind::Identifier && token.text == text;
}

bool IsPaste(const Token& token)
{
    return token.kind == TokenKind::Punct && token.text == "##";
}

// Splits the argument list of a function-like macro as its tokens come, after
// the opening parenthesis: a comma outside parentheses starts the next
// argument, except among the trailing arguments of a variadic macro, which
// stay one.
class ArgumentSplitter {
public:
    // Starts with one empty argument, so F() yields a single empty argument and not an empty list.
    ArgumentSplitter(bool variadic, std::size_t params) : variadic_(variadic), params_(params) { args_.emplace_back(); }

    // True at the parenthesis that closes the list, which joins no argument.
    bool Add(const Token& token)
    {
        // Only a parenthesis outside nested ones closes the list. Nested ones stay in the
        // argument: F((a,b),c) has the arguments (a,b) and c.
        if (IsPunct(token, ')') && nesting_ == 0) {
            return true;
        }
        if (IsPunct(token, '(')) {
            ++nesting_;
        } else if (IsPunct(token, ')')) {
            --nesting_;
        } else if (IsPunct(token, ',') && nesting_ == 0 && !(variadic_ && args_.size() >= params_)) {
            // For parameters (x, ...) params_ is 2, so in F(a,b,c) the first comma starts an
            // argument and the second is kept, giving a and b,c.
            args_.emplace_back();
            return false;
        }
        args_.back().push_back(token);
        return false;
    }

    // Moves the arguments out, so the splitter is finished after this call.
    std::vector<std::vector<Token>> Take() { return std::move(args_); }

private:
    bool variadic_;
    // Counts the variadic parameter too.
    std::size_t params_;
    int nesting_ = 0;
    std::vector<std::vector<Token>> args_;
};

// Results of `defined` point at these constants, which outlive every token and need no Keep.
constexpr std::string_view kOne = "1";
constexpr std::string_view kZero = "0";

}  // namespace

Preprocessor::Preprocessor(ScriptRecords& records, const FrontEndOptions& options, SourceFiles& files,
                           PreprocessorLimits limits)
    : records_(records), options_(options), files_(files), limits_(limits)
{
    // Zero means that no code page was given, and codePage_ keeps its initial value.
    if (options.codePage != 0) {
        codePage_ = static_cast<std::uint16_t>(options.codePage);
    }
    for (const char* name : {"RC_INVOKED", "_WIN32", "WIN32"}) {
        DefineFromOption(name);
    }
    for (const std::string& definition : options.defines) {
        DefineFromOption(definition);
    }
    // Comes after the definitions, so undefining wins when a name is in both lists. The entry in
    // undefinedBuiltIns_ also stops Find from bringing in a built-in definition of that name.
    for (const std::string& name : options.undefines) {
        macros_.erase(name);
        undefinedBuiltIns_.insert(name);
    }
}

void Preprocessor::Error(SourceLocation where, std::string message)
{
    Report(records_, Severity::Error, where, std::move(message));
}

void Preprocessor::Warning(SourceLocation where, std::string message)
{
    Report(records_, Severity::Warning, where, std::move(message));
}

std::string_view Preprocessor::Keep(std::string text)
{
    // Returned views must stay valid while more texts are added, so texts_ has to be a container
    // that does not move its elements; a short string may hold its characters inside the object
    // itself.
    texts_.push_back(std::move(text));
    return texts_.back();
}

void Preprocessor::DefineFromOption(const std::string& definition)
{
    const std::size_t equals = definition.find('=');
    const std::string name = definition.substr(0, equals);
    Macro macro;
    // Splits at the first equals sign: "A" gives 1, "A=" an empty body and "A=B=C" the body B=C.
    // The text is kept because the body tokens are views into it.
    const std::string_view value = Keep(equals == std::string::npos ? "1" : definition.substr(equals + 1));
    Lexer lexer(value, 0);
    for (Token token = lexer.Next(); token.kind != TokenKind::End; token = lexer.Next()) {
        macro.body.push_back(token);
    }
    macros_[name] = std::move(macro);
}

void Preprocessor::Start(const std::string& path, std::string_view bytes)
{
    // Remembered as the last place to look for quoted includes, whichever file they stand in.
    scriptFolder_ = FolderOf(ForwardSlashes(path));
    // With the list empty, the script itself becomes file 0.
    records_.files.clear();
    PushFile(path, bytes, {}, false);
}

void Preprocessor::PushFile(const std::string& path, std::string_view bytes, SourceLocation from, bool cHeader)
{
    const std::string normalized = ForwardSlashes(path);
    if (includedOnce_.count(normalized) != 0) {
        return;
    }
    if (stack_.size() >= limits_.includeDepth) {
        Error(from, "#include nested too deeply (more than " + std::to_string(limits_.includeDepth) + " files); '" +
                        path + "' is not read");
        return;
    }
    // Only files still open are compared, so a file may be included again once it has been read to
    // its end.
    for (const OpenFile& open : stack_) {
        if (open.path == normalized) {
            Error(from, "#include cycle: '" + path + "' is already being read");
            return;
        }
    }
    // Locations name a file by its position in records_.files. A file included twice gets two
    // entries.
    const auto index = static_cast<std::uint32_t>(records_.files.size());
    records_.files.push_back(path);
    SourceText source = DecodeSource(bytes);
    const std::string_view text = Keep(std::move(source.text));
    // The number of open conditionals is stored so that this file can neither close nor continue
    // an #if of the file that includes it.
    stack_.push_back(
        {normalized, FolderOf(normalized), Lexer(text, index), cHeader, source.isUnicode, conditionals_.size()});
}

void Preprocessor::PopFile()
{
    OpenFile& file = stack_.back();
    if (conditionals_.size() > file.conditionalBase) {
        // One error covers the file, placed at its outermost open #if. With a base of 2 and four
        // open, entry 2 is reported and the list shrinks to 2, the state the including file left.
        Error(conditionals_[file.conditionalBase].where, "#if without #endif");
        conditionals_.resize(file.conditionalBase);
    }
    stack_.pop_back();
}

Token Preprocessor::NextRaw()
{
    while (!stack_.empty()) {
        OpenFile& file = stack_.back();
        Token token = file.lexer.Next();
        if (token.kind == TokenKind::End) {
            // The end of an included file is not the end of the stream; reading goes on in the
            // file below.
            PopFile();
            continue;
        }
        // Directives are handled before the check for skipped lines, so they work inside C
        // headers, and conditionals are tracked in inactive parts. A # later in a line is an
        // ordinary token.
        if (token.lineStart && IsPunct(token, '#')) {
            file.lexer.SetDirective(true);
            Directive(token);
            if (!stack_.empty()) {
                // An #include may have pushed a file; the directive's own lexer is one below.
                for (OpenFile& open : stack_) {
                    open.lexer.SetDirective(false);
                }
            }
            continue;
        }
        if (!Active() || file.cHeader) {
            file.lexer.SkipLine();
            continue;
        }
        token.codePage = file.unicode ? 0 : codePage_;
        return token;
    }
    // Returned on every call once no file is open, so callers may read past the end.
    Token end;
    end.lineStart = true;
    return end;
}

Token Preprocessor::TakeRaw()
{
    // Holds one token that Next has read or produced but not yet dealt with; it has to come before
    // new input.
    if (lookahead_) {
        Token token = *lookahead_;
        lookahead_.reset();
        return token;
    }
    return NextRaw();
}

std::vector<Token> Preprocessor::LineTokens()
{
    std::vector<Token> tokens;
    OpenFile& file = stack_.back();
    // Call it after the directive's name has been read. Macros are not expanded here.
    while (!file.lexer.AtLineEnd()) {
        Token token = file.lexer.Next();
        token.codePage = file.unicode ? 0 : codePage_;
        tokens.push_back(token);
    }
    return tokens;
}

void Preprocessor::Directive(const Token& hash)
{
    Lexer& lexer = stack_.back().lexer;
    if (lexer.AtLineEnd()) {
        // A lone # on a line does nothing.
        return;
    }
    const Token name = lexer.Next();
    const std::string_view kind = name.text;
    // Conditionals are followed in inactive parts too, or a nested #endif would close the wrong
    // #if. Other directives are ignored there.
    if (kind == "if" || kind == "ifdef" || kind == "ifndef" || kind == "elif" || kind == "else" || kind == "endif") {
        // False means that the line is not read to its end, so the rest of it, such as words after
        // #endif, is dropped here.
        if (!Condition(hash, kind)) {
            stack_.back().lexer.SkipLine();
        }
        return;
    }
    if (!Active()) {
        lexer.SkipLine();
        return;
    }
    if (kind == "define") {
        Define(hash);
    } else if (kind == "undef") {
        const std::vector<Token> tokens = LineTokens();
        if (tokens.empty() || tokens[0].kind != TokenKind::Identifier) {
            Error(hash.where, "#undef needs a macro name");
        } else {
            // Erasing is not enough, because Find would load a built-in definition of the name
            // again; the set prevents that. The new generation discards expansions remembered with
            // the old meaning.
            macros_.erase(std::string(tokens[0].text));
            undefinedBuiltIns_.emplace(tokens[0].text);
            ++generation_;
        }
    } else if (kind == "include") {
        Include(hash);
    } else if (kind == "pragma") {
        Pragma(hash);
    } else if (kind == "error") {
        lexer.AtLineEnd();
        Error(hash.where, "#error " + std::string(lexer.RestOfLine()));
    } else if (kind == "warning") {
        lexer.AtLineEnd();
        Warning(hash.where, "#warning " + std::string(lexer.RestOfLine()));
    } else if (kind == "line") {
        if (lexer.AtLineEnd()) {
            Error(hash.where, "#line needs a line number");
            return;
        }
        LineDirective(hash, lexer.Next());
    } else if (name.kind == TokenKind::Number) {
        LineDirective(hash, name);
    } else {
        Warning(hash.where, "unknown preprocessor directive '#" + std::string(kind) + "' ignored");
        lexer.SkipLine();
    }
}

void Preprocessor::LineDirective(const Token& hash, const Token& number)
{
    Lexer& lexer = stack_.back().lexer;
    const auto line = ParseCInteger(number.text);
    if (number.kind != TokenKind::Number || !line || *line == 0 || *line > 0x7FFFFFFF) {
        Error(hash.where, "#line needs a positive line number");
        lexer.SkipLine();
        return;
    }
    // The rest is read before the number is set, since that number belongs to the line after the
    // directive.
    const std::vector<Token> rest = LineTokens();
    lexer.SetNextLine(static_cast<std::uint32_t>(*line));
    if (!rest.empty() && rest[0].kind == TokenKind::String && rest[0].text.size() >= 2 && rest[0].text[0] == '"') {
        const auto index = static_cast<std::uint32_t>(records_.files.size());
        // Gives the new name an entry of its own for messages. The open file's path and folder do
        // not change, so includes are still looked up beside the real file.
        records_.files.emplace_back(rest[0].text.substr(1, rest[0].text.size() - 2));
        lexer.SetFile(index);
    }
}

bool Preprocessor::Evaluate(const Token& hash, std::string_view kind)
{
    // A condition that cannot be evaluated counts as false after its error.
    const std::vector<Token> tokens = LineTokens();
    if (kind != "if") {
        if (tokens.empty() || tokens[0].kind != TokenKind::Identifier) {
            Error(hash.where, "#" + std::string(kind) + " needs a macro name");
            return false;
        }
        // With the name found, the left side is true, which equals the right side for ifdef and
        // differs for ifndef.
        return (Find(tokens[0].text) != nullptr) == (kind == "ifdef");
    }
    // `defined` is decided before the macros expand.
    std::vector<Token> replaced;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Were the macros expanded first, a FOO defined as 2 would turn defined(FOO) into
        // defined(2).
        if (!IsIdentifier(tokens[i], "defined")) {
            replaced.push_back(tokens[i]);
            continue;
        }
        std::size_t n = i + 1;
        const bool parenthesized = n < tokens.size() && IsPunct(tokens[n], '(');
        if (parenthesized) {
            ++n;
        }
        if (n >= tokens.size() || tokens[n].kind != TokenKind::Identifier) {
            Error(hash.where, "'defined' needs a macro name");
            return false;
        }
        Token number = tokens[n];
        number.kind = TokenKind::Number;
        number.text = Find(tokens[n].text) != nullptr ? kOne : kZero;
        replaced.push_back(number);
        // Leaves i on the last token used, as the loop adds one: defined(FOO) at 0 ends at 3, and
        // defined FOO ends at 1.
        i = parenthesized && n + 1 < tokens.size() && IsPunct(tokens[n + 1], ')') ? n + 1 : n;
    }
    std::vector<Token> expanded;
    // Expand adds to these members without resetting them, so each condition starts its own count.
    produced_ = 0;
    overflow_ = false;
    Expand(replaced, expanded, 0);
    if (overflow_) {
        return false;
    }
    const ConditionResult result = EvaluateCondition(expanded, limits_.expressionDepth);
    if (!result.error.empty()) {
        Error(hash.where, result.error);
        return false;
    }
    return result.value != 0;
}

// Returns true when the directive's line was read to its end.
bool Preprocessor::Condition(const Token& hash, std::string_view kind)
{
    if (kind == "if" || kind == "ifdef" || kind == "ifndef") {
        Conditional conditional;
        conditional.where = hash.where;
        conditional.parentActive = Active();
        // Inside a skipped part the expression is not evaluated, so its errors are not reported.
        conditional.active = conditional.parentActive && Evaluate(hash, kind);
        // Under an inactive parent the branch counts as taken, which keeps a later #elif or #else
        // from opening.
        conditional.taken = conditional.active || !conditional.parentActive;
        conditionals_.push_back(conditional);
        return conditional.parentActive;
    }
    // Conditionals below the base belong to including files and cannot be touched from here.
    if (conditionals_.size() <= stack_.back().conditionalBase) {
        Error(hash.where, "#" + std::string(kind) + " without #if");
        return false;
    }
    Conditional& top = conditionals_.back();
    if (kind == "endif") {
        conditionals_.pop_back();
        return false;
    }
    if (top.sawElse) {
        Error(hash.where, "#" + std::string(kind) + " after #else");
        top.active = false;
        return false;
    }
    if (kind == "else") {
        top.sawElse = true;
        // #else opens if no branch before it did. After #if 0 and #elif 1, taken is true and the
        // #else part is skipped.
        top.active = top.parentActive && !top.taken;
        top.taken = true;
        return false;
    }
    // Once a branch was taken, later #elif expressions are not even evaluated.
    if (!top.parentActive || top.taken) {
        top.active = false;
        return false;
    }
    const bool value = Evaluate(hash, "if");
    conditionals_.back().active = value;
    conditionals_.back().taken = value;
    return true;
}

void Preprocessor::Define(const Token& hash)
{
    OpenFile& file = stack_.back();
    if (file.lexer.AtLineEnd()) {
        Error(hash.where, "#define needs a macro name");
        return;
    }
    const Token name = file.lexer.Next();
    if (name.kind != TokenKind::Identifier) {
        Error(hash.where, "#define needs a macro name, not '" + std::string(name.text) + "'");
        file.lexer.SkipLine();
        return;
    }
    Macro macro;
    std::vector<Token> tokens = LineTokens();
    std::size_t bodyStart = 0;
    // The parenthesis must touch the name: F(x) takes a parameter, while F (x) defines a plain
    // macro whose body is (x).
    if (!tokens.empty() && IsPunct(tokens[0], '(') && !tokens[0].spaceBefore) {
        macro.functionLike = true;
        std::size_t i = 1;
        bool closed = false;
        while (i < tokens.size()) {
            const Token& token = tokens[i++];
            if (IsPunct(token, ')')) {
                closed = true;
                break;
            }
            if (IsPunct(token, ',')) {
                continue;
            }
            if (IsPunct(token, '.')) {
                // "..." arrives as three dots.
                macro.variadic = true;
                macro.params.emplace_back("__VA_ARGS__");
                while (i < tokens.size() && IsPunct(tokens[i], '.')) {
                    ++i;
                }
                continue;
            }
            if (token.kind != TokenKind::Identifier) {
                break;
            }
            macro.params.emplace_back(token.text);
            // Handles the named form args..., where the parameter keeps its own name. i stands on
            // the first of the three dots, and adding 3 passes them.
            if (i + 2 < tokens.size() && IsPunct(tokens[i], '.') && IsPunct(tokens[i + 1], '.')) {
                macro.variadic = true;
                i += 3;
            }
        }
        // An unexpected token ends the loop with closed still false. The return leaves an earlier
        // definition of the name as it was.
        if (!closed) {
            Error(hash.where, "bad parameter list in #define of '" + std::string(name.text) + "'");
            return;
        }
        bodyStart = i;
    }
    macro.body.assign(tokens.begin() + static_cast<std::ptrdiff_t>(bodyStart), tokens.end());
    // A redefinition replaces the old macro without a message.
    macros_[std::string(name.text)] = std::move(macro);
    ++generation_;
}

void Preprocessor::Include(const Token& hash)
{
    // Read as raw text, since a path between angle brackets is no token. Nothing is expanded, so
    // an operand that is a macro name is an error.
    const std::string_view rest = stack_.back().lexer.RestOfLine();
    std::size_t begin = rest.find_first_not_of(" \t");
    if (begin == std::string_view::npos || (rest[begin] != '"' && rest[begin] != '<')) {
        Error(hash.where, "#include expects \"FILE\" or <FILE>");
        return;
    }
    const bool angled = rest[begin] == '<';
    const std::size_t end = rest.find(angled ? '>' : '"', begin + 1);
    if (end == std::string_view::npos) {
        Error(hash.where, "#include expects \"FILE\" or <FILE>");
        return;
    }
    const std::string name(rest.substr(begin + 1, end - begin - 1));
    // Noted as written, whether or not the file is found later.
    records_.includes.push_back(name);
    const std::string normalized = ForwardSlashes(name);
    std::vector<std::string> candidates;
    if (!angled) {
        // The first match wins. Quoted names are tried beside the including file, then in the
        // include folders, then beside the script; angled names are tried in the include folders
        // alone.
        candidates.push_back(JoinPath(stack_.back().folder, normalized));
    }
    for (const std::string& folder : options_.includeDirs) {
        candidates.push_back(JoinPath(ForwardSlashes(folder), normalized));
    }
    if (!angled) {
        candidates.push_back(JoinPath(scriptFolder_, normalized));
    }
    for (const std::string& candidate : candidates) {
        if (std::optional<FoundFile> found = FindFile(files_, candidate)) {
            if (found->caseDiffers) {
                Report(records_, Severity::Note, hash.where, "#include " + CaseNote(name, found->path));
            }
            // The new file becomes the top of the stack, so its tokens come before the rest of the
            // including one.
            PushFile(found->path, found->bytes, hash.where, IsCHeader(found->path));
            return;
        }
    }
    // The built-in definitions stand for the Windows and MFC headers only; a
    // missing header of the project may well have included those, so they
    // are loaded for it too, but what it defines itself is lost.
    if (!IsWindowsHeader(normalized) && missingReported_.insert(AsciiLower(normalized)).second) {
        Warning(hash.where, "cannot open include file '" + name + "'; " +
                                (IsCHeader(normalized) ? "the names defined only there stay undefined"
                                                       : "the resources it holds are left out"));
    }
    // From here on Find also consults the built-in definitions. The warning above is given once
    // per name, whatever its case.
    windowsHeadersLoaded_ = true;
}

void Preprocessor::Pragma(const Token& hash)
{
    const std::vector<Token> tokens = LineTokens();
    if (tokens.empty()) {
        return;
    }
    if (IsIdentifier(tokens[0], "once")) {
        // The stored path has forward slashes, the form that PushFile looks up.
        includedOnce_.insert(stack_.back().path);
        return;
    }
    if (!IsIdentifier(tokens[0], "code_page")) {
        return;
    }
    if (tokens.size() < 4 || !IsPunct(tokens[1], '(') || !IsPunct(tokens[3], ')')) {
        Error(hash.where, "#pragma code_page expects code_page(N) or code_page(DEFAULT)");
        return;
    }
    if (tokens[2].kind == TokenKind::Identifier && AsciiLower(tokens[2].text) == "default") {
        codePage_ = static_cast<std::uint16_t>(options_.codePage != 0 ? options_.codePage : kDefaultCodePage);
        return;
    }
    const auto value = ParseCInteger(tokens[2].text);
    if (tokens[2].kind != TokenKind::Number || !value || !IsSupportedCodePage(static_cast<std::uint32_t>(*value))) {
        Error(hash.where, "unsupported code page '" + std::string(tokens[2].text) + "'; the previous one stays");
        return;
    }
    // Shared by all open files, so a page set in an included file stays in force after that file
    // ends.
    codePage_ = static_cast<std::uint16_t>(*value);
}

const Preprocessor::Macro* Preprocessor::Find(std::string_view name)
{
    const auto it = macros_.find(name);
    // Definitions from the script or the options come before the built-in ones.
    if (it != macros_.end()) {
        return &it->second;
    }
    if (!windowsHeadersLoaded_ || undefinedBuiltIns_.count(name) != 0) {
        return nullptr;
    }
    const std::optional<WindowsDefinition> definition = FindWindowsDefinition(name);
    if (!definition) {
        return nullptr;
    }
    Macro macro;
    macro.functionLike = definition->functionLike;
    // The parameter names are picked out of the text and its punctuation is dropped. The body
    // tokens below are views as well, so they rely on the definition's texts staying alive.
    Lexer parameters(definition->parameters, 0);
    for (Token token = parameters.Next(); token.kind != TokenKind::End; token = parameters.Next()) {
        if (token.kind == TokenKind::Identifier) {
            macro.params.emplace_back(token.text);
        }
    }
    Lexer value(definition->value, 0);
    for (Token token = value.Next(); token.kind != TokenKind::End; token = value.Next()) {
        token.codePage = 0;
        macro.body.push_back(token);
    }
    // Stored on first use, so later lookups find it in macros_ and get the same object.
    return &macros_.emplace(std::string(name), std::move(macro)).first->second;
}

bool Preprocessor::IsExpanding(const Macro* macro) const
{
    // Compares addresses, which works because Find returns the stored object and not a copy.
    return std::find(expanding_.begin(), expanding_.end(), macro) != expanding_.end();
}

Token Preprocessor::Stringify(const std::vector<Token>& tokens, const Token& use)
{
    std::string text = "\"";
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A run of white space becomes one space, and space before the first token is dropped.
        if (i > 0 && tokens[i].spaceBefore) {
            text += ' ';
        }
        const bool quoted = tokens[i].kind == TokenKind::String || tokens[i].kind == TokenKind::CharLiteral;
        for (const char c : tokens[i].text) {
            // Inside literals, quotes and backslashes are escaped so that the new string reads
            // back as the same text: "a" becomes "\"a\"".
            if (quoted && (c == '"' || c == '\\')) {
                text += '\\';
            }
            text += c;
        }
    }
    text += '"';
    Token token = use;
    token.kind = TokenKind::String;
    token.text = Keep(std::move(text));
    return token;
}

void Preprocessor::Paste(std::vector<Token>& body, const Token& right)
{
    // The left side was an empty argument, so the right token stands alone.
    if (body.empty()) {
        body.push_back(right);
        return;
    }
    const Token left = body.back();
    body.pop_back();
    const std::string_view text = Keep(std::string(left.text) + std::string(right.text));
    // The joined text is read again because it may be one token or several: IDC_ and 7 make IDC_7,
    // while + and x stay two tokens.
    Lexer lexer(text, left.where.file);
    bool first = true;
    for (Token token = lexer.Next(); token.kind != TokenKind::End; token = lexer.Next()) {
        token.where = left.where;
        token.spaceBefore = first ? left.spaceBefore : token.spaceBefore;
        token.lineStart = false;
        token.codePage = left.codePage;
        body.push_back(token);
        first = false;
    }
}

void Preprocessor::Substitute(const Macro& macro, const Token& use, const Arguments& args, std::vector<Token>& body,
                              int depth)
{
    auto paramIndex = [&](const Token& token) -> int {
        // A plain macro has no parameters, so # keeps its ordinary meaning in its body.
        if (!macro.functionLike || token.kind != TokenKind::Identifier) {
            return -1;
        }
        for (std::size_t p = 0; p < macro.params.size(); ++p) {
            if (token.text == macro.params[p]) {
                return static_cast<int>(p);
            }
        }
        return -1;
    };
    static const std::vector<Token> kNoTokens;
    auto argument = [&](int p) -> const std::vector<Token>& {
        // An argument missing from the use counts as empty.
        return static_cast<std::size_t>(p) < args.size() ? args[static_cast<std::size_t>(p)] : kNoTokens;
    };
    const std::vector<Token>& tokens = macro.body;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        if (macro.functionLike && IsPunct(token, '#') && k + 1 < tokens.size() && paramIndex(tokens[k + 1]) >= 0) {
            // The argument is used as written, before expansion: if N is 5, #x with N gives "N".
            body.push_back(Stringify(argument(paramIndex(tokens[k + 1])), use));
            ++k;
            continue;
        }
        if (IsPaste(token) && k + 1 < tokens.size()) {
            const Token& next = tokens[++k];
            const int p = paramIndex(next);
            if (p < 0) {
                Paste(body, next);
                continue;
            }
            const std::vector<Token>& raw = argument(p);
            if (!raw.empty()) {
                // Only the first token of the argument joins the left side; the others follow
                // unchanged. An empty argument leaves the left side alone. For IDC_##n with 7,
                // IDC_ is taken back out of body and IDC_7 put in.
                Paste(body, raw.front());
                body.insert(body.end(), raw.begin() + 1, raw.end());
            }
            continue;
        }
        const int p = paramIndex(token);
        if (p < 0) {
            body.push_back(token);
            continue;
        }
        const bool pasted = k + 1 < tokens.size() && IsPaste(tokens[k + 1]);
        const std::vector<Token>& raw = argument(p);
        std::size_t first = body.size();
        if (pasted) {
            // Before ## the argument goes in unexpanded, so that the next step joins the name that
            // was written.
            body.insert(body.end(), raw.begin(), raw.end());
        } else {
            Expand(raw, body, depth + 1);
        }
        if (first < body.size()) {
            // Spacing follows the place of the parameter in the body, not that of the argument in
            // the use.
            body[first].spaceBefore = token.spaceBefore;
        }
    }
}

void Preprocessor::Expand(const std::vector<Token>& in, std::vector<Token>& out, int depth)
{
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (overflow_) {
            return;
        }
        const Token& token = in[i];
        const Macro* macro = token.kind == TokenKind::Identifier && !token.noExpand ? Find(token.text) : nullptr;
        if (macro == nullptr) {
            out.push_back(token);
            continue;
        }
        if (IsExpanding(macro)) {
            Token painted = token;
            // The mark stays on the token, so later rescans leave it alone as well. With A defined
            // as A + 1, a use of A gives A + 1 and stops there.
            painted.noExpand = true;
            out.push_back(painted);
            continue;
        }
        Arguments args;
        if (macro->functionLike) {
            // Only this list is searched for the parenthesis. A name at its very end is passed on,
            // and Next may still find arguments in the input.
            if (i + 1 >= in.size() || !IsPunct(in[i + 1], '(')) {
                out.push_back(token);
                continue;
            }
            ArgumentSplitter splitter(macro->variadic, macro->params.size());
            std::size_t j = i + 2;
            while (j < in.size() && !splitter.Add(in[j])) {
                ++j;
            }
            if (j == in.size()) {
                out.push_back(token);
                continue;
            }
            args = splitter.Take();
            // Moves to the closing parenthesis, and the loop steps past it.
            i = j;
        }
        if (depth >= limits_.macroDepth) {
            Error(token.where, "macro expansion nested too deeply (more than " + std::to_string(limits_.macroDepth) +
                                   " levels) at '" + std::string(token.text) + "'");
            overflow_ = true;
            return;
        }
        std::vector<Token> body;
        // Runs before the macro is marked as expanding, so a use of the same macro inside an
        // argument, as in F(F(1)), is still expanded.
        Substitute(*macro, token, args, body, depth);
        expanding_.push_back(macro);
        const std::size_t before = out.size();
        Expand(body, out, depth + 1);
        expanding_.pop_back();
        // Inner results are counted again at each outer level, so the limit bounds the work done
        // and not just the size of the output.
        produced_ += out.size() - before;
        if (!overflow_ && (produced_ > limits_.expansionTokens || out.size() > limits_.expansionTokens)) {
            Error(token.where, "macro expansion too large (more than " + std::to_string(limits_.expansionTokens) +
                                   " tokens) at '" + std::string(token.text) + "'");
            // Checked at the top of the loop, so the enclosing calls stop as well.
            overflow_ = true;
            return;
        }
    }
}

Token Preprocessor::Next()
{
    while (true) {
        // Tokens here are fully expanded and are handed out without another lookup.
        if (!pending_.empty()) {
            Token token = pending_.front();
            pending_.pop_front();
            return token;
        }
        Token token = TakeRaw();
        const Macro* macro = token.kind == TokenKind::Identifier && !token.noExpand ? Find(token.text) : nullptr;
        if (macro == nullptr) {
            return token;
        }
        Arguments args;
        std::string invocation(token.text);
        if (macro->functionLike) {
            Token next = TakeRaw();
            if (!IsPunct(next, '(')) {
                // The name stands without arguments and is no use of the macro; the token read
                // after it is kept for the next call.
                lookahead_ = next;
                return token;
            }
            invocation += '(';
            ArgumentSplitter splitter(macro->variadic, macro->params.size());
            bool closed = false;
            for (Token t = TakeRaw(); t.kind != TokenKind::End; t = TakeRaw()) {
                if (splitter.Add(t)) {
                    closed = true;
                    invocation += ')';
                    break;
                }
                // Builds the spelling of the use for origin, with single spaces and none after an
                // opening parenthesis.
                if (t.spaceBefore && invocation.back() != '(') {
                    invocation += ' ';
                }
                invocation += t.text;
            }
            args = splitter.Take();
            if (!closed) {
                Error(token.where, "unterminated argument list of macro '" + std::string(token.text) + "'");
                return token;
            }
        }
        std::vector<Token> out;
        // A plain macro expands the same way until a #define or #undef, so its result can be
        // reused. With arguments the result varies, so it is not remembered.
        if (!macro->functionLike && macro->expansionGeneration == generation_) {
            out = macro->expansion;
        } else {
            produced_ = 0;
            overflow_ = false;
            std::vector<Token> body;
            Substitute(*macro, token, args, body, 0);
            expanding_.push_back(macro);
            Expand(body, out, 1);
            expanding_.pop_back();
            if (overflow_) {
                // An expansion that broke a limit yields no tokens and is not remembered.
                out.clear();
            } else if (!macro->functionLike) {
                macro->expansion = out;
                macro->expansionGeneration = generation_;
            }
        }
        const std::string_view origin = macro->functionLike ? Keep(std::move(invocation)) : token.text;
        for (std::size_t i = 0; i < out.size(); ++i) {
            Token& t = out[i];
            // Errors then point at the use of the macro and not at its definition. Only the first
            // token has expansionStart, by which the parser can write down the use once.
            t.where = token.where;
            t.lineStart = i == 0 && token.lineStart;
            t.spaceBefore = i == 0 ? token.spaceBefore : t.spaceBefore;
            t.origin = origin;
            t.expansionStart = i == 0;
        }
        // A function-like macro name at the very end may take its arguments from what follows.
        if (!out.empty() && out.back().kind == TokenKind::Identifier && !out.back().noExpand) {
            const Macro* last = Find(out.back().text);
            if (last != nullptr && last->functionLike && !lookahead_) {
                // With G defined as F and F taking one argument, G(1) leaves F at the end. Put
                // back here, it is read again after pending_ is empty and finds the (1) in the
                // input.
                lookahead_ = out.back();
                out.pop_back();
            }
        }
        // If nothing is left, the loop goes round again, so an empty macro vanishes without
        // handing out a token.
        pending_.insert(pending_.end(), out.begin(), out.end());
    }
}

}  // namespace morvane::rc
