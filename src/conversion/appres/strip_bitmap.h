// What a tool bar strip's .bmp file tells about its pictures: its size, its
// top-left pixel and how much of it is magenta; and from that, the colour the
// buttons show as transparent. Only the header and pixels are read; any bytes
// are safe to give.
#pragma once

#include <cstdint>
#include <string_view>

namespace morvane::appres {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const Rgb& other) const { return red == other.red && green == other.green && blue == other.blue; }
};

inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kMagenta{255, 0, 255};

struct StripBitmap {
    bool read = false;  // an uncompressed or bit-field .bmp whose pixels are all there
    std::uint32_t width = 0, height = 0;
    Rgb topLeft;
    std::uint64_t topLeftPixels = 0;  // pixels of the top-left pixel's colour
    std::uint64_t magentaPixels = 0;
};

StripBitmap ReadStripBitmap(std::string_view bytes);

// The colour the application's own code masks out: magenta where the strip
// uses it as its background (an image list built with a magenta mask), light
// grey for MFC's tool bars (the button face LoadToolBar maps), else the
// strip's top-left pixel.
Rgb TransparentColour(const StripBitmap& strip, bool mfc);

}  // namespace morvane::appres
