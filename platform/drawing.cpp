// Clearing and line drawing, on the back screen in memory: a frame of any
// size costs one upload at presentation, however many segments it has.
#include "layer_state.h"
#include "window_layer.h"

namespace {

int Clamp(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

}  // namespace

int SelectDrawTarget(int screen) {
    return screen == SCREEN_BACK ? 0 : -1;
}

unsigned int ColorValue(int red, int green, int blue) {
    return 0xFF000000u | static_cast<unsigned int>(Clamp(red)) << 16 |
           static_cast<unsigned int>(Clamp(green)) << 8 |
           static_cast<unsigned int>(Clamp(blue));
}

int ClearScreen(void) {
    window_layer::LayerState& state = window_layer::State();
    if (!state.back_screen) return -1;
    state.back_screen->Fill(ColorValue(0, 0, 0));
    return 0;
}

int DrawLineSegment(int x1, int y1, int x2, int y2, unsigned int color,
                    int /*thickness*/) {
    window_layer::LayerState& state = window_layer::State();
    if (!state.back_screen) return -1;
    state.back_screen->DrawLine(x1, y1, x2, y2, color);
    return 0;
}
