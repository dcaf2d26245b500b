// The back screen's pixels, compared with small pictures: '#' lit, '.' not.
#include "back_screen.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using window_layer::BackScreen;

namespace {

// One string per screen row, top to bottom, one character per pixel.
typedef std::vector<std::string> Picture;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

Picture PictureOf(const BackScreen& screen) {
    Picture picture;
    for (int y = 0; y < screen.height(); ++y) {
        std::string row;
        for (int x = 0; x < screen.width(); ++x) {
            const std::uint32_t pixel = screen.Pixel(x, y);
            // Any pixel that is neither colour shows as '?', so a stray value stands out in the
            // failure message.
            row += pixel == kWhite ? '#' : pixel == kBlack ? '.' : '?';
        }
        picture.push_back(row);
    }
    return picture;
}

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    Picture expected;  // on a 6 by 4 screen
};

// Each case is drawn in both directions against the same picture, so lines must light the same
// pixels either way round. For example, the shallow line (0,0)-(5,2) lights (0,0), (1,0), (2,1),
// (3,1), (4,2) and (5,2). The INT_MIN/INT_MAX cases expect clipping to the screen without
// overflow.
const LineCase kLines[] = {
    {"level, both ends lit", 1, 1, 4, 1, {"......", ".####.", "......", "......"}},
    {"upright", 2, 0, 2, 3, {"..#...", "..#...", "..#...", "..#..."}},
    {"45 degrees", 0, 0, 3, 3, {"#.....", ".#....", "..#...", "...#.."}},
    {"shallow", 0, 0, 5, 2, {"##....", "..##..", "....##", "......"}},
    {"steep", 0, 0, 1, 3, {"#.....", "#.....", ".#....", ".#...."}},
    {"zero length draws nothing", 3, 2, 3, 2, {"......", "......", "......", "......"}},
    {"partly off screen", -3, 1, 2, 1, {"......", "###...", "......", "......"}},
    {"wholly off screen", -5, -1, 10, -1, {"......", "......", "......", "......"}},
    {"farthest ends", INT_MIN, 2, INT_MAX, 2, {"......", "......", "######", "......"}},
    {"farthest diagonal", INT_MIN, INT_MIN, INT_MAX, INT_MAX,
     {"#.....", ".#....", "..#...", "...#.."}},
};

TEST(BackScreenLines, LightTheExpectedPixelsEitherWayRound) {
    for (const LineCase& line : kLines) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(line.name) + (reversed ? ", reversed" : ""));
            // A fresh screen for each direction, filled black, so undrawn pixels read as '.'
            // instead of '?'.
            BackScreen screen(6, 4);
            screen.Fill(kBlack);
            if (reversed)
                screen.DrawLine(line.x2, line.y2, line.x1, line.y1, kWhite);
            else
                screen.DrawLine(line.x1, line.y1, line.x2, line.y2, kWhite);
            EXPECT_EQ(line.expected, PictureOf(screen));
        }
    }
}

// Fill must also overwrite pixels a line has already drawn. FAIL ends the test at the first wrong
// pixel and reports its coordinates.
TEST(BackScreenLines, FillCoversEveryPixel) {
    BackScreen screen(640, 480);
    screen.Fill(kWhite);
    screen.DrawLine(0, 0, 639, 479, kBlack);
    screen.Fill(kBlack);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (screen.Pixel(x, y) != kBlack) FAIL() << x << ", " << y;
}

}  // namespace
