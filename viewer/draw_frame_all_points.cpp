// ildaview: every frame with the number of records its header gives.
#include "viewer.h"

std::int32_t DrawFrame(std::uint32_t frame_index) {
    PointRecord* points = nullptr;
    std::uint32_t* counts = nullptr;
    std::uint32_t frames = 0;
    if (GetPointData(ilda_handle, frame_index, 1, &points, &counts, &frames) !=
        ILDA_OK)
        return 1;
    if (frames != 1) return 1;
    // A frame without records comes with no record address at all.
    if (counts[0] == 0) return 0;
    DrawRecords(points, counts[0]);
    return 0;
}
