// DIALOG and DIALOGEX: the header, its optional statements and the controls,
// with the styles the resource compiler stores for each control statement.
#include <algorithm>
#include <cctype>

#include "rc/parser.h"

namespace morvane::rc {
namespace {

constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_GROUP = 0x00020000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t DS_SETFONT = 0x40;
constexpr std::uint32_t LBS_NOTIFY = 0x1;
constexpr std::uint32_t CBS_SIMPLE = 0x1;
constexpr std::uint32_t CBS_TYPE_MASK = 0x3;  // CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST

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
    std::string_view className;
    Form form;
    std::uint32_t typeStyle;
    std::uint32_t always;
    std::uint32_t byDefault;
};

constexpr ControlKeyword kControlKeywords[] = {
    {"LTEXT", "Static", Form::Text, 0x0 /*SS_LEFT*/, WS_GROUP, 0},
    {"CTEXT", "Static", Form::Text, 0x1 /*SS_CENTER*/, WS_GROUP, 0},
    {"RTEXT", "Static", Form::Text, 0x2 /*SS_RIGHT*/, WS_GROUP, 0},
    {"ICON", "Static", Form::Icon, 0x3 /*SS_ICON*/, 0, 0},
    {"PUSHBUTTON", "Button", Form::Text, 0x0 /*BS_PUSHBUTTON*/, WS_TABSTOP, 0},
    {"DEFPUSHBUTTON", "Button", Form::Text, 0x1 /*BS_DEFPUSHBUTTON*/, WS_TABSTOP, 0},
    {"PUSHBOX", "Button", Form::Text, 0xA /*BS_PUSHBOX*/, WS_TABSTOP, 0},
    {"CHECKBOX", "Button", Form::Text, 0x2 /*BS_CHECKBOX*/, WS_TABSTOP, 0},
    {"AUTOCHECKBOX", "Button", Form::Text, 0x3 /*BS_AUTOCHECKBOX*/, WS_TABSTOP, 0},
    {"STATE3", "Button", Form::Text, 0x5 /*BS_3STATE*/, WS_TABSTOP, 0},
    {"AUTO3STATE", "Button", Form::Text, 0x6 /*BS_AUTO3STATE*/, WS_TABSTOP, 0},
    {"RADIOBUTTON", "Button", Form::Text, 0x4 /*BS_RADIOBUTTON*/, 0, 0},
    {"AUTORADIOBUTTON", "Button", Form::Text, 0x9 /*BS_AUTORADIOBUTTON*/, WS_TABSTOP, 0},
    {"GROUPBOX", "Button", Form::Text, 0x7 /*BS_GROUPBOX*/, 0, 0},
    {"EDITTEXT", "Edit", Form::NoText, 0x0 /*ES_LEFT*/, WS_TABSTOP | WS_BORDER, 0},
    {"COMBOBOX", "ComboBox", Form::NoText, 0x0, 0, CBS_SIMPLE | WS_TABSTOP},
    {"LISTBOX", "ListBox", Form::NoText, 0x0, LBS_NOTIFY | WS_BORDER, LBS_NOTIFY},
    {"SCROLLBAR", "ScrollBar", Form::NoText, 0x0 /*SBS_HORZ*/, 0, 0},
    {"CONTROL", "", Form::Generic, 0, 0, 0},
};

// The predefined classes, by ordinal (0x80...) and by name in any case.
constexpr std::string_view kPredefinedClasses[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};

const ControlKeyword* FindControlKeyword(const Token& token)
{
    if (token.kind != TokenKind::Identifier) {
        return nullptr;
    }
    for (const ControlKeyword& keyword : kControlKeywords) {
        if (keyword.keyword.size() == token.text.size() &&
            std::equal(keyword.keyword.begin(), keyword.keyword.end(), token.text.begin(),
                       [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); })) {
            return &keyword;
        }
    }
    return nullptr;
}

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

