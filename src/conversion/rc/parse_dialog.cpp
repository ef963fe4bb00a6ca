// DIALOG and DIALOGEX: the header, its optional statements and the controls,
// with the styles the resource compiler stores for each control statement.
#include <algorithm>
#include <cctype>

#include "rc/parser.h"
#include "rc/window_styles.h"

namespace morvane::rc {
namespace {

using namespace style;

// How a control statement lays out its fields.
enum class Form {
    Text,     // text, id, x, y, cx, cy [, style [, exstyle]]
    NoText,   // id, x, y, cx, cy [, style [, exstyle]]
    Icon,     // text, id, x, y [, cx, cy [, style [, exstyle]]]
    Generic,  // text, id, class, style, x, y, cx, cy [, exstyle]
};

// The keyword statements with the class they stand for and the style bits the
// compiler adds: `always` whether or not a style is written, `byDefault` only
// when none is.
struct ControlKeyword {
    std::string_view keyword;
    // Empty for CONTROL, whose class ParseControl reads from the statement itself.
    std::string_view className;
    Form form;
    // ORed in together with `always` for the keyword forms, even when the statement writes its own
    // style. CONTROL skips all three masks and gets its bits from the script.
    std::uint32_t typeStyle;
    std::uint32_t always;
    // COMBOBOX shows the difference: with no style written it gets kCbsSimple and kTabStop, while
    // a written style has to name kTabStop itself.
    std::uint32_t byDefault;
};

constexpr ControlKeyword kControlKeywords[] = {
    {"LTEXT", "Static", Form::Text, kSsLeft, kGroup, 0},
    {"CTEXT", "Static", Form::Text, kSsCenter, kGroup, 0},
    {"RTEXT", "Static", Form::Text, kSsRight, kGroup, 0},
    {"ICON", "Static", Form::Icon, kSsIcon, 0, 0},
    {"PUSHBUTTON", "Button", Form::Text, kBsPushButton, kTabStop, 0},
    {"DEFPUSHBUTTON", "Button", Form::Text, kBsDefPushButton, kTabStop, 0},
    {"PUSHBOX", "Button", Form::Text, kBsPushBox, kTabStop, 0},
    {"CHECKBOX", "Button", Form::Text, kBsCheckBox, kTabStop, 0},
    {"AUTOCHECKBOX", "Button", Form::Text, kBsAutoCheckBox, kTabStop, 0},
    {"STATE3", "Button", Form::Text, kBs3State, kTabStop, 0},
    {"AUTO3STATE", "Button", Form::Text, kBsAuto3State, kTabStop, 0},
    {"RADIOBUTTON", "Button", Form::Text, kBsRadioButton, 0, 0},
    {"AUTORADIOBUTTON", "Button", Form::Text, kBsAutoRadioButton, kTabStop, 0},
    {"GROUPBOX", "Button", Form::Text, kBsGroupBox, 0, 0},
    {"EDITTEXT", "Edit", Form::NoText, kEsLeft, kTabStop | kBorder, 0},
    {"COMBOBOX", "ComboBox", Form::NoText, 0x0, 0, kCbsSimple | kTabStop},
    {"LISTBOX", "ListBox", Form::NoText, 0x0, kLbsNotify | kBorder, kLbsNotify},
    {"SCROLLBAR", "ScrollBar", Form::NoText, kSbsHorz, 0, 0},
    {"CONTROL", "", Form::Generic, 0, 0, 0},
};

// The predefined classes, by ordinal (0x80...) and by name in any case.
constexpr std::string_view kPredefinedClasses[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};

// Matches a whole identifier in any case and returns a pointer into the static table, or null.
// Besides choosing the control form, the parsers use it as a stop test: a control keyword marks
// where optional fields end and where reading can resume after an error.
const ControlKeyword* FindControlKeyword(const Token& token)
{
    if (token.kind != TokenKind::Identifier) {
        return nullptr;
    }
    // Clearing bit 0x20 turns an ASCII lower-case letter into upper case ('l' 0x6C becomes 'L'
    // 0x4C), so most table rows drop out on one character before the full comparison. An empty
    // token gives '\0', which starts no keyword.
    const char first = token.text.empty() ? '\0' : static_cast<char>(token.text[0] & ~0x20);
    for (const ControlKeyword& keyword : kControlKeywords) {
        if (keyword.keyword[0] == first && keyword.keyword.size() == token.text.size() &&
            std::equal(keyword.keyword.begin(), keyword.keyword.end(), token.text.begin(),
                       [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); })) {
            return &keyword;
        }
    }
    return nullptr;
}

// Gives a predefined class one spelling whatever case the script uses, so "BUTTON" and "button"
// both become "Button". An unknown class name comes back as written.
std::string CanonicalClass(std::string_view name)
{
    for (const std::string_view known : kPredefinedClasses) {
        if (known.size() == name.size() && std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return std::string(known);
        }
    }
    return std::string(name);
}

}  // namespace

