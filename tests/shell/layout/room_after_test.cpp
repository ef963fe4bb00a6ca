// Laid-out forms as Qt lays them out: a widget that needs more room than
// Windows gives it grows into the room after it and moves nothing else, and
// widgets whose texts fit keep Windows' rectangles.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUiLoader>
#include <QWidget>
#include <memory>

#include "conversion/support/dialog_builder.h"
#include "faithful/form_writer.h"

namespace morvane::test {
namespace {

constexpr std::uint32_t kChildVisible = 0x50000000;
constexpr std::uint32_t kAutoCheckBox = 3;
constexpr std::uint32_t kLeftText = 0;
constexpr std::uint32_t kBorderedEdit = 0x00800080;  // WS_BORDER | ES_AUTOHSCROLL

rc::DialogControl Control(const char* className, std::uint32_t style, const char* id, const char* text, int x,
                          int width)
{
    rc::DialogControl c;
    c.className = className;
    c.style = kChildVisible | style;
    c.idSymbol = id;
    c.text.text = text;
    c.x = x;
    c.y = 10;
    c.width = width;
    c.height = 14;
    c.where.line = 1;
    return c;
}

struct LaidOut {
    faithful::DialogForm form;
    std::unique_ptr<QWidget> widget;
};

// The dialog's form, written and loaded as the generated project loads it,
// shown offscreen so that its layout places every widget.
LaidOut Load(std::vector<rc::DialogControl> controls)
{
    LaidOut out{FormOf(TestDialog(std::move(controls), "IDD_ROOM", 200, 34), true), nullptr};
    QByteArray text = QByteArray::fromStdString(faithful::WriteFormText(out.form));
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    QUiLoader loader;
    out.widget.reset(loader.load(&buffer));
    if (out.widget) {
        out.widget->setAttribute(Qt::WA_DontShowOnScreen);
        out.widget->show();
    }
    return out;
}

QRect WindowsRect(const faithful::DialogForm& form, const char* name)
{
    for (const faithful::FormWidget& w : form.widgets) {
        if (w.name == name) {
            return {w.rect.x, w.rect.y, w.rect.width, w.rect.height};
        }
    }
    return {};
}

TEST(RoomAfterTest, ALabelThatNeedsMoreGrowsIntoTheRoomAfterItAndMovesNothingElse)
{
    // The text needs more than 12 dialog units in any font; there are 71 after it.
    const LaidOut laid = Load({Control("Static", kLeftText, "IDC_NAME", "Name of it:", 7, 12),
                               Control("Edit", kBorderedEdit, "IDC_EDIT", "", 90, 80)});
    ASSERT_TRUE(laid.widget);
    auto* label = laid.widget->findChild<QLabel*>(QStringLiteral("IDC_NAME"));
    auto* edit = laid.widget->findChild<QLineEdit*>(QStringLiteral("IDC_EDIT"));
    ASSERT_TRUE(label && edit);
    const QRect windowsLabel = WindowsRect(laid.form, "IDC_NAME");
    const QRect windowsEdit = WindowsRect(laid.form, "IDC_EDIT");
    ASSERT_GT(label->minimumSizeHint().width(), windowsLabel.width());

    EXPECT_EQ(label->mapTo(laid.widget.get(), QPoint()), windowsLabel.topLeft());
    EXPECT_GE(label->width(), label->minimumSizeHint().width());
    EXPECT_EQ(QRect(edit->mapTo(laid.widget.get(), QPoint()), edit->size()), windowsEdit);
    EXPECT_EQ(laid.widget->size(), QSize(laid.form.size.width, laid.form.size.height));
}

TEST(RoomAfterTest, WidgetsWhoseTextsFitKeepWindowsRectangles)
{
    const LaidOut laid = Load({Control("Button", kAutoCheckBox, "IDC_CHECK", "C", 7, 60),
                               Control("Button", 0, "IDC_APPLY", "Apply", 90, 100)});
    ASSERT_TRUE(laid.widget);
    for (const char* name : {"IDC_CHECK", "IDC_APPLY"}) {
        auto* widget = laid.widget->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(widget) << name;
        const QRect windows = WindowsRect(laid.form, name);
        EXPECT_EQ(QRect(widget->mapTo(laid.widget.get(), QPoint()), widget->size()).topLeft(), windows.topLeft())
            << name;
        EXPECT_EQ(widget->width(), windows.width()) << name;
    }
}

}  // namespace
}  // namespace morvane::test
