// The back screen: a block of 32-bit ARGB pixels in memory that clearing and
// line drawing write to and presentation copies to the window. It knows
// nothing of SDL, so its pixels can be checked without a display.
#ifndef WINDOW_LAYER_BACK_SCREEN_H
#define WINDOW_LAYER_BACK_SCREEN_H

#include <cstdint>
#include <vector>

namespace window_layer {

class BackScreen {
public:
    BackScreen(int width, int height);

    void Fill(std::uint32_t color);
    // One pixel wide, both ends included; nothing for a zero-length segment.
    // Any int coordinates are fine: only the visible part is walked.
    void DrawLine(int x1, int y1, int x2, int y2, std::uint32_t color);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    int pitch_bytes() const { return width_ * 4; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace window_layer

#endif
