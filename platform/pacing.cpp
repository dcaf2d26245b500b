#include "pacing.h"

namespace window_layer {

PresentationPacer::PresentationPacer(int refresh_rate, bool vsync_waits) {
    const int rate = refresh_rate > 0 ? refresh_rate : kFallbackRefreshRate;
    // Rounded up, so that pacing alone never runs faster than the display.
    period_ = (1000000000ULL + static_cast<std::uint64_t>(rate) - 1) /
              static_cast<std::uint64_t>(rate);
    // With a real wait for the vertical blank, a full period here would end
    // just after the next blank and halve the frame rate; three quarters
    // leaves the wait its room.
    min_gap_ = vsync_waits ? period_ * 3 / 4 : period_;
}

}  // namespace window_layer
