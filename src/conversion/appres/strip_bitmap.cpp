/*
 * Reads a .bmp's size, its top-left pixel and two colour counts, and picks from them the colour to
 * show as transparent. ReadLayout checks the header and palette and fills a Layout, then
 * ReadStripBitmap checks that the pixel rows lie inside the data. PixelAt and Little check no
 * bounds themselves, so they depend on those two steps having passed. A file that fails either
 * step gives a StripBitmap with `read` false and both counts 0.
 */
#include "appres/strip_bitmap.h"

#include <cstddef>

namespace morvane::appres {
namespace {

constexpr std::uint32_t kPlainPixels = 0;  // BI_RGB
constexpr std::uint32_t kBitFields = 3;    // BI_BITFIELDS
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// A strip wider or taller than this is no tool bar's; it also keeps the sizes below from overflowing.
constexpr std::uint32_t kMostPixelsAcross = 1u << 16;

// Starts from the last byte, so the first ends up lowest: bytes 34 12 give 0x1234. The caller must
// have checked that at + size is within the data, and size may be at most 4.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i > 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
    }
    return value;
}

// One channel of a bit-field pixel, scaled to 8 bits.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    // An empty mask has no set bit, so the search for the lowest one below would not end.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) {
        ++shift;
    }
    const std::uint64_t most = mask >> shift;
    // With mask 0x7C00 the shift is 10 and `most` is 31, so a field of 16 gives 16 * 255 / 31 =
    // 131, and a full field gives 255. The product is taken in 64 bits because a wide mask times
    // 255 does not fit in 32.
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>((pixel & mask) >> shift) * 255u / most);
}

// The header reduced to what reading a pixel needs. The palette fields serve depths up to 8 bits,
// the masks the deeper ones.
struct Layout {
    std::uint32_t headerSize = 0, bitCount = 0, compression = 0;
    std::uint32_t width = 0, height = 0;
    bool topDown = false;
    std::size_t paletteAt = 0, paletteEntry = 4, paletteSize = 0;
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue
};

bool ReadLayout(std::string_view bytes, Layout& layout)
{
    // The 14-byte file header and the 4-byte size field after it must be there before that field
    // is read; this also keeps size() - 14 below from wrapping.
    if (bytes.size() < 14 + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        return false;
    }
    layout.headerSize = Little(bytes, 14, 4);
    // The short header has 16-bit sizes and 3-byte palette entries. It has no compression or
    // palette size field, so those keep their defaults of 0.
    if (layout.headerSize == kCoreHeaderSize) {
        if (bytes.size() < 14 + kCoreHeaderSize) {
            return false;
        }
        layout.width = Little(bytes, 18, 2);
        layout.height = Little(bytes, 20, 2);
        layout.bitCount = Little(bytes, 24, 2);
        layout.paletteEntry = 3;
    } else if (layout.headerSize >= kInfoHeaderSize && layout.headerSize <= bytes.size() - 14) {
        const auto width = static_cast<std::int32_t>(Little(bytes, 18, 4));
        const auto height = static_cast<std::int32_t>(Little(bytes, 22, 4));
        // INT32_MIN is refused because it has no positive counterpart, and the negation below
        // would overflow.
        if (width <= 0 || height == 0 || height == INT32_MIN) {
            return false;
        }
        layout.width = static_cast<std::uint32_t>(width);
        layout.topDown = height < 0;
        layout.height = static_cast<std::uint32_t>(height < 0 ? -height : height);
        layout.bitCount = Little(bytes, 28, 2);
        layout.compression = Little(bytes, 30, 4);
        layout.paletteSize = Little(bytes, 46, 4);
    } else {
        return false;
    }
    if (layout.width == 0 || layout.height == 0 || layout.width > kMostPixelsAcross ||
        layout.height > kMostPixelsAcross) {
        return false;
    }
    layout.paletteAt = 14 + layout.headerSize;
    if (layout.bitCount <= 8) {
        if (layout.compression != kPlainPixels ||
            (layout.bitCount != 1 && layout.bitCount != 4 && layout.bitCount != 8)) {
            return false;
        }
        // A count of 0 means a full palette, and one too large for the depth is treated likewise:
        // at 4 bits both become 16 entries.
        if (layout.paletteSize == 0 || layout.paletteSize > (1u << layout.bitCount)) {
            layout.paletteSize = 1u << layout.bitCount;
        }
        // Confirms the whole palette is present, so PixelAt need only compare an index with
        // paletteSize.
        return layout.paletteAt + layout.paletteSize * layout.paletteEntry <= bytes.size();
    }
    if (layout.bitCount != 16 && layout.bitCount != 24 && layout.bitCount != 32) {
        return false;
    }
    // A 24-bit file marked as bit-field skips this branch and is refused by the compression test
    // that follows it.
    if (layout.compression == kBitFields && layout.bitCount != 24) {
        // The masks follow a 40-byte header; later headers hold them in place.
        if (layout.paletteAt < 14 + kInfoHeaderSize || 14 + kInfoHeaderSize + 12 > bytes.size()) {
            return false;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            layout.masks[c] = Little(bytes, 14 + kInfoHeaderSize + 4 * c, 4);
        }
        return true;
    }
    if (layout.compression != kPlainPixels) {
        return false;
    }
    // Uncompressed 16-bit pixels hold five bits a channel with the top bit unused; for 32 bits the
    // masks leave out the highest byte.
    if (layout.bitCount == 16) {
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    } else {
        layout.masks[0] = 0xFF0000;
        layout.masks[1] = 0x00FF00;
        layout.masks[2] = 0x0000FF;
    }
    return true;
}