// Reads the header, then the statements up to BEGIN, then controls until END, and works out the
// final style last. A header that does not read, or a missing BEGIN, drops the dialog. A control
// that does not read costs that control, and a missing END still stores what was read.
void Parser::ParseDialog(const Token& start, NameOrId name, bool isEx)
{
    Dialog dialog;
    dialog.where = start.where;
    dialog.name = std::move(name);
    dialog.isEx = isEx;
    // A copy of the script's current language, which a LANGUAGE statement inside the dialog can
    // replace for this dialog.
    dialog.language = language_;
    SkipMemoryOptions();
    AcceptComma();
    std::int64_t box[4] = {0, 0, 0, 0};
    for (std::int64_t& value : box) {
        if (!ParseNumber(value)) {
            Error(start, "dialog '" + dialog.name.symbol + "' is left out: its position and size do not read");
            Recover();
            return;
        }
        AcceptComma();
    }
    // A template holds its rectangle in 16-bit fields: the resource compiler
    // keeps a number's low 16 bits there, as it does a control's.
    dialog.x = static_cast<std::int16_t>(box[0]);
    // The cast keeps the low 16 bits as a signed value, so 65535 is stored as -1.
    dialog.y = static_cast<std::int16_t>(box[1]);
    dialog.width = static_cast<std::int16_t>(box[2]);
    dialog.height = static_cast<std::int16_t>(box[3]);
    // The help id has to be on the same line as what precedes it. Without the lineStart test, a
    // statement on the next line could be taken for the start of an expression.
    if (isEx && StartsExpression(Peek()) && !Peek().lineStart) {
        std::int64_t helpId = 0;
        if (ParseNumber(helpId)) {
            dialog.helpId = static_cast<std::uint32_t>(helpId);
        }
    }
    // Bits that STYLE statements clear are gathered here and removed at the very end, because the
    // caption, font and default bits are added after the statements are read.
    std::uint32_t cleared = 0;
    while (!IsBegin(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "dialog '" + dialog.name.symbol + "' has no BEGIN");
            return;
        }
        // A copy, because SkipLine still needs the statement's first token after its keyword has
        // been taken.
        const Token statement = Peek();
        // A control or an END here means that BEGIN is missing. Reading on would treat each
        // control as an unknown dialog statement.
        if (FindControlKeyword(statement) != nullptr || IsEndToken(statement)) {
            Error(statement,
                  "dialog '" + dialog.name.symbol + "' is left out: BEGIN or '{' missing before its controls");
            Recover();
            return;
        }
        const std::uint32_t before = dialog.style;
        Style style;
        if (IsKeyword(statement, "STYLE")) {
            Take();
            if (ParseStyle(style)) {
                // A second STYLE adds its bits to those of the first, while styleText keeps the
                // text of the last one.
                dialog.style = dialog.styleGiven ? (before | style.set) : style.set;
                cleared |= style.cleared;
                dialog.styleGiven = true;
                dialog.styleText = style.written;
            }
        } else if (!ParseDialogStatement(dialog)) {
            // A statement that fails to read loses its line, and the dialog goes on with the next
            // one.
            SkipLine(statement);
        }
    }
    Take();
    while (true) {
        const Token& token = Peek();
        if (IsEndToken(token)) {
            Take();
            break;
        }
        if (AtEnd()) {
            Error(token, "dialog '" + dialog.name.symbol + "' has no END");
            break;
        }
        const Token statement = token;
        // On failure, tokens are dropped until a control keyword starts a later line or the
        // dialog's END comes up. Requiring a different line keeps the failed statement from being
        // taken up again.
        if (!ParseControl(dialog)) {
            // Go on at the next control statement or the dialog's END.
            while (!AtEnd() && !IsEndToken(Peek()) &&
                   !(Peek().lineStart && Peek().where.line != statement.where.line &&
                     FindControlKeyword(Peek()) != nullptr)) {
                // A nested block is skipped whole, because its END would otherwise be taken for
                // the END of the dialog.
                if (IsBegin(Peek())) {
                    SkipBlock();
                } else {
                    Take();
                }
            }
        }
    }
    // These defaults stand in for a missing STYLE statement. The caption and font bits below are
    // added in either case.
    if (!dialog.styleGiven) {
        dialog.style = kPopup | kBorder | kSysMenu;
    }
    if (dialog.captionGiven) {
        dialog.style |= kCaption;
    }
    if (dialog.font.present) {
        dialog.style |= kDsSetFont;
    }
    // Clearing comes last so that it wins: a STYLE that clears the caption bit keeps it off even
    // when a CAPTION statement has just added it.
    dialog.style &= ~cleared;
    // A script's records stay for the whole conversion: a dozen controls in
    // room for sixteen wasted a fifth of their memory.
    dialog.controls.shrink_to_fit();
    records_.dialogs.push_back(std::move(dialog));
}

