#include "workbench/control_differences.h"

#include <gtest/gtest.h>

namespace morvane::test {
namespace {

WindowsSnapshot Snapshot(const QList<WindowsControl>& controls)
{
    WindowsSnapshot snapshot;
    snapshot.client = QSize(200, 100);
    snapshot.controls = controls;
    return snapshot;
}

FormControl Widget(const QString& name, const QRect& rect, const QString& text, bool hasText = true)
{
    FormControl control;
    control.name = name;
    control.rect = rect;
    control.hasText = hasText;
    control.text = text;
    return control;
}

// A control differs when an edge is more than a pixel off or its text is
// another (line ends aside); a widget without a text property is not held
// to one; a control without a widget differs; one whose widget is not known
// is left out.
TEST(ControlDifferencesTest, PlaceBeyondAPixelTextAndMissingWidgets)
{
    const QList<WindowsControl> windows = {
        {1, "Button", QRect(10, 10, 50, 14), "&OK"},         // same within a pixel
        {2, "Button", QRect(10, 30, 50, 14), "&Cancel"},     // moved
        {3, "Static", QRect(10, 50, 80, 8), "Line\r\ntwo"},  // same text, other line ends
        {4, "Static", QRect(10, 60, 80, 8), "Name:"},        // other text
        {5, "Edit", QRect(10, 70, 80, 12), "typed"},         // no text property
        {6, "Static", QRect(10, 84, 16, 16), ""},            // no widget
        {-1, "Static", QRect(30, 84, 16, 16), "x"},          // which widget: unknown
    };
    FormControl unknown;
    unknown.unknown = true;
    const QList<FormControl> form = {
        Widget("okButton", QRect(11, 9, 50, 15), "&OK"),
        Widget("cancelButton", QRect(13, 30, 48, 14), "&Cancel"),
        Widget("lines", QRect(10, 50, 80, 8), "Line\ntwo"),
        Widget("name", QRect(10, 60, 80, 8), "Name"),
        Widget("edit", QRect(10, 70, 80, 12), QString(), false),
        FormControl(),
        unknown,
    };
    const QList<ControlDifference> differences = DifferingControls(Snapshot(windows), form, QSize(200, 100));
    ASSERT_EQ(differences.size(), 3);

    EXPECT_EQ(differences[0].control, 1);
    EXPECT_TRUE(differences[0].placeDiffers);
    EXPECT_FALSE(differences[0].textDiffers);
    EXPECT_EQ(DescribeDifference(differences[0], windows[1]), "cancelButton: 3 px right, 2 px narrower");

    EXPECT_EQ(differences[1].control, 3);
    EXPECT_FALSE(differences[1].placeDiffers);
    EXPECT_TRUE(differences[1].textDiffers);
    EXPECT_EQ(DescribeDifference(differences[1], windows[3]), "name: text \"Name:\" in Windows, \"Name\" here");

    EXPECT_EQ(differences[2].control, 5);
    EXPECT_TRUE(differences[2].widget.isEmpty());
    EXPECT_EQ(DescribeDifference(differences[2], windows[5]), "Static 6: no widget for it");
}

// Controls beyond the form's list have no widget.
TEST(ControlDifferencesTest, ControlsBeyondTheFormsListDiffer)
{
    const QList<ControlDifference> differences =
        DifferingControls(Snapshot({{1, "Button", QRect(0, 0, 10, 10), "a"}}), {}, QSize(200, 100));
    ASSERT_EQ(differences.size(), 1);
    EXPECT_TRUE(differences[0].placeDiffers);
}

// Windows' rectangles are brought to the form's scale first: a dialog whose
// font gives it other base units is not off everywhere.
TEST(ControlDifferencesTest, WindowsRectanglesAreScaledToTheForm)
{
    const WindowsSnapshot windows =
        Snapshot({{1, "Button", QRect(10, 10, 50, 14), "a"}, {2, "Button", QRect(10, 30, 50, 14), "b"}});
    const QList<ControlDifference> differences = DifferingControls(
        windows, {Widget("a", QRect(20, 20, 100, 28), "a"), Widget("b", QRect(20, 60, 50, 14), "b")}, QSize(400, 200));
    ASSERT_EQ(differences.size(), 1);
    EXPECT_EQ(differences[0].control, 1);
    EXPECT_EQ(differences[0].windowsRect, QRect(10, 30, 50, 14));
    EXPECT_EQ(differences[0].scaledRect, QRect(20, 60, 100, 28));
    EXPECT_EQ(DescribeDifference(differences[0], windows.controls[1]), "b: 50 px narrower, 14 px shorter");
}

}  // namespace
}  // namespace morvane::test
