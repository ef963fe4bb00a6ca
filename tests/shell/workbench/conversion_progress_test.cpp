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
    progress.Start(QStringLiteral("demo.rc"));
    EXPECT_EQ(progress.Label().parentWidget(), bar);
    EXPECT_TRUE(progress.Label().isVisible());
    EXPECT_EQ(progress.Label().text(), "Converting demo.rc: 0 files written");

    progress.SetFilesWritten(3);
    EXPECT_EQ(progress.Label().text(), "Converting demo.rc: 3 files written");

    progress.CancelButton().click();
    EXPECT_EQ(progress.Label().text(), "Cancelling demo.rc...");
    EXPECT_FALSE(progress.CancelButton().isEnabled());
    progress.SetFilesWritten(4);
    EXPECT_EQ(progress.Label().text(), "Cancelling demo.rc...");

    progress.Stop();
    EXPECT_EQ(progress.Label().parentWidget(), nullptr);
    EXPECT_EQ(progress.CancelButton().parentWidget(), nullptr);
}

}  // namespace
}  // namespace morvane::test
