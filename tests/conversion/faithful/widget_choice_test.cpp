/*
 * Checks which Qt widget stands for a Windows control, given its window class and style bits.
 * Control() builds a visible child control, ChooseWidget() turns it into a choice, and the tests
 * look at the chosen class, at single properties in their .ui markup form and at the property that
 * receives the control's text. Most of the mapping sits in one table, so a new class or style
 * usually needs only a row.
 */
#include "faithful/widget_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::faithful {
namespace {

// The Windows bits for a visible child (0x40000000 | 0x10000000) and for a tab stop. Control()
// adds the first pair itself, so the table rows leave it out.
constexpr std::uint32_t kChildVisible = 0x50000000, kTabStop = 0x10000;

rc::DialogControl Control(const char* className, std::uint32_t style, const char* text = "")
{
    rc::DialogControl c;
    c.className = className;
    c.style = kChildVisible | style;
    c.text.text = text;
    return c;
}

// Returns the first property of that name, or "-" when there is none. A row can therefore expect
// "-" to require that a property is absent, as the 0x3 combo box does for editable.
std::string PropertyOf(const WidgetChoice& choice, const std::string& name)
{
    for (const FormProperty& p : choice.properties) {
        if (p.name == name) {
            return p.value;
        }
    }
    return "-";
}

TEST(WidgetChoiceTest, EachWindowClassAndStyleToItsWidget)
{
    struct Case {
        const char* className;
        std::uint32_t style;
        const char* qtClass;
        const char* property;  // one property that carries the style, or nullptr
        const char* value;
    };
    // The low bits of a button style are one number, not separate flags: 0x3 gives a check box,
    // 0x7 a group box and 0x9 a radio button. Higher bits modify that kind, so 0x1003 is check box
    // 0x3 with the push-like bit 0x1000 and becomes a checkable QPushButton. Without kTabStop a
    // control is left out of the tab order, which is why the last Edit row expects ClickFocus.
    const Case cases[] = {
        {"Button", 0x0 | kTabStop, "QPushButton", nullptr, nullptr},
        {"Button", 0x1 | kTabStop, "QPushButton", "default", "<bool>true</bool>"},
        {"Button", 0x8000 | kTabStop, "QPushButton", "flat", "<bool>true</bool>"},
        {"Button", 0x3 | kTabStop, "QCheckBox", nullptr, nullptr},
        {"Button", 0x6 | kTabStop, "QCheckBox", "tristate", "<bool>true</bool>"},
        {"Button", 0x1003 | kTabStop, "QPushButton", "checkable", "<bool>true</bool>"},
        {"BUTTON", 0x9, "QRadioButton", nullptr, nullptr},
        {"Button", 0x7, "QGroupBox", nullptr, nullptr},
        {"Button", 0xB | kTabStop, "QPushButton", nullptr, nullptr},
        {"Button", 0xE | kTabStop, "QCommandLinkButton", nullptr, nullptr},
        {"Static", 0x2, "QLabel", "alignment", "<set>Qt::AlignRight|Qt::AlignTop</set>"},
        {"Static", 0x0, "QLabel", "wordWrap", "<bool>true</bool>"},
        {"Static", 0xC, "QLabel", "wordWrap", "-"},
        {"Static", 0x1001, "QLabel", "frameShape", "<enum>QFrame::Panel</enum>"},
        {"Static", 0x3, "QLabel", nullptr, nullptr},
        {"Static", 0x10, "Line", "orientation", "<enum>Qt::Horizontal</enum>"},
        {"Static", 0x11, "Line", "orientation", "<enum>Qt::Vertical</enum>"},
        {"Static", 0x12, "QFrame", "frameShadow", "<enum>QFrame::Sunken</enum>"},
        {"Static", 0x7, "QFrame", "frameShape", "<enum>QFrame::Box</enum>"},
        {"Edit", 0x20 | kTabStop, "QLineEdit", "echoMode", "<enum>QLineEdit::Password</enum>"},
        {"Edit", 0x800 | kTabStop, "QLineEdit", "readOnly", "<bool>true</bool>"},
        {"Edit", 0x2 | kTabStop, "QLineEdit", "alignment", "<set>Qt::AlignRight|Qt::AlignVCenter</set>"},
        {"Edit", 0x0, "QLineEdit", "frame", "<bool>false</bool>"},
        {"Edit", 0x4 | 0x80 | kTabStop, "QPlainTextEdit", "lineWrapMode", "<enum>QPlainTextEdit::NoWrap</enum>"},
        {"RichEdit20W", 0x4 | kTabStop, "QTextEdit", nullptr, nullptr},
        {"ComboBox", 0x3 | kTabStop, "QComboBox", "editable", "-"},
        {"ComboBox", 0x2 | kTabStop, "QComboBox", "editable", "<bool>true</bool>"},
        {"ComboBox", 0x1 | kTabStop, "QComboBox", "editable", "<bool>true</bool>"},
        {"ListBox", 0x800 | kTabStop, "QListWidget", "selectionMode",
         "<enum>QAbstractItemView::ExtendedSelection</enum>"},
        {"ListBox", 0x2 | kTabStop, "QListWidget", "sortingEnabled", "<bool>true</bool>"},
        {"ScrollBar", 0x1, "QScrollBar", "orientation", "<enum>Qt::Vertical</enum>"},
        {"msctls_trackbar32", 0x10 | kTabStop, "QSlider", "tickPosition", "<enum>QSlider::NoTicks</enum>"},
        {"msctls_trackbar32", 0x2 | kTabStop, "QSlider", "orientation", "<enum>Qt::Vertical</enum>"},
        {"msctls_updown32", 0x36, "QSpinBox", nullptr, nullptr},
        {"msctls_progress32", 0x4, "QProgressBar", "orientation", "<enum>Qt::Vertical</enum>"},
        {"SysListView32", 0x1 | kTabStop, "QTreeWidget", "rootIsDecorated", "<bool>false</bool>"},
        {"SysListView32", 0x3 | kTabStop, "QListWidget", "isWrapping", "<bool>true</bool>"},
        {"SysTreeView32", kTabStop, "QTreeWidget", nullptr, nullptr},
        {"SysTabControl32", kTabStop, "QTabWidget", nullptr, nullptr},
        {"SysDateTimePick32", kTabStop, "QDateEdit", "calendarPopup", "<bool>true</bool>"},
        {"SysDateTimePick32", 0x9 | kTabStop, "QTimeEdit", nullptr, nullptr},
        {"SysMonthCal32", kTabStop, "QCalendarWidget", nullptr, nullptr},
        {"SysLink", 0, "QLabel", "openExternalLinks", "<bool>true</bool>"},
        {"SysIPAddress32", kTabStop, "QLineEdit", "inputMask", "<string notr=\"true\">000.000.000.000;_</string>"},
        {"msctls_hotkey32", kTabStop, "QKeySequenceEdit", nullptr, nullptr},
        {"SysAnimate32", 0, "QLabel", nullptr, nullptr},
        {"ComboBoxEx32", 0x2 | kTabStop, "QComboBox", nullptr, nullptr},
        {"MfcButton", kTabStop, "QPushButton", nullptr, nullptr},
        {"MfcFontComboBox", kTabStop, "QFontComboBox", nullptr, nullptr},
        {"MfcEditBrowse", kTabStop, "QLineEdit", nullptr, nullptr},
        {"MfcShellTree", kTabStop, "QTreeWidget", nullptr, nullptr},
        {"Button", 0x08000000, "QPushButton", "enabled", "<bool>false</bool>"},
        {"Edit", 0x0, "QLineEdit", "focusPolicy", "<enum>Qt::ClickFocus</enum>"},
    };
    for (const Case& c : cases) {
        const WidgetChoice choice = ChooseWidget(Control(c.className, c.style));
        // The failure text shows the row's own style, without the bits Control() adds.
        EXPECT_EQ(choice.qtClass, c.qtClass) << c.className << " 0x" << std::hex << c.style;
        // A null property means that the widget class alone is checked. Otherwise only the named
        // property is compared, so further properties on the choice go unnoticed.
        if (c.property != nullptr) {
            EXPECT_EQ(PropertyOf(choice, c.property), c.value) << c.className << " 0x" << std::hex << c.style;
        }
    }
}

TEST(WidgetChoiceTest, ClassesOfTheApplicationBecomePromotedWidgets)
{
    // No Qt widget corresponds to this window class, so the choice supplies only the base class to
    // extend.
    const WidgetChoice choice = ChooseWidget(Control("Scintilla", kTabStop));
    EXPECT_EQ(choice.qtClass, "");  // named by the form builder
    EXPECT_EQ(choice.extends, "QWidget");
}

TEST(WidgetChoiceTest, TextGoesWhereTheWidgetShowsIt)
{
    // The same text field lands in different places: a group box (0x7) shows it as title, a
    // multi-line edit (0x4) as plainText. For a static icon (0x3) it names a picture, so there is
    // no text property.
    EXPECT_EQ(ChooseWidget(Control("Button", 0x7)).textProperty, "title");
    EXPECT_EQ(ChooseWidget(Control("Edit", 0x4)).textProperty, "plainText");
    EXPECT_EQ(ChooseWidget(Control("Static", 0x3)).textProperty, "");
    // A QLabel left on automatic format would take these tags for rich text; plain text shows them
    // as written.
    EXPECT_EQ(PropertyOf(ChooseWidget(Control("Static", 0, "<b>not markup</b>")), "textFormat"),
              "<enum>Qt::PlainText</enum>");
}

}  // namespace
}  // namespace morvane::faithful
