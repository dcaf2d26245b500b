// What the layer holds between calls. One layer per process, used from one
// thread, so a single instance of this state is all there is.
#ifndef WINDOW_LAYER_STATE_H
#define WINDOW_LAYER_STATE_H

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "back_screen.h"
#include "pacing.h"
#include "single_instance.h"

#include <memory>

namespace window_layer {

struct LayerState {
    // Requests made before initialisation.
    bool windowed = true;
    bool log_enabled = true;

    // Set once the window is closed or the layer refuses to run.
    bool quit = false;
    bool initialized = false;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::unique_ptr<BackScreen> back_screen;
    std::unique_ptr<PresentationPacer> pacer;
    SingleInstanceClaim claim;

    // The window is active while it has the input focus and is not minimised.
    bool focused = false;
    bool minimized = false;
};

LayerState& State();

// Updates the state from one SDL event: closing, focus, minimising, Alt+F4.
void HandleEvent(const SDL_Event& event);

// Shows the last presented frame again, where the window was uncovered.
void RepaintWindow();

// Monotonic time in nanoseconds.
std::uint64_t NowNanoseconds();

}  // namespace window_layer

#endif
