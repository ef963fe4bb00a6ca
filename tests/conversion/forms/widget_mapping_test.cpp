/*
 * Checks the XML that dialog controls turn into: which Qt widget a kind and its style bits give,
 * how text and geometry are written, and which group box a control ends up in. A test fills in
 * ControlInfo records, hands a writing lambda to MemoryForm and compares the returned text.
 * Diagnostics and messages are read from the sink of the same MemoryForm, so a fresh one is made
 * for each case. The group box test first shortens the XML with Outline, because there nesting and
 * position matter and the properties do not.
 */
#include "forms/widget_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "output/memory_folder.h"
#include "reader/style_flags.h"
#include "support/test_support.h"

namespace morvane {
namespace {

// Runs one writer against an in-memory file and returns what it wrote.
class MemoryForm {
public:
    // The inner block destroys the OutputFile before the text is read, so nothing that is handed
    // over on closing can be missing. If no entry exists, operator[] yields an empty string, so
    // "nothing written" reads as "" either way.
    template <typename Writer>
    std::string Write(Writer writer)
    {
        {
            OutputFile file(target_, "form", ".ui");
            writer(file);
        }
        return memory_.files["form.ui"];
    }

    test::RecordingSink sink;

private:
    MemoryFolder memory_;
    // Members are initialised in the order they are declared, so this one must stay below the sink
    // and the folder it is built from.
    OutputTarget target_{memory_, sink};
};

// The tails are what follows the geometry of a control without text, up to and including its
// closing tag. They are compared byte for byte.
constexpr const char* kLabelTail =
    "<property name=\"inputMethodHints\"><set>Qt::ImhMultiLine</set></property>"
    "<property name=\"wordWrap\"><bool>true</bool></property></widget>\n";
constexpr const char* kComboTail =
    "<property name=\"sizeAdjustPolicy\"><enum>QComboBox::AdjustToContents</enum></property></widget>\n";
constexpr const char* kEditTail =
    "<property name=\"verticalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOff</enum></property>"
    "<property name=\"horizontalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOff</enum></property>"
    "<property name=\"frameShape\"><enum>QFrame::NoFrame</enum></property></widget>\n";
constexpr const char* kListTail =
    "<property name=\"verticalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOn</enum></property></widget>\n";
constexpr const char* kEnd = "</widget>\n";

TEST(WriteControlWidget, MapsKindsAndStyleBitsToWidgets)
{
    struct MappingCase {
        ControlKind kind;
        std::uint32_t flags;
        std::string className;
        std::string qtClass;  // empty: nothing written
        int pixelHeight;      // the script says 8 units; combo boxes are one line high
        std::string tail;
        std::string diagnostic;
    };
    // The message repeats the control's line, its style text and its class name. The style text is
    // the script's own wording, not made from styleFlags, which is why cases with flags 0 also
    // show "0x4".
    const std::string unknown = "Unknow CONTROL line 42: WS_CHILD | 0x4 Button\n";
    // For a GenericControl a matching style bit decides and the class name does not: class
    // "Button" with the drop-down bit becomes a QComboBox. The class name counts once no bit
    // matches, and then with its exact case, so "KW_RECT" is dropped silently while "kw_rect" is
    // reported. A group box writes nothing here, since WriteFormControls has to put its contents
    // inside it.
    const MappingCase cases[] = {
        {ControlKind::EditText, 0, "", "QTextEdit", 16, kEditTail, ""},
        {ControlKind::LText, 0, "", "QLabel", 16, kLabelTail, ""},
        {ControlKind::CText, 0, "", "QLabel", 16, kLabelTail, ""},
        {ControlKind::RText, 0, "", "QLabel", 16, kLabelTail, ""},
        {ControlKind::DefPushButton, 0, "", "QPushButton", 16, kEnd, ""},
        {ControlKind::PushButton, 0, "", "QPushButton", 16, kEnd, ""},
        {ControlKind::ComboBox, 0, "", "QComboBox", 22, kComboTail, ""},
        {ControlKind::ListBox, 0, "", "QListWidget", 16, kListTail, ""},
        {ControlKind::GroupBox, 0, "", "", 0, "", ""},
        {ControlKind::Unlisted, 0, "", "", 0, "", ""},
        {ControlKind::RadioButton, 0, "", "", 0, "", ""},
        // The style flags of any other kind are not looked at.
        {ControlKind::PushButton, kStyleAutoCheckBox, "", "QPushButton", 16, kEnd, ""},
        {ControlKind::GenericControl, kStyleAutoCheckBox, "Button", "QCheckBox", 16, kEnd, ""},
        {ControlKind::GenericControl, kStyleAutoRadioButton, "Button", "QRadioButton", 16, kEnd, ""},
        {ControlKind::GenericControl, kStyleComboDropDown, "ComboBox", "QComboBox", 22, kComboTail, ""},
        {ControlKind::GenericControl, kStyleStaticOwnerDraw, "Static", "QLabel", 16, kLabelTail, ""},
        {ControlKind::GenericControl, kStyleButtonOwnerDraw, "Button", "QPushButton", 16, kEnd, ""},
        // The first bit in the order check box, radio, drop-down, owner-drawn
        // static, owner-drawn button decides.
        {ControlKind::GenericControl, kStyleAutoCheckBox | kStyleAutoRadioButton, "Button", "QCheckBox", 16, kEnd, ""},
        {ControlKind::GenericControl, kStyleComboDropDown | kStyleButtonOwnerDraw, "Button", "QComboBox", 22,
         kComboTail, ""},
        {ControlKind::GenericControl, kStyleButtonOwnerDraw | kStyleStaticOwnerDraw, "Button", "QLabel", 16, kLabelTail,
         ""},
        {ControlKind::GenericControl, kStyleAutoRadioButton | kStyleStaticOwnerDraw, "Button", "QRadioButton", 16, kEnd,
         ""},
        // Without one of those bits: dropped, silently only for the classes
        // known to have no widget.
        {ControlKind::GenericControl, 0x4, "Button", "", 0, "", unknown},
        {ControlKind::GenericControl, 0, "msctls_trackbar32", "", 0, "", ""},
        {ControlKind::GenericControl, 0, "KW_RECT", "", 0, "", ""},
        {ControlKind::GenericControl, 0, "KW_PROGRESS_BAR", "", 0, "", ""},
        {ControlKind::GenericControl, 0, "kw_rect", "", 0, "", "Unknow CONTROL line 42: WS_CHILD | 0x4 kw_rect\n"},
        {ControlKind::GenericControl, 0, "", "", 0, "", "Unknow CONTROL line 42: WS_CHILD | 0x4 \n"},
    };
    for (const auto& c : cases) {
        ControlInfo control;
        control.kind = c.kind;
        control.styleFlags = c.flags;
        control.className = c.className;
        control.id = "IDC_X";
        control.style = "WS_CHILD | 0x4";
        control.line = 42;
        control.x = 10;
        control.y = 8;
        control.width = 50;
        control.height = 8;
        MemoryForm form;
        const std::string written = form.Write([&](OutputFile& file) { WriteControlWidget(file, control); });

        const std::string label =
            std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.flags) + " " + c.className;
        if (c.qtClass.empty()) {
            EXPECT_EQ(written, "") << label;
        } else {
            EXPECT_EQ(written, "<widget class=\"" + c.qtClass +
                                   "\" name=\"IDC_X\">\n<property name=\"geometry\">\n"
                                   "<rect><x>20</x><y>16</y><width>100</width><height>" +
                                   std::to_string(c.pixelHeight) + "</height></rect></property>\n" + c.tail)
                << label;
        }
        // Comparing whole lists also catches a second diagnostic or one that should not be there.
        const std::vector<std::string> diagnostics =
            c.diagnostic.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.diagnostic};
        EXPECT_EQ(form.sink.diagnostics, diagnostics) << label;
        EXPECT_TRUE(form.sink.messages.empty()) << label;
    }
}

