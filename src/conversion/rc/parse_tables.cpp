// ACCELERATORS, STRINGTABLE, TOOLBAR, DLGINIT and AFX_DIALOG_LAYOUT: flat
// tables of entries.
#include <algorithm>
#include <cctype>

#include "rc/code_pages.h"
#include "rc/parser.h"
#include "rc/source_text.h"
#include "rc/string_literal.h"

namespace morvane::rc {
namespace {

// Decodes the first UTF-8 character of an accelerator key. Empty text gives 0, and a lone byte is
// returned as it is.
std::uint32_t FirstCodePoint(const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80 || text.size() < 2) {
        return lead;
    }
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The mask drops the length bits of the lead byte, and each further byte adds six bits. C3 A9
    // gives 3, then 3 * 64 + 0x29 = 0xE9. Text that ends early yields the bits read so far.
    std::uint32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length && static_cast<std::size_t>(i) < text.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[static_cast<std::size_t>(i)]) & 0x3Fu);
    }
    return code;
}

}  // namespace

// Each entry is a key, an id and options after commas. One that does not read is left out with its
// line, and a table without END is still stored with its complete entries.
void Parser::ParseAccelerators(const Token& start, NameOrId name)
{
    AcceleratorTable table;
    table.where = start.where;
    table.name = std::move(name);
    table.language = language_;
    SkipMemoryOptions();
    ParseLanguageStatements(table.language);
    if (!ExpectBegin("accelerator table")) {
        Recover();
        return;
    }
    while (!IsEndToken(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "accelerator table has no END");
            records_.accelerators.push_back(std::move(table));
            return;
        }
        const Token first = Peek();
        Accelerator entry;
        entry.where = first.where;
        bool ok = true;
        if (first.kind == TokenKind::String) {
            std::string key;
            ParseString(key);
            // Keeps the key as the token spells it, while entry.key gets the decoded value.
            entry.keyText = std::string(first.text);
            if (key.size() >= 2 && key[0] == '^') {
                // Subtracting '@' (0x40) from the upper-case letter gives the control character:
                // both "^C" and "^c" become 0x43 - 0x40 = 3.
                entry.key = static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(key[1])) - '@');
                entry.control = true;
            } else {
                entry.key = FirstCodePoint(key);
            }
        } else {
            std::int64_t key = 0;
            ok = ParseNumber(key, &entry.keyText);
            entry.key = static_cast<std::uint32_t>(key);
        }
        AcceptComma();
        std::int64_t id = 0;
        // The id is not read when the key has failed, since the parser is then no longer at a
        // known field.
        ok = ok && ParseNumber(id, &entry.idSymbol);
        entry.id = static_cast<std::uint32_t>(id) & 0xFFFF;
        // Options need a comma before each of them. If both VIRTKEY and ASCII appear, the later
        // one decides.
        while (ok && AcceptComma()) {
            const Token option = Take();
            if (IsKeyword(option, "VIRTKEY")) {
                entry.virtKey = true;
            } else if (IsKeyword(option, "ASCII")) {
                entry.virtKey = false;
            } else if (IsKeyword(option, "CONTROL")) {
                entry.control = true;
            } else if (IsKeyword(option, "SHIFT")) {
                entry.shift = true;
            } else if (IsKeyword(option, "ALT")) {
                entry.alt = true;
            } else if (IsKeyword(option, "NOINVERT")) {
                entry.noInvert = true;
            } else {
                Error(option, "unknown accelerator option '" + std::string(option.text) + "'");
                ok = false;
            }
        }
        if (!ok) {
            SkipLine(first);
            continue;
        }
        table.entries.push_back(std::move(entry));
    }
    Take();
    records_.accelerators.push_back(std::move(table));
}

// Unlike the other tables, this one builds no record of its own. Each string goes straight into
// records_ with its language, so strings read before a missing END are kept.
void Parser::ParseStringTable()
{
    // A local copy, so that a LANGUAGE statement in the table's header applies to the strings of
    // this table.
    LanguageId language = language_;
    SkipMemoryOptions();
    ParseLanguageStatements(language);
    if (!ExpectBegin("string table")) {
        Recover();
        return;
    }
    while (!IsEndToken(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "string table has no END");
            return;
        }
        const Token first = Peek();
        StringEntry entry;
        entry.where = first.where;
        entry.language = language;
        std::int64_t id = 0;
        if (!ParseNumber(id, &entry.idSymbol)) {
            SkipLine(first);
            continue;
        }
        // Ids keep their low 16 bits, so 65537 becomes 1.
        entry.id = static_cast<std::uint32_t>(id) & 0xFFFF;
        AcceptComma();
        if (!ParseString(entry.text)) {
            SkipLine(first);
            continue;
        }
        records_.strings.push_back(std::move(entry));
    }
    Take();
}

