// MENU and MENUEX: items, separators and popups, nested.
#include <algorithm>
#include <cctype>

#include "rc/parser.h"
#include "rc/window_styles.h"

namespace morvane::rc {
namespace {

// Bounds the recursion of ParseMenuItems. The menu's own list is depth 0, so 64 popups inside each
// other still read and the next one is refused.
constexpr int kMaxMenuDepth = 64;

struct MenuOption {
    std::string_view keyword;
    std::uint32_t flag;
};

constexpr MenuOption kMenuOptions[] = {
    {"GRAYED", style::kMfGrayed},       {"INACTIVE", style::kMfDisabled},
    {"CHECKED", style::kMfChecked},     {"MENUBARBREAK", style::kMfMenuBarBreak},
    {"MENUBREAK", style::kMfMenuBreak}, {"HELP", style::kMfHelp},
};

}  // namespace

// Reads the header and hands the body to ParseMenuItems. A menu without BEGIN is dropped, but one
// that breaks off inside its body is still stored with the items read so far.
void Parser::ParseMenu(const Token& start, NameOrId name, bool isEx)
{
    Menu menu;
    menu.where = start.where;
    menu.name = std::move(name);
    menu.isEx = isEx;
    // LANGUAGE statements before BEGIN change this copy, which belongs to the menu.
    menu.language = language_;
    SkipMemoryOptions();
    ParseLanguageStatements(menu.language);
    if (!ExpectBegin("menu")) {
        Recover();
        return;
    }
    // The items go straight into the menu, so those added before a failure are still there when it
    // is stored below.
    if (!ParseMenuItems(menu.items, isEx, 0)) {
        Recover();
    }
    records_.menus.push_back(std::move(menu));
}

// Reads items up to the END that closes the list; false when the menu could not be read to its end.
bool Parser::ParseMenuItems(std::vector<MenuItem>& items, bool isEx, int depth)
{
    // Checked on entry to each list. False travels up through all the enclosing popups to
    // ParseMenu, which then recovers once.
    if (depth > kMaxMenuDepth) {
        Error(Peek(), "menu nested too deeply");
        return false;
    }
    while (true) {
        const Token statement = Peek();
        if (IsEndToken(statement)) {
            Take();
            return true;
        }
        if (AtEnd()) {
            Error(statement, "menu has no END");
            return false;
        }
        const bool popup = IsKeyword(statement, "POPUP");
        if (!popup && !IsKeyword(statement, "MENUITEM")) {
            Error(statement, "expected MENUITEM or POPUP, found '" + std::string(statement.text) + "'");
            // The token is taken before the line is skipped, so the loop moves forward whatever it
            // is.
            Take();
            SkipLine(statement);
            continue;
        }
        Take();
        MenuItem item;
        item.where = statement.where;
        item.isPopup = popup;
        if (!popup && IsKeyword(Peek(), "SEPARATOR")) {
            Take();
            item.isSeparator = true;
            items.push_back(std::move(item));
            continue;
        }
        bool ok = true;
        // Limited to MENUEX items that start with an expression instead of a string. The number is
        // the item's type, and whether it is a separator is decided from the kMftSeparator bit.
        if (isEx && !popup && Peek().kind != TokenKind::String && StartsExpression(Peek())) {
            // MENUITEM MFT_SEPARATOR: a type without text, which the resource compiler accepts.
            std::int64_t type = 0;
            ok = ParseNumber(type);
            item.type = static_cast<std::uint32_t>(type);
            item.isSeparator = (item.type & style::kMftSeparator) != 0;
            if (ok) {
                items.push_back(std::move(item));
            } else {
                SkipLine(statement);
            }
            continue;
        }
        if (!ParseString(item.text)) {
            SkipLine(statement);
            continue;
        }
        if (isEx) {
            // id, type, state and (for popups) help id, each optional.
            std::uint32_t* fields[] = {nullptr, &item.type, &item.state, &item.helpId};
            for (std::size_t f = 0; f < 4 && ok && AcceptComma(); ++f) {
                // An empty field keeps its default and leaves its second comma for the next round.
                // After the text, ", 100, , 8" sets id 100, skips type and sets state 8.
                if (IsPunct(Peek(), ',')) {
                    continue;
                }
                std::int64_t value = 0;
                std::string written;
                ok = ParseNumber(value, f == 0 ? &written : nullptr);
                // The id is handled apart because it also records its symbol, which is why slot 0
                // of the array is null.
                if (f == 0) {
                    item.id = static_cast<std::uint32_t>(value);
                    item.idSymbol = written;
                } else {
                    *fields[f] = static_cast<std::uint32_t>(value);
                }
            }
        } else {
            // A popup in a plain MENU has no id, only options. An item's id keeps its low 16 bits.
            if (!popup) {
                AcceptComma();
                std::int64_t id = 0;
                ok = ParseNumber(id, &item.idSymbol);
                item.id = static_cast<std::uint32_t>(id) & 0xFFFF;
            }
            while (ok) {
                const bool comma = AcceptComma();
                const Token& option = Peek();
                const auto found = std::find_if(std::begin(kMenuOptions), std::end(kMenuOptions),
                                                [&](const MenuOption& o) { return IsKeyword(option, o.keyword); });
                // Options may follow each other without commas on one line, but one that starts a
                // new line needs a comma before it. Otherwise it is left for the item loop.
                if (found == std::end(kMenuOptions) || (!comma && option.lineStart)) {
                    break;
                }
                Take();
                item.flags |= found->flag;
            }
        }
        // The item is not added, and reading goes on after its line.
        if (!ok) {
            SkipLine(statement);
            continue;
        }
        if (popup) {
            if (!ExpectBegin("popup")) {
                return false;
            }
            // The children are read before the popup itself is added. If they fail, this popup is
            // lost along with them, while items already added to the outer lists stay.
            if (!ParseMenuItems(item.children, isEx, depth + 1)) {
                return false;
            }
        }
        items.push_back(std::move(item));
    }
}

}  // namespace morvane::rc
