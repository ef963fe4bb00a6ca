#include "faithful/form_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/support/dialog_builder.h"
#include "faithful/form_writer.h"
#include "layout/layout_dump.h"

namespace morvane::faithful {
namespace {

constexpr std::uint32_t kChildVisible = 0x50000000;
constexpr std::uint32_t kGroupBox = 7, kRadio = 9;

rc::DialogControl Control(const char* className, std::uint32_t style, const char* id, int x, int y, int w, int h,
                          std::uint32_t line)
{
    rc::DialogControl c;
    c.className = className;
    c.style = kChildVisible | style;
    c.idSymbol = id;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    c.where.line = line;
    return c;
}

DialogForm LaidOut(std::vector<rc::DialogControl> controls)
{
    return test::FormOf(test::TestDialog(std::move(controls), "IDD_TEST", 200, 100), true);
}

TEST(FormLayoutTest, TheFormAndEachGroupBoxGetTheirOwnLayout)
{
    const DialogForm form = LaidOut({Control("BUTTON", kGroupBox, "IDC_BOX", 7, 7, 100, 50, 2),
                                     Control("BUTTON", kRadio, "IDC_ONE", 14, 20, 80, 10, 3),
                                     Control("BUTTON", kRadio, "IDC_TWO", 14, 34, 80, 10, 4),
                                     Control("BUTTON", 0, "IDOK", 143, 79, 50, 14, 5)});
    ASSERT_EQ(form.layouts.size(), 2u);
    EXPECT_EQ(form.layouts[0].container, -1);
    EXPECT_TRUE(form.layouts[0].laidOut);
    EXPECT_EQ(form.layouts[1].container, test::WidgetIndex(form, "IDC_BOX"));
    EXPECT_TRUE(form.layouts[1].laidOut);
    // The box's radio buttons, in its own grid below its title.
    const std::string box = layout::DumpLayout(form.layouts[1].root);
    EXPECT_NE(box.find("widget " + std::to_string(test::WidgetIndex(form, "IDC_ONE"))), std::string::npos) << box;
    EXPECT_NE(box.find("widget " + std::to_string(test::WidgetIndex(form, "IDC_TWO"))), std::string::npos) << box;
    EXPECT_TRUE(form.diagnostics.empty());
}

// A check box on a group box's title line switches the box's contents: it
// stays beside the box, level with the title, where the box's own layout
// would push it below the title.
TEST(FormLayoutTest, ACheckBoxOnAGroupBoxsTitleLineStaysBesideTheBox)
{
    constexpr std::uint32_t kAutoCheckBox = 3;
    const DialogForm form = LaidOut({Control("BUTTON", kGroupBox, "IDC_BOX", 7, 7, 100, 50, 2),
                                     Control("BUTTON", kAutoCheckBox, "IDC_SWITCH", 12, 7, 60, 10, 3),
                                     Control("BUTTON", kRadio, "IDC_ONE", 14, 20, 80, 10, 4)});
    const int box = test::WidgetIndex(form, "IDC_BOX");
    EXPECT_EQ(form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, "IDC_SWITCH"))].parent, -1);
    EXPECT_EQ(form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, "IDC_ONE"))].parent, box);
    const std::string dialog = layout::DumpLayout(form.layouts[0].root);
    EXPECT_NE(dialog.find("widget " + std::to_string(test::WidgetIndex(form, "IDC_SWITCH"))), std::string::npos)
        << dialog;
}

// Qt's box starts its contents below its title, 17 pixels down in this
// font: a row Windows puts higher stays beside the box, laid out over it
// where Windows puts it, with the label that stands within its height; the
// rows below stay in the box.
TEST(FormLayoutTest, ARowAboveWhereQtsGroupBoxStartsItsContentsStaysBesideTheBox)
{
    rc::DialogControl box = Control("BUTTON", kGroupBox, "IDC_BOX", 7, 7, 150, 60, 2);
    box.text.text = "Options";
    rc::DialogControl label = Control("STATIC", 0, "IDC_LABEL", 14, 18, 40, 8, 4);
    label.text.text = "Mode:";
    const DialogForm form = LaidOut({box, Control("BUTTON", 0, "IDC_RESET", 100, 15, 50, 14, 3), label,
                                     Control("BUTTON", kRadio, "IDC_ONE", 14, 40, 80, 10, 5)});
    const int boxWidget = test::WidgetIndex(form, "IDC_BOX");
    auto parentOf = [&](const char* name) {
        return form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, name))].parent;
    };
    EXPECT_EQ(parentOf("IDC_RESET"), -1);
    EXPECT_EQ(parentOf("IDC_LABEL"), -1);
    EXPECT_EQ(parentOf("IDC_ONE"), boxWidget);
    const std::string dialog = layout::DumpLayout(form.layouts[0].root);
    EXPECT_NE(dialog.find("widget " + std::to_string(test::WidgetIndex(form, "IDC_RESET"))), std::string::npos)
        << dialog;
    // Placed by Windows' rectangles, every control stays in the box.
    const DialogForm placed = test::FormOf(
        test::TestDialog({box, Control("BUTTON", 0, "IDC_RESET", 100, 15, 50, 14, 3), label}, "IDD_TEST", 200, 100),
        false);
    EXPECT_EQ(placed.widgets[static_cast<std::size_t>(test::WidgetIndex(placed, "IDC_RESET"))].parent,
              test::WidgetIndex(placed, "IDC_BOX"));
}