TEST(WriteWidgetStart, TextBecomesAnEscapedTextOrTitleProperty)
{
    struct TextCase {
        ControlKind kind;
        std::string text;
        std::string property;  // the line after the geometry, if any
    };
    // The characters &, < and > are escaped, while doubled quotes, a backslash followed by n, a
    // tab and UTF-8 bytes pass through unchanged. Every case passes "QLabel" as the class, so the
    // choice between title and text is seen to follow the control's kind. Empty text leaves the
    // property out.
    const TextCase cases[] = {
        {ControlKind::LText, "&Save <all> \"\"now\"\" \\n\t\xC3\xA9",
         "<property name=\"text\"><string>&amp;Save &lt;all&gt; \"\"now\"\" \\n\t\xC3\xA9</string></property>\n"},
        {ControlKind::PushButton, "OK", "<property name=\"text\"><string>OK</string></property>\n"},
        {ControlKind::GroupBox, "&Options", "<property name=\"title\"><string>&amp;Options</string></property>\n"},
        {ControlKind::GroupBox, "", ""},
        {ControlKind::LText, "", ""},
    };
    for (const auto& c : cases) {
        ControlInfo control;
        control.kind = c.kind;
        control.id = "IDC_T";
        control.text = c.text;
        MemoryForm form;
        // WriteWidgetStart leaves the element open, so no closing tag is expected; the caller adds
        // the rest.
        const std::string written = form.Write([&](OutputFile& file) { WriteWidgetStart(file, control, "QLabel"); });
        EXPECT_EQ(written,
                  "<widget class=\"QLabel\" name=\"IDC_T\">\n<property name=\"geometry\">\n"
                  "<rect><x>0</x><y>0</y><width>0</width><height>0</height></rect></property>\n" +
                      c.property)
            << c.text;
    }
}