void Parser::ParseDialog(const Token& start, NameOrId name, bool isEx)
{
    Dialog dialog;
    dialog.where = start.where;
    dialog.name = std::move(name);
    dialog.isEx = isEx;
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
    dialog.x = static_cast<std::int32_t>(box[0]);
    dialog.y = static_cast<std::int32_t>(box[1]);
    dialog.width = static_cast<std::int32_t>(box[2]);
    dialog.height = static_cast<std::int32_t>(box[3]);
    if (isEx && StartsExpression(Peek()) && !Peek().lineStart) {
        std::int64_t helpId = 0;
        if (ParseNumber(helpId)) {
            dialog.helpId = static_cast<std::uint32_t>(helpId);
        }
    }
    std::uint32_t cleared = 0;
    while (!IsBegin(Peek())) {
        if (AtEnd()) {
            Error(Peek(), "dialog '" + dialog.name.symbol + "' has no BEGIN");
            return;
        }
        const Token statement = Peek();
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
                dialog.style = dialog.styleGiven ? (before | style.set) : style.set;
                cleared |= style.cleared;
                dialog.styleGiven = true;
                dialog.styleText = style.written;
            }
        } else if (!ParseDialogStatement(dialog)) {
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
        if (!ParseControl(dialog)) {
            // Go on at the next control statement or the dialog's END.
            while (!AtEnd() && !IsEndToken(Peek()) &&
                   !(Peek().lineStart && Peek().where.line != statement.where.line &&
                     FindControlKeyword(Peek()) != nullptr)) {
                if (IsBegin(Peek())) {
                    SkipBlock();
                } else {
                    Take();
                }
            }
        }
    }
    if (!dialog.styleGiven) {
        dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    }
    if (dialog.captionGiven) {
        dialog.style |= WS_CAPTION;
    }
    if (dialog.font.present) {
        dialog.style |= DS_SETFONT;
    }
    dialog.style &= ~cleared;
    records_.dialogs.push_back(std::move(dialog));
}

// The optional statements between the header and BEGIN, but STYLE.
bool Parser::ParseDialogStatement(Dialog& dialog)
{
    const Token statement = Take();
    if (IsKeyword(statement, "EXSTYLE")) {
        Style style;
        if (!ParseStyle(style)) {
            return false;
        }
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
        std::int64_t extra[3] = {0, 0, 1};
        for (std::int64_t& value : extra) {
            if (!AcceptComma() && (Peek().lineStart || !StartsExpression(Peek()))) {
                break;
            }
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

bool Parser::ParseControl(Dialog& dialog)
{
    const Token statement = Peek();
    const ControlKeyword* keyword = FindControlKeyword(statement);
    if (keyword == nullptr) {
        Error(statement, "unknown control statement '" + std::string(statement.text) + "'");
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
        const bool comma = AcceptComma();
        const Token& next = Peek();
        if (!StartsExpression(next) || FindControlKeyword(next) != nullptr || IsEndToken(next)) {
            return false;
        }
        return comma || !next.lineStart;
    };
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
    if (!dialog.isEx) {
        control.id = static_cast<std::int16_t>(control.id);
    }
    Style style;
    bool styleGiven = false;
    if (keyword->form == Form::Generic) {
        AcceptComma();
        if (Peek().kind == TokenKind::String) {
            std::string name;
            ParseString(name);
            control.className = CanonicalClass(name);
        } else {
            std::int32_t ordinal = 0;
            if (!number(ordinal)) {
                return false;
            }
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
    if (!number(control.x) || !number(control.y)) {
        return false;
    }
    const bool sized = keyword->form != Form::Icon || more();
    if (sized && (!number(control.width) || !number(control.height))) {
        return false;
    }
    Style exStyle;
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
    if (dialog.isEx && IsBegin(Peek())) {
        Take();
        while (!AtEnd() && !IsEndToken(Peek())) {
            if (Peek().kind == TokenKind::String) {
                std::string text;
                ParseString(text);
                control.data.insert(control.data.end(), text.begin(), text.end());
            } else if (AcceptComma()) {
                continue;
            } else {
                std::int64_t value = 0;
                if (!ParseNumber(value)) {
                    return false;
                }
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
    std::uint32_t bits = style.set | WS_CHILD | WS_VISIBLE;
    if (keyword->form != Form::Generic) {
        bits |= keyword->typeStyle | keyword->always | (styleGiven ? 0 : keyword->byDefault);
        if (control.className == "ComboBox" && (style.set & CBS_TYPE_MASK) == 0) {
            bits |= CBS_SIMPLE;
        }
    }
    control.style = bits & ~style.cleared;
    control.styleText = style.written;
    control.exStyle = exStyle.set & ~exStyle.cleared;
    dialog.controls.push_back(std::move(control));
    return true;
}

}  // namespace morvane::rc
