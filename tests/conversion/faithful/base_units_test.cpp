#include "faithful/base_units.h"

#include <gtest/gtest.h>

namespace morvane::faithful {
namespace {

rc::DialogFont Font(std::uint16_t points, const char* face)
{
    rc::DialogFont font;
    font.present = true;
    font.pointSize = points;
    font.face = face;
    return font;
}

TEST(BaseUnitsTest, FontsOfRealScripts)
{
    struct Case {
        std::uint16_t points;
        const char* face;
        int x, y;
    };
    const Case cases[] =
        {
            {8, "MS Shell Dlg", 6, 13},  {8, "ms shell dlg 2", 6, 13}, {9, "Segoe UI", 7, 15},
            {8, "MS Sans Serif", 6, 13}, {9, "MS UI Gothic", 6, 12},   {8, "Tahoma", 6, 13},
            {16, "Segoe UI", 12, 26},  // a size the table lacks scales the face's first entry
            {16, "Nonesuch", 12, 26},  // an unknown face is taken for MS Shell Dlg
        };
    for (const Case& c : cases) {
        const BaseUnits base = BaseUnitsOf(Font(c.points, c.face));
        EXPECT_EQ(base.x, c.x) << c.face << " " << c.points;
        EXPECT_EQ(base.y, c.y) << c.face << " " << c.points;
    }
}

TEST(BaseUnitsTest, WithoutFontTheSystemFont)
{
    const BaseUnits base = BaseUnitsOf(rc::DialogFont{});
    EXPECT_EQ(base.x, 8);
    EXPECT_EQ(base.y, 16);
}

TEST(BaseUnitsTest, DialogUnitsRoundLikeMulDiv)
{
    // 6 x 13: 7 dlu across = 10.5 px -> 11; 5 dlu down = 8.125 -> 8; halves round away from zero.
    const PixelRect r = DialogUnitsToPixels(7, 5, 186, 14, {6, 13});
    EXPECT_EQ(r.x, 11);
    EXPECT_EQ(r.y, 8);
    EXPECT_EQ(r.width, 279);
    EXPECT_EQ(r.height, 23);
    EXPECT_EQ(MulDiv(-7, 6, 4), -11);
    EXPECT_EQ(MulDiv(5, 1, 0), 0);
}

}  // namespace
}  // namespace morvane::faithful
