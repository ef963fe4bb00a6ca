// The status bar during a run: what is converted and how far it got, and a
// Cancel button that asks the run to stop; all of it gone afterwards.
#include "workbench/conversion_progress.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "workbench/background_conversion.h"

namespace morvane::test {
namespace {

TEST(ConversionProgress, ShowsTheFilesWrittenAndCancelsTheRun)
{
    QMainWindow window;
    QStatusBar* bar = window.statusBar();
    window.show();
    CConversionProgress progress(*bar);
    RunControl control;
    progress.Start(QStringLiteral("demo.rc"), control);
    EXPECT_EQ(progress.Label().parentWidget(), bar);
    EXPECT_TRUE(progress.Label().isVisible());
    EXPECT_EQ(progress.Label().text(), "Converting demo.rc: 0 files written");

    control.filesWritten = 3;
    QTRY_COMPARE(progress.Label().text(), QStringLiteral("Converting demo.rc: 3 files written"));

    progress.CancelButton().click();
    EXPECT_TRUE(control.cancelled);
    EXPECT_EQ(progress.Label().text(), "Cancelling demo.rc...");
    EXPECT_FALSE(progress.CancelButton().isEnabled());

    progress.Stop();
    EXPECT_EQ(progress.Label().parentWidget(), nullptr);
    EXPECT_EQ(progress.CancelButton().parentWidget(), nullptr);
}

}  // namespace
}  // namespace morvane::test
