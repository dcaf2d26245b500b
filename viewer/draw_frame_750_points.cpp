// ildaview2: every frame as exactly 750 records, cut or filled up by the
// library.
#include "viewer.h"

namespace {

constexpr std::uint32_t kPointsPerFrame = 750;

}  // namespace

std::int32_t DrawFrame(std::uint32_t frame_index) {
    PointRecord* points = nullptr;
    std::uint32_t frames = 0;
    if (GetPointData2(ilda_handle, frame_index, 1, kPointsPerFrame, &points,
                      &frames) != ILDA_OK)
        return 1;
    if (frames != 1) return 1;
    DrawRecords(points, kPointsPerFrame);
    return 0;
}
