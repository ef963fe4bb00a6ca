/*
 * Writes the widget elements of a Qt Designer form from a dialog's control records.
 * WriteFormControls goes over the records twice, first for group boxes with their contents and
 * then for what is left. Each control gets its WidgetForm from the kind table or, for a generic
 * control, from the style table; WriteWidgetStart opens the element and the form's tail closes it.
 * The records are changed on the way, so a second run would leave out the controls already placed
 * in a box.
 */
#include "forms/widget_mapping.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "forms/form_file.h"
#include "output/escape_xml_name.h"
#include "output/escape_xml_text.h"
#include "reader/style_flags.h"

namespace morvane {
namespace {

// One kind of Qt widget as the forms write it: its class and what follows
// the widget start, up to and including the end tag.
struct WidgetForm {
    std::string_view qtClass;
    bool oneLineHigh;  // combo boxes: the script gives the height of the open list
    std::string_view tail;
};

// Used for every edit control whatever its style bits say: no scroll bars and no frame.
constexpr WidgetForm kTextEdit = {
    "QTextEdit", false,
    "<property name=\"verticalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOff</enum></property>"
    "<property name=\"horizontalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOff</enum></property>"
    "<property name=\"frameShape\"><enum>QFrame::NoFrame</enum></property>"
    "</widget>\n"};
constexpr WidgetForm kLabel = {"QLabel", false,
                               "<property name=\"inputMethodHints\"><set>Qt::ImhMultiLine</set></property>"
                               "<property name=\"wordWrap\"><bool>true</bool></property>"
                               "</widget>\n"};
constexpr WidgetForm kPushButton = {"QPushButton", false, "</widget>\n"};
constexpr WidgetForm kComboBox = {
    "QComboBox", true,
    "<property name=\"sizeAdjustPolicy\"><enum>QComboBox::AdjustToContents</enum></property>"
    "</widget>\n"};
constexpr WidgetForm kListWidget = {
    "QListWidget", false,
    "<property name=\"verticalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOn</enum></property>"
    "</widget>\n"};
// Check boxes and radio buttons have no row in kKindWidgets; they are reached only through the
// style bits of a generic control.
constexpr WidgetForm kCheckBox = {"QCheckBox", false, "</widget>\n"};
constexpr WidgetForm kRadioButton = {"QRadioButton", false, "</widget>\n"};

// The alignment of CTEXT and RTEXT has no counterpart: all text kinds become
// the same word-wrapping label. Group boxes are written by WriteFormControls.
struct KindWidget {
    ControlKind kind;
    const WidgetForm* form;
};
// A kind without a row here produces no widget and no message, so a new control kind needs its own
// entry.
constexpr KindWidget kKindWidgets[] = {
    {ControlKind::EditText, &kTextEdit},
    {ControlKind::LText, &kLabel},
    {ControlKind::CText, &kLabel},
    {ControlKind::RText, &kLabel},
    {ControlKind::DefPushButton, &kPushButton},
    {ControlKind::PushButton, &kPushButton},
    {ControlKind::ComboBox, &kComboBox},
    {ControlKind::ListBox, &kListWidget},
};

// In order of precedence: the first bit set decides.
struct StyleWidget {
    std::uint32_t bit;
    const WidgetForm* form;
};
constexpr StyleWidget kStyleWidgets[] = {
    {kStyleAutoCheckBox, &kCheckBox}, {kStyleAutoRadioButton, &kRadioButton}, {kStyleComboDropDown, &kComboBox},
    {kStyleStaticOwnerDraw, &kLabel}, {kStyleButtonOwnerDraw, &kPushButton},
};

// Window classes that are known to have no widget and are dropped silently.
constexpr std::string_view kClassesWithoutWidget[] = {"KW_PROGRESS_BAR", "KW_RECT", "msctls_trackbar32"};

constexpr std::string_view kGroupBoxClass = "QGroupBox";
constexpr std::string_view kEndWidget = "</widget>\n";
// The spelling belongs to the established text of this diagnostic; keep it.
constexpr std::string_view kUnknownControl = "Unknow CONTROL line %d: %s %s\n";
// In dialog units: ScaleToPixels doubles it to 22 in the form.
constexpr std::int32_t kComboBoxHeight = 11;

// Coordinates wrap as 32-bit integers, whatever the script holds.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    // Signed overflow is undefined in C++, so the sum is formed unsigned: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Only the top-left corner counts, edges included.
bool CornerInside(const ControlInfo& box, const ControlInfo& control)
{
    // A box at x 10 with width 50 takes corners from 10 to 60, and 61 is outside. The control's
    // own size is not looked at, so it may reach past the box.
    return box.x <= control.x && control.x <= WrapAdd(box.x, box.width) && box.y <= control.y &&
           control.y <= WrapAdd(box.y, box.height);
}

void WriteWidget(OutputFile& file, ControlInfo& control, const WidgetForm& form)
{
    // The height must be replaced before WriteWidgetStart, which writes the geometry from the
    // record.
    if (form.oneLineHigh) {
        control.height = kComboBoxHeight;
    }
    WriteWidgetStart(file, control, form.qtClass);
    file.Write(form.tail);
}

}  // namespace

void WriteFormControls(OutputFile& file, DialogInfo& dialog)
{
    auto& controls = dialog.controls;
    // Boxes are taken in script order, so a control whose corner lies in two overlapping boxes
    // goes to the first of them.
    for (auto& box : controls) {
        if (box.kind != ControlKind::GroupBox) {
            continue;
        }
        // The box's element stays open while its controls are written, which makes them its
        // children in the form; kEndWidget closes it after the inner loop.
        WriteWidgetStart(file, box, kGroupBoxClass);
        for (auto& control : controls) {
            if (control.placed || control.kind == ControlKind::GroupBox || !CornerInside(box, control)) {
                continue;
            }
            // Qt places a child relative to its parent. With the box at (10, 20), a control at
            // (15, 30) becomes (5, 10), written as 10 and 20 pixels. This has to come before the
            // widget is written.
            control.x = WrapSubtract(control.x, box.x);
            control.y = WrapSubtract(control.y, box.y);
            WriteControlWidget(file, control);
            // Set even when the control produced no widget, so that a dropped control is not tried
            // again by a later box or the second pass, which would repeat its diagnostic.
            control.placed = true;
        }
        file.Write(kEndWidget);
        box.placed = true;
    }
    // What is left lies in no group box and keeps its dialog coordinates.
    for (auto& control : controls) {
        if (!control.placed) {
            WriteControlWidget(file, control);
        }
    }
}

// Leaves the element open: the caller must write the end tag, either through a WidgetForm's tail
// or as kEndWidget.
void WriteWidgetStart(OutputFile& file, const ControlInfo& control, std::string_view qtClass)
{
    PrintToFile(file, "<widget class=\"%s\" name=\"%s\">\n", {qtClass, EscapeXmlName(control.id)});
    PrintToFile(file, "<property name=\"geometry\">\n");
    PrintToFile(file, "<rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height>",
                {ScaleToPixels(control.x), ScaleToPixels(control.y), ScaleToPixels(control.width),
                 ScaleToPixels(control.height)});
    PrintToFile(file, "</rect></property>\n");
    // A control without text gets no property at all, not an empty one.
    if (!control.text.empty()) {
        // A QGroupBox shows its caption through "title", where the other widgets written here use
        // "text".
        const std::string_view format = control.kind == ControlKind::GroupBox
                                            ? "<property name=\"title\"><string>%s</string></property>\n"
                                            : "<property name=\"text\"><string>%s</string></property>\n";
        PrintToFile(file, format, {EscapeXmlText(control.text)});
    }
}

void WriteControlWidget(OutputFile& file, ControlInfo& control)
{
    // Generic controls are split off first because their kind says nothing about the widget; their
    // style bits decide.
    if (control.kind == ControlKind::GenericControl) {
        WriteCustomControlWidget(file, control);
        return;
    }
    const auto entry = std::find_if(std::begin(kKindWidgets), std::end(kKindWidgets),
                                    [&](const KindWidget& candidate) { return candidate.kind == control.kind; });
    if (entry != std::end(kKindWidgets)) {
        WriteWidget(file, control, *entry->form);
    }
}

void WriteCustomControlWidget(OutputFile& file, ControlInfo& control)
{
    // The table's order settles controls with several of these bits: one with both
    // kStyleAutoCheckBox and kStyleComboDropDown becomes a QCheckBox. The window class is
    // consulted only when no bit matches.
    for (const auto& entry : kStyleWidgets) {
        if ((control.styleFlags & entry.bit) != 0) {
            WriteWidget(file, control, *entry.form);
            return;
        }
    }
    // The class name has to match an entry exactly, upper and lower case included.
    const bool known = std::find(std::begin(kClassesWithoutWidget), std::end(kClassesWithoutWidget),
                                 control.className) != std::end(kClassesWithoutWidget);
    if (!known) {
        // The control is left out, but the form goes on; the message carries the script line, the
        // style and the class so that the statement can be found.
        file.Sink().SendDiagnostic(FormatText(kUnknownControl, {control.line, control.style, control.className}));
    }
}

}  // namespace morvane
