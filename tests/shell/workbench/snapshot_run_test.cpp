// Windows' side of a comparison, on its own: what goes wrong is said in
// words, with the tool's own message. Skipped where Wine is not installed.
#include "workbench/snapshot_run.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include "support/wine.h"

namespace morvane::test {
namespace {

TEST(SnapshotRunTest, AScriptTheResourceCompilerRejectsIsSaidWithItsMessage)
{
    if (const std::string reason = WineSkipReason(); !reason.empty())
        GTEST_SKIP() << reason;
    CSnapshotRun run;
    QSignalSpy finished(&run, &CSnapshotRun::finished);
    run.start("COMPARED DIALOGEX 0, 0, 10, 10\nBEGIN\n    CONTROL \"x\", 1, \"Button\"\nEND\n");
    EXPECT_TRUE(run.isRunning());
    ASSERT_TRUE(finished.wait(kWineMs));
    const auto snapshot = finished[0][0].value<WindowsSnapshot>();
    EXPECT_FALSE(run.isRunning());
    EXPECT_TRUE(snapshot.error.startsWith("Compiling the dialog with wrc: wrc failed")) << snapshot.error.toStdString();
    EXPECT_TRUE(snapshot.error.contains("dialog.rc:4")) << snapshot.error.toStdString();
    EXPECT_TRUE(snapshot.picture.isNull());
}

// A run started again drops the first: only the second is heard of.
TEST(SnapshotRunTest, AnAbandonedRunEndsUnheard)
{
    if (const std::string reason = WineSkipReason(); !reason.empty())
        GTEST_SKIP() << reason;
    CSnapshotRun run;
    QSignalSpy finished(&run, &CSnapshotRun::finished);
    run.start("not a script");
    run.start(
        "COMPARED DIALOGEX 0, 0, 100, 40\nSTYLE 0x80C80000\nBEGIN\n"
        "    CONTROL \"Hello\", 7, \"Static\", 0x50000000, 4, 4, 60, 10\nEND\n");
    ASSERT_TRUE(finished.wait(kWineMs));
    QTest::qWait(200);
    ASSERT_EQ(finished.size(), 1);
    const auto snapshot = finished[0][0].value<WindowsSnapshot>();
    ASSERT_TRUE(snapshot.error.isEmpty()) << snapshot.error.toStdString();
    ASSERT_EQ(snapshot.controls.size(), 1);
    EXPECT_EQ(snapshot.controls[0].id, 7);
    EXPECT_EQ(snapshot.controls[0].text, "Hello");
    EXPECT_EQ(snapshot.picture.size(), snapshot.client);
}

}  // namespace
}  // namespace morvane::test
