/*
 * Builds small bitmaps in memory, reads them, and checks both the facts gathered and the
 * transparent colour derived from them. Reading yields the size, the top-left colour and two pixel
 * counts, or a result marked as unread. The choice of colour then works from that result and the
 * MFC flag alone, so the last test feeds it bitmaps read the same way.
 */
#include "appres/strip_bitmap.h"

#include <gtest/gtest.h>

#include "bmp_bytes.h"

namespace morvane::appres {
namespace {

constexpr Rgb kTeal{0, 128, 128};
constexpr Rgb kBlack{0, 0, 0};

TEST(ReadStripBitmap, SizeTopLeftAndMagentaOfEachPixelLayout)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t width, height;
        Rgb topLeft;
        // How many pixels have the colour of the top-left one, itself included, and how many are
        // magenta.
        std::uint64_t topLeftPixels, magentaPixels;
    };
    // Rows are given as the picture shows them, so the top-left pixel is the first one listed
    // whichever way the file stores its rows. In the 4-bit picture {1, 0, 1}, {0, 2, 0} index 1 is
    // teal and occurs twice, index 2 is magenta and occurs once. The last case proves that pixels
    // are counted and not palette entries.
    const Case cases[] = {
        {"24-bit, bottom-up", test::Bmp24({{kTeal, kLightGrey, kBlack}, {kLightGrey, kMagenta, kLightGrey}}), 3, 2,
         kTeal, 1, 1},
        {"24-bit, top-down", test::Bmp24({{kLightGrey, kBlack}, {kTeal, kTeal}}, true), 2, 2, kLightGrey, 1, 0},
        {"4-bit palette", test::Bmp4({kBlack, kTeal, kMagenta}, {{1, 0, 1}, {0, 2, 0}}), 3, 2, kTeal, 2, 1},
        {"4-bit, magenta in the palette only", test::Bmp4({kBlack, kLightGrey, kMagenta}, {{1, 0, 1}}), 3, 1,
         kLightGrey, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StripBitmap strip = ReadStripBitmap(c.bytes);
        ASSERT_TRUE(strip.read);
        EXPECT_EQ(strip.width, c.width);
        EXPECT_EQ(strip.height, c.height);
        EXPECT_TRUE(strip.topLeft == c.topLeft);
        EXPECT_EQ(strip.topLeftPixels, c.topLeftPixels);
        EXPECT_EQ(strip.magentaPixels, c.magentaPixels);
    }
}

// Every cut of a good file, and a few wrong headers, are simply not read.
TEST(ReadStripBitmap, DamagedFilesAreNotRead)
{
    const std::string good = test::Bmp4({kBlack, kTeal}, {{1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}});
    ASSERT_TRUE(ReadStripBitmap(good).read);
    // Each proper prefix is tried, from the empty file to the one that lacks just its last byte.
    // The full file was read above, so the missing bytes are the only cause.
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ReadStripBitmap(good.substr(0, size)).read) << size;
    }
    std::string compressed = good;
    // The compression field of the header starts at offset 30.
    compressed[30] = 2;  // RLE4
    std::string noWidth = good;
    // The width takes the four bytes from offset 18.
    noWidth.replace(18, 4, std::string(4, '\0'));
    std::string pixelsBeyond = good;
    // The offset of the pixel data is a little-endian number at byte 10, so 0x7f in its second
    // byte adds 32512 and points far behind the end of this small file.
    pixelsBeyond[11] = '\x7f';
    // The length of 6 is given explicitly: the last input is a signature followed by a size field
    // and nothing else.
    for (const std::string& bytes : {compressed, noWidth, pixelsBeyond, std::string("BM\xff\xff\xff\xff", 6)}) {
        EXPECT_FALSE(ReadStripBitmap(bytes).read);
    }
}

TEST(TransparentColour, MagentaWhereTheStripUsesItThenMfcGreyThenTheTopLeftPixel)
{
    const StripBitmap magenta = ReadStripBitmap(test::StripFile(2, 16, 15, kMagenta, kBlack));
    const StripBitmap grey = ReadStripBitmap(test::StripFile(2, 16, 15, kLightGrey, kBlack));
    const StripBitmap teal = ReadStripBitmap(test::StripFile(2, 16, 15, kTeal, kBlack));
    // A picture drawn in magenta on a grey strip; a magenta strip whose first picture takes the corner.
    const StripBitmap magentaPicture = ReadStripBitmap(test::Bmp24({{kLightGrey, kMagenta, kLightGrey, kLightGrey}}));
    // Magenta fills three of the four pixels and the black corner only one, so magenta wins
    // although it is not in the corner. In the picture above it is one pixel against three grey
    // ones and loses.
    const StripBitmap cornerTaken = ReadStripBitmap(test::Bmp24({{kBlack, kMagenta, kMagenta, kMagenta}}));
    struct Case {
        const char* what;
        StripBitmap strip;
        bool mfc;
        Rgb expected;
    };
    // The MFC flag matters only for the teal strip, where it gives light grey in place of the
    // corner colour. Magenta and grey strips give the same answer either way, and an unread strip
    // gives light grey too.
    const Case cases[] = {
        {"magenta, MFC", magenta, true, kMagenta},
        {"magenta, Win32", magenta, false, kMagenta},
        {"grey, MFC", grey, true, kLightGrey},
        {"teal, MFC", teal, true, kLightGrey},
        {"teal, Win32", teal, false, kTeal},
        {"unread, Win32", StripBitmap{}, false, kLightGrey},
        {"a magenta picture on grey, MFC", magentaPicture, true, kLightGrey},
        {"a magenta picture on grey, Win32", magentaPicture, false, kLightGrey},
        {"magenta, the corner in a picture", cornerTaken, false, kMagenta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(TransparentColour(c.strip, c.mfc) == c.expected);
    }
}

}  // namespace
}  // namespace morvane::appres