// The header must give a button width and height, or the toolbar is dropped. A missing END still
// stores the buttons read so far.
void Parser::ParseToolbar(const Token& start, NameOrId name)
{
    Toolbar toolbar;
    toolbar.where = start.where;
    toolbar.name = std::move(name);
    toolbar.language = language_;
    SkipMemoryOptions();
    std::int64_t width = 0;
    std::int64_t height = 0;
    // The comma operator accepts an optional comma between the two numbers and then yields the
    // result of reading the height.
    if (!ParseNumber(width) || !(AcceptComma(), ParseNumber(height))) {
        Recover();
        return;
    }
    toolbar.buttonWidth = static_cast<std::uint32_t>(width);
    toolbar.buttonHeight = static_cast<std::uint32_t>(height);
    ParseLanguageStatements(toolbar.language);
    if (!ExpectBegin("toolbar")) {
        Recover();
        return;
    }
    // Each button or separator is added in script order, and a statement of any other kind is
    // reported and skipped with its line.
    while (!IsEndToken(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "toolbar has no END");
            records_.toolbars.push_back(std::move(toolbar));
            return;
        }
        const Token statement = Take();
        ToolbarButton button;
        button.where = statement.where;
        if (IsKeyword(statement, "SEPARATOR")) {
            button.isSeparator = true;
        } else if (IsKeyword(statement, "BUTTON")) {
            std::int64_t id = 0;
            if (!ParseNumber(id, &button.idSymbol)) {
                SkipLine(statement);
                continue;
            }
            button.id = static_cast<std::uint32_t>(id) & 0xFFFF;
        } else {
            Error(statement, "expected BUTTON or SEPARATOR, found '" + std::string(statement.text) + "'");
            SkipLine(statement);
            continue;
        }
        toolbar.buttons.push_back(std::move(button));
    }
    Take();
    records_.toolbars.push_back(std::move(toolbar));
}

// The data is a stream of 16-bit words (32-bit for numbers with an L): per
// entry a control id, a message, a 32-bit length and that many bytes of text.
void Parser::ParseDialogInit(const Token& start, NameOrId name)
{
    // Works in two passes: the tokens are flattened into one byte string, which is then cut into
    // entries. An entry's text may come from numbers, strings or both, so its borders show only in
    // the bytes.
    DialogInit init;
    init.where = start.where;
    init.name = std::move(name);
    init.language = language_;
    SkipMemoryOptions();
    ParseLanguageStatements(init.language);
    if (!ExpectBegin("dialog data")) {
        Recover();
        return;
    }
    std::string bytes;
    // Holds the code page of the last string read; it stays 0 when the block has numbers only.
    std::uint16_t codePage = 0;
    while (!IsEndToken(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "DLGINIT has no END");
            // Nothing is stored here, because entries are not cut out until the whole block has
            // been read.
            return;
        }
        if (AcceptComma()) {
            continue;
        }
        const Token token = Peek();
        if (token.kind == TokenKind::String) {
            Take();
            // Raw bytes: the text is decoded once the entry is whole.
            codePage = token.codePage;
            Token raw = token;
            raw.codePage = 0;
            bytes += DecodeStringLiteral(raw);
            continue;
        }
        std::int64_t value = 0;
        // The suffix decides the width, so it is looked up on the token before ParseNumber
        // consumes it.
        const bool isLong = token.kind == TokenKind::Number && !token.text.empty() &&
                            (token.text.back() == 'L' || token.text.back() == 'l');
        if (!ParseNumber(value)) {
            SkipLine(token);
            continue;
        }
        // Low byte first: 0x403 adds 03 04, and 3L adds 03 00 00 00.
        for (int b = 0; b < (isLong ? 4 : 2); ++b) {
            bytes += static_cast<char>((value >> (8 * b)) & 0xFF);
        }
    }
    Take();
    // Reads two bytes as a little-endian word; the caller must make sure that at + 1 is inside the
    // data. The unsigned char casts keep bytes from 0x80 up from being sign-extended.
    auto word = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    std::size_t pos = 0;
    // An entry header takes eight bytes: id, message and a 32-bit length. E9 03 03 04 03 00 00 00
    // means control 1001, message 0x403 and three bytes of text. A single 0 word at the end leaves
    // fewer than eight bytes and stops the loop.
    while (pos + 8 <= bytes.size()) {
        DialogInitEntry entry;
        entry.controlId = static_cast<std::int16_t>(word(pos));
        entry.message = static_cast<std::uint16_t>(word(pos + 2));
        const std::uint32_t length = word(pos + 4) | word(pos + 6) << 16;
        pos += 8;
        // An all-zero id and message also end the list, and anything after them is not read.
        if (entry.controlId == 0 && entry.message == 0) {
            break;
        }
        // A length beyond the data is cut to what remains. The loop condition keeps pos within the
        // size, so the subtraction cannot wrap.
        const std::size_t take = std::min<std::size_t>(length, bytes.size() - pos);
        std::string text = bytes.substr(pos, take);
        pos += take;
        // Zero bytes at the end, such as a terminator counted in the length, are not part of the
        // text.
        while (!text.empty() && text.back() == '\0') {
            text.pop_back();
        }
        // Numbers carry the text's bytes in the code page of the script; strings of a Unicode script are UTF-8.
        const std::uint32_t page = codePage != 0 ? codePage : kDefaultCodePage;
        entry.text = NarrowToUtf8(text, page).value_or(SanitizeUtf8(text));
        init.entries.push_back(std::move(entry));
    }
    records_.dialogInits.push_back(std::move(init));
}