TEST(WriteWidgetStart, GeometryIsDoubledAndWrapsAt32Bits)
{
    ControlInfo control;
    control.kind = ControlKind::PushButton;
    control.id = "IDC_W";
    // Doubled and reduced to 32 bits: -5 gives -10, 2^30 gives 2^31 and reads as -2147483648,
    // 2147483647 gives 4294967294 and reads as -2, and -2^31 gives 0. Signed overflow is undefined
    // in C++, so a plain int multiplication cannot be relied on for these results.
    control.x = -5;
    control.y = 1073741824;  // 2^30
    control.width = 2147483647;
    // Written as a difference because 2147483648 does not fit an int, so the lowest value has no
    // direct int literal.
    control.height = -2147483647 - 1;
    MemoryForm form;
    const std::string written = form.Write([&](OutputFile& file) { WriteWidgetStart(file, control, "QPushButton"); });
    EXPECT_EQ(written,
              "<widget class=\"QPushButton\" name=\"IDC_W\">\n<property name=\"geometry\">\n"
              "<rect><x>-10</x><y>-2147483648</y><width>-2</width><height>0</height></rect></property>\n");
}

// The widgets of a form in a short notation: id(x,y) per widget, with the
// contents of a group box in braces. Positions are in pixels.
std::string Outline(const std::string& form)
{
    std::string out;
    std::vector<bool> openBoxes;
    std::size_t at = 0;
    while (true) {
        const auto start = form.find("<widget class=\"", at);
        const auto end = form.find("</widget>", at);
        if (start == std::string::npos && end == std::string::npos) {
            return out;
        }
        // npos is the largest value, so when one kind of tag has run out the comparison picks the
        // other. The 15 below is the length of the opening tag up to the class name.
        if (start < end) {
            const auto classEnd = form.find('"', start + 15);
            const bool box = form.compare(start + 15, classEnd - start - 15, "QGroupBox") == 0;
            const auto nameStart = form.find("name=\"", classEnd) + 6;
            // A widget's geometry comes before its children, so the first <x> after the tag is its
            // own.
            const auto xStart = form.find("<x>", start) + 3;
            const auto yStart = form.find("<y>", start) + 3;
            out += form.substr(nameStart, form.find('"', nameStart) - nameStart) + "(" +
                   form.substr(xStart, form.find('<', xStart) - xStart) + "," +
                   form.substr(yStart, form.find('<', yStart) - yStart) + ")";
            if (box) {
                out += "{";
            }
            openBoxes.push_back(box);
            at = start + 1;
        } else {
            if (!openBoxes.empty() && openBoxes.back()) {
                out += "}";
            }
            if (!openBoxes.empty()) {
                openBoxes.pop_back();
            }
            at = end + 1;
        }
    }
}

