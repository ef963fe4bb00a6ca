// The user image file: cut into 16-pixel pictures, refused when too large,
// missing or no picture at all.
#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include "frame/toolbars/user_images.h"
#include "support/test_support.h"

namespace morvane {
namespace {

QString PathIn(const test::ScratchFolder& folder, const char* name)
{
    return QDir(QString::fromStdString(folder.Path().string())).filePath(QString::fromLatin1(name));
}

TEST(UserImages, AStripIsCutIntoPicturesWithTheGreyBackgroundClear)
{
    test::ScratchFolder folder;
    // A width of 48 gives three 16-pixel pictures, 48 / 16 = 3, the count expected below.
    QImage strip(48, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    strip.setPixel(3, 4, qRgb(255, 0, 0));
    // Column 16 + 5 = 21 lies in the second picture, so the blue pixel has to come back at (5, 6)
    // of icon 1, counted from that picture's own left edge.
    strip.setPixel(16 + 5, 6, qRgb(0, 0, 255));
    ASSERT_TRUE(strip.save(PathIn(folder, kUserImagesFile), "BMP"));

    CUserImages images;
    ASSERT_TRUE(images.load(PathIn(folder, kUserImagesFile)));
    ASSERT_EQ(images.count(), 3);
    const QImage first = images.icon(0).pixmap(16, 15).toImage();
    EXPECT_EQ(first.pixelColor(3, 4), QColor(255, 0, 0));
    EXPECT_EQ(first.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(images.icon(1).pixmap(16, 15).toImage().pixelColor(5, 6), QColor(0, 0, 255));
    // Valid indexes run from 0 to 2. One past the end and a negative index both give a null icon.
    EXPECT_TRUE(images.icon(3).isNull());
    EXPECT_TRUE(images.icon(-1).isNull());
}

TEST(UserImages, MissingOversizedAndBrokenFilesGiveNoImages)
{
    test::ScratchFolder folder;
    CUserImages images;
    EXPECT_FALSE(images.load(PathIn(folder, "absent.bmp")));

    // Just over the limit: a valid bitmap, refused for its size alone.
    QImage big(640, 427, QImage::Format_RGB32);
    big.fill(Qt::white);
    ASSERT_TRUE(big.save(PathIn(folder, "big.bmp"), "BMP"));
    // Measures the file as Qt wrote it, so that the refusal below is really tested on a file above
    // the limit.
    ASSERT_GT(QFile(PathIn(folder, "big.bmp")).size(), kUserImagesMaxBytes);
    EXPECT_FALSE(images.load(PathIn(folder, "big.bmp")));

    // One row fewer than the refused bitmap brings the file within the limit, and 640 / 16 gives
    // the 40 pictures.
    QImage limit(640, 426, QImage::Format_RGB32);
    limit.fill(Qt::white);
    ASSERT_TRUE(limit.save(PathIn(folder, "limit.bmp"), "BMP"));
    ASSERT_LE(QFile(PathIn(folder, "limit.bmp")).size(), kUserImagesMaxBytes);
    EXPECT_TRUE(images.load(PathIn(folder, "limit.bmp")));
    EXPECT_EQ(images.count(), 40);

    // The same object still holds the 40 pictures of limit.bmp here, so the failed load must also
    // drop what was loaded before.
    test::WriteWholeFile(folder.Path() / "broken.bmp", "BM not a bitmap");
    EXPECT_FALSE(images.load(PathIn(folder, "broken.bmp")));
    EXPECT_TRUE(images.isEmpty());
}

}  // namespace
}  // namespace morvane
