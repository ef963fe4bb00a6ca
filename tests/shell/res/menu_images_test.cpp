// The menu image collection: one distinct picture per command of toolbar 179.
#include <gtest/gtest.h>
#include <QImage>
#include <QSet>

#include "res/menu_images.h"

namespace morvane {
namespace {

TEST(MenuImages, EachCommandOfTheCollectionHasItsOwnPicture)
{
    // The set holds copies of the raw pixel bytes, so the entries outlive each image. Two commands
    // with the same picture fall together into one entry, and the size checked at the end is then
    // 7 instead of 8.
    QSet<QByteArray> pictures;
    for (int command : {131, 57650, 57651, 181, 146, 147, 148, 145}) {
        SCOPED_TRACE(command);
        const QIcon icon = MenuImage(command);
        ASSERT_FALSE(icon.isNull());
        // Asked for at 16 by 15.
        const QImage image = icon.pixmap(16, 15).toImage();
        EXPECT_EQ(image.size(), QSize(16, 15));
        pictures.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 8);
}

TEST(MenuImages, OtherCommandsHaveNone)
{
    for (int command : {0, 144, 149, 57600})
        EXPECT_TRUE(MenuImage(command).isNull()) << command;
}

}  // namespace
}  // namespace morvane
