// Parses the preprocessed token stream into records, one ParseXxx per
// resource type (parse_dialog.cpp, parse_menu.cpp, parse_tables.cpp,
// parse_version.cpp). A syntax error is reported and the parser goes on at
// the next statement or resource, so one bad resource never loses the others.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rc/preprocessor.h"
#include "rc/resource_records.h"

namespace morvane::rc {

class Parser {
public:
    Parser(Preprocessor& preprocessor, ScriptRecords& records, int expressionDepth = 200);
    void Run();

private:
    struct Style {
        std::uint32_t set = 0;
        std::uint32_t cleared = 0;  // NOT terms: taken out after the implicit bits are added
        std::string written;
    };

    // The token stream.
    const Token& Peek(std::size_t ahead = 0)
    {
        return aheadFirst_ + ahead < ahead_.size() ? ahead_[aheadFirst_ + ahead] : Fill(ahead);
    }
    const Token& Fill(std::size_t ahead);
    Token Take();
    bool AtEnd() { return Peek().kind == TokenKind::End; }
    bool AcceptComma();
    bool AcceptKeyword(std::string_view upper);
    static bool IsKeyword(const Token& token, std::string_view upper);
    static bool IsBegin(const Token& token);
    static bool IsEndToken(const Token& token);
    static bool StartsExpression(const Token& token);
    void BeginCapture();
    std::string EndCapture();

    // Values.
    bool ParseNumber(std::int64_t& value, std::string* written = nullptr);
    bool ParseExpression(int level, int depth, std::int64_t& value);
    static int OperatorLevel(const Token& token);
    bool ParseUnary(int depth, std::int64_t& value);
    bool ParseStyle(Style& style);
    bool ParseStyleTerm(int depth, Style& style, std::uint32_t& value);
    bool ParseString(std::string& text);
    bool ParseNameOrId(NameOrId& name);
    NameOrId ParseResourceName();

    // Reporting and recovery.
    void Error(const Token& at, std::string message);
    void Warning(const Token& at, std::string message);
    void SkipBlock();
    void SkipLine(const Token& start);
    void Recover();
    bool LooksLikeResourceStart();
    void SkipMemoryOptions();
    bool ExpectBegin(const char* what);

    // Resources.
    void ParseResource();
    void ParseLanguage(LanguageId& language);
    void ParseDialog(const Token& start, NameOrId name, bool isEx);
    bool ParseDialogStatement(Dialog& dialog);
    bool ParseControl(Dialog& dialog);
    void ParseMenu(const Token& start, NameOrId name, bool isEx);
    bool ParseMenuItems(std::vector<MenuItem>& items, bool isEx, int depth);
    void ParseAccelerators(const Token& start, NameOrId name);
    void ParseStringTable();
    void ParseToolbar(const Token& start, NameOrId name);
    void ParseDialogInit(const Token& start, NameOrId name);
    void ParseDialogLayout(const Token& start, NameOrId name);
    void ParseVersionInfo(const Token& start, NameOrId name);
    bool ParseVersionBlock(VersionInfo& info, const std::string& outer, int depth);
    void ParseFileResource(const Token& start, const Token& type, NameOrId name);
    void ParseLanguageStatements(LanguageId& language);

    Preprocessor& preprocessor_;
    ScriptRecords& records_;
    int expressionDepth_;
    // A script that includes no Windows header (a language file meant to be included by another)
    // still gets the Windows values for the names it uses, with a warning per name.
    std::string_view FallbackValue(const Token& name);
    std::set<std::string, std::less<>> fallbackReported_;
    std::vector<Token> ahead_;  // tokens looked at but not taken, from aheadFirst_ on
    std::size_t aheadFirst_ = 0;
    LanguageId language_ = 0;
    bool capturing_ = false;
    std::string captured_;
};

}  // namespace morvane::rc
