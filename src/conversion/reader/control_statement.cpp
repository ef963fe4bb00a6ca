/*
 * Turns a dialog statement into a stored control in three steps: the keyword gives a kind, the
 * kind gives a shape, and the shape says which field holds which value. ParseControlStatement runs
 * these steps and adds a control only once the shape is known to be a stored one. FillControl then
 * reads the split fields by position, with missing ones coming out as empty text or 0.
 */
#include "reader/control_statement.h"

#include <array>
#include <cstddef>

#include "output/format_text.h"
#include "reader/field_values.h"
#include "reader/split_arguments.h"

namespace morvane {
namespace {

struct KeywordEntry {
    std::string_view keyword;
    ControlKind kind;
};

// Searched in this order. The words with a trailing comma are the entries of
// the resource editor's design-information blocks: the reader splits words
// at blanks only, so the comma belongs to the word.
constexpr std::array<KeywordEntry, 17> kKeywordTable = {{
    {"EDITTEXT", ControlKind::EditText},
    {"LTEXT", ControlKind::LText},
    {"DEFPUSHBUTTON", ControlKind::DefPushButton},
    {"PUSHBUTTON", ControlKind::PushButton},
    {"RADIOBUTTON", ControlKind::RadioButton},
    {"COMBOBOX", ControlKind::ComboBox},
    {"CONTROL", ControlKind::GenericControl},
    {"GROUPBOX", ControlKind::GroupBox},
    {"LISTBOX", ControlKind::ListBox},
    {"CTEXT", ControlKind::CText},
    {"RTEXT", ControlKind::RText},
    {"RIGHTMARGIN,", ControlKind::RightMargin},
    {"BOTTOMMARGIN,", ControlKind::BottomMargin},
    {"LEFTMARGIN,", ControlKind::LeftMargin},
    {"TOPMARGIN,", ControlKind::TopMargin},
    {"HORZGUIDE,", ControlKind::HorzGuide},
    {"ICON", ControlKind::Icon},
}};

constexpr std::string_view kUnidentifiedControl = "Unidentified control line %d: %s %s\n";

// Field number n (from 1) of a split statement; empty past the last field.
class StatementFields {
public:
    explicit StatementFields(std::string_view arguments) : count_(SplitArgumentFields(arguments, fields_)) {}

    std::size_t Count() const { return count_; }
    // n must be at least 1: a 0 would pass the test and wrap the index.
    std::string_view Text(std::size_t n) const { return n <= count_ ? fields_[n - 1] : std::string_view(); }
    std::int32_t Number(std::size_t n) const { return ParseIntegerField(Text(n)); }

    // Takes four consecutive fields starting at first. A missing one is 0, because the empty text
    // parses to 0.
    void Geometry(std::size_t first, ControlInfo& control) const
    {
        control.x = Number(first);
        control.y = Number(first + 1);
        control.width = Number(first + 2);
        control.height = Number(first + 3);
    }

private:
    // Must stay declared before count_. Members are initialised in declaration order, and the
    // initialiser of count_ has the splitter fill this one.
    ArgumentFields fields_;
    std::size_t count_;
};

// Expects control.kind to be set already. For an edit control the fields IDC_A, 10, 20, 50, 14
// give id IDC_A, x 10, y 20, width 50 and height 14, and the style is left untouched.
void FillControl(ControlInfo& control, const StatementFields& fields)
{
    switch (ShapeOfKind(control.kind)) {
    case StatementShape::None:
        return;
    case StatementShape::NoText:
        control.id = StoredIdentifier(fields.Text(1));
        fields.Geometry(2, control);
        if (fields.Count() >= 6) {
            control.style = fields.Text(6);
        }
        return;
    case StatementShape::PushButton:
        control.text = fields.Text(1);
        control.id = StoredIdentifier(fields.Text(2));
        fields.Geometry(3, control);
        if (fields.Count() >= 7) {
            control.style = fields.Text(7);
        }
        return;
    case StatementShape::TextStatement:
        control.text = fields.Text(1);
        control.id = StoredIdentifier(fields.Text(2));
        fields.Geometry(3, control);
        // Eight fields: the seventh is the style position holding a number
        // and the eighth the extended style; more fields take no style.
        if (fields.Count() == 7) {
            control.style = fields.Text(7);
        } else if (fields.Count() == 8) {
            // A name in the seventh position reads as 0, since it does not start with digits.
            control.numericStyle = fields.Number(7);
            control.style = fields.Text(8);
        }
        return;
    // Here class and style precede the geometry, which therefore starts at field 5. Fields after
    // the eighth are ignored.
    case StatementShape::Generic:
        control.text = fields.Text(1);
        control.id = StoredIdentifier(fields.Text(2));
        control.className = fields.Text(3);
        control.style = fields.Text(4);
        fields.Geometry(5, control);
        return;
    }
}

}  // namespace

// The default covers recognised kinds that are not stored as well as Unlisted. A new kind is
// dropped by the parser until it gets a case here, and a new shape needs handling in FillControl
// and in the mirror writer.
StatementShape ShapeOfKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::EditText:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        return StatementShape::NoText;
    case ControlKind::DefPushButton:
    case ControlKind::PushButton:
        return StatementShape::PushButton;
    case ControlKind::GenericControl:
        return StatementShape::Generic;
    case ControlKind::LText:
    case ControlKind::GroupBox:
    case ControlKind::CText:
    case ControlKind::RText:
        return StatementShape::TextStatement;
    default:
        return StatementShape::None;
    }
}

// Since the comparison is exact, "LEFTMARGIN," is found but "LEFTMARGIN" without its comma is not,
// and neither is "edittext".
ControlKind ControlKindOfKeyword(std::string_view keyword)
{
    for (const KeywordEntry& entry : kKeywordTable) {
        if (entry.keyword == keyword) {
            return entry.kind;
        }
    }
    return ControlKind::Unlisted;
}

void ParseControlStatement(DialogInfo& dialog, std::string_view keyword, std::string_view arguments, bool continued,
                           std::int32_t line, ConversionSink& sink)
{
    const ControlKind kind = ControlKindOfKeyword(keyword);
    // This test has to precede the one for the shape: Unlisted has the shape None too, and would
    // otherwise be dropped without its diagnostic.
    if (kind == ControlKind::Unlisted) {
        // The identifier is not known yet, hence the empty text before the keyword.
        sink.SendDiagnostic(FormatText(kUnidentifiedControl, {std::int64_t{line}, std::string_view(), keyword}));
        return;
    }
    if (ShapeOfKind(kind) == StatementShape::None) {
        return;
    }
    // Appended only after both tests, so a rejected statement leaves no blank control behind.
    ControlInfo& control = dialog.controls.emplace_back();
    control.keyword = keyword;
    // Needed before FillControl, which picks the field layout from it.
    control.kind = kind;
    control.continued = continued;
    control.line = line;
    FillControl(control, StatementFields(arguments));
}

}  // namespace morvane
