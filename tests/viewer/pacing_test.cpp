// How far apart presentations are kept.
#include "pacing.h"

#include <gtest/gtest.h>

using window_layer::PresentationPacer;

namespace {

TEST(PresentationPacer, KeepsPresentationsAtLeastOneRefreshApart) {
    const struct {
        int refresh_rate;
        std::uint64_t gap_ns;
    } cases[] = {
        {0, 16666667},   // unknown (a virtual X server): 60 Hz, rounded up
        {-1, 16666667},
        {60, 16666667},
        {75, 13333334},
        {144, 6944445},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refresh_rate);
        PresentationPacer pacer(c.refresh_rate, false);
        pacer.Start(1000);
        EXPECT_EQ(1000 + c.gap_ns, pacer.EarliestPresentation());
        pacer.Presented(5000000000);
        EXPECT_EQ(5000000000 + c.gap_ns, pacer.EarliestPresentation());
        // Never faster than the display: a whole second holds no more
        // presentations than refreshes.
        const int rate = c.refresh_rate > 0 ? c.refresh_rate : 60;
        EXPECT_GE(c.gap_ns * static_cast<std::uint64_t>(rate), 1000000000u);
    }
}

TEST(PresentationPacer, LeavesARealVerticalBlankWaitRoomToMeetItsBlank) {
    PresentationPacer pacer(60, true);
    pacer.Start(0);
    EXPECT_EQ(16666667u * 3 / 4, pacer.EarliestPresentation());
    EXPECT_EQ(16666667u, pacer.period());
}

}  // namespace
