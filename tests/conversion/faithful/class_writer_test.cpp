#include "faithful/class_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "faithful/form_layout.h"

namespace morvane::faithful {
namespace {

constexpr std::uint32_t kPopupCaption = 0x80C80040;  // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT
constexpr std::uint32_t kThickFrame = 0x00040000;
constexpr char kKeepsItsSize[] = "setFixedSize(size().expandedTo(minimumSizeHint()));";

DialogForm Form(std::uint32_t style, bool laidOut)
{
    rc::Dialog dialog;
    dialog.name.symbol = "IDD_TEST";
    dialog.style = style;
    dialog.width = 120;
    dialog.height = 40;
    dialog.font.present = true;
    dialog.font.pointSize = 8;
    dialog.font.face = "MS Shell Dlg";
    rc::DialogControl ok;
    ok.className = "Button";
    ok.style = 0x50000000;
    ok.idSymbol = "IDOK";
    ok.text.text = "OK";
    ok.x = 60;
    ok.y = 20;
    ok.width = 50;
    ok.height = 14;
    dialog.controls.push_back(ok);
    FormInputs inputs;
    inputs.fileStem = "IDD_TEST";
    inputs.className = "IDD_TEST";
    DialogForm form = BuildDialogForm(dialog, inputs);
    if (laidOut) {
        LayOutForm(dialog, form);
    }
    return form;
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
