#include "faithful/class_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/support/dialog_builder.h"

namespace morvane::faithful {
namespace {

constexpr std::uint32_t kPopupCaption = test::kTestDialogStyle;
constexpr std::uint32_t kThickFrame = 0x00040000;
constexpr char kKeepsItsSize[] = "setFixedSize(size().expandedTo(minimumSizeHint()));";

DialogForm Form(std::uint32_t style, bool laidOut)
{
    rc::DialogControl ok;
    ok.className = "Button";
    ok.style = 0x50000000;
    ok.idSymbol = "IDOK";
    ok.text.text = "OK";
    ok.x = 60;
    ok.y = 20;
    ok.width = 50;
    ok.height = 14;
    return test::FormOf(test::TestDialog({ok}, "IDD_TEST", 120, 40, style), laidOut);
}

// A laid-out dialog Windows does not let the user resize keeps the size it
// opens at, grown where its layout needs more; one with a sizing border, and
// one placed by Windows' rectangles (fixed by its form), do not need it.
TEST(ClassWriterTest, OnlyALaidOutDialogWithoutASizingBorderIsHeldAtItsSize)
{
    EXPECT_NE(WriteClassSource(Form(kPopupCaption, true), nullptr).find(kKeepsItsSize), std::string::npos);
    EXPECT_EQ(WriteClassSource(Form(kPopupCaption | kThickFrame, true), nullptr).find(kKeepsItsSize),
              std::string::npos);
    EXPECT_EQ(WriteClassSource(Form(kPopupCaption, false), nullptr).find(kKeepsItsSize), std::string::npos);
}

}  // namespace
}  // namespace morvane::faithful
