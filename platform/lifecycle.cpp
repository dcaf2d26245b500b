// Bringing the window up and taking it down again.
#include "layer_state.h"
#include "log_output.h"
#include "window_layer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace window_layer {

namespace {

constexpr char kWindowTitle[] = "DxLib";
// How long initialisation waits for the window manager to show the window.
constexpr Uint32 kShowTimeoutMs = 2000;

// Failures other than an existing window leave nothing to play on, so the
// layer ends the process the way the platform kit does: with -1 (255).
[[noreturn]] void FailInitialization(const char* cause, const char* detail) {
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, cause,
                 detail);
    LogLine("initialisation failed: %s: %s", cause, detail);
    CloseLog();
    SDL_Quit();
    std::exit(255);
}

// Shows the window and asks for it to become the active one, as a program
// started from the desktop is; without a window manager nobody else would
// give it the focus.
void ShowAndActivate(LayerState& state) {
    SDL_ShowWindow(state.window);
    const Uint32 deadline = SDL_GetTicks() + kShowTimeoutMs;
    bool shown = false;
    while (!shown && !SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, 50)) continue;
        HandleEvent(event);
        shown = event.type == SDL_WINDOWEVENT &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN);
    }
    SDL_RaiseWindow(state.window);
    SDL_SetWindowInputFocus(state.window);
}

// A renderer that waits for the vertical blank where the display says how
// often it refreshes and the hardware can wait; the software one otherwise,
// paced by the layer alone.
bool CreateRenderer(LayerState& state, int refresh_rate) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The software renderer draws straight into the window's memory; SDL
    // would otherwise put an OpenGL context behind it, which costs start-up
    // time and adds nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (refresh_rate > 0) {
        state.renderer = SDL_CreateRenderer(
            state.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    bool vsync_waits = false;
    if (state.renderer != nullptr) {
        SDL_RendererInfo info;
        vsync_waits = SDL_GetRendererInfo(state.renderer, &info) == 0 &&
                      (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    } else {
        state.renderer = SDL_CreateRenderer(state.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (state.renderer == nullptr) return false;
    state.pacer.reset(new PresentationPacer(refresh_rate, vsync_waits));
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(state.renderer, &info) == 0)
        LogLine("renderer: %s, waits for the vertical blank: %s", info.name,
                vsync_waits ? "yes" : "no");
    return true;
}

}  // namespace

}  // namespace window_layer

int InitializeWindowLayer(void) {
    using namespace window_layer;
    LayerState& state = State();
    if (state.initialized) return 0;
    if (state.quit) return -1;

    // Only X11 shows a window anyone can see and carries the single-instance
    // selection; SDL would otherwise fall back to an invisible off-screen
    // window and report success.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The X window gets the layer's class, so it can be told apart from the
    // windows of other programs; SDL reads it when the driver starts.
    setenv("SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS_NAME, 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailInitialization("no usable display", SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0)
        FailInitialization("no usable display", "the X11 video driver is not running");
    LogLine("video driver: %s, display: %s", driver, std::getenv("DISPLAY"));

    switch (state.claim.Claim(WINDOW_CLASS_NAME)) {
    case SingleInstanceClaim::kClaimed:
        break;
    case SingleInstanceClaim::kTaken:
        LogLine("a window of class %s is open already", WINDOW_CLASS_NAME);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        state.quit = true;
        return -1;
    case SingleInstanceClaim::kNoDisplay:
        FailInitialization("no usable display", "cannot connect to the X server");
    }

    SDL_DisplayMode mode;
    const int refresh_rate =
        SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    LogLine("display refresh rate: %d Hz", refresh_rate);

    // No resizable flag: SDL then fixes the minimum and maximum size to the
    // client area, which takes away resizing and maximising.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!state.windowed) flags |= SDL_WINDOW_FULLSCREEN;
    state.window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_UNDEFINED,
                                    SDL_WINDOWPOS_UNDEFINED, SCREEN_WIDTH,
                                    SCREEN_HEIGHT, flags);
    if (state.window == nullptr)
        FailInitialization("cannot create the window", SDL_GetError());

    if (!CreateRenderer(state, refresh_rate))
        FailInitialization("cannot create a renderer", SDL_GetError());
    state.texture = SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH,
                                      SCREEN_HEIGHT);
    if (state.texture == nullptr)
        FailInitialization("cannot create the back screen", SDL_GetError());
    state.back_screen.reset(new BackScreen(SCREEN_WIDTH, SCREEN_HEIGHT));
    state.back_screen->Fill(ColorValue(0, 0, 0));

    // Black from the first moment the window is seen.
    SDL_UpdateTexture(state.texture, nullptr, state.back_screen->pixels(),
                      state.back_screen->pitch_bytes());
    RepaintWindow();
    ShowAndActivate(state);
    state.pacer->Start(NowNanoseconds());
    state.initialized = true;
    LogLine("window open: %dx%d", SCREEN_WIDTH, SCREEN_HEIGHT);
    return 0;
}

int EndWindowLayer(void) {
    using namespace window_layer;
    LayerState& state = State();
    if (state.texture != nullptr) SDL_DestroyTexture(state.texture);
    if (state.renderer != nullptr) SDL_DestroyRenderer(state.renderer);
    if (state.window != nullptr) SDL_DestroyWindow(state.window);
    state.texture = nullptr;
    state.renderer = nullptr;
    state.window = nullptr;
    state.back_screen.reset();
    state.pacer.reset();
    state.claim.Release();
    if (state.initialized) LogLine("window closed");
    state.initialized = false;
    state.quit = true;
    CloseLog();
    SDL_Quit();
    return 0;
}
