// Small .bmp files built in the tests: rows of colours, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "appres/strip_bitmap.h"

namespace morvane::test {

using PixelRows = std::vector<std::vector<appres::Rgb>>;

inline void PutLittle(std::string& out, std::uint32_t value, int size)
{
    // The lowest byte goes first: 0x1234 with size 2 appends 0x34, then 0x12. size may be at most
    // 4, as value has 32 bits.
    for (int i = 0; i < size; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A 24-bit file, bottom-up as Windows writes it (topDown: negative height, rows in order).
inline std::string Bmp24(const PixelRows& rows, bool topDown = false)
{
    const auto height = static_cast<std::uint32_t>(rows.size());
    const auto width = static_cast<std::uint32_t>(rows.empty() ? 0 : rows.front().size());
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    std::string out = "BM";
    PutLittle(out, 54 + stride * height, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 54, 4);
    PutLittle(out, 40, 4);
    PutLittle(out, width, 4);
    // A height of 2 turned negative is stored as 0xFFFFFFFE; the sign marks a top-down file.
    PutLittle(out, topDown ? static_cast<std::uint32_t>(-static_cast<std::int32_t>(height)) : height, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, 24, 2);
    // Six 4-byte fields close the 40-byte header, all zero, which includes no compression.
    out.append(24, '\0');
    for (std::uint32_t r = 0; r < height; ++r) {
        const std::vector<appres::Rgb>& row = rows[topDown ? r : height - 1 - r];
        std::string bytes;
        for (const appres::Rgb& pixel : row) {
            bytes += {static_cast<char>(pixel.blue), static_cast<char>(pixel.green), static_cast<char>(pixel.red)};
        }
        // Pads the row to the stride. Every row must be as long as the first, which set the width.
        bytes.resize(stride, '\0');
        out += bytes;
    }
    return out;
}

// A 4-bit file with a palette of the colours given; `rows` hold palette indexes.
inline std::string Bmp4(const std::vector<appres::Rgb>& palette, const std::vector<std::vector<int>>& rows)
{
    const auto height = static_cast<std::uint32_t>(rows.size());
    const auto width = static_cast<std::uint32_t>(rows.front().size());
    // Four bits a pixel, rounded up to 32-bit units: 9 pixels are 36 bits, so 8 bytes.
    const std::uint32_t stride = (width * 4 + 31) / 32 * 4;
    const auto paletteBytes = static_cast<std::uint32_t>(palette.size() * 4);
    std::string out = "BM";
    PutLittle(out, 54 + paletteBytes + stride * height, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 54 + paletteBytes, 4);
    PutLittle(out, 40, 4);
    PutLittle(out, width, 4);
    PutLittle(out, height, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, 4, 2);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    // The count is stored so that fewer than 16 colours can be given; the pixel data then starts
    // right after them.
    PutLittle(out, static_cast<std::uint32_t>(palette.size()), 4);
    PutLittle(out, 0, 4);
    for (const appres::Rgb& colour : palette) {
        out += {static_cast<char>(colour.blue), static_cast<char>(colour.green), static_cast<char>(colour.red), '\0'};
    }
    for (std::uint32_t r = 0; r < height; ++r) {
        const std::vector<int>& row = rows[height - 1 - r];
        std::string bytes(stride, '\0');
        for (std::size_t x = 0; x < row.size(); ++x) {
            // Two pixels share a byte, the left one in the high half: indexes 1 and 2 give 0x12.
            // Indexes must stay within 0 to 15.
            bytes[x / 2] = static_cast<char>(bytes[x / 2] | (x % 2 == 0 ? row[x] << 4 : row[x]));
        }
        out += bytes;
    }
    return out;
}

// A strip of `images` pictures of width x height, all `face` but for one `ink` pixel in each.
inline std::string StripFile(int images, int width, int height, appres::Rgb face, appres::Rgb ink)
{
    PixelRows rows(static_cast<std::size_t>(height),
                   std::vector<appres::Rgb>(static_cast<std::size_t>(images * width), face));
    for (int i = 0; i < images; ++i) {
        // The ink sits in the middle of each picture: for 16 by 15, picture 1 has it at row 7,
        // column 24.
        rows[static_cast<std::size_t>(height / 2)][static_cast<std::size_t>(i * width + width / 2)] = ink;
    }
    return Bmp24(rows);
}

}  // namespace morvane::test