// The optional statements between the header and BEGIN, but STYLE.
bool Parser::ParseDialogStatement(Dialog& dialog)
{
    // The keyword is consumed before it is recognised. On false the caller skips the rest of the
    // line, measured from this token.
    const Token statement = Take();
    if (IsKeyword(statement, "EXSTYLE")) {
        Style style;
        if (!ParseStyle(style)) {
            return false;
        }
        // Assigned, not ORed, so the last EXSTYLE replaces an earlier one, unlike STYLE.
        dialog.exStyle = style.set & ~style.cleared;
        return true;
    }
    if (IsKeyword(statement, "CAPTION")) {
        dialog.captionGiven = true;
        return ParseString(dialog.caption);
    }
    if (IsKeyword(statement, "FONT")) {
        std::int64_t size = 0;
        if (!ParseNumber(size)) {
            return false;
        }
        AcceptComma();
        if (!ParseString(dialog.font.face)) {
            return false;
        }
        dialog.font.present = true;
        dialog.font.pointSize = static_cast<std::uint16_t>(size);
        // Weight, italic and charset with their defaults. A font with 700 as its one extra value
        // ends up with weight 700, no italic and charset 1.
        std::int64_t extra[3] = {0, 0, 1};
        for (std::int64_t& value : extra) {
            // Without a comma the next value has to be on the same line, while a comma lets the
            // list run on to the next line.
            if (!AcceptComma() && (Peek().lineStart || !StartsExpression(Peek()))) {
                break;
            }
            // After a trailing comma the next token may already be BEGIN or another statement, so
            // the list ends there without an error.
            if (!StartsExpression(Peek()) || FindControlKeyword(Peek()) != nullptr) {
                break;
            }
            if (!ParseNumber(value)) {
                return false;
            }
        }
        dialog.font.weight = static_cast<std::uint16_t>(extra[0]);
        dialog.font.italic = extra[1] != 0;
        dialog.font.charset = static_cast<std::uint8_t>(extra[2]);
        return true;
    }
    if (IsKeyword(statement, "CLASS")) {
        return ParseNameOrId(dialog.windowClass);
    }
    if (IsKeyword(statement, "MENU")) {
        return ParseNameOrId(dialog.menu);
    }
    if (IsKeyword(statement, "LANGUAGE")) {
        ParseLanguage(dialog.language);
        return true;
    }
    if (IsKeyword(statement, "CHARACTERISTICS") || IsKeyword(statement, "VERSION")) {
        std::int64_t value = 0;
        if (!ParseNumber(value)) {
            return false;
        }
        (IsKeyword(statement, "VERSION") ? dialog.version : dialog.characteristics) = static_cast<std::uint32_t>(value);
        return true;
    }
    Error(statement, "unknown dialog statement '" + std::string(statement.text) + "' ignored");
    return false;
}

