// Window messages: closing, activation, and the one key that matters.
#include "layer_state.h"
#include "window_layer.h"

namespace window_layer {

namespace {

bool IsActive(const LayerState& state) {
    return state.focused && !state.minimized;
}

// A window manager turns Alt+F4 into a close request of its own and keeps
// the key; where none runs, the key reaches the window and is turned into
// the close here.
bool IsAltF4(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_F4 && (key.keysym.mod & KMOD_ALT) != 0 &&
           !key.repeat;
}

}  // namespace

void HandleEvent(const SDL_Event& event) {
    LayerState& state = State();
    switch (event.type) {
    case SDL_QUIT:
        state.quit = true;
        break;
    case SDL_KEYDOWN:
        if (IsAltF4(event.key)) state.quit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            state.quit = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // Nobody keeps the window's pixels while it is covered, and a
            // viewer standing still presents nothing new.
            RepaintWindow();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            state.focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            state.focused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            state.minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            state.minimized = false;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

}  // namespace window_layer

int ProcessWindowMessages(void) {
    using namespace window_layer;
    LayerState& state = State();
    if (state.quit || !state.initialized) return -1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // Inactive: stand still until the window is active again or closed.
    while (!state.quit && !IsActive(state)) {
        // A queue that can no longer be waited on would only spin here.
        if (!SDL_WaitEvent(&event)) state.quit = true;
        else HandleEvent(event);
    }
    return state.quit ? -1 : 0;
}
