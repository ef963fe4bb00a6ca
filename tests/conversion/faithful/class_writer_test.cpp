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

rc::DialogControl Edit(const char* id, std::uint32_t style, int y)
{
    rc::DialogControl edit;
    edit.className = "Edit";
    edit.style = 0x50800000 | style;
    edit.idSymbol = id;
    edit.x = 10;
    edit.y = y;
    edit.width = 60;
    edit.height = 14;
    return edit;
}

// ES_NUMBER: a line edit takes only digits, by a validator the dialog's code
// sets; a spin box is numeric already; a multi-line edit cannot, and says so.
TEST(ClassWriterTest, AnEditForDigitsOnlyGetsAValidator)
{
    constexpr std::uint32_t kNumber = 0x2000, kMultiLine = 0x4;
    rc::DialogControl upDown;
    upDown.className = "msctls_updown32";
    upDown.style = 0x50000000 | 0x10 | 0x4 | 0x2;  // auto buddy, right of it, sets its number
    upDown.idSymbol = "IDC_COUNT_SPIN";
    upDown.y = 30;
    upDown.width = 10;
    upDown.height = 14;
    const DialogForm form = test::FormOf(test::TestDialog({Edit("IDC_AGE", kNumber, 10), Edit("IDC_COUNT", kNumber, 30),
                                                           upDown, Edit("IDC_NOTES", kNumber | kMultiLine, 50)},
                                                          "IDD_TEST", 120, 80, kPopupCaption),
                                         true);
    const std::string source = WriteClassSource(form, nullptr);
    EXPECT_NE(source.find("\n#include <QRegularExpressionValidator>\n"), std::string::npos) << source;
    EXPECT_NE(source.find("    ui->IDC_AGE->setValidator(digits);\n"), std::string::npos) << source;
    EXPECT_EQ(source.find("setValidator"), source.rfind("setValidator")) << source;
    bool said = false;
    for (const rc::Diagnostic& d : form.diagnostics) {
        said = said || d.message == "Edit IDC_NOTES: ES_NUMBER in a multi-line edit is not carried over";
    }
    EXPECT_TRUE(said);

    const std::string plain = WriteClassSource(Form(kPopupCaption, true), nullptr);
    EXPECT_EQ(plain.find("QRegularExpressionValidator"), std::string::npos);
}

}  // namespace
}  // namespace morvane::faithful
