// Runs a script through the preprocessor as the resource compiler does:
// #include (with the built-in Windows headers standing in for missing system
// headers), #define with # and ##, #if and friends, #pragma code_page, #line.
// Lines of C in headers are skipped. Hands out tokens one at a time.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rc/front_end.h"
#include "rc/tokenizer.h"

namespace morvane::rc {

// Bounds on the work hostile input can ask for; each one reached is an error.
struct PreprocessorLimits {
    std::size_t includeDepth = 32;
    int macroDepth = 200;                    // macros expanding inside macros
    std::size_t expansionTokens = 1u << 20;  // tokens one use of a macro may produce
    int expressionDepth = 200;               // nesting in #if expressions
};

class Preprocessor {
public:
    Preprocessor(ScriptRecords& records, const FrontEndOptions& options, SourceFiles& files,
                 PreprocessorLimits limits = {});

    void Start(const std::string& path, std::string_view bytes);
    // The next token; kind End once the script is done.
    Token Next();
    void Error(SourceLocation where, std::string message);
    void Warning(SourceLocation where, std::string message);

private:
    struct Macro {
        bool functionLike = false;
        bool variadic = false;
        std::vector<std::string> params;
        std::vector<Token> body;
        // An object-like macro's full expansion, valid while no macro changes.
        mutable std::vector<Token> expansion;
        mutable std::uint64_t expansionGeneration = 0;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Conditional {
        bool parentActive = true;
        bool taken = false;
        bool active = true;
        bool sawElse = false;
        SourceLocation where;
    };
    struct OpenFile {
        std::string path;
        std::string folder;
        Lexer lexer;
        bool cHeader = false;
        bool unicode = false;
        std::size_t conditionalBase = 0;
    };
    using Arguments = std::vector<std::vector<Token>>;

    Token NextRaw();
    Token TakeRaw();
    bool Active() const { return conditionals_.empty() || conditionals_.back().active; }
    void PushFile(const std::string& path, std::string_view bytes, SourceLocation from, bool cHeader);
    void PopFile();

    void Directive(const Token& hash);
    std::vector<Token> LineTokens();
    void Define(const Token& hash);
    void Include(const Token& hash);
    void Pragma(const Token& hash);
    void LineDirective(const Token& hash, const Token& number);
    bool Condition(const Token& hash, std::string_view kind);
    bool Evaluate(const Token& hash, std::string_view kind);
    void DefineFromOption(const std::string& definition);

    const Macro* Find(std::string_view name);
    bool IsExpanding(const Macro* macro) const;
    void Expand(const std::vector<Token>& in, std::vector<Token>& out, int depth);
    void Substitute(const Macro& macro, const Token& use, const Arguments& args, std::vector<Token>& body, int depth);
    Token Stringify(const std::vector<Token>& tokens, const Token& use);
    void Paste(std::vector<Token>& body, const Token& right);
    std::string_view Keep(std::string text);

    ScriptRecords& records_;
    const FrontEndOptions& options_;
    SourceFiles& files_;
    PreprocessorLimits limits_;
    std::string scriptFolder_;
    std::vector<OpenFile> stack_;
    std::vector<Conditional> conditionals_;
    std::deque<std::string> texts_;  // every text tokens point into; a deque never moves them
    std::unordered_map<std::string, Macro, StringHash, std::equal_to<>> macros_;
    std::vector<const Macro*> expanding_;
    std::deque<Token> pending_;
    std::optional<Token> lookahead_;
    std::set<std::string> missingReported_;
    std::set<std::string> includedOnce_;
    std::uint16_t codePage_ = 1252;
    // Once a Windows header stands in, its definitions join the macros as they are first used.
    bool windowsHeadersLoaded_ = false;
    std::set<std::string, std::less<>> undefinedBuiltIns_;
    std::uint64_t generation_ = 1;  // moves on with every #define and #undef
    std::size_t produced_ = 0;
    bool overflow_ = false;
};

}  // namespace morvane::rc
