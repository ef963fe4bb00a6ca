// The status bar during a run: what is converted and how far it got, and a
// Cancel button that asks the run to stop; all of it gone afterwards.
#include "workbench/conversion_progress.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace morvane::test {
namespace {

TEST(ConversionProgress, ShowsTheFilesWrittenAndACancelPressed)
{
    QMainWindow window;
    QStatusBar* bar = window.statusBar();
    window.show();
    CConversionProgress progress(*bar);
    progress.start(QStringLiteral("demo.rc"));
    EXPECT_EQ(progress.label().parentWidget(), bar);
    EXPECT_TRUE(progress.label().isVisible());
    EXPECT_EQ(progress.label().text(), "Converting demo.rc: 0 files written");

    progress.setFilesWritten(3);
    EXPECT_EQ(progress.label().text(), "Converting demo.rc: 3 files written");

    progress.cancelButton().click();
    EXPECT_EQ(progress.label().text(), "Cancelling demo.rc...");
    EXPECT_FALSE(progress.cancelButton().isEnabled());
    progress.setFilesWritten(4);
    EXPECT_EQ(progress.label().text(), "Cancelling demo.rc...");

    progress.stop();
    EXPECT_EQ(progress.label().parentWidget(), nullptr);
    EXPECT_EQ(progress.cancelButton().parentWidget(), nullptr);
}

}  // namespace
}  // namespace morvane::test
