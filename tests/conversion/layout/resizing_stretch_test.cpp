#include "layout/resizing_stretch.h"

#include <gtest/gtest.h>

#include "layout/infer_layout.h"
#include "layout/layout_dump.h"

namespace morvane::layout {
namespace {

using K = ItemKind;

LayoutItem Item(int id, Rect r, ItemKind kind, Resizing resizing, std::string text = {})
{
    LayoutItem item{id, r, kind, std::move(text)};
    item.resizing = resizing;
    return item;
}

// A dialog of the 6 x 13 pixel font that grows by all it gains.
LayoutInput Dialog(int width, int height, std::vector<LayoutItem> items)
{
    LayoutInput input;
    input.width = width;
    input.height = height;
    input.charWidth = 6;
    input.lineHeight = 13;
    input.items = std::move(items);
    input.resizing = Resizing{0, 0, 100, 100};
    return input;
}

struct Case {
    const char* name;
    LayoutInput input;
    const char* tree;
};

constexpr Resizing kStays{0, 0, 0, 0};

const Case kCases[] = {
    // The guess would stretch the list both ways; here the list grows down
    // only (the room across goes past it), the field above it across, and
    // the buttons keep to the right edge.
    {"ResizableDialogWithItsOwnLayout",
     Dialog(230, 150,
            {Item(0, {7, 7, 150, 13}, K::Edit, {0, 0, 100, 0}), Item(1, {7, 22, 150, 120}, K::List, {0, 0, 0, 100}),
             Item(2, {170, 7, 50, 14}, K::PushButton, {100, 0, 0, 0}, "OK"),
             Item(3, {170, 25, 50, 14}, K::PushButton, {100, 0, 0, 0}, "Cancel")}),
     "hbox\n"
     "  vbox stretch 100 margins 0,7,0,0\n"
     "    grid margins 7,0,0,0 columns 150,0 rows 13 column-stretch 100,0\n"
     "      widget 0 @0,0\n"
     "      spacer h 13 filler @0,1\n"
     "    spacer v 2 gap\n"
     "    grid stretch 100 margins 7,0,0,0 columns 150,0 rows 120 column-stretch 0,100 row-stretch 100\n"
     "      widget 1 @0,0\n"
     "      spacer h 13 filler @0,1\n"
     "    spacer v 8 filler\n"
     "  grid margins 0,0,10,0 columns 50 rows 0,14,0,14,0 row-stretch 0,0,0,0,100\n"
     "    spacer v 7 fixed @0,0\n"
     "    widget 2 keeps width @1,0\n"
     "    spacer v 4 gap @2,0\n"
     "    widget 3 @3,0\n"
     "    spacer v 111 filler @4,0\n"},
    // Moved half across and all the way down: the room across is shared
    // between the spacers either side of the centred buttons, the room down
    // goes to a spacer added above them.
    {"CentredButtonsMoveHalfAcrossAndDown",
     Dialog(204, 80,
            {Item(0, {10, 10, 184, 14}, K::Edit, {0, 0, 100, 0}),
             Item(1, {50, 60, 50, 14}, K::PushButton, {50, 100, 0, 0}, "OK"),
             Item(2, {104, 60, 50, 14}, K::PushButton, {50, 100, 0, 0}, "Cancel")}),
     "vbox\n"
     "  grid margins 10,10,0,0 columns 184,0 rows 14,0 column-stretch 100,0\n"
     "    widget 0 @0,0\n"
     "    spacer h 10 filler @0,1\n"
     "    spacer v 36 filler @1,0\n"
     "  spacer v 0 align stretch 100\n"
     "  grid margins 0,0,0,6 columns 0,50,0,50,0 rows 14 column-stretch 50,0,0,0,50\n"
     "    spacer h 50 align @0,0\n"
     "    widget 1 keeps width @0,1\n"
     "    spacer h 4 gap @0,2\n"
     "    widget 2 @0,3\n"
     "    spacer h 50 filler @0,4\n"},
    // A button that moves with the right edge while nothing grows: the
    // margin before it becomes a spacer that takes the room, the filler
    // after it takes none.
    {"AButtonAloneMovesRight", Dialog(100, 30, {Item(0, {40, 8, 50, 14}, K::PushButton, {100, 0, 0, 0}, "Close")}),
     "grid margins 0,8,0,0 columns 0,50,0 rows 14,0 column-stretch 100,0,0 row-stretch 0,100\n"
     "  spacer h 40 align @0,0\n"
     "  widget 0 keeps width @0,1\n"
     "  spacer h 10 filler @0,2\n"
     "  spacer v 8 filler @1,1\n"},
    // Every control keeps its place and size: the list takes nothing, the
    // room goes past the last widgets.
    {"NothingMovesNothingGrows", Dialog(120, 80, {Item(0, {10, 10, 100, 60}, K::List, kStays)}),
     "grid margins 10,10,0,0 columns 100,0 rows 60,0 column-stretch 0,100 row-stretch 0,100\n"
     "  widget 0 @0,0\n"
     "  spacer h 10 filler @0,1\n"
     "  spacer v 10 filler @1,0\n"},
};

class ResizingStretchTest : public testing::TestWithParam<Case> {};

TEST_P(ResizingStretchTest, GivesTheRoomAsTheDialogSays)
{
    const LayoutInput& input = GetParam().input;
    ContainerLayout laid = InferLayout(input);
    ASSERT_TRUE(laid.laidOut) << laid.whyNot;
    ApplyResizing(input, laid.root);
    EXPECT_EQ(DumpLayout(laid.root), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ResizingStretchTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(ResizingStretchTest, WithoutTheDialogsWordTheGuessStays)
{
    LayoutInput input = kCases[0].input;
    input.resizing.reset();
    ContainerLayout laid = InferLayout(input);
    const std::string guessed = DumpLayout(laid.root);
    ApplyResizing(input, laid.root);
    EXPECT_EQ(DumpLayout(laid.root), guessed);
    EXPECT_NE(guessed.find("row-stretch 1"), std::string::npos) << guessed;
}

// A group box that keeps its place and size gives its widgets nothing,
// whatever they say; values past 0 to 100 are taken as the nearest.
TEST(ResizingStretchTest, AContainerThatDoesNotGrowGivesNothing)
{
    LayoutInput input = Dialog(120, 60, {Item(0, {10, 20, 100, 30}, K::List, {0, 0, 250, 100})});
    input.resizing = Resizing{0, 0, 0, 0};
    ContainerLayout laid = InferLayout(input);
    ApplyResizing(input, laid.root);
    EXPECT_EQ(DumpLayout(laid.root),
              "grid margins 10,20,0,0 columns 100,0 rows 30,0\n"
              "  widget 0 @0,0\n"
              "  spacer h 10 filler @0,1\n"
              "  spacer v 10 filler @1,0\n");
}

}  // namespace
}  // namespace morvane::layout