// A list starting that high stays in its box, and so do the buttons beside
// it: laid out apart from the box, a growing dialog would move them over the
// list.
TEST(FormLayoutTest, AListStartingUnderTheTitleStaysInTheBoxWithWhatIsBesideIt)
{
    rc::DialogControl box = Control("BUTTON", kGroupBox, "IDC_BOX", 7, 7, 150, 60, 2);
    box.text.text = "Columns";
    const DialogForm form = LaidOut({box, Control("LISTBOX", 0, "IDC_LIST", 14, 16, 80, 40, 3),
                                     Control("BUTTON", 0, "IDC_ADD", 100, 35, 40, 14, 4)});
    const int boxWidget = test::WidgetIndex(form, "IDC_BOX");
    for (const char* name : {"IDC_LIST", "IDC_ADD"}) {
        EXPECT_EQ(form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, name))].parent, boxWidget) << name;
    }
}

// A font for a wide script may make the row taller than Windows does; over
// the box it would cover the box's next row.
TEST(FormLayoutTest, ARowWithATextInAWideScriptStaysInTheBox)
{
    rc::DialogControl box = Control("BUTTON", kGroupBox, "IDC_BOX", 7, 7, 150, 60, 2);
    box.text.text = "Options";
    rc::DialogControl check = Control("BUTTON", 3, "IDC_CHECK", 14, 15, 80, 10, 3);
    check.text.text = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
    const DialogForm form = LaidOut({box, check, Control("BUTTON", 0, "IDC_RESET", 100, 15, 50, 14, 4)});
    const int boxWidget = test::WidgetIndex(form, "IDC_BOX");
    EXPECT_EQ(form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, "IDC_CHECK"))].parent, boxWidget);
    EXPECT_EQ(form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, "IDC_RESET"))].parent, boxWidget);
}

TEST(FormLayoutTest, AControlLeftOfTheDialogKeepsRectanglesThereOnlyAndSaysWhere)
{
    const DialogForm form = LaidOut({Control("BUTTON", kGroupBox, "IDC_BOX", 7, 7, 100, 50, 2),
                                     Control("BUTTON", kRadio, "IDC_ONE", 14, 20, 80, 10, 3),
                                     Control("EDIT", 0, "IDC_FAR", -60, 10, 40, 12, 4)});
    ASSERT_EQ(form.layouts.size(), 2u);
    EXPECT_FALSE(form.layouts[0].laidOut);
    EXPECT_TRUE(form.layouts[1].laidOut);
    ASSERT_EQ(form.diagnostics.size(), 1u);
    EXPECT_EQ(form.diagnostics[0].where.line, 1u);
    EXPECT_EQ(form.diagnostics[0].message,
              "the dialog keeps its controls' rectangles, not a layout: a visible control lies above or left of "
              "it (EDIT IDC_FAR)");
}

TEST(FormLayoutTest, AControlPastTheDialogsEdgeIsLaidOutWithAWarning)
{
    const DialogForm form =
        LaidOut({Control("EDIT", 0, "IDC_NEAR", 7, 10, 40, 12, 2), Control("EDIT", 0, "IDC_FAR", 250, 10, 40, 12, 3)});
    ASSERT_EQ(form.layouts.size(), 1u);
    EXPECT_TRUE(form.layouts[0].laidOut);
    ASSERT_EQ(form.diagnostics.size(), 1u);
    EXPECT_EQ(form.diagnostics[0].where.line, 3u);
    EXPECT_EQ(form.diagnostics[0].message,
              "EDIT IDC_FAR lies outside the dialog; the layout makes room for it, so the dialog is larger than "
              "Windows makes it");
}