// Reads one statement in the field order of its Form and adds the control to the dialog only once
// everything has read. On false nothing is added, and ParseDialog looks for the next statement to
// resume at.
bool Parser::ParseControl(Dialog& dialog)
{
    const Token statement = Peek();
    const ControlKeyword* keyword = FindControlKeyword(statement);
    if (keyword == nullptr) {
        Error(statement, "unknown control statement '" + std::string(statement.text) + "'");
        // Taking the token ensures that the caller moves forward even when nothing matches.
        Take();
        return false;
    }
    Take();
    DialogControl control;
    control.where = statement.where;
    control.keyword = std::string(keyword->keyword);
    AcceptComma();
    // An optional field follows after a comma, or on the same line without one;
    // a trailing comma before the next statement adds nothing.
    auto more = [&]() {
        // The comma is consumed even when the answer is false, so a trailing comma does not stay
        // in front of the next statement.
        const bool comma = AcceptComma();
        const Token& next = Peek();
        if (!StartsExpression(next) || FindControlKeyword(next) != nullptr || IsEndToken(next)) {
            return false;
        }
        return comma || !next.lineStart;
    };
    // Accepts an optional comma first, so it works both right after a field and after more() has
    // already consumed the comma. The value is cut to 32 bits.
    auto number = [&](std::int32_t& field, std::string* written = nullptr) {
        AcceptComma();
        std::int64_t value = 0;
        if (!ParseNumber(value, written)) {
            return false;
        }
        field = static_cast<std::int32_t>(value);
        return true;
    };
    if (keyword->form != Form::NoText && !ParseNameOrId(control.text)) {
        return false;
    }
    if (!number(control.id, &control.idSymbol)) {
        return false;
    }
    // A DIALOG keeps the low 16 bits of the id, with sign, so 65535 becomes -1. A DIALOGEX keeps
    // all 32 bits.
    if (!dialog.isEx) {
        control.id = static_cast<std::int16_t>(control.id);
    }
    Style style;
    bool styleGiven = false;
    if (keyword->form == Form::Generic) {
        AcceptComma();
        // A string, or an identifier with an empty origin, is read as a class name. Anything else
        // goes through the number parser as a class ordinal.
        if (Peek().kind == TokenKind::String || (Peek().kind == TokenKind::Identifier && Peek().origin.empty())) {
            std::string name;
            ParseString(name);
            control.className = CanonicalClass(name);
        } else {
            std::int32_t ordinal = 0;
            if (!number(ordinal)) {
                return false;
            }
            // The subtraction is unsigned, so one bound check covers both ends. 0x82 gives index
            // 2, "Static"; 0x7F wraps to a huge index and becomes "#127"; 0x86 gives 6, just past
            // the table, and becomes "#134".
            const auto index = static_cast<std::uint32_t>(ordinal) - 0x80u;
            control.className = index < std::size(kPredefinedClasses) ? std::string(kPredefinedClasses[index])
                                                                      : "#" + std::to_string(ordinal);
        }
        AcceptComma();
        if (!ParseStyle(style)) {
            return false;
        }
        styleGiven = true;
    } else {
        control.className = std::string(keyword->className);
    }
    // Positions and sizes keep the low 16 bits as a signed value, in DIALOGEX too.
    auto coordinate = [&](std::int32_t& field) {
        if (!number(field)) {
            return false;
        }
        field = static_cast<std::int16_t>(field);
        return true;
    };
    if (!coordinate(control.x) || !coordinate(control.y)) {
        return false;
    }
    // ICON may leave out its size; for the other forms more() is not called and the size is
    // required. An ICON without a size does not look for styles either, since they come after it.
    const bool sized = keyword->form != Form::Icon || more();
    if (sized && (!coordinate(control.width) || !coordinate(control.height))) {
        return false;
    }
    Style exStyle;
    // CONTROL has read its style before the coordinates, so the extended style is all that may
    // follow here. The other forms may have a style and, only after it, an extended style.
    if (keyword->form == Form::Generic) {
        if (more()) {
            if (!ParseStyle(exStyle)) {
                return false;
            }
            control.exStyleText = exStyle.written;
        }
    } else if (sized && more()) {
        if (!ParseStyle(style)) {
            return false;
        }
        styleGiven = true;
        if (more()) {
            if (!ParseStyle(exStyle)) {
                return false;
            }
            control.exStyleText = exStyle.written;
        }
    }
    if (dialog.isEx && more()) {
        std::int64_t helpId = 0;
        if (!ParseNumber(helpId)) {
            return false;
        }
        control.helpId = static_cast<std::uint32_t>(helpId);
    }
    // The creation data of a DIALOGEX control has its own BEGIN and END, which must be consumed
    // here or ParseDialog would end the dialog at the inner END.
    if (dialog.isEx && IsBegin(Peek())) {
        Take();
        while (!AtEnd() && !IsEndToken(Peek())) {
            if (Peek().kind == TokenKind::String) {
                std::string text;
                ParseString(text);
                // A string adds its bytes as they are, with no terminating zero.
                control.data.insert(control.data.end(), text.begin(), text.end());
            } else if (AcceptComma()) {
                continue;
            } else {
                std::int64_t value = 0;
                if (!ParseNumber(value)) {
                    return false;
                }
                // A number adds its low 16 bits, low byte first: 0x1234 is stored as 34 12.
                control.data.push_back(static_cast<std::uint8_t>(value & 0xFF));
                control.data.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
            }
        }
        if (AtEnd()) {
            Error(statement, "control data block has no END");
            return false;
        }
        Take();
    }
    // Every control is a visible child, whatever its form. A plain LTEXT thus ends with kChild,
    // kVisible, kSsLeft and kGroup.
    std::uint32_t bits = style.set | kChild | kVisible;
    if (keyword->form != Form::Generic) {
        bits |= keyword->typeStyle | keyword->always | (styleGiven ? 0 : keyword->byDefault);
        // A COMBOBOX with a written style does not get byDefault, so one whose style names no type
        // still needs kCbsSimple here.
        if (control.className == "ComboBox" && (style.set & kCbsTypeMask) == 0) {
            bits |= kCbsSimple;
        }
    }
    // Applied after all additions, so a statement can clear bits its keyword brings, such as
    // kVisible or kTabStop.
    control.style = bits & ~style.cleared;
    control.styleText = style.written;
    control.exStyle = exStyle.set & ~exStyle.cleared;
    dialog.controls.push_back(std::move(control));
    return true;
}

}  // namespace morvane::rc
