/*
 * Turns one dialog control's window class and style bits into a description of a Qt widget: its
 * class, the XML values of its form properties, a role, and notes on what is lost. ChooseWidget
 * looks the class up, ignoring case, in one static table whose row names a chooser function and
 * the style words that go with it; the chooser reads the bits, and properties common to all
 * controls are added last. A class without a row becomes a promoted QWidget. The same table
 * answers the queries about style words, so a chooser that starts or stops reading a style needs
 * its word list changed too. The value helpers at the end build the XML fragments that the
 * choosers store. Nothing here keeps state between calls.
 */
#include "faithful/widget_choice.h"

#include <string_view>

#include "output/escape_xml_text.h"
#include "rc/ascii_case.h"
#include "rc/window_styles.h"

namespace morvane::faithful {
namespace {

using namespace rc::style;
using rc::style::StyleWord;

// Appends without looking for an earlier property of the same name, so a chooser and the shared
// helpers must not set one name twice. The value must already be a finished XML fragment from one
// of the value helpers.
void Add(WidgetChoice& choice, std::string name, std::string value)
{
    choice.properties.push_back({std::move(name), std::move(value)});
}

// A frame's shape and shadow from the border styles every control may carry.
void AddFrameFromBorders(WidgetChoice& choice, const rc::DialogControl& control)
{
    // The strongest edge wins, so a control with both a client edge and a plain border gets
    // StyledPanel and never Box. The result is used only on QLabel choices, which have these
    // properties because QLabel derives from QFrame.
    if (control.exStyle & kExClientEdge) {
        Add(choice, "frameShape", EnumValue("QFrame::StyledPanel"));
        Add(choice, "frameShadow", EnumValue("QFrame::Sunken"));
    } else if ((control.style & kSsSunken) || (control.exStyle & kExStaticEdge)) {
        // SS_SUNKEN and the static edge both mean a thin sunken rim, so they share one look.
        Add(choice, "frameShape", EnumValue("QFrame::Panel"));
        Add(choice, "frameShadow", EnumValue("QFrame::Sunken"));
    } else if (control.style & kBorder) {
        // No shadow is written here, which leaves QFrame's default of Plain: a flat single line.
        Add(choice, "frameShape", EnumValue("QFrame::Box"));
    }
}

// Buttons by their type, BS_PUSHBUTTON to BS_DEFCOMMANDLINK.
struct ButtonKind {
    const char* qtClass;
    const char* namePrefix;
    // The Qt property that receives the control's caption; a group box calls it title where the
    // others call it text.
    const char* textProperty;
    WidgetRole role;
    // Set for the DEF variants, which the Enter key presses.
    bool isDefault;
    // Set for both three-state types; it takes effect only while the choice is still a QCheckBox.
    bool tristate;
};
// Indexed directly by the masked button type, so the order of the rows is the numeric order of the
// BS_ types and must not change. Row 6, for example, is BS_AUTO3STATE: a QCheckBox with tristate
// set.
constexpr ButtonKind kButtonKinds[16] = {
    {"QPushButton", "pushButton", "text", WidgetRole::Plain, false, false},
    {"QPushButton", "pushButton", "text", WidgetRole::Plain, true, false},
    {"QCheckBox", "checkBox", "text", WidgetRole::Plain, false, false},
    {"QCheckBox", "checkBox", "text", WidgetRole::Plain, false, false},
    {"QRadioButton", "radioButton", "text", WidgetRole::Radio, false, false},
    {"QCheckBox", "checkBox", "text", WidgetRole::Plain, false, true},
    {"QCheckBox", "checkBox", "text", WidgetRole::Plain, false, true},
    {"QGroupBox", "groupBox", "title", WidgetRole::GroupBox, false, false},
    {"QPushButton", "pushButton", "text", WidgetRole::Plain, false, false},
    {"QRadioButton", "radioButton", "text", WidgetRole::Radio, false, false},
    {"QPushButton", "pushButton", "text", WidgetRole::Plain, false, false},
    {"QPushButton", "pushButton", "text", WidgetRole::Plain, false, false},
    {"QPushButton", "pushButton", "text", WidgetRole::Plain, false, false},
    {"QPushButton", "pushButton", "text", WidgetRole::Plain, true, false},
    {"QCommandLinkButton", "commandLinkButton", "text", WidgetRole::Plain, false, false},
    {"QCommandLinkButton", "commandLinkButton", "text", WidgetRole::Plain, true, false},
};

// Starts from the table row for the type, lets BS_PUSHLIKE replace the class, then adds
// properties. Later tests look at choice.qtClass where the replaced class matters and at isPush
// where the original type matters, so the order of the steps counts.
WidgetChoice ChooseButton(const rc::DialogControl& control)
{
    const std::uint32_t type = control.style & kBsTypeMask;
    // There is no bounds check: the table needs a row for each value the mask can yield, which for
    // a four-bit type is 0 to 15.
    const ButtonKind& kind = kButtonKinds[type];
    // A group box is the one button type that takes no keyboard focus itself, so the focus rule in
    // AddCommonProperties passes it by.
    WidgetChoice choice{kind.qtClass, kind.namePrefix, kind.textProperty, {}, kind.role, type != kBsGroupBox, {}, {}};
    // Taken before the BS_PUSHLIKE step, so it stays false for a check box or radio button that is
    // turned into a QPushButton below.
    const bool isPush = choice.qtClass == "QPushButton";
    if ((control.style & kBsPushLike) && !isPush && type != kBsGroupBox) {
        // A check box or radio button drawn as a push button: Qt's own way.
        choice.qtClass = "QPushButton";
        choice.namePrefix = "pushButton";
        // A QPushButton does not hold an on or off state unless it is checkable, and the check box
        // it stands for has one.
        Add(choice, "checkable", BoolValue(true));
        choice.role = WidgetRole::Plain;
    }
    if (kind.isDefault) {
        Add(choice, "default", BoolValue(true));
    }
    // QPushButton has no tristate property, so a three-state box that BS_PUSHLIKE has just turned
    // into a push button must not get it.
    if (kind.tristate && choice.qtClass == "QCheckBox") {
        Add(choice, "tristate", BoolValue(true));
    }
    if (isPush && ((control.style & kBsFlat) || type == kBsPushBox)) {
        Add(choice, "flat", BoolValue(true));
    }
    // Qt has no property for text left of the indicator; reversing the layout direction swaps the
    // two. It applies only while the widget still has an indicator.
    if ((control.style & kBsLeftText) && (choice.qtClass == "QCheckBox" || choice.qtClass == "QRadioButton")) {
        Add(choice, "layoutDirection", EnumValue("Qt::RightToLeft"));
    }
    // The button is still created with its text; the note tells the reader that the picture has to
    // be set by hand.
    if (control.style & (kBsIcon | kBsBitmap)) {
        choice.notCarried.push_back("BS_ICON/BS_BITMAP picture");
    }
    if (type == kBsOwnerDraw) {
        choice.notCarried.push_back("BS_OWNERDRAW painting");
    }
    return choice;
}

// Shared by the text statics. The alignment argument gives the horizontal part only and the
// vertical part is added here, so callers must not pass a vertical flag.
WidgetChoice TextLabel(const rc::DialogControl& control, const char* alignment, bool wordWrap)
{
    WidgetChoice choice{"QLabel", "label", "text", {}, WidgetRole::TextLabel, false, {}, {}};
    std::string align = alignment;
    // QLabel centres text vertically by default while a Windows static draws from the top, so
    // AlignTop has to be written out. SS_CENTER without SS_CENTERIMAGE gives
    // Qt::AlignHCenter|Qt::AlignTop.
    align += (control.style & kSsCenterImage) ? "|Qt::AlignVCenter" : "|Qt::AlignTop";
    Add(choice, "alignment", SetValue(align));
    if (wordWrap) {
        Add(choice, "wordWrap", BoolValue(true));
    }
    // Windows shows a static's text as it stands; Qt would take "<b>..." for markup.
    if (control.text.text.find('<') != std::string::npos) {
        Add(choice, "textFormat", EnumValue("Qt::PlainText"));
    }
    AddFrameFromBorders(choice, control);
    return choice;
}

// Both arguments are bare enumerator names such as Box and Sunken; the QFrame scope is put in
// front here.
WidgetChoice FrameOf(const char* shape, const char* shadow)
{
    WidgetChoice choice{"QFrame", "frame", "", {}, WidgetRole::Plain, false, {}, {}};
    Add(choice, "frameShape", EnumValue(std::string("QFrame::") + shape));
    Add(choice, "frameShadow", EnumValue(std::string("QFrame::") + shadow));
    return choice;
}

// The low bits of a static's style are one number, not separate flags, so the type is masked out
// and switched on. Flags outside the mask, such as SS_CENTERIMAGE and SS_SUNKEN, are read by the
// cases that use them.
WidgetChoice ChooseStatic(const rc::DialogControl& control)
{
    const std::uint32_t type = control.style & kSsTypeMask;
    switch (type) {
    case kSsLeft:
        // SS_LEFT, SS_CENTER and SS_RIGHT break long lines at the control's width, so these three
        // turn word wrap on; the two cases below keep each line whole.
        return TextLabel(control, "Qt::AlignLeft", true);
    case kSsCenter:
        return TextLabel(control, "Qt::AlignHCenter", true);
    case kSsRight:
        return TextLabel(control, "Qt::AlignRight", true);
    case kSsSimple:
    case kSsLeftNoWordWrap:
        return TextLabel(control, "Qt::AlignLeft", false);
    case kSsOwnerDraw: {
        // The label keeps the control's place and text; what the application draws at run time
        // cannot be put in a form, so it is noted.
        WidgetChoice choice = TextLabel(control, "Qt::AlignLeft", false);
        choice.notCarried.push_back("SS_OWNERDRAW painting");
        return choice;
    }
    case kSsIcon:
    case kSsBitmap:
    case kSsEnhMetaFile: {
        // The text property is left empty because the text of such a control names an image
        // resource and is not a caption to show.
        WidgetChoice choice{"QLabel", "label", "", {}, WidgetRole::Plain, false, {}, {}};
        // Icons get a role of their own because Windows sizes the control to the icon; bitmaps and
        // metafiles share Picture.
        choice.role = type == kSsIcon ? WidgetRole::Icon : WidgetRole::Picture;
        if (control.style & kSsCenterImage) {
            Add(choice, "alignment", SetValue("Qt::AlignCenter"));
        }
        AddFrameFromBorders(choice, control);
        return choice;
    }
    case kSsEtchedHorz:
    case kSsEtchedVert: {
        // Line is not a QWidget class but the name Qt Designer uses in form files for a separator;
        // uic turns it into a QFrame drawn along the given orientation.
        WidgetChoice choice{"Line", "line", "", {}, WidgetRole::EtchedLine, false, {}, {}};
        Add(choice, "orientation", EnumValue(type == kSsEtchedHorz ? "Qt::Horizontal" : "Qt::Vertical"));
        return choice;
    }
    case kSsEtchedFrame:
        return FrameOf("Box", "Sunken");
    case kSsBlackRect:
    case kSsGrayRect:
    case kSsWhiteRect: {
        WidgetChoice choice = FrameOf("Box", "Plain");
        // A widget does not fill its own background by default, so without this the rectangle
        // would show only its outline.
        Add(choice, "autoFillBackground", BoolValue(true));
        return choice;
    }
    case kSsUserItem:
        return {"QWidget", "widget", "", {}, WidgetRole::Plain, false, {}, {}};
    default:  // the black, gray and white frames
        return FrameOf("Box", "Plain");
    }
}

// ES_MULTILINE decides the class, and the two halves share few properties: QLineEdit has a frame
// switch and an alignment, while QPlainTextEdit has a frame shape and scroll bar policies.
WidgetChoice ChooseEdit(const rc::DialogControl& control)
{
    const std::uint32_t align = control.style & kEsAlignMask;
    if (!(control.style & kEsMultiLine)) {
        WidgetChoice choice{"QLineEdit", "lineEdit", "text", {}, WidgetRole::Edit, true, {}, {}};
        if (control.style & kEsPassword) {
            Add(choice, "echoMode", EnumValue("QLineEdit::Password"));
        }
        // Zero is ES_LEFT, which is QLineEdit's default, so nothing is written. Otherwise the
        // vertical part is repeated, because setting alignment replaces the whole flag set.
        if (align != 0) {
            Add(choice, "alignment",
                SetValue(std::string(align == kEsCenter ? "Qt::AlignHCenter" : "Qt::AlignRight") +
                         "|Qt::AlignVCenter"));
        }
        if (control.style & kEsReadOnly) {
            Add(choice, "readOnly", BoolValue(true));
        }
        // QLineEdit draws a frame unless told not to, so the property is needed only when the
        // control has none of the three border styles.
        if (!(control.style & kBorder) && !(control.exStyle & (kExClientEdge | kExStaticEdge))) {
            Add(choice, "frame", BoolValue(false));
        }
        // A form has no property for this, so it travels as a flag beside the property list.
        choice.digitsOnly = (control.style & kEsNumber) != 0;
        return choice;
    }
    WidgetChoice choice{"QPlainTextEdit", "plainTextEdit", "plainText", {}, WidgetRole::Edit, true, {}, {}};
    // A multi-line edit that scrolls sideways, by itself or with a bar, does not wrap.
    // ES_MULTILINE with WS_VSCROLL and WS_BORDER alone keeps wrapping, and only the horizontal bar
    // is switched off.
    if ((control.style & kEsAutoHScroll) || (control.style & kHScroll)) {
        Add(choice, "lineWrapMode", EnumValue("QPlainTextEdit::NoWrap"));
    }
    // Qt shows scroll bars as needed by default, while Windows gives an edit only the bars its
    // style asks for, so each missing style switches one bar off.
    if (!(control.style & kVScroll)) {
        Add(choice, "verticalScrollBarPolicy", EnumValue("Qt::ScrollBarAlwaysOff"));
    }
    if (!(control.style & kHScroll)) {
        Add(choice, "horizontalScrollBarPolicy", EnumValue("Qt::ScrollBarAlwaysOff"));
    }
    if (control.style & kEsReadOnly) {
        Add(choice, "readOnly", BoolValue(true));
    }
    if (!(control.style & kBorder) && !(control.exStyle & (kExClientEdge | kExStaticEdge))) {
        Add(choice, "frameShape", EnumValue("QFrame::NoFrame"));
    }
    // QPlainTextEdit has no alignment property, so a centred or right-aligned multi-line edit is
    // noted as a loss.
    if (align != 0) {
        choice.notCarried.push_back("ES_CENTER/ES_RIGHT in a multi-line edit");
    }
    if (control.style & kEsNumber) {
        choice.notCarried.push_back("ES_NUMBER in a multi-line edit");
    }
    return choice;
}

// The role is Plain and not Edit, so a rich edit is not marked as a possible buddy of an up-down
// control.
WidgetChoice ChooseRichEdit(const rc::DialogControl& control)
{
    WidgetChoice choice{"QTextEdit", "textEdit", "plainText", {}, WidgetRole::Plain, true, {}, {}};
    if (control.style & kEsReadOnly) {
        Add(choice, "readOnly", BoolValue(true));
    }
    if (control.style & kEsNumber) {
        choice.notCarried.push_back("ES_NUMBER in a rich edit");
    }
    // QTextEdit always accepts several lines; turning off wrapping and both bars makes it look
    // like a one-line field.
    if (!(control.style & kEsMultiLine)) {
        Add(choice, "lineWrapMode", EnumValue("QTextEdit::NoWrap"));
        Add(choice, "verticalScrollBarPolicy", EnumValue("Qt::ScrollBarAlwaysOff"));
        Add(choice, "horizontalScrollBarPolicy", EnumValue("Qt::ScrollBarAlwaysOff"));
    }
    return choice;
}

WidgetChoice ChooseComboBox(const rc::DialogControl& control)
{
    const std::uint32_t type = control.style & kCbsTypeMask;
    // CBS_SIMPLE becomes an editable combo box: Qt has no list that stays open.
    WidgetChoice choice{
        "QComboBox", "comboBox", "", {}, type == kCbsSimple ? WidgetRole::Plain : WidgetRole::DropDownCombo,
        true,        {},         {}};
    // Only CBS_DROPDOWNLIST has no text field to type in; the other type values all give an
    // editable box.
    if (type != kCbsDropDownList) {
        Add(choice, "editable", BoolValue(true));
    }
    if (type == kCbsSimple) {
        choice.notCarried.push_back("CBS_SIMPLE's list that stays open");
    }
    return choice;
}

WidgetChoice ChooseListBox(const rc::DialogControl& control)
{
    WidgetChoice choice{"QListWidget", "listWidget", "", {}, WidgetRole::ListBox, true, {}, {}};
    // The tests run from the most restrictive style down, so LBS_NOSEL beats both others and
    // LBS_EXTENDEDSEL beats LBS_MULTIPLESEL. With none of them, QListWidget's default single
    // selection stands.
    if (control.style & kLbsNoSel) {
        Add(choice, "selectionMode", EnumValue("QAbstractItemView::NoSelection"));
    } else if (control.style & kLbsExtendedSel) {
        Add(choice, "selectionMode", EnumValue("QAbstractItemView::ExtendedSelection"));
    } else if (control.style & kLbsMultipleSel) {
        Add(choice, "selectionMode", EnumValue("QAbstractItemView::MultiSelection"));
    }
    if (control.style & kLbsSort) {
        Add(choice, "sortingEnabled", BoolValue(true));
    }
    if (control.style & kLbsMultiColumn) {
        // Filling downwards and wrapping into a new column when the height runs out gives the
        // column layout of LBS_MULTICOLUMN.
        Add(choice, "flow", EnumValue("QListView::TopToBottom"));
        Add(choice, "isWrapping", BoolValue(true));
    }
    return choice;
}

WidgetChoice ChooseScrollBar(const rc::DialogControl& control)
{
    // Tested first because a size box shares the scroll bar window class but has no range or
    // orientation; it becomes an empty widget with a note.
    if (control.style & (kSbsSizeBox | kSbsSizeGrip)) {
        return {"QWidget", "widget", "", {}, WidgetRole::Plain, false, {}, {"SBS_SIZEBOX size grip"}};
    }
    const bool vertical = control.style & kSbsVert;
    WidgetChoice choice{
        "QScrollBar", vertical ? "verticalScrollBar" : "horizontalScrollBar", "", {}, WidgetRole::Plain, false, {}, {}};
    Add(choice, "orientation", EnumValue(vertical ? "Qt::Vertical" : "Qt::Horizontal"));
    return choice;
}

// The tick side starts at the Windows default, below or to the right, and is then overridden by at
// most one style, in the order none, both, opposite side.
WidgetChoice ChooseTrackbar(const rc::DialogControl& control)
{
    const bool vertical = control.style & kTbsVert;
    WidgetChoice choice{
        "QSlider", vertical ? "verticalSlider" : "horizontalSlider", "", {}, WidgetRole::Plain, true, {}, {}};
    Add(choice, "orientation", EnumValue(vertical ? "Qt::Vertical" : "Qt::Horizontal"));
    const char* ticks = vertical ? "QSlider::TicksRight" : "QSlider::TicksBelow";
    if (control.style & kTbsNoTicks) {
        ticks = "QSlider::NoTicks";
    } else if (control.style & kTbsBoth) {
        ticks = "QSlider::TicksBothSides";
    } else if (control.style & kTbsTop) {
        // TBS_TOP and TBS_LEFT are the same bit in Windows, so the orientation decides which side
        // is meant. TBS_VERT with TBS_LEFT gives TicksLeft, and the bit without TBS_VERT gives
        // TicksAbove.
        ticks = vertical ? "QSlider::TicksLeft" : "QSlider::TicksAbove";
    }
    Add(choice, "tickPosition", EnumValue(ticks));
    return choice;
}

// Windows has an arrow pair beside an edit where Qt has one spin box; the UpDown role lets the
// form builder put this widget in the place of the buddy edit.
WidgetChoice ChooseUpDown(const rc::DialogControl& control)
{
    WidgetChoice choice{"QSpinBox", "spinBox", "", {}, WidgetRole::UpDown, true, {}, {}};
    if (control.style & kUdsWrap) {
        Add(choice, "wrapping", BoolValue(true));
    }
    return choice;
}

WidgetChoice ChooseProgress(const rc::DialogControl& control)
{
    WidgetChoice choice{"QProgressBar", "progressBar", "", {}, WidgetRole::Plain, false, {}, {}};
    // QProgressBar starts below its minimum, in a reset state, until it is given a value; writing
    // 0 makes it an empty bar, as in Windows.
    Add(choice, "value", NumberValue(0));
    if (control.style & kPbsVertical) {
        Add(choice, "orientation", EnumValue("Qt::Vertical"));
    }
    return choice;
}

// The view type is a two-bit number, so it is compared and not tested as flags. Report view needs
// columns and becomes a QTreeWidget; icon, small icon and list views become a QListWidget.
WidgetChoice ChooseListView(const rc::DialogControl& control)
{
    const std::uint32_t type = control.style & kLvsTypeMask;
    const char* selection =
        (control.style & kLvsSingleSel) ? "QAbstractItemView::SingleSelection" : "QAbstractItemView::ExtendedSelection";
    if (type == kLvsReport) {
        WidgetChoice choice{"QTreeWidget", "treeWidget", "", {}, WidgetRole::Plain, true, {}, {}};
        Add(choice, "selectionMode", EnumValue(selection));
        // Report rows have no children, so the space for expand arrows is removed.
        Add(choice, "rootIsDecorated", BoolValue(false));
        if (control.style & kLvsNoColumnHeader) {
            Add(choice, "headerHidden", BoolValue(true));
        }
        return choice;
    }
    WidgetChoice choice{"QListWidget", "listWidget", "", {}, WidgetRole::Plain, true, {}, {}};
    Add(choice, "selectionMode", EnumValue(selection));
    if (type == kLvsList) {
        Add(choice, "flow", EnumValue("QListView::TopToBottom"));
        Add(choice, "isWrapping", BoolValue(true));
    } else {
        // Type 0 is LVS_ICON, large icons; the value that remains here, LVS_SMALLICON, uses the
        // compact list mode.
        Add(choice, "viewMode", EnumValue(type == 0 ? "QListView::IconMode" : "QListView::ListMode"));
    }
    return choice;
}

WidgetChoice ChooseTreeView(const rc::DialogControl&)
{
    WidgetChoice choice{"QTreeWidget", "treeWidget", "", {}, WidgetRole::Plain, true, {}, {}};
    // A Windows tree view has no column header, while QTreeWidget shows one by default.
    Add(choice, "headerHidden", BoolValue(true));
    return choice;
}

WidgetChoice ChooseTabControl(const rc::DialogControl&)
{
    return {"QTabWidget", "tabWidget", "", {}, WidgetRole::TabControl, true, {}, {}};
}

WidgetChoice ChooseDateTime(const rc::DialogControl& control)
{
    // Compares against the whole constant because in Windows DTS_TIMEFORMAT is 9 and contains the
    // bit of DTS_UPDOWN, 1. A plain non-zero test would turn a date picker with DTS_UPDOWN into a
    // time edit.
    if ((control.style & kDtsTimeFormat) == kDtsTimeFormat) {
        return {"QTimeEdit", "timeEdit", "", {}, WidgetRole::Plain, true, {}, {}};
    }
    WidgetChoice choice{"QDateEdit", "dateEdit", "", {}, WidgetRole::Plain, true, {}, {}};
    // A Windows date picker drops down a calendar unless DTS_UPDOWN asks for arrows; QDateEdit
    // does the reverse, showing arrows unless calendarPopup is set.
    if (!(control.style & kDtsUpDown)) {
        Add(choice, "calendarPopup", BoolValue(true));
    }
    if (control.style & kDtsShowNone) {
        choice.notCarried.push_back("DTS_SHOWNONE check box");
    }
    return choice;
}

WidgetChoice ChooseCalendar(const rc::DialogControl&)
{
    return {"QCalendarWidget", "calendarWidget", "", {}, WidgetRole::Plain, true, {}, {}};
}

// Link text holds anchor markup, so rich text is requested outright and not left to Qt's guess.
// QLabel only emits a signal on a click unless openExternalLinks is set.
WidgetChoice ChooseLink(const rc::DialogControl&)
{
    WidgetChoice choice{"QLabel", "label", "text", {}, WidgetRole::Plain, false, {}, {}};
    Add(choice, "textFormat", EnumValue("Qt::RichText"));
    Add(choice, "openExternalLinks", BoolValue(true));
    Add(choice, "textInteractionFlags", SetValue("Qt::TextBrowserInteraction"));
    return choice;
}

WidgetChoice ChooseIpAddress(const rc::DialogControl&)
{
    WidgetChoice choice{"QLineEdit", "lineEdit", "text", {}, WidgetRole::Plain, true, {}, {}};
    // In a Qt input mask each 0 accepts a digit without requiring one, and the part after the
    // semicolon sets the underscore shown for blanks. The mask is not language text, so it is
    // marked as not translatable.
    Add(choice, "inputMask", StringValue("000.000.000.000;_", false));
    return choice;
}

WidgetChoice ChooseHotKey(const rc::DialogControl&)
{
    return {"QKeySequenceEdit", "keySequenceEdit", "", {}, WidgetRole::Plain, true, {}, {}};
}

WidgetChoice ChooseAnimation(const rc::DialogControl&)
{
    return {"QLabel", "label", "", {}, WidgetRole::Plain, false, {}, {"the animation"}};
}

// Only the drop-down role is changed; a CBS_SIMPLE control keeps the Plain role and the note that
// ChooseComboBox gave it.
WidgetChoice ChooseComboBoxEx(const rc::DialogControl& control)
{
    WidgetChoice choice = ChooseComboBox(control);
    if (choice.role == WidgetRole::DropDownCombo) {
        choice.role = WidgetRole::DropDownComboEx;
    }
    return choice;
}

// Keeps the place of a control whose contents come from code and not from the dialog script, such
// as a toolbar or status bar. It has no text property, so the control's text is dropped.
WidgetChoice ChoosePlaceholder(const rc::DialogControl&)
{
    return {"QWidget", "widget", "", {}, WidgetRole::Plain, false, {}, {}};
}

// MFC's own control classes, by the Qt widget nearest to each.
WidgetChoice ChooseMfcButton(const rc::DialogControl&)
{
    return {"QPushButton", "pushButton", "text", {}, WidgetRole::Plain, true, {}, {}};
}
WidgetChoice ChooseMfcLineEdit(const rc::DialogControl&)
{
    return {"QLineEdit", "lineEdit", "text", {}, WidgetRole::Plain, true, {}, {}};
}
WidgetChoice ChooseMfcFontCombo(const rc::DialogControl&)
{
    // It keeps the DropDownCombo role because QFontComboBox is a QComboBox and drops down in the
    // same way.
    return {"QFontComboBox", "fontComboBox", "", {}, WidgetRole::DropDownCombo, true, {}, {}};
}
WidgetChoice ChooseMfcTree(const rc::DialogControl& control)
{
    // Reuses the plain tree choice, including its hidden header.
    return ChooseTreeView(control);
}
WidgetChoice ChooseMfcList(const rc::DialogControl&)
{
    return {"QListWidget", "listWidget", "", {}, WidgetRole::Plain, true, {}, {}};
}

// The style words each class's widget carries: the mapping reads them, or
// Qt's widget behaves so anyway (notifications become signals, strings are
// what items hold). Words not listed here are reported as not carried over.
constexpr StyleWord kButtonWords[] = {
    {"BS_PUSHBUTTON", kBsPushButton},
    {"BS_DEFPUSHBUTTON", kBsDefPushButton},
    {"BS_CHECKBOX", kBsCheckBox},
    {"BS_AUTOCHECKBOX", kBsAutoCheckBox},
    {"BS_RADIOBUTTON", kBsRadioButton},
    {"BS_3STATE", kBs3State},
    {"BS_AUTO3STATE", kBsAuto3State},
    {"BS_GROUPBOX", kBsGroupBox},
    {"BS_USERBUTTON", kBsUserButton},
    {"BS_AUTORADIOBUTTON", kBsAutoRadioButton},
    {"BS_PUSHBOX", kBsPushBox},
    {"BS_OWNERDRAW", kBsOwnerDraw},
    {"BS_SPLITBUTTON", kBsSplitButton},
    {"BS_DEFSPLITBUTTON", kBsDefSplitButton},
    {"BS_COMMANDLINK", kBsCommandLink},
    {"BS_DEFCOMMANDLINK", kBsDefCommandLink},
    {"BS_TEXT", kBsText},
    {"BS_FLAT", kBsFlat},
    {"BS_PUSHLIKE", kBsPushLike},
    {"BS_LEFTTEXT", kBsLeftText},
    {"BS_RIGHTBUTTON", kBsRightButton},
    {"BS_NOTIFY", kBsNotify},
    {"BS_ICON", kBsIcon},
    {"BS_BITMAP", kBsBitmap},
};
// SS_OWNERDRAW is listed although its painting is lost, because ChooseStatic already notes that in
// notCarried; leaving the word out would report the same loss twice.
constexpr StyleWord kStaticWords[] = {
    {"SS_LEFT", kSsLeft},
    {"SS_CENTER", kSsCenter},
    {"SS_RIGHT", kSsRight},
    {"SS_SIMPLE", kSsSimple},
    {"SS_LEFTNOWORDWRAP", kSsLeftNoWordWrap},
    {"SS_ICON", kSsIcon},
    {"SS_BITMAP", kSsBitmap},
    {"SS_ENHMETAFILE", kSsEnhMetaFile},
    {"SS_ETCHEDHORZ", kSsEtchedHorz},
    {"SS_ETCHEDVERT", kSsEtchedVert},
    {"SS_ETCHEDFRAME", kSsEtchedFrame},
    {"SS_BLACKRECT", kSsBlackRect},
    {"SS_GRAYRECT", kSsGrayRect},
    {"SS_WHITERECT", kSsWhiteRect},
    {"SS_BLACKFRAME", kSsBlackFrame},
    {"SS_GRAYFRAME", kSsGrayFrame},
    {"SS_WHITEFRAME", kSsWhiteFrame},
    {"SS_SUNKEN", kSsSunken},
    {"SS_NOPREFIX", kSsNoPrefix},
    {"SS_CENTERIMAGE", kSsCenterImage},
    {"SS_NOTIFY", kSsNotify},
    {"SS_REALSIZEIMAGE", kSsRealSizeImage},
    {"SS_REALSIZECONTROL", kSsRealSizeControl},
    {"SS_USERITEM", kSsUserItem},
    {"SS_OWNERDRAW", kSsOwnerDraw},
};
// Used for rich edits as well as plain ones, so a change here affects both choosers. Words that
// neither chooser reads, such as ES_UPPERCASE, are absent.
constexpr StyleWord kEditWords[] = {
    {"ES_LEFT", kEsLeft},
    {"ES_CENTER", kEsCenter},
    {"ES_RIGHT", kEsRight},
    {"ES_MULTILINE", kEsMultiLine},
    {"ES_PASSWORD", kEsPassword},
    {"ES_READONLY", kEsReadOnly},
    {"ES_AUTOHSCROLL", kEsAutoHScroll},
    {"ES_AUTOVSCROLL", kEsAutoVScroll},
    {"ES_WANTRETURN", kEsWantReturn},
    {"ES_NOHIDESEL", kEsNoHideSel},
    {"ES_NUMBER", kEsNumber},
};
// CBS_SORT is absent because ChooseComboBox does not read it. The list also serves ComboBoxEx,
// whose chooser builds on the same function.
constexpr StyleWord kComboWords[] = {
    {"CBS_SIMPLE", kCbsSimple},
    {"CBS_DROPDOWN", kCbsDropDown},
    {"CBS_DROPDOWNLIST", kCbsDropDownList},
    {"CBS_AUTOHSCROLL", kCbsAutoHScroll},
    {"CBS_HASSTRINGS", kCbsHasStrings},
    {"CBS_NOINTEGRALHEIGHT", kCbsNoIntegralHeight},
    {"CBS_DISABLENOSCROLL", kCbsDisableNoScroll},
};
constexpr StyleWord kListBoxWords[] = {
    {"LBS_NOTIFY", kLbsNotify},
    {"LBS_SORT", kLbsSort},
    {"LBS_MULTIPLESEL", kLbsMultipleSel},
    {"LBS_EXTENDEDSEL", kLbsExtendedSel},
    {"LBS_NOSEL", kLbsNoSel},
    {"LBS_HASSTRINGS", kLbsHasStrings},
    {"LBS_MULTICOLUMN", kLbsMultiColumn},
    {"LBS_NOINTEGRALHEIGHT", kLbsNoIntegralHeight},
    {"LBS_DISABLENOSCROLL", kLbsDisableNoScroll},
    {"LBS_STANDARD", kLbsStandard},
};
constexpr StyleWord kScrollBarWords[] = {
    {"SBS_HORZ", kSbsHorz},
    {"SBS_VERT", kSbsVert},
    {"SBS_SIZEBOX", kSbsSizeBox},
    {"SBS_SIZEGRIP", kSbsSizeGrip},
};
constexpr StyleWord kTrackbarWords[] = {
    {"TBS_AUTOTICKS", kTbsAutoTicks}, {"TBS_VERT", kTbsVert}, {"TBS_HORZ", kTbsHorz},   {"TBS_TOP", kTbsTop},
    {"TBS_BOTTOM", kTbsBottom},       {"TBS_LEFT", kTbsLeft}, {"TBS_RIGHT", kTbsRight}, {"TBS_BOTH", kTbsBoth},
    {"TBS_NOTICKS", kTbsNoTicks},
};
constexpr StyleWord kUpDownWords[] = {
    {"UDS_AUTOBUDDY", kUdsAutoBuddy}, {"UDS_ALIGNRIGHT", kUdsAlignRight},   {"UDS_ALIGNLEFT", kUdsAlignLeft},
    {"UDS_WRAP", kUdsWrap},           {"UDS_SETBUDDYINT", kUdsSetBuddyInt}, {"UDS_ARROWKEYS", kUdsArrowKeys},
};
constexpr StyleWord kProgressWords[] = {{"PBS_VERTICAL", kPbsVertical}, {"PBS_SMOOTH", kPbsSmooth}};
constexpr StyleWord kListViewWords[] = {
    {"LVS_REPORT", kLvsReport},
    {"LVS_LIST", kLvsList},
    {"LVS_ICON", kLvsIcon},
    {"LVS_SMALLICON", kLvsSmallIcon},
    {"LVS_SINGLESEL", kLvsSingleSel},
    {"LVS_NOCOLUMNHEADER", kLvsNoColumnHeader},
    {"LVS_SHOWSELALWAYS", kLvsShowSelAlways},
};
constexpr StyleWord kTreeViewWords[] = {
    {"TVS_HASBUTTONS", kTvsHasButtons},
    {"TVS_HASLINES", kTvsHasLines},
    {"TVS_LINESATROOT", kTvsLinesAtRoot},
    {"TVS_SHOWSELALWAYS", kTvsShowSelAlways},
};
constexpr StyleWord kDateTimeWords[] = {
    {"DTS_UPDOWN", kDtsUpDown},
    {"DTS_SHOWNONE", kDtsShowNone},
    {"DTS_TIMEFORMAT", kDtsTimeFormat},
    {"DTS_SHORTDATEFORMAT", kDtsShortDateFormat},
    {"DTS_LONGDATEFORMAT", kDtsLongDateFormat},
    {"DTS_SHORTDATECENTURYFORMAT", kDtsShortDateCenturyFormat},
};

// One row per window class: the widget it becomes and the style words that
// widget carries, so a class and its styles are added together.
struct ClassEntry {
    // Compared with a lowered copy of the script's class name, so an upper-case letter in a row
    // would make that row impossible to match.
    std::string_view windowClass;  // lower case
    // Must be set in each row, since ChooseWidget calls it without a check.
    WidgetChoice (*choose)(const rc::DialogControl&);
    // A view of one of the static arrays above, which it does not own; empty for a class that
    // lists no words.
    std::span<const StyleWord> styles;
};

constexpr ClassEntry kClasses[] = {
    {"button", ChooseButton, kButtonWords},
    {"static", ChooseStatic, kStaticWords},
    {"edit", ChooseEdit, kEditWords},
    {"combobox", ChooseComboBox, kComboWords},
    {"listbox", ChooseListBox, kListBoxWords},
    {"scrollbar", ChooseScrollBar, kScrollBarWords},
    {"msctls_trackbar32", ChooseTrackbar, kTrackbarWords},
    {"msctls_updown32", ChooseUpDown, kUpDownWords},
    {"msctls_progress32", ChooseProgress, kProgressWords},
    {"syslistview32", ChooseListView, kListViewWords},
    {"systreeview32", ChooseTreeView, kTreeViewWords},
    {"systabcontrol32", ChooseTabControl, {}},
    {"sysdatetimepick32", ChooseDateTime, kDateTimeWords},
    {"sysmonthcal32", ChooseCalendar, {}},
    {"syslink", ChooseLink, {}},
    {"sysipaddress32", ChooseIpAddress, {}},
    {"msctls_hotkey32", ChooseHotKey, {}},
    {"sysanimate32", ChooseAnimation, {}},
    {"comboboxex32", ChooseComboBoxEx, kComboWords},
    {"richedit", ChooseRichEdit, kEditWords},
    {"richedit20a", ChooseRichEdit, kEditWords},
    {"richedit20w", ChooseRichEdit, kEditWords},
    {"richedit50w", ChooseRichEdit, kEditWords},
    {"richedit60w", ChooseRichEdit, kEditWords},
    {"msctls_statusbar32", ChoosePlaceholder, {}},
    {"toolbarwindow32", ChoosePlaceholder, {}},
    {"rebarwindow32", ChoosePlaceholder, {}},
    {"sysheader32", ChoosePlaceholder, {}},
    {"syspager", ChoosePlaceholder, {}},
    {"#32770", ChoosePlaceholder, {}},
    {"mfcbutton", ChooseMfcButton, {}},
    {"mfccolorbutton", ChooseMfcButton, {}},
    {"mfclink", ChooseLink, {}},
    {"mfceditbrowse", ChooseMfcLineEdit, {}},
    {"mfcmaskededit", ChooseMfcLineEdit, {}},
    {"mfcfontcombobox", ChooseMfcFontCombo, {}},
    {"mfcpropertygrid", ChooseMfcTree, {}},
    {"mfcshelltree", ChooseMfcTree, {}},
    {"mfcshelllist", ChooseMfcList, {}},
    {"mfcvslistbox", ChooseMfcList, {}},
};

// A linear search in which the first match wins. The pointer refers to the static table, so it
// stays valid for the whole run; null means the class is unknown.
const ClassEntry* FindClass(std::string_view windowClass)
{
    const std::string lower = rc::AsciiLower(windowClass);
    for (const ClassEntry& entry : kClasses) {
        if (entry.windowClass == lower) {
            return &entry;
        }
    }
    return nullptr;
}

// What every control carries whatever its class.
void AddCommonProperties(WidgetChoice& choice, const rc::DialogControl& control)
{
    if (control.style & kDisabled) {
        Add(choice, "enabled", BoolValue(false));
    }
    // Without WS_TABSTOP the Tab key must skip the widget while a click still focuses it. Radio
    // buttons are exempt: in a Windows group normally only one of them has WS_TABSTOP and the
    // arrow keys reach the rest.
    if (choice.takesFocus && !(control.style & kTabStop) && choice.role != WidgetRole::Radio) {
        Add(choice, "focusPolicy", EnumValue("Qt::ClickFocus"));
    }
}

}  // namespace

WidgetChoice ChooseWidget(const rc::DialogControl& control)
{
    WidgetChoice choice;
    if (const ClassEntry* entry = FindClass(control.className)) {
        choice = entry->choose(control);
    } else {
        // The application registers this class itself: a promoted widget the
        // ported code can replace, given the window text as CreateWindow
        // gives it. The form builder names its class.
        choice = {"", "widget", "text", "QWidget", WidgetRole::Plain, false, {}, {}};
    }
    // Runs after both branches because it reads takesFocus and role, which the choice sets. An
    // unknown class can thus still be disabled, but gets no focus policy since its takesFocus is
    // false.
    AddCommonProperties(choice, control);
    return choice;
}

// An empty result can mean an unknown class or a known one without listed words, so it cannot be
// used to tell whether a class is known.
std::span<const StyleWord> ClassStyleWords(std::string_view windowClass)
{
    const ClassEntry* entry = FindClass(windowClass);
    return entry != nullptr ? entry->styles : std::span<const StyleWord>();
}

// Unlike the class lookup this comparison is case-sensitive, so the word must be spelt as in the
// tables. It answers for any class: ES_NUMBER gives true even when the control at hand is a
// button.
bool IsClassStyleWord(std::string_view word)
{
    for (const ClassEntry& entry : kClasses) {
        for (const StyleWord& carried : entry.styles) {
            if (carried.name == word) {
                return true;
            }
        }
    }
    return false;
}

std::string BoolValue(bool value)
{
    return value ? "<bool>true</bool>" : "<bool>false</bool>";
}

std::string NumberValue(long long value)
{
    return "<number>" + std::to_string(value) + "</number>";
}

// The text goes in unescaped, so pass only enumerator names such as Qt::Vertical; SetValue below
// works the same way.
std::string EnumValue(const std::string& value)
{
    return "<enum>" + value + "</enum>";
}

// For flag properties: several names are joined with a bar and no spaces, as in
// Qt::AlignLeft|Qt::AlignTop.
std::string SetValue(const std::string& value)
{
    return "<set>" + value + "</set>";
}

// Text from a script may contain characters such as an ampersand or angle brackets, which would
// break the form's XML, so it is escaped here; callers pass raw text. When translatable is false,
// an attribute tells Qt's translation tools to skip the string.
std::string StringValue(const std::string& text, bool translatable)
{
    return std::string(translatable ? "<string>" : "<string notr=\"true\">") + EscapeXmlText(text) + "</string>";
}

// For properties that hold an identifier and not shown text, so there is no translation attribute,
// but the text is still escaped.
std::string CStringValue(const std::string& text)
{
    return "<cstring>" + EscapeXmlText(text) + "</cstring>";
}

}  // namespace morvane::faithful
