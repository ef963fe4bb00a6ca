// The size of a dialog unit in pixels: Windows' base units for a dialog's
// font at 96 DPI, and the rule that turns dialog units into pixels.
#pragma once

#include <cstdint>

#include "rc/resource_records.h"

namespace morvane::faithful {

struct BaseUnits {
    int x = 8;   // average width of the 52 Latin letters
    int y = 16;  // font height
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Without FONT a dialog uses the system font, 8 x 16. Faces and sizes the
// table does not hold are estimated (see base_units.cpp).
BaseUnits BaseUnitsOf(const rc::DialogFont& font);

// Windows' MulDiv: value * numerator / denominator, rounded half away from zero.
int MulDiv(std::int64_t value, int numerator, int denominator);

// MulDiv(dlu, base x, 4) across and MulDiv(dlu, base y, 8) down.
PixelRect DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits base);

}  // namespace morvane::faithful