// A version word, 0, then four words per control: move across, move down,
// grow across, grow down. Data this reader cannot trust is said and left
// out, so the dialog keeps the layout it would have without it.
void Parser::ParseDialogLayout(const Token& start, NameOrId name)
{
    // Collects all the numbers first and judges them afterwards, so a bad value anywhere means
    // that no layout is stored. An incomplete last entry or a share out of range costs only a
    // warning.
    DialogLayout layout;
    layout.where = start.where;
    layout.name = std::move(name);
    layout.language = language_;
    SkipMemoryOptions();
    ParseLanguageStatements(layout.language);
    if (!ExpectBegin("dialog layout")) {
        Recover();
        return;
    }
    const std::string what = "AFX_DIALOG_LAYOUT of " + layout.name.symbol;
    std::vector<std::int64_t> words;
    bool usable = true;
    while (!IsEndToken(Peek())) {
        if (AtEnd()) {
            Error(start, what + " has no END");
            return;
        }
        if (AcceptComma()) {
            continue;
        }
        const Token token = Peek();
        std::int64_t value = 0;
        if (!StartsExpression(token)) {
            Warning(token, what + " holds '" + std::string(token.text) + "', not a number; its data is not used");
            // Reading goes on to END even though the data is already given up, so that the parser
            // stands after the block when it returns.
            usable = false;
            SkipLine(token);
        } else if (!ParseNumber(value)) {
            usable = false;
            SkipLine(token);
        } else {
            words.push_back(value);
        }
    }
    Take();
    if (!usable) {
        return;
    }
    if (words.empty()) {
        Warning(start, what + " holds no version; it is not used");
        return;
    }
    if (words.front() != 0) {
        Warning(start, what + " has version " + std::to_string(words.front()) + ", not 0; its data is not used");
        return;
    }
    // One version word and four per control: 9 words make 2 entries, and 10 words also make 2,
    // with one number left over and a warning.
    const std::size_t entries = (words.size() - 1) / 4;
    if (words.size() - 1 != entries * 4) {
        Warning(start, what + " ends inside a control's entry (" + std::to_string(words.size() - 1) +
                           " numbers after the version); the incomplete entry is not used");
    }
    bool clamped = false;
    // Limits a share to 0 to 100, so 150 becomes 100 and -5 becomes 0. It only notes that this
    // happened, which gives one warning per layout instead of one per number.
    auto percent = [&](std::int64_t value) {
        clamped = clamped || value < 0 || value > 100;
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, 100));
    };
    for (std::size_t i = 0; i < entries; ++i) {
        // Skips the version word: entry 0 starts at words[1] and entry 1 at words[5].
        const std::int64_t* entry = &words[1 + 4 * i];
        layout.controls.push_back({percent(entry[0]), percent(entry[1]), percent(entry[2]), percent(entry[3])});
    }
    if (clamped) {
        Warning(start, what + " has a share outside 0 to 100; the nearest of the two is used");
    }
    records_.dialogLayouts.push_back(std::move(layout));
}

}  // namespace morvane::rc
