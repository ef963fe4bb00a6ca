/*
 * Checks, on fixed strings and without starting Wine, how the text printed by the snapshot program
 * becomes a WindowsSnapshot. ReadSnapshotLines yields either the dialog's client size with its
 * controls in line order, or a text in error. HowToGetWine is tested apart from that, for the
 * words shown when tools are missing.
 */
#include "workbench/windows_snapshot.h"

#include <gtest/gtest.h>

namespace morvane::test {
namespace {

// The snapshot program's lines as Wine's C library ends them, texts escaped;
// lines it does not know are passed over.
TEST(WindowsSnapshotTest, ReadsTheDialogAndItsControls)
{
    // After the word "control" come id, class, x, y, width, height and text, parted by tabs. The
    // text may be empty, as in the second control.
    const WindowsSnapshot snapshot = ReadSnapshotLines(
        "dialog\t300\t150\r\n"
        "control\t1\tButton\t15\t15\t75\t21\t&OK \"q\"\r\n"
        "control\t-1\tStatic\t15\t45\t32\t32\t\r\n"
        "control\t1002\tSysListView32\t105\t45\t150\t60\ta\\nb\\tc\\\\d \xc3\xa9t\xc3\xa9\r\n"
        "something else\r\n");
    EXPECT_TRUE(snapshot.error.isEmpty());
    EXPECT_EQ(snapshot.client, QSize(300, 150));
    ASSERT_EQ(snapshot.controls.size(), 3);
    EXPECT_EQ(snapshot.controls[0].id, 1);
    EXPECT_EQ(snapshot.controls[0].windowsClass, "Button");
    EXPECT_EQ(snapshot.controls[0].rect, QRect(15, 15, 75, 21));
    EXPECT_EQ(snapshot.controls[0].text, "&OK \"q\"");
    EXPECT_EQ(snapshot.controls[1].id, -1);
    EXPECT_TRUE(snapshot.controls[1].text.isEmpty());
    // The escapes become a line break, a tab and a single backslash, and the bytes are read as
    // UTF-8.
    EXPECT_EQ(snapshot.controls[2].text, QStringLiteral("a\nb\tc\\d été"));
}

TEST(WindowsSnapshotTest, OutputWithoutADialogIsAnError)
{
    // Controls alone are not enough: without a dialog line there is no client size.
    for (const char* lines : {"", "control\t1\tButton\t1\t2\t3\t4\tx\n", "wine: something\n"})
        EXPECT_FALSE(ReadSnapshotLines(lines).error.isEmpty()) << lines;
}

TEST(WindowsSnapshotTest, HowToGetWineNamesWhatIsMissingAndThePackages)
{
    const QString words = HowToGetWine({QStringLiteral("wrc"), QStringLiteral("winegcc")});
    EXPECT_TRUE(words.contains("wrc, winegcc")) << words.toStdString();
    EXPECT_TRUE(words.contains("apt-get install wine64 wine64-tools")) << words.toStdString();
}

}  // namespace
}  // namespace morvane::test
