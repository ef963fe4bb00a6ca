#include "layout/infer_layout.h"

#include <gtest/gtest.h>

#include "layout/layout_dump.h"

namespace morvane::layout {
namespace {

using K = ItemKind;

struct Case {
    const char* name;
    LayoutInput input;
    const char* tree;
};

LayoutItem Item(int id, Rect r, ItemKind kind, bool visible = true)
{
    return {id, r, kind, {}, visible};
}

// Small dialogs in pixels, as the form builder gives them, and the layouts
// they should become.
const Case kCases[] = {
    {"LabelEditColumn",
     {180,
      60,
      {},
      {Item(0, {10, 11, 50, 13}, K::Label), Item(1, {64, 8, 100, 20}, K::Edit), Item(2, {10, 35, 50, 13}, K::Label),
       Item(3, {64, 32, 100, 20}, K::Edit)}},
     "grid margins 10,8,16,8 columns 50,4,100 rows 3,13,4,4,3,13,4\n"
     "  widget 1 @0,2 span 3x1\n"
     "  widget 0 @1,0\n"
     "  widget 3 @4,2 span 3x1\n"
     "  widget 2 @5,0\n"},
    {"OkCancelRow",
     {204,
      80,
      {},
      {Item(0, {10, 10, 184, 40}, K::Label), Item(1, {90, 60, 50, 14}, K::PushButton),
       Item(2, {144, 60, 50, 14}, K::PushButton)}},
     "vbox\n"
     "  grid stretch 1 margins 10,10,10,10 columns 184 rows 40\n"
     "    widget 0 @0,0\n"
     "  grid margins 0,0,0,6 columns 0,50,4,50,10 rows 14\n"
     "    spacer h 90 expanding @0,0\n"
     "    widget 1 @0,1\n"
     "    widget 2 @0,3\n"
     "    spacer h 10 @0,4\n"},
    {"OkCancelColumn",
     {221,
      50,
      {},
      {Item(0, {7, 7, 150, 14}, K::Edit), Item(1, {164, 7, 50, 14}, K::PushButton),
       Item(2, {164, 24, 50, 14}, K::PushButton)}},
     "hbox\n"
     "  grid stretch 1 margins 7,7,7,29 columns 150 rows 14\n"
     "    widget 0 @0,0\n"
     "  grid margins 0,0,7,0 columns 50 rows 7,14,3,14,0\n"
     "    spacer v 7 @0,0\n"
     "    widget 1 @1,0\n"
     "    widget 2 @3,0\n"
     "    spacer v 12 expanding @4,0\n"},
    {"RadioButtonsInAGroupBox",
     {150,
      64,
      {1, 13, 1, 1},
      {Item(0, {10, 18, 60, 10}, K::RadioButton), Item(1, {10, 32, 60, 10}, K::RadioButton),
       Item(2, {10, 46, 60, 10}, K::RadioButton)}},
     "grid margins 9,5,79,7 columns 60 rows 10,4,10,4,10\n"
     "  widget 0 @0,0\n"
     "  widget 1 @2,0\n"
     "  widget 2 @4,0\n"},
    {"CentredAboutBox",
     {220,
      72,
      {},
      {Item(0, {10, 10, 32, 32}, K::Picture), Item(1, {52, 10, 150, 26}, K::Label),
       Item(2, {85, 50, 50, 14}, K::PushButton)}},
     "vbox\n"
     "  grid stretch 1 margins 10,10,18,8 columns 32,10,150 rows 26,6\n"
     "    widget 0 @0,0 span 2x1\n"
     "    widget 1 @0,2\n"
     "  grid margins 0,0,0,8 columns 0,50,0 rows 14\n"
     "    spacer h 85 expanding @0,0\n"
     "    widget 2 @0,1\n"
     "    spacer h 85 expanding @0,2\n"},
    {"OverlappingAlternativesShareTheirCells",
     {120,
      40,
      {},
      {Item(0, {10, 10, 100, 14}, K::Edit), Item(1, {10, 10, 100, 14}, K::ComboBox, false),
       Item(2, {10, 10, 101, 15}, K::Label)}},
     "grid margins 10,10,10,16 columns 100 rows 14\n"
     "  widget 0 @0,0\n"
     "  widget 1 @0,0\n"
     "  widget 2 @0,0\n"},
    {"TabPageThatGrows",
     {200,
      120,
      {},
      {Item(0, {7, 7, 186, 80}, K::TabControl), Item(1, {89, 95, 50, 14}, K::PushButton),
       Item(2, {143, 95, 50, 14}, K::PushButton)}},
     "vbox\n"
     "  grid stretch 1 margins 7,7,7,8 columns 186 rows 80 column-stretch 1 row-stretch 1\n"
     "    widget 0 @0,0\n"
     "  grid margins 0,0,0,11 columns 0,50,4,50,7 rows 14\n"
     "    spacer h 89 expanding @0,0\n"
     "    widget 1 @0,1\n"
     "    widget 2 @0,3\n"
     "    spacer h 7 @0,4\n"},
    {"ResizableListWithButtonColumn",
     {230,
      150,
      {},
      {Item(0, {7, 7, 100, 13}, K::Label), Item(1, {7, 22, 150, 120}, K::List),
       Item(2, {170, 7, 50, 14}, K::PushButton), Item(3, {170, 25, 50, 14}, K::PushButton)}},
     "hbox\n"
     "  grid stretch 1 margins 7,7,13,8 columns 100,50 rows 13,2,120 column-stretch 1,1 row-stretch 0,0,1\n"
     "    widget 0 @0,0\n"
     "    widget 1 @2,0 span 1x2\n"
     "  grid margins 0,0,10,0 columns 50 rows 7,14,4,14,0\n"
     "    spacer v 7 @0,0\n"
     "    widget 2 @1,0\n"
     "    widget 3 @3,0\n"
     "    spacer v 111 expanding @4,0\n"},
    {"HiddenControlOutsideGoesToTheNearestCell",
     {100, 40, {}, {Item(0, {10, 10, 80, 14}, K::Edit), Item(1, {300, 10, 80, 14}, K::Edit, false)}},
     "grid margins 10,10,10,16 columns 80 rows 14\n"
     "  widget 0 @0,0\n"
     "  widget 1 @0,0\n"},
};

class InferLayoutTest : public testing::TestWithParam<Case> {};

TEST_P(InferLayoutTest, GivesTheExpectedTree)
{
    const ContainerLayout laid = InferLayout(GetParam().input);
    ASSERT_TRUE(laid.laidOut) << laid.whyNot;
    EXPECT_EQ(DumpLayout(laid.root), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, InferLayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(InferLayoutTest, AVisibleControlLeftOfItsContainerKeepsAbsolutePlacement)
{
    LayoutInput input{100, 40, {}, {Item(0, {10, 10, 80, 14}, K::Edit), Item(7, {-60, 10, 50, 14}, K::PushButton)}};
    const ContainerLayout laid = InferLayout(input);
    EXPECT_FALSE(laid.laidOut);
    EXPECT_EQ(laid.offendingItem, 7);
    EXPECT_EQ(laid.whyNot, "a visible control lies above or left of it");
}

// Windows clips it; the application shows it by moving or resizing at run time.
TEST(InferLayoutTest, AVisibleControlPastTheRightEdgeIsMadeRoomFor)
{
    LayoutInput input{100, 40, {}, {Item(0, {10, 10, 80, 14}, K::Edit), Item(7, {120, 10, 50, 14}, K::Edit)}};
    const ContainerLayout laid = InferLayout(input);
    ASSERT_TRUE(laid.laidOut);
    EXPECT_EQ(laid.outsideItem, 7);
    EXPECT_EQ(DumpLayout(laid.root),
              "grid margins 10,10,0,16 columns 80,30,50 rows 14\n"
              "  widget 0 @0,0\n"
              "  widget 7 @0,2\n");
}

TEST(InferLayoutTest, AnEmptyContainerGetsAnEmptyGrid)
{
    const ContainerLayout laid = InferLayout({80, 30, {}, {}});
    ASSERT_TRUE(laid.laidOut);
    EXPECT_EQ(DumpLayout(laid.root), "grid columns 80 rows 30\n");
}

}  // namespace
}  // namespace morvane::layout
