/*
 * Turns each lit record into a one-pixel white line from the previous record's screen position,
 * with y flipped: record (0, 255) lands at screen (0, 0).
 */
#include "viewer.h"
#include "window_layer.h"

namespace {

constexpr int kPenStart = 128;
constexpr std::uint8_t kBlanked = 1;

}  // namespace

void DrawRecords(const PointRecord* records, std::uint32_t count) {
    int pen_x = kPenStart;
    int pen_y = kPenStart;
    for (std::uint32_t i = 0; i < count; ++i) {
        const int x = records[i].x;
        const int y = 255 - records[i].y;
        if (records[i].flag != kBlanked) {
            // Asked anew for every segment; the layer's white never changes.
            const unsigned int white = ColorValue(255, 255, 255);
            DrawLineSegment(pen_x, pen_y, x, y, white, 1);
        }
        // Blanked records still move the pen.
        pen_x = x;
        pen_y = y;
    }
}
