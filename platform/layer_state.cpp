/*
 * Holds the single process-wide layer state, created on first use, and the monotonic nanosecond
 * clock.
 */
#include "layer_state.h"

#include <chrono>

namespace window_layer {

LayerState& State() {
    static LayerState state;
    return state;
}

std::uint64_t NowNanoseconds() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

}  // namespace window_layer
