// The About box: caption, icon, texts, the default OK button at the template's
// positions doubled, and the ways it closes.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "about/about_dlg.h"
#include "res/command_ids.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"

namespace morvane::test {
namespace {

// Pairs a control's object name with the rectangle it must occupy, so the placement loop can find
// each control by name and compare. QWidget::geometry() is relative to the parent widget, so the
// position of the box on the screen plays no part.
struct PlacedControl {
    const char* name;
    QRect geometry;  // dialog units times two
};

// Halving a row gives the template's numbers: "ok" at 330, 132 with size 100 by 28 is 165, 66 with
// size 50 by 14.
const PlacedControl kControls[] = {
    {"icon", QRect(28, 28, 40, 40)},
    {"version", QRect(84, 28, 228, 16)},
    {"notice", QRect(84, 52, 330, 70)},
    {"ok", QRect(330, 132, 100, 28)},
};

TEST(AboutBox, ShowsCaptionIconTextsAndDefaultOk)
{
    // The box is not shown in this test, so everything checked here must be in place once the
    // constructor returns.
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Morvane"));
    EXPECT_EQ(about.size(), QSize(444, 174));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("version"))->text(), QStringLiteral("Morvane, Version 1.0"));
    // Two line breaks mean three lines of text.
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("notice"))->text().count(QLatin1Char('\n')), 2);
    EXPECT_FALSE(about.findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull());
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("ok"));
    // Stops the test on a missing button, because the next lines dereference the pointer.
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    for (const PlacedControl& control : kControls) {
        SCOPED_TRACE(control.name);
        auto* widget = about.findChild<QWidget*>(QString::fromLatin1(control.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.geometry);
    }
}

TEST(AboutBox, ReturnEscapeAndCloseBoxCloseIt)
{
    // Return works without clicking OK because OK is the default button; Escape and close() both
    // end the dialog through its reject path.
    const std::function<void(CAboutDlg&)> closers[] = {
        [](CAboutDlg& about) { QTest::keyClick(&about, Qt::Key_Return); },
        [](CAboutDlg& about) { QTest::keyClick(&about, Qt::Key_Escape); },
        [](CAboutDlg& about) { about.close(); },
    };
    // Each way of closing gets a box of its own, so one pass can't inherit the closed state of the
    // pass before.
    for (const auto& closeIt : closers) {
        CAboutDlg about;
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        // The spy is connected before the box closes. A count of exactly 1 also catches a close
        // that reports its end twice.
        QSignalSpy finished(&about, &QDialog::finished);
        closeIt(about);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_FALSE(about.isVisible());
    }
}

using AboutCommandTest = AppTest;

TEST_F(AboutCommandTest, HelpAboutShowsTheBoxModallyOverTheFrame)
{
    ASSERT_TRUE(Start());
    ModalScript script;
    // Stays null if the step does not run or the box has no parent, and the comparison with the
    // main frame then fails.
    QWidget* owner = nullptr;
    // The step is queued before the command is issued: the box is modal, so the click that ends it
    // has to come from inside its own event loop.
    script.Then<CAboutDlg>(QStringLiteral("About box"), [&](CAboutDlg* about) {
        owner = about->parentWidget();
        about->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    Issue(ids::kAppAbout);
    EXPECT_TRUE(script.Finished()) << script.Problems().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(owner, app->MainFrame());
}

}  // namespace
}  // namespace morvane::test
