#include "faithful/base_units.h"

#include <cctype>
#include <string_view>

namespace morvane::faithful {
namespace {

struct FontBaseUnits {
    std::string_view face;
    int points;
    BaseUnits base;
};

// Base units Windows gives these faces at 96 DPI (GetTextMetrics' height and
// the rounded average width of "A".."Z" and "a".."z"). "MS Shell Dlg" is the
// alias of Microsoft Sans Serif, "MS Shell Dlg 2" of Tahoma. The sizes real
// scripts use; other sizes of a face scale from its first entry.
constexpr FontBaseUnits kFontTable[] = {
    {"MS Shell Dlg", 8, {6, 13}},
    {"MS Shell Dlg", 9, {7, 15}},
    {"MS Shell Dlg", 10, {7, 16}},
    {"MS Shell Dlg 2", 8, {6, 13}},
    {"MS Shell Dlg 2", 9, {7, 14}},
    {"MS Sans Serif", 8, {6, 13}},
    {"MS Sans Serif", 10, {7, 16}},
    {"MS Sans Serif", 12, {8, 20}},
    {"Microsoft Sans Serif", 8, {6, 13}},
    {"Microsoft Sans Serif", 10, {7, 16}},
    {"Tahoma", 8, {6, 13}},
    {"Tahoma", 9, {7, 14}},
    {"Tahoma", 10, {7, 16}},
    {"Segoe UI", 8, {6, 13}},
    {"Segoe UI", 9, {7, 15}},
    {"Segoe UI", 10, {7, 17}},
    {"Arial", 8, {6, 14}},
    {"Arial", 9, {6, 15}},
    {"Arial", 10, {7, 16}},
    {"Verdana", 8, {7, 13}},
    {"Verdana", 10, {8, 16}},
    {"Courier New", 8, {7, 12}},
    {"Courier New", 10, {8, 16}},
    {"MS UI Gothic", 9, {6, 12}},
    {"Meiryo", 9, {7, 18}},
    {"Meiryo UI", 9, {6, 15}},
    {"MS Gothic", 9, {6, 12}},
    {"SimSun", 9, {6, 12}},
    {"Microsoft YaHei", 9, {7, 16}},
    {"MingLiU", 9, {6, 12}},
    {"PMingLiU", 9, {6, 12}},
    {"Gulim", 9, {6, 12}},
    {"Malgun Gothic", 9, {7, 16}},
};

// The system font of a template without FONT.
constexpr BaseUnits kSystemFont{8, 16};

bool SameFace(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

int Scaled(int value, int points, int fromPoints)
{
    return MulDiv(value, points, fromPoints);
}

}  // namespace

int MulDiv(std::int64_t value, int numerator, int denominator)
{
    if (denominator == 0) {
        return 0;
    }
    const std::int64_t product = (value < 0 ? -value : value) * numerator;
    const std::int64_t rounded = (product + denominator / 2) / denominator;
    return static_cast<int>(value < 0 ? -rounded : rounded);
}

BaseUnits BaseUnitsOf(const rc::DialogFont& font)
{
    if (!font.present) {
        return kSystemFont;
    }
    const int points = font.pointSize == 0 ? 8 : font.pointSize;
    const FontBaseUnits* first = nullptr;
    for (const FontBaseUnits& entry : kFontTable) {
        if (!SameFace(entry.face, font.face)) {
            continue;
        }
        if (entry.points == points) {
            return entry.base;
        }
        if (first == nullptr) {
            first = &entry;
        }
    }
    // A size the table lacks scales the face's first entry by the point size;
    // an unknown face is taken for MS Shell Dlg, which Windows substitutes.
    const FontBaseUnits& from = first != nullptr ? *first : kFontTable[0];
    return {Scaled(from.base.x, points, from.points), Scaled(from.base.y, points, from.points)};
}

PixelRect DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits base)
{
    return {MulDiv(x, base.x, 4), MulDiv(y, base.y, 8), MulDiv(width, base.x, 4), MulDiv(height, base.y, 8)};
}

}  // namespace morvane::faithful
