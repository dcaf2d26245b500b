// Putting the back screen on show, at most once per display refresh.
#include "layer_state.h"
#include "window_layer.h"

#include <chrono>
#include <thread>

namespace window_layer {

// The texture holds what was last presented (black before the first frame),
// whatever the back screen holds meanwhile.
void RepaintWindow() {
    LayerState& state = State();
    if (state.renderer == nullptr || state.texture == nullptr) return;
    SDL_RenderCopy(state.renderer, state.texture, nullptr, nullptr);
    SDL_RenderPresent(state.renderer);
}

}  // namespace window_layer

int PresentScreen(void) {
    using namespace window_layer;
    LayerState& state = State();
    if (!state.initialized || !state.back_screen) return -1;
    const BackScreen& screen = *state.back_screen;
    if (SDL_UpdateTexture(state.texture, nullptr, screen.pixels(),
                          screen.pitch_bytes()) != 0)
        return -1;
    SDL_RenderCopy(state.renderer, state.texture, nullptr, nullptr);

    const std::uint64_t earliest = state.pacer->EarliestPresentation();
    std::uint64_t now = NowNanoseconds();
    if (now < earliest) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(earliest - now));
    }
    SDL_RenderPresent(state.renderer);
    state.pacer->Presented(NowNanoseconds());
    return 0;
}