ControlInfo Placed(ControlKind kind, std::string id, int x, int y, int width = 10, int height = 10)
{
    ControlInfo control;
    control.kind = kind;
    control.id = std::move(id);
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    return control;
}

ControlInfo Box(std::string id, int x, int y, int width, int height)
{
    return Placed(ControlKind::GroupBox, std::move(id), x, y, width, height);
}

ControlInfo Button(std::string id, int x, int y, int width = 10, int height = 10)
{
    return Placed(ControlKind::PushButton, std::move(id), x, y, width, height);
}

TEST(WriteFormControls, PutsControlsIntoTheFirstGroupBoxHoldingTheirCorner)
{
    struct BoxCase {
        const char* what;
        std::vector<ControlInfo> controls;
        std::string outline;
    };
    // Edges count as inside: a box at 10 with width 20 holds a corner at 30 but not at 31. Inside
    // a box positions are relative to its corner, so 30 becomes (30 - 10) * 2 = 40; outside, 31
    // becomes 62. Boxes are written first, in script order, then the remaining controls. In the
    // wrapping case 2147483640 + 100 turns negative, so X lies beyond the far edge and stays
    // outside, and its doubled x reads -6.
    const BoxCase cases[] = {
        {"edges are inside, one unit past them is not",
         {Box("B", 10, 10, 20, 20), Button("TL", 10, 10), Button("BR", 30, 30), Button("R", 31, 10),
          Button("D", 10, 31), Button("L", 9, 10), Button("U", 10, 9)},
         "B(20,20){TL(0,0)BR(40,40)}R(62,20)D(20,62)L(18,20)U(20,18)"},
        {"a control before its box in the script still goes in; boxes come first",
         {Button("Before", 15, 15), Button("Outside", 0, 0), Box("B", 10, 10, 20, 20), Button("After", 12, 14)},
         "B(20,20){Before(10,10)After(4,8)}Outside(0,0)"},
        {"only the corner counts",
         {Box("B", 10, 10, 20, 20), Button("Wide", 25, 25, 100, 100)},
         "B(20,20){Wide(30,30)}"},
        {"a box inside a box is its sibling, at its own place",
         {Box("Outer", 0, 0, 100, 100), Box("Inner", 10, 10, 20, 20), Button("X", 15, 15)},
         "Outer(0,0){X(30,30)}Inner(20,20){}"},
        {"overlapping boxes: the first in the script wins",
         {Box("B1", 0, 0, 20, 20), Box("B2", 10, 10, 20, 20), Button("Both", 15, 15), Button("Second", 25, 25)},
         "B1(0,0){Both(30,30)}B2(20,20){Second(30,30)}"},
        {"controls that write nothing are still taken",
         {Box("B", 0, 0, 20, 20), Placed(ControlKind::Unlisted, "Gone", 5, 5), Button("Left", 50, 50)},
         "B(0,0){}Left(100,100)"},
        {"the far edge wraps around at 32 bits",
         {Box("B", 2147483640, 0, 100, 100), Button("X", 2147483645, 5)},
         "B(-16,0){}X(-6,10)"},
        {"no box", {Button("A", 1, 2), Placed(ControlKind::ListBox, "B", 3, 4)}, "A(2,4)B(6,8)"},
    };
    for (const auto& c : cases) {
        DialogInfo dialog;
        dialog.controls = c.controls;
        MemoryForm form;
        const std::string written = form.Write([&](OutputFile& file) { WriteFormControls(file, dialog); });
        // The outline leaves out classes and sizes, so the full text is printed on failure.
        EXPECT_EQ(Outline(written), c.outline) << c.what << "\n" << written;
    }
}

}  // namespace
}  // namespace morvane
