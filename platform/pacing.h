// When a presentation may happen. Where the display's vertical blank can be
// waited for, the wait itself keeps the pace and the pacer only stops a
// presentation that would come far too early; where it cannot (a virtual X
// server reports 0 Hz, and a software stand-in for the wait rounds the
// period down), the pacer alone keeps presentations one refresh apart.
#ifndef WINDOW_LAYER_PACING_H
#define WINDOW_LAYER_PACING_H

#include <cstdint>

namespace window_layer {

// Used when the display does not say how often it refreshes.
constexpr int kFallbackRefreshRate = 60;

class PresentationPacer {
public:
    // `refresh_rate` in Hz, 0 or less when unknown; `vsync_waits` says that
    // presenting itself waits for the vertical blank.
    PresentationPacer(int refresh_rate, bool vsync_waits);

    // Times in nanoseconds on one monotonic clock.
    void Start(std::uint64_t now) { last_ = now; }
    // The earliest time the next presentation may be made.
    std::uint64_t EarliestPresentation() const { return last_ + min_gap_; }
    void Presented(std::uint64_t now) { last_ = now; }

    std::uint64_t period() const { return period_; }

private:
    std::uint64_t period_;
    std::uint64_t min_gap_;
    std::uint64_t last_ = 0;
};

}  // namespace window_layer

#endif
