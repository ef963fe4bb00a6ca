// VERSIONINFO: the fixed part and the StringFileInfo and VarFileInfo blocks.
#include "rc/parser.h"

namespace morvane::rc {
namespace {

// Bounds the recursion of ParseVersionBlock, with the outermost block as depth 0.
constexpr int kMaxBlockDepth = 16;

}  // namespace

// Reads the fixed statements up to BEGIN, then leaves the blocks to ParseVersionBlock. Without
// BEGIN nothing is stored, but a failure inside the blocks keeps the fixed part and the values
// read before it.
void Parser::ParseVersionInfo(const Token& start, NameOrId name)
{
    VersionInfo info;
    info.where = start.where;
    info.name = std::move(name);
    info.language = language_;
    SkipMemoryOptions();
    while (!IsBegin(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "VERSIONINFO has no BEGIN");
            return;
        }
        const Token statement = Take();
        const bool file = IsKeyword(statement, "FILEVERSION");
        if (file || IsKeyword(statement, "PRODUCTVERSION")) {
            std::uint16_t* parts = file ? info.fileVersion : info.productVersion;
            for (int i = 0; i < 4; ++i) {
                // A version may have fewer than four numbers: "1, 2" sets the first two parts and
                // leaves the others unchanged. Each part keeps its low 16 bits.
                if (i > 0 && !AcceptComma()) {
                    break;
                }
                std::int64_t value = 0;
                if (!ParseNumber(value)) {
                    break;
                }
                parts[i] = static_cast<std::uint16_t>(value);
            }
            continue;
        }
        std::uint32_t* field = IsKeyword(statement, "FILEFLAGSMASK") ? &info.fileFlagsMask
                               : IsKeyword(statement, "FILEFLAGS")   ? &info.fileFlags
                               : IsKeyword(statement, "FILEOS")      ? &info.fileOs
                               : IsKeyword(statement, "FILETYPE")    ? &info.fileType
                               : IsKeyword(statement, "FILESUBTYPE") ? &info.fileSubtype
                                                                     : nullptr;
        if (field == nullptr) {
            Error(statement, "unknown VERSIONINFO statement '" + std::string(statement.text) + "'");
            SkipLine(statement);
            continue;
        }
        std::int64_t value = 0;
        // A number that does not read leaves the field as it was.
        if (ParseNumber(value)) {
            *field = static_cast<std::uint32_t>(value);
        }
    }
    Take();
    // The outermost block has no key, so a VALUE placed directly in it is stored with an empty
    // outer name.
    if (!ParseVersionBlock(info, "", 0)) {
        Recover();
    }
    records_.versions.push_back(std::move(info));
}

// The statements of one BEGIN ... END, after its BEGIN.
bool Parser::ParseVersionBlock(VersionInfo& info, const std::string& outer, int depth)
{
    if (depth > kMaxBlockDepth) {
        Error(Peek(), "VERSIONINFO blocks nested too deeply");
        return false;
    }
    while (!IsEndToken(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "VERSIONINFO block has no END");
            return false;
        }
        const Token statement = Take();
        std::string key;
        if (IsKeyword(statement, "BLOCK")) {
            // The order matters: the key, then its BEGIN, then the contents, each step only if the
            // one before succeeded. The key becomes `outer` for the values directly inside, so
            // they carry the name of the nearest block and not the whole path.
            if (!ParseString(key) || !ExpectBegin("block") || !ParseVersionBlock(info, key, depth + 1)) {
                return false;
            }
            continue;
        }
        if (!IsKeyword(statement, "VALUE")) {
            Error(statement, "expected BLOCK or VALUE, found '" + std::string(statement.text) + "'");
            SkipLine(statement);
            continue;
        }
        if (!ParseString(key)) {
            SkipLine(statement);
            continue;
        }
        std::vector<std::uint32_t> numbers;
        std::string text;
        // Strings may follow each other without a comma on the same line, and the parts are joined
        // with nothing between them. A number needs a comma before it.
        while (AcceptComma() || (Peek().kind == TokenKind::String && !Peek().lineStart)) {
            if (Peek().kind == TokenKind::String) {
                std::string part;
                ParseString(part);
                text += part;
            } else {
                std::int64_t value = 0;
                if (!ParseNumber(value)) {
                    break;
                }
                numbers.push_back(static_cast<std::uint32_t>(value));
            }
        }
        // The numbers form pairs of language and code page, packed into 32 bits: 0x409 and 1200
        // become 0x040904B0. A last number without a partner is ignored.
        if (key == "Translation") {
            for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
                info.translations.push_back((numbers[i] & 0xFFFF) << 16 | (numbers[i + 1] & 0xFFFF));
            }
        } else {
            // Only the text is kept for other keys; numbers among their values are read but not
            // stored.
            info.strings.push_back({outer, key, text});
        }
    }
    // Takes the END of this block, so the caller goes on with the statement after it.
    Take();
    return true;
}

}  // namespace morvane::rc
