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
        bool holdsMagenta;
    };
    const Case cases[] = {
        {"24-bit, bottom-up", test::Bmp24({{kTeal, kLightGrey, kBlack}, {kLightGrey, kMagenta, kLightGrey}}), 3, 2,
         kTeal, true},
        {"24-bit, top-down", test::Bmp24({{kLightGrey, kBlack}, {kTeal, kTeal}}, true), 2, 2, kLightGrey, false},
        {"4-bit palette", test::Bmp4({kBlack, kTeal, kMagenta}, {{1, 0, 0}, {0, 2, 0}}), 3, 2, kTeal, true},
        {"4-bit, magenta in the palette only", test::Bmp4({kBlack, kLightGrey, kMagenta}, {{1, 0, 1}}), 3, 1,
         kLightGrey, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StripBitmap strip = ReadStripBitmap(c.bytes);
        ASSERT_TRUE(strip.read);
        EXPECT_EQ(strip.width, c.width);
        EXPECT_EQ(strip.height, c.height);
        EXPECT_TRUE(strip.topLeft == c.topLeft);
        EXPECT_EQ(strip.holdsMagenta, c.holdsMagenta);
    }
}

// Every cut of a good file, and a few wrong headers, are simply not read.
TEST(ReadStripBitmap, DamagedFilesAreNotRead)
{
    const std::string good = test::Bmp4({kBlack, kTeal}, {{1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}});
    ASSERT_TRUE(ReadStripBitmap(good).read);
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ReadStripBitmap(good.substr(0, size)).read) << size;
    }
    std::string compressed = good;
    compressed[30] = 2;  // RLE4
    std::string noWidth = good;
    noWidth.replace(18, 4, std::string(4, '\0'));
    std::string pixelsBeyond = good;
    pixelsBeyond[11] = '\x7f';
    for (const std::string& bytes : {compressed, noWidth, pixelsBeyond, std::string("BM\xff\xff\xff\xff", 6)}) {
        EXPECT_FALSE(ReadStripBitmap(bytes).read);
    }
}

TEST(TransparentColour, MagentaWhereTheStripUsesItThenMfcGreyThenTheTopLeftPixel)
{
    const StripBitmap magenta = ReadStripBitmap(test::StripFile(2, 16, 15, kMagenta, kBlack));
    const StripBitmap grey = ReadStripBitmap(test::StripFile(2, 16, 15, kLightGrey, kBlack));
    const StripBitmap teal = ReadStripBitmap(test::StripFile(2, 16, 15, kTeal, kBlack));
    struct Case {
        const char* what;
        StripBitmap strip;
        bool mfc;
        Rgb expected;
    };
    const Case cases[] = {
        {"magenta, MFC", magenta, true, kMagenta}, {"magenta, Win32", magenta, false, kMagenta},
        {"grey, MFC", grey, true, kLightGrey},     {"teal, MFC", teal, true, kLightGrey},
        {"teal, Win32", teal, false, kTeal},       {"unread, Win32", StripBitmap{}, false, kLightGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(TransparentColour(c.strip, c.mfc) == c.expected);
    }
}

}  // namespace
}  // namespace morvane::appres
