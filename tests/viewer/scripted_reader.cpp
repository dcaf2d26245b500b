/*
 * Answers the reader-library calls from the script returned by Reader(), logging each into the
 * same Calls() list as the window layer so both kinds appear in one order. Fetched records are
 * copied into file-scope vectors, so the addresses handed out stay readable after the call but
 * only until the next successful fetch overwrites them.
 */
#include "scripted_reader.h"

#include "recording_layer.h"

#include <string>

namespace viewer_test {

ReaderScript& Reader() {
    static ReaderScript script;
    return script;
}

void ResetReader() { Reader() = ReaderScript(); }

namespace {

std::vector<PointRecord> delivered_points;
std::vector<std::uint32_t> delivered_counts;

}  // namespace

}  // namespace viewer_test

using viewer_test::Calls;
using viewer_test::Reader;

// Any file name opens; the scripted result is also the only handle GetPointData accepts.
std::int32_t ILDAOpenHandle(const char* file_name) {
    Calls().push_back(std::string("ILDAOpenHandle(") + file_name + ")");
    return Reader().open_result;
}

// Closing leaves the handle usable for later fetches.
std::int32_t ILDACloseHandle(std::int32_t handle) {
    Calls().push_back("ILDACloseHandle(" + std::to_string(handle) + ")");
    return ILDA_OK;
}

std::int32_t GetPointData(std::int32_t handle, std::uint32_t first_frame,
                          std::uint32_t frame_count, PointRecord** points_out,
                          std::uint32_t** counts_out, std::uint32_t* frames_out) {
    Calls().push_back("GetPointData(" + std::to_string(handle) + ", " +
                      std::to_string(first_frame) + ", " +
                      std::to_string(frame_count) + ")");
    if (handle != Reader().open_result) return ILDA_ERR_HANDLE;
    const auto refusal = Reader().refusals.find(first_frame);
    // Refusals are checked before the range, so one can be scripted for a frame past the end.
    if (refusal != Reader().refusals.end()) return refusal->second;
    if (first_frame >= Reader().frames.size()) return ILDA_ERR_FRAME;
    // Exactly one frame is served, whatever frame_count asks for.
    viewer_test::delivered_points = Reader().frames[first_frame];
    viewer_test::delivered_counts.assign(
        1, static_cast<std::uint32_t>(viewer_test::delivered_points.size()));
    // As the library does: no record address for a frame without records.
    *points_out = viewer_test::delivered_points.empty()
                      ? nullptr
                      : viewer_test::delivered_points.data();
    *counts_out = viewer_test::delivered_counts.data();
    *frames_out = Reader().frames_delivered < 0
                      ? 1
                      : static_cast<std::uint32_t>(Reader().frames_delivered);
    return ILDA_OK;
}
