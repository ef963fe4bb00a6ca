/*
 * Feeds InferLayout containers of absolutely placed controls and compares the layout tree it
 * infers, as text from DumpLayout, with the expected one. The bulk is a table of small dialogs run
 * through one parameterised test. The separate tests after it cover what a plain tree comparison
 * does not: the refusal to lay out, the report of a control outside the container, the rule for
 * push button widths, and a container without items. Since the trees are compared as text, a
 * change to the dump's wording affects the whole table as much as a change to the inference.
 */
#include "layout/infer_layout.h"

#include <gtest/gtest.h>

#include "layout/layout_dump.h"

namespace morvane::layout {
namespace {

using K = ItemKind;

struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores; GoogleTest rejects other names.
    const char* name;
    // Some inputs come in pairs that differ in one value. An edit spans y 7 to 30 and a list
    // starts at 28. A label at y 12 lies (23 - 13) / 2 = 5 below the edit's top, counts as centred
    // and shares the edit's rows of 21 and 2. The same label at y 7 ends at 20, and that edge
    // splits the 21 into 13 and 8.
    LayoutInput input;
    // One node per line, two blanks per level, with a newline at the end. The number after
    // "widget" is the item's id. "@1,0" means row 1, column 0, and "span 2x3" two rows by three
    // columns. "room v 50+12" is content 50 pixels high with 12 free pixels after it that it may
    // grow into; "room h" is the same across. Margins are left, top, right, bottom. A column or
    // row of size 0 is there to hold a spacer.
    const char* tree;
};

// Takes visible before text, the other way round from LayoutItem, so a hidden item needs no text.
// It leaves the members after visible at their defaults; RowOverAGrowingGroupBox needs one of them
// set and therefore fills in its group box without this helper.
LayoutItem Item(int id, Rect r, ItemKind kind, bool visible = true, std::string text = {})
{
    return {id, r, kind, std::move(text), visible};
}

// A container of the dialog font's 6 x 13 pixel characters.
LayoutInput In(int width, int height, Margins inset, std::vector<LayoutItem> items)
{
    LayoutInput input;
    input.width = width;
    input.height = height;
    // The layout starts inside the inset, so margins come out smaller than the item's position.
    // With {1, 13, 1, 1}, a 150 x 64 group box leaves 148 x 50: a button at 10,18 gets a left
    // margin of 10 - 1 = 9 and a top margin of 18 - 13 = 5, and across 9 + 60 + 79 = 148.
    input.inset = inset;
    // Text widths follow from this, and they decide some trees. In OkCancelRow both buttons are 50
    // wide, of which 44 remain inside the frame. "OK" takes 12 pixels, 16.8 at 1.4 times the
    // length, and keeps its width. "Cancel" takes 36, which becomes 50.4 and does not fit, so
    // widget 2 lacks "keeps width".
    input.charWidth = 6;
    input.lineHeight = 13;
    input.items = std::move(items);
    return input;
}

// Small dialogs in pixels, as the form builder gives them, and the layouts
// they should become.
const Case kCases[] = {
    // Labels centred beside edits as high as Qt makes them: Qt's form puts
    // every row where Windows does.
    {"LabelEditColumn",
     In(180, 70, {},
        {Item(0, {10, 13, 50, 13}, K::Label), Item(1, {64, 8, 100, 23}, K::Edit), Item(2, {10, 40, 50, 13}, K::Label),
         Item(3, {64, 35, 100, 23}, K::Edit)}),
     "form spacing 4,4 margins 10,8,0,0\n"
     "  vbox @0,0\n"
     "    widget 0 centred\n"
     "    spacer h 50 fixed\n"
     "  widget 1 field @0,1\n"
     "  vbox @1,0\n"
     "    widget 2 centred\n"
     "    spacer h 50 fixed\n"
     "  widget 3 field @1,1\n"},
    {"LabelsRightAlignedBesideASpinBoxAndAComboBox",
     In(180, 70, {},
        {Item(0, {10, 13, 50, 13}, K::Label), Item(1, {64, 8, 40, 23}, K::SpinBox), Item(2, {30, 39, 30, 13}, K::Label),
         Item(3, {64, 35, 100, 22}, K::ComboBox)}),
     "form spacing 4,4 labels right margins 10,8,0,0\n"
     "  vbox @0,0\n"
     "    widget 0 centred\n"
     "    spacer h 50 fixed\n"
     "  widget 1 field @0,1\n"
     "  vbox @1,0\n"
     "    widget 2 centred\n"
     "    spacer h 30 fixed\n"
     "  widget 3 field @1,1\n"},
    {"LabelEditRowsAboveAListBecomeAForm",
     In(180, 140, {},
        {Item(0, {10, 13, 50, 13}, K::Label), Item(1, {64, 8, 100, 23}, K::Edit), Item(2, {10, 40, 50, 13}, K::Label),
         Item(3, {64, 35, 100, 23}, K::Edit), Item(4, {10, 70, 154, 60}, K::List)}),
     "vbox margins 0,8,0,0\n"
     "  room v 50+12\n"
     "    form spacing 4,4 margins 10,0,0,0\n"
     "      vbox @0,0\n"
     "        widget 0 centred\n"
     "        spacer h 50 fixed\n"
     "      widget 1 field @0,1\n"
     "      vbox @1,0\n"
     "        widget 2 centred\n"
     "        spacer h 50 fixed\n"
     "      widget 3 field @1,1\n"
     "  grid stretch 1 margins 10,0,0,0 columns 154,0 rows 60 column-stretch 1,0 row-stretch 1\n"
     "    widget 4 @0,0\n"
     "    spacer h 16 filler @0,1\n"
     "  spacer v 10 filler\n"},
    // A text that may need more than the label column would widen it and
    // move the fields: each label keeps the room after it in cells.
    {"ALabelTooLongForItsColumnKeepsTheCells",
     In(180, 70, {},
        {Item(0, {10, 13, 50, 13}, K::Label, true, "Name of the file:"), Item(1, {64, 8, 100, 23}, K::Edit),
         Item(2, {10, 40, 50, 13}, K::Label, true, "Size:"), Item(3, {64, 35, 100, 23}, K::Edit)}),
     "vbox margins 0,8,0,0\n"
     "  room v 23+4\n"
     "    hbox margins 10,0,0,0\n"
     "      room h 50+4\n"
     "        grid columns 50 rows 23\n"
     "          widget 0 centred @0,0\n"
     "      grid columns 100 rows 23\n"
     "        widget 1 @0,0\n"
     "      spacer h 16 filler\n"
     "  room v 23+12\n"
     "    hbox margins 10,0,0,0\n"
     "      room h 50+4\n"
     "        grid columns 50 rows 23\n"
     "          widget 2 centred @0,0\n"
     "      grid columns 100 rows 23\n"
     "        widget 3 @0,0\n"
     "      spacer h 16 filler\n"
     "  spacer v 0 filler\n"},
    // Edits lower than Qt makes them would grow and move the rows below:
    // the rows keep a grid's cells.
    {"LabelEditColumnOfLowEditsKeepsItsCells",
     In(180, 60, {},
        {Item(0, {10, 11, 50, 13}, K::Label), Item(1, {64, 8, 100, 19}, K::Edit), Item(2, {10, 35, 50, 13}, K::Label),
         Item(3, {64, 32, 100, 19}, K::Edit)}),
     "vbox margins 0,8,0,0\n"
     "  room v 19+5\n"
     "    hbox margins 10,0,0,0\n"
     "      room h 50+4\n"
     "        grid columns 50 rows 19\n"
     "          widget 0 centred @0,0\n"
     "      grid columns 100 rows 19\n"
     "        widget 1 @0,0\n"
     "      spacer h 16 filler\n"
     "  room v 19+9\n"
     "    hbox margins 10,0,0,0\n"
     "      room h 50+4\n"
     "        grid columns 50 rows 19\n"
     "          widget 2 centred @0,0\n"
     "      grid columns 100 rows 19\n"
     "        widget 3 @0,0\n"
     "      spacer h 16 filler\n"
     "  spacer v 0 filler\n"},
    {"OkCancelRow",
     In(204, 80, {},
        {Item(0, {10, 10, 184, 40}, K::Label), Item(1, {90, 60, 50, 14}, K::PushButton, true, "OK"),
         Item(2, {144, 60, 50, 14}, K::PushButton, true, "Cancel")}),
     "vbox\n"
     "  grid stretch 1 margins 10,10,0,0 columns 184,0 rows 40,0\n"
     "    room v 40+10 @0,0 span 2x2\n"
     "      room h 184+10\n"
     "        widget 0\n"
     "    spacer h 10 filler @0,1\n"
     "    spacer v 10 filler @1,0\n"
     "  grid columns 0,50,0,50,0 rows 14,0\n"
     "    spacer h 90 align @0,0\n"
     "    room v 14+6 @0,1 span 2x1\n"
     "      widget 1 keeps width\n"
     "    spacer h 4 gap @0,2\n"
     "    room v 14+6 @0,3 span 2x2\n"
     "      room h 50+10\n"
     "        widget 2\n"
     "    spacer h 10 gap @0,4\n"
     "    spacer v 6 gap @1,0\n"},
    {"OkCancelColumn",
     In(221, 50, {},
        {Item(0, {7, 7, 150, 14}, K::Edit), Item(1, {164, 7, 50, 14}, K::PushButton),
         Item(2, {164, 24, 50, 14}, K::PushButton)}),
     "hbox\n"
     "  grid stretch 1 margins 7,7,0,0 columns 150,0 rows 14,0\n"
     "    widget 0 @0,0\n"
     "    spacer h 7 filler @0,1\n"
     "    spacer v 29 filler @1,0\n"
     "  grid columns 50,0 rows 0,14,0,14,0\n"
     "    spacer v 7 fixed @0,0\n"
     "    room v 14+3 @1,0 span 2x1\n"
     "      widget 1 keeps width\n"
     "    spacer v 3 gap @2,0\n"
     "    room v 14+12 @3,0 span 2x1\n"
     "      widget 2 keeps width\n"
     "    spacer v 12 filler @4,0\n"
     "    spacer h 7 gap @0,1\n"},
    {"RadioButtonsInAGroupBox",
     In(150, 64, {1, 13, 1, 1},
        {Item(0, {10, 18, 60, 13}, K::RadioButton, true, "&One"),
         Item(1, {10, 32, 60, 13}, K::RadioButton, true, "&Two"),
         Item(2, {10, 46, 60, 13}, K::RadioButton, true, "T&hree and more")}),
     "vbox margins 0,5,0,0\n"
     "  grid margins 9,0,0,0 columns 60,0 rows 13\n"
     "    room h 60+79 @0,0 span 1x2\n"
     "      widget 0 keeps height\n"
     "    spacer h 79 filler @0,1\n"
     "  spacer v 1 gap\n"
     "  grid margins 9,0,0,0 columns 60,0 rows 13\n"
     "    room h 60+79 @0,0 span 1x2\n"
     "      widget 1 keeps height\n"
     "    spacer h 79 filler @0,1\n"
     "  spacer v 1 gap\n"
     "  grid margins 9,0,0,0 columns 60,0 rows 13\n"
     "    room h 60+79 @0,0 span 1x2\n"
     "      widget 2 keeps height\n"
     "    spacer h 79 filler @0,1\n"
     "  spacer v 4 filler\n"},
    // Qt's title needs 13 pixels where Windows starts the first button at 9:
    // the gap below it gives the 4 back, and the second keeps its place.
    {"FirstRowAboveTheGroupBoxsInset",
     In(150, 50, {1, 13, 1, 1},
        {Item(0, {10, 9, 60, 13}, K::RadioButton, true, "&One"),
         Item(1, {10, 27, 60, 13}, K::RadioButton, true, "&Two")}),
     "vbox\n"
     "  grid margins 9,0,0,0 columns 60,0 rows 13\n"
     "    room h 60+79 @0,0 span 1x2\n"
     "      widget 0 keeps height\n"
     "    spacer h 79 filler @0,1\n"
     "  spacer v 1 gap\n"
     "  grid margins 9,0,0,0 columns 60,0 rows 13\n"
     "    room h 60+79 @0,0 span 1x2\n"
     "      widget 1 keeps height\n"
     "    spacer h 79 filler @0,1\n"
     "  spacer v 9 filler\n"},
    // A row laid over a group box's top (the form builder leaves it beside
    // the box): the box, holding a list, stretches only below the row and
    // after it.
    {"RowOverAGrowingGroupBox",
     In(200, 120, {},
        {{0, {10, 5, 180, 110}, K::GroupBox, "Log", true, true},
         Item(1, {20, 17, 60, 13}, K::CheckBox, true, "&Enabled"),
         Item(2, {120, 15, 60, 17}, K::PushButton, true, "&Reset")}),
     "grid margins 10,5,0,0 columns 10,60,40,60,10,0 rows 10,2,13,2,83,0 column-stretch 0,0,0,0,1,0 row-stretch "
     "0,0,0,0,1,0\n"
     "  widget 0 @0,0 span 5x5\n"
     "  spacer h 10 filler @0,5\n"
     "  widget 2 keeps width @1,3 span 3x1\n"
     "  widget 1 keeps height @2,1\n"
     "  spacer v 5 filler @5,0\n"},
    {"CentredAboutBox",
     In(220, 72, {},
        {Item(0, {10, 10, 32, 32}, K::Picture), Item(1, {52, 10, 150, 26}, K::Label),
         Item(2, {85, 50, 50, 14}, K::PushButton)}),
     "vbox\n"
     "  hbox stretch 1 margins 10,0,0,0\n"
     "    grid margins 0,10,0,0 columns 32 rows 32,0\n"
     "      widget 0 @0,0\n"
     "      spacer v 8 filler @1,0\n"
     "    spacer h 10 gap\n"
     "    room h 150+18\n"
     "      grid margins 0,10,0,0 columns 150 rows 26,0\n"
     "        room v 26+14 @0,0 span 2x1\n"
     "          widget 1\n"
     "        spacer v 14 filler @1,0\n"
     "    spacer h 0 filler\n"
     "  grid columns 0,50,0 rows 14,0\n"
     "    spacer h 85 align @0,0\n"
     "    room v 14+8 @0,1 span 2x1\n"
     "      widget 2 keeps width\n"
     "    spacer h 85 filler @0,2\n"
     "    spacer v 8 gap @1,0\n"},
    {"OverlappingAlternativesShareTheirCells",
     In(120, 40, {},
        {Item(0, {10, 10, 100, 14}, K::Edit), Item(1, {10, 10, 100, 14}, K::ComboBox, false),
         Item(2, {10, 10, 101, 15}, K::Label)}),
     "grid margins 10,10,0,0 columns 100,0 rows 14,0\n"
     "  widget 0 @0,0\n"
     "  widget 1 @0,0\n"
     "  room v 14+16 @0,0 span 2x2\n"
     "    room h 100+10\n"
     "      widget 2\n"
     "  spacer h 10 filler @0,1\n"
     "  spacer v 16 filler @1,0\n"},
    {"TabPageThatGrows",
     In(200, 120, {},
        {Item(0, {7, 7, 186, 80}, K::TabControl), Item(1, {89, 95, 50, 14}, K::PushButton),
         Item(2, {143, 95, 50, 14}, K::PushButton)}),
     "vbox\n"
     "  grid stretch 1 margins 7,7,0,0 columns 186,0 rows 80,0 column-stretch 1,0 row-stretch 1,0\n"
     "    widget 0 @0,0\n"
     "    spacer h 7 filler @0,1\n"
     "    spacer v 8 filler @1,0\n"
     "  grid columns 0,50,0,50,0 rows 14,0\n"
     "    spacer h 89 align @0,0\n"
     "    room v 14+11 @0,1 span 2x1\n"
     "      widget 1 keeps width\n"
     "    spacer h 4 gap @0,2\n"
     "    room v 14+11 @0,3 span 2x1\n"
     "      widget 2 keeps width\n"
     "    spacer h 7 gap @0,4\n"
     "    spacer v 11 gap @1,0\n"},
    {"ResizableListWithButtonColumn",
     In(230, 150, {},
        {Item(0, {7, 7, 100, 13}, K::Label), Item(1, {7, 22, 150, 120}, K::List),
         Item(2, {170, 7, 50, 14}, K::PushButton), Item(3, {170, 25, 50, 14}, K::PushButton)}),
     "hbox\n"
     "  vbox stretch 1 margins 0,7,0,0\n"
     "    room v 14+1\n"
     "      grid margins 7,0,0,0 columns 100,0 rows 14\n"
     "        room h 100+63 @0,0 span 1x2\n"
     "          widget 0 centred\n"
     "        spacer h 63 filler @0,1\n"
     "    grid stretch 1 margins 7,0,0,0 columns 150,0 rows 120 column-stretch 1,0 row-stretch 1\n"
     "      widget 1 @0,0\n"
     "      spacer h 13 filler @0,1\n"
     "    spacer v 8 filler\n"
     "  grid columns 50,0 rows 0,14,0,14,0\n"
     "    spacer v 7 fixed @0,0\n"
     "    room v 14+4 @1,0 span 2x1\n"
     "      widget 2 keeps width\n"
     "    spacer v 4 gap @2,0\n"
     "    room v 14+111 @3,0 span 2x1\n"
     "      widget 3 keeps width\n"
     "    spacer v 111 filler @4,0\n"
     "    spacer h 10 gap @0,1\n"},
    {"ZeroSizeLabelTakesNoRoom", In(100, 40, {}, {Item(0, {10, 10, 80, 14}, K::Edit), Item(1, {0, 0, 0, 0}, K::Label)}),
     "grid margins 10,10,0,0 columns 80,0 rows 14,0\n"
     "  widget 0 @0,0\n"
     "  widget 1 @0,0\n"
     "  spacer h 10 filler @0,1\n"
     "  spacer v 16 filler @1,0\n"},
    // "..." needs little room; Qt's style would still make the button wide.
    {"NarrowBrowseButtonKeepsItsWidth",
     In(124, 28, {}, {Item(0, {7, 7, 80, 14}, K::Edit), Item(1, {90, 7, 24, 14}, K::PushButton, true, "...")}),
     "hbox\n"
     "  grid stretch 1 margins 7,7,0,0 columns 80,0 rows 14,0\n"
     "    widget 0 @0,0\n"
     "    spacer h 3 filler @0,1\n"
     "    spacer v 7 filler @1,0\n"
     "  grid columns 24,0 rows 0,14,0\n"
     "    spacer v 7 align @0,0\n"
     "    room v 14+7 @1,0 span 2x1\n"
     "      widget 1 keeps width\n"
     "    spacer v 7 filler @2,0\n"
     "    spacer h 10 gap @0,1\n"},
    // Qt's style needs more room around "CTS" than Windows gives it: the
    // first box grows into the gap before the second, not into the second.
    {"CheckBoxGrowsIntoTheGapBeforeItsNeighbour",
     In(200, 27, {},
        {Item(0, {7, 7, 39, 13}, K::CheckBox, true, "CTS"), Item(1, {53, 7, 39, 13}, K::CheckBox, true, "RTS")}),
     "hbox margins 7,0,0,0\n"
     "  room h 39+7\n"
     "    grid margins 0,7,0,0 columns 39 rows 13,0\n"
     "      widget 0 keeps height @0,0\n"
     "      spacer v 7 filler @1,0\n"
     "  room h 39+108\n"
     "    grid margins 0,7,0,0 columns 39 rows 13,0\n"
     "      widget 1 keeps height @0,0\n"
     "      spacer v 7 filler @1,0\n"
     "  spacer h 0 filler\n"},
    // Windows centres an 8-unit label beside a 14-unit edit to a pixel; in a
    // grid it shares the edit's row instead of making rows of its own.
    {"LabelCentredBesideAnEditSharesItsRow",
     In(160, 75, {},
        {Item(0, {7, 12, 40, 13}, K::Label, true, "Name:"), Item(1, {50, 7, 100, 23}, K::Edit),
         Item(2, {7, 28, 143, 40}, K::List)}),
     "grid margins 7,7,0,0 columns 40,3,100,0 rows 21,2,38,0 column-stretch 1,1,1,0 row-stretch 0,1,1,0\n"
     "  widget 0 centred @0,0 span 2x1\n"
     "  widget 1 @0,2 span 2x1\n"
     "  spacer h 10 filler @0,3\n"
     "  widget 2 @1,0 span 2x3\n"
     "  spacer v 7 filler @3,0\n"},
    {"LabelAtTheTopOfATallerEditKeepsItsOwnRows",
     In(160, 75, {},
        {Item(0, {7, 7, 40, 13}, K::Label, true, "Name:"), Item(1, {50, 7, 100, 23}, K::Edit),
         Item(2, {7, 28, 143, 40}, K::List)}),
     "grid margins 7,7,0,0 columns 40,3,100,0 rows 13,8,2,38,0 column-stretch 1,1,1,0 row-stretch 0,0,1,1,0\n"
     "  room v 13+8 @0,0 span 2x1\n"
     "    widget 0\n"
     "  widget 1 @0,2 span 3x1\n"
     "  spacer h 10 filler @0,3\n"
     "  widget 2 @2,0 span 2x3\n"
     "  spacer v 7 filler @4,0\n"},
    {"HiddenControlOutsideGoesToTheNearestCell",
     In(100, 40, {}, {Item(0, {10, 10, 80, 14}, K::Edit), Item(1, {300, 10, 80, 14}, K::Edit, false)}),
     "grid margins 10,10,0,0 columns 80,0 rows 14,0\n"
     "  widget 0 @0,0\n"
     "  widget 1 @0,0\n"
     "  spacer h 10 filler @0,1\n"
     "  spacer v 16 filler @1,0\n"},
};

class InferLayoutTest : public testing::TestWithParam<Case> {};

TEST_P(InferLayoutTest, GivesTheExpectedTree)
{
    const ContainerLayout laid = InferLayout(GetParam().input);
    // Stops here when no layout was made, because the tree would then say nothing; whyNot puts the
    // reason into the failure output.
    ASSERT_TRUE(laid.laidOut) << laid.whyNot;
    EXPECT_EQ(DumpLayout(laid.root), GetParam().tree);
}

// The instantiated tests are named like Dialogs/InferLayoutTest.GivesTheExpectedTree/OkCancelRow.
// The prefix keeps them apart from the plain tests below, which use the suite name InferLayoutTest
// without it, so a filter for one group does not select the other.
INSTANTIATE_TEST_SUITE_P(Dialogs, InferLayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(InferLayoutTest, AVisibleControlLeftOfItsContainerKeepsAbsolutePlacement)
{
    // The button covers x from -60 to -10, wholly left of the container. Visibility matters: the
    // hidden edit at x 300 in the table is put into the nearest cell without complaint. The id 7
    // differs from the item's index 1, so the test also shows that the id is what gets reported.
    const LayoutInput input =
        In(100, 40, {}, {Item(0, {10, 10, 80, 14}, K::Edit), Item(7, {-60, 10, 50, 14}, K::PushButton)});
    const ContainerLayout laid = InferLayout(input);
    EXPECT_FALSE(laid.laidOut);
    EXPECT_EQ(laid.offendingItem, 7);
    EXPECT_EQ(laid.whyNot, "a visible control lies above or left of it");
}

// Windows clips it; the application shows it by moving or resizing at run time.
TEST(InferLayoutTest, AVisibleControlPastTheRightEdgeIsMadeRoomFor)
{
    const LayoutInput input =
        In(100, 40, {}, {Item(0, {10, 10, 80, 14}, K::Edit), Item(7, {120, 10, 50, 14}, K::Edit)});
    const ContainerLayout laid = InferLayout(input);
    ASSERT_TRUE(laid.laidOut);
    // The layout succeeds, and the item is still named so that the caller can tell that something
    // lay outside.
    EXPECT_EQ(laid.outsideItem, 7);
    // The tree is wider than the container's 100 pixels: 10 + 80 + 30 + 50 = 170. The gap of 30
    // runs from the first edit's end at 90 to the second one's start at 120, and no filler
    // follows, since no width is left over at the right.
    EXPECT_EQ(DumpLayout(laid.root),
              "hbox margins 10,0,0,0\n"
              "  grid margins 0,10,0,0 columns 80 rows 14,0\n"
              "    widget 0 @0,0\n"
              "    spacer v 16 filler @1,0\n"
              "  spacer h 30 gap\n"
              "  grid margins 0,10,0,0 columns 50 rows 14,0\n"
              "    widget 7 @0,0\n"
              "    spacer v 16 filler @1,0\n");
}

// A push button keeps Windows' width, narrower than Qt's style makes it,
// while its text 1.4 times as long still fits: 60 pixels, less the 6 its
// frame takes, hold "Browse." so (6.5 columns of 6 pixels), not "Browse.."
// nor four ideographs.
TEST(InferLayoutTest, APushButtonKeepsWindowsWidthWhileALongerTextFits)
{
    // The ampersand marks the shortcut letter and is not drawn, so it adds no width. One more full
    // stop is enough to tip "Browse." over the limit, which pins the boundary closely. The last
    // text is four ideographs in UTF-8. Counted as one column each they would need 4 * 6 * 1.4 =
    // 33.6 pixels and fit into 54; the expected false holds them to their double width, 67.2
    // pixels. Counting bytes instead of characters would also go wrong, as there are twelve.
    const struct {
        const char* text;
        bool keeps;
    } cases[] = {{"OK", true},
                 {"&Browse.", true},
                 {"Browse..", false},
                 {"\xE5\x8F\x82\xE7\x85\xA7\xE5\x85\xB3\xE8\x81\x94", false}};
    for (const auto& c : cases) {
        const ContainerLayout laid =
            InferLayout(In(80, 34, {}, {Item(0, {10, 10, 60, 14}, K::PushButton, true, c.text)}));
        ASSERT_TRUE(laid.laidOut);
        // Looks for the mark alone, so the spacers and cells around the button can change without
        // touching this test.
        EXPECT_EQ(DumpLayout(laid.root).find("keeps width") != std::string::npos, c.keeps) << c.text;
    }
}

// Without items there are no edges to cut the area, so one cell of the full 80 x 30 is expected.
// The container thus keeps its size instead of shrinking to nothing, and having no items does not
// count as a failure.
TEST(InferLayoutTest, AnEmptyContainerGetsAnEmptyGrid)
{
    const ContainerLayout laid = InferLayout(In(80, 30, {}, {}));
    ASSERT_TRUE(laid.laidOut);
    EXPECT_EQ(DumpLayout(laid.root), "grid columns 80 rows 30\n");
}

}  // namespace
}  // namespace morvane::layout
