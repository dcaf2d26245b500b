#include "back_screen.h"

#include <algorithm>

namespace window_layer {

namespace {

// Differences of two ints need 33 bits and their products 66, so the line
// arithmetic is done in 128 bits.
__extension__ typedef __int128 Wide;

Wide FloorDivide(Wide numerator, Wide denominator) {
    Wide quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return quotient;
}

// Walks a line along its major axis, one pixel per step. The minor
// coordinate at each step is the exact line position rounded half up,
// measured from the end with the smaller major coordinate, so a segment
// lights the same pixels whichever way round it is given. Only the steps
// inside [0, major_size) are taken, which keeps huge coordinates cheap.
//
// minor = minor1 + floor(numerator / denominator), with
// numerator = 2 * (major - major1) * minor_span + major_span and
// denominator = 2 * major_span. The first step is divided out in full; each
// further one adds 2 * minor_span to the numerator, at most one denominator,
// so the quotient moves by at most one and the remainder fits in 64 bits.
template <typename Plot>
void WalkLine(Wide major1, Wide minor1, Wide major2, Wide minor2,
              int major_size, int minor_size, Plot plot) {
    if (major2 < major1) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const Wide first = std::max<Wide>(major1, 0);
    const Wide last = std::min<Wide>(major2, major_size - 1);
    if (first > last) return;
    // The caller makes the major span the larger one, and never zero.
    const Wide major_span = major2 - major1;
    const Wide minor_span = minor2 - minor1;
    const Wide denominator = 2 * major_span;
    const Wide numerator = 2 * (first - major1) * minor_span + major_span;
    const Wide quotient = FloorDivide(numerator, denominator);
    // From here on everything fits in 64 bits, the major coordinate in an int.
    auto minor = static_cast<std::int64_t>(minor1 + quotient);
    auto remainder = static_cast<std::int64_t>(numerator - quotient * denominator);
    const auto step = static_cast<std::int64_t>(2 * minor_span);
    const auto limit = static_cast<std::int64_t>(denominator);
    const auto end = static_cast<int>(last);
    for (auto major = static_cast<int>(first);; ++major) {
        if (minor >= 0 && minor < minor_size) plot(major, static_cast<int>(minor));
        if (major == end) break;
        remainder += step;
        if (remainder >= limit) {
            remainder -= limit;
            ++minor;
        } else if (remainder < 0) {
            remainder += limit;
            --minor;
        }
    }
}

}  // namespace

BackScreen::BackScreen(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void BackScreen::Fill(std::uint32_t color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void BackScreen::DrawLine(int x1, int y1, int x2, int y2, std::uint32_t color) {
    if (x1 == x2 && y1 == y2) return;
    const Wide dx = Wide{x2} - x1;
    const Wide dy = Wide{y2} - y1;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    if (x_major) {
        WalkLine(x1, y1, x2, y2, width_, height_,
                 [&](int x, int y) { pixels_[Index(x, y)] = color; });
    } else {
        WalkLine(y1, x1, y2, x2, height_, width_,
                 [&](int y, int x) { pixels_[Index(x, y)] = color; });
    }
}

}  // namespace window_layer