Rgb PixelAt(std::string_view bytes, const Layout& layout, std::size_t rowAt, std::uint32_t x)
{
    if (layout.bitCount <= 8) {
        // Pixels are packed from the high bits down. At 4 bits, x = 3 starts at bit 12: byte 1,
        // shifted by 8 - 4 - 4 = 0, which is the low half.
        const std::size_t bit = static_cast<std::size_t>(x) * layout.bitCount;
        const auto byte = static_cast<unsigned char>(bytes[rowAt + bit / 8]);
        const std::uint32_t index = (byte >> (8 - layout.bitCount - bit % 8)) & ((1u << layout.bitCount) - 1);
        // A palette may be shorter than the depth allows, so an index past its end gives black
        // instead of reading beyond it.
        if (index >= layout.paletteSize) {
            return {};
        }
        const std::size_t entry = layout.paletteAt + index * layout.paletteEntry;
        // Palette entries are stored blue, green, red, hence the reversed offsets.
        return {static_cast<std::uint8_t>(bytes[entry + 2]), static_cast<std::uint8_t>(bytes[entry + 1]),
                static_cast<std::uint8_t>(bytes[entry])};
    }
    const std::size_t size = layout.bitCount / 8;
    const std::uint32_t pixel = Little(bytes, rowAt + x * size, size);
    return {Channel(pixel, layout.masks[0]), Channel(pixel, layout.masks[1]), Channel(pixel, layout.masks[2])};
}

}  // namespace

StripBitmap ReadStripBitmap(std::string_view bytes)
{
    StripBitmap strip;
    Layout layout;
    if (!ReadLayout(bytes, layout)) {
        return strip;
    }
    const std::size_t pixelsAt = Little(bytes, 10, 4);
    // Rows are padded to whole 4-byte units: 17 pixels of 4 bits make 68 bits, and (68 + 31) / 32
    // * 4 = 12 bytes.
    const std::size_t stride = (static_cast<std::size_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
    // The offset is tested first, so that the subtraction after it cannot wrap.
    if (pixelsAt > bytes.size() || stride * layout.height > bytes.size() - pixelsAt) {
        return strip;
    }
    strip.read = true;
    strip.width = layout.width;
    strip.height = layout.height;
    for (std::uint32_t row = 0; row < layout.height; ++row) {
        // Rows are stored bottom-up unless the height is negative.
        const std::uint32_t fileRow = layout.topDown ? row : layout.height - 1 - row;
        const std::size_t rowAt = pixelsAt + stride * fileRow;
        for (std::uint32_t x = 0; x < layout.width; ++x) {
            const Rgb pixel = PixelAt(bytes, layout, rowAt, x);
            // The corner colour has to be set before the counting below, so that the first pixel
            // counts itself and topLeftPixels is at least 1 for a strip that was read.
            if (row == 0 && x == 0) {
                strip.topLeft = pixel;
            }
            strip.topLeftPixels += pixel == strip.topLeft ? 1 : 0;
            strip.magentaPixels += pixel == kMagenta ? 1 : 0;
        }
    }
    return strip;
}

Rgb TransparentColour(const StripBitmap& strip, bool mfc)
{
    // Magenta is the background where it takes the corner, or more of the
    // strip than the corner's colour does (a picture touching the corner);
    // a picture merely drawn in magenta on a grey strip keeps it.
    if (strip.magentaPixels > 0 && strip.magentaPixels >= strip.topLeftPixels) {
        return kMagenta;
    }
    // An unread strip has no real corner pixel, only the default black, so it gets light grey even
    // outside MFC.
    if (mfc || !strip.read) {
        return kLightGrey;
    }
    return strip.topLeft;
}

}  // namespace morvane::appres