// A layout places only what shows; a control the application shows later
// keeps Windows' rectangle until then, and takes its cell once shown.
TEST(FormLayoutTest, AHiddenControlKeepsWindowsRectangleUntilShown)
{
    rc::DialogControl hidden = Control("EDIT", 0, "IDC_LATER", 7, 30, 40, 12, 3);
    hidden.style &= ~0x10000000u;  // WS_VISIBLE
    const DialogForm form = LaidOut({Control("EDIT", 0, "IDC_NOW", 7, 10, 40, 12, 2), hidden});
    const std::string ui = WriteFormText(form);
    const std::size_t later = ui.find("name=\"IDC_LATER\"");
    const std::size_t now = ui.find("name=\"IDC_NOW\"");
    ASSERT_NE(later, std::string::npos);
    ASSERT_NE(now, std::string::npos);
    const PixelRect& r = form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, "IDC_LATER"))].rect;
    const std::string rect = "<rect><x>" + std::to_string(r.x) + "</x><y>" + std::to_string(r.y) + "</y><width>" +
                             std::to_string(r.width) + "</width><height>" + std::to_string(r.height) + "</height>";
    EXPECT_EQ(ui.find("<property name=\"geometry\">", later), ui.find("<property name=\"geometry\">" + rect, later))
        << ui;
    EXPECT_LT(ui.find("<property name=\"geometry\">", later), ui.find("</widget>", later)) << ui;
    EXPECT_GT(ui.find("<property name=\"geometry\">", now), ui.find("</widget>", now)) << ui;
}

// Windows shows nothing of a control without a width or a height until the
// application sizes it: a laid-out form hides it, as it does a hidden one,
// and says so; placed by rectangles it stays as it is.
TEST(FormLayoutTest, AControlWithoutAWidthOrAHeightIsHiddenUntilTheApplicationShowsIt)
{
    const std::vector<rc::DialogControl> controls = {Control("EDIT", 0, "IDC_NOW", 7, 10, 40, 12, 2),
                                                     Control("BUTTON", 3, "IDC_LATER", 0, 0, 0, 0, 3),
                                                     Control("STATIC", 0, "IDC_FLAT", 7, 30, 80, 0, 4)};
    const DialogForm form = LaidOut(controls);
    for (const char* name : {"IDC_LATER", "IDC_FLAT"}) {
        EXPECT_FALSE(Shown(form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, name))])) << name;
    }
    EXPECT_TRUE(Shown(form.widgets[static_cast<std::size_t>(test::WidgetIndex(form, "IDC_NOW"))]));
    ASSERT_EQ(form.diagnostics.size(), 2u);
    EXPECT_EQ(form.diagnostics[0].severity, rc::Severity::Note);
    EXPECT_EQ(form.diagnostics[0].where.line, 3u);
    EXPECT_EQ(form.diagnostics[0].message,
              "BUTTON IDC_LATER has no width or height: the form hides it, keeping its rectangle, until the "
              "application shows it");
    const DialogForm placed = test::FormOf(test::TestDialog(controls, "IDD_TEST", 200, 100), false);
    EXPECT_TRUE(Shown(placed.widgets[static_cast<std::size_t>(test::WidgetIndex(placed, "IDC_LATER"))]));
    EXPECT_TRUE(placed.diagnostics.empty());
}

// Wrapping would want a second line the layout has no row for.
TEST(FormLayoutTest, AOneLineLabelIsNotWrappedButAMultiLineOneIs)
{
    DialogForm form =
        LaidOut({Control("STATIC", 0, "IDC_ONE", 7, 7, 40, 8, 2), Control("STATIC", 0, "IDC_MANY", 7, 20, 40, 24, 3)});
    auto wraps = [&](int widget) {
        for (const FormProperty& p : form.widgets[static_cast<std::size_t>(widget)].properties) {
            if (p.name == "wordWrap") {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(wraps(test::WidgetIndex(form, "IDC_ONE")));
    EXPECT_TRUE(wraps(test::WidgetIndex(form, "IDC_MANY")));
}

// A check box keeps Windows' height only where a line of Qt's text fits in
// it: East Asian faces draw smaller lines than a sans face of their size.
TEST(FormLayoutTest, ACheckBoxKeepsWindowsHeightOnlyWhereQtsLineFitsIt)
{
    struct Case {
        const char* face;
        int points;
        int height;  // dialog units
        bool keeps;
    };
    for (const Case& c : {Case{"MS Shell Dlg", 8, 10, true}, Case{"MS Shell Dlg", 8, 8, true},
                          Case{"MS UI Gothic", 9, 10, true}, Case{"MS UI Gothic", 9, 8, false}}) {
        rc::Dialog dialog =
            test::TestDialog({Control("BUTTON", 3, "IDC_CHECK", 7, 7, 60, c.height, 2)}, "IDD_TEST", 200, 100);
        dialog.font.face = c.face;
        dialog.font.pointSize = c.points;
        const DialogForm form = test::FormOf(dialog, true);
        ASSERT_FALSE(form.layouts.empty());
        const std::string tree = layout::DumpLayout(form.layouts[0].root);
        EXPECT_EQ(tree.find("keeps height") != std::string::npos, c.keeps)
            << c.face << " " << c.points << " pt, " << c.height << " units:\n"
            << tree;
    }
}

}  // namespace
}  // namespace morvane::faithful
