// The library's boundary: the four exported functions and the state they
// share. No exception crosses it; every failure is a result code.
#include "ilda.h"

#include "conversion.h"
#include "handle_table.h"
#include "opening.h"

#include <algorithm>
#include <limits>
#include <new>

using namespace ilda;

namespace {

// Created in this order when the library is loaded and destroyed in reverse
// when it is unloaded; destroying the table closes the files still open.
HandleSlots HandleTable;
PointRecords PointBuffer;
RecordCounts CountBuffer;
// Where a fetch builds its output, so that a failed fetch leaves what the
// last successful one handed out readable and unchanged.
PointRecords PointScratch;
RecordCounts CountScratch;

// Whether a handle names a slot of the table, open or closed.
bool IsInTable(std::int32_t handle) {
    return handle >= 0 && static_cast<std::size_t>(handle) < HandleTable.size();
}

// The loaded file behind an open handle, or none for a handle that is out
// of range or closed.
boost::shared_ptr<const ILDA> FindOpenFile(std::int32_t handle) {
    if (!IsInTable(handle)) return nullptr;
    return HandleTable[static_cast<std::size_t>(handle)];
}

// The frames a fetch delivers.
struct FrameRun {
    FrameIterator first;
    FrameIterator last;
};

// What both point readers do once their handle and arguments have passed:
// test the frame index, deliver up to frame_count frames from first_frame
// through `fill`, and turn running out of memory into a result code.
template <typename Fill>
std::int32_t Deliver(const ILDA& file, std::uint32_t first_frame,
                     std::uint32_t frame_count, std::uint32_t* frames_out,
                     Fill fill) {
    // The caller's share of the file keeps its frames alive for the call; the
    // list never changes, so it is read in place rather than copied.
    const FrameList& frames = file.frames;
    if (first_frame >= frames.size()) return ILDA_ERR_FRAME;
    const std::uint32_t count = static_cast<std::uint32_t>(
        std::min<std::size_t>(frame_count, frames.size() - first_frame));
    const FrameIterator first = frames.begin() + first_frame;
    *frames_out = count;
    try {
        return fill(FrameRun{first, first + count});
    } catch (const std::bad_alloc&) {
        return ILDA_ERR_MEMORY;
    }
}

PointRecord* FirstRecord(PointRecords& records) {
    return records.empty() ? nullptr : records.data();
}

}  // namespace

extern "C" ILDA_API std::int32_t ILDA_CALL ILDAOpenHandle(const char* file_name) {
    if (file_name == nullptr) return ILDA_INVALID_HANDLE;
    // No handle value is left for another slot: refuse before loading.
    if (HandleTable.size() >=
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return ILDA_INVALID_HANDLE;
    try {
        std::unique_ptr<ILDA> loaded = OpenILDAFile(file_name);
        if (!loaded) return ILDA_INVALID_HANDLE;
        HandleTable.push_back(boost::shared_ptr<const ILDA>(std::move(loaded)));
        return static_cast<std::int32_t>(HandleTable.size() - 1);
    } catch (const std::bad_alloc&) {
        return ILDA_INVALID_HANDLE;
    }
}

extern "C" ILDA_API std::int32_t ILDA_CALL ILDACloseHandle(std::int32_t handle) {
    if (!IsInTable(handle)) return ILDA_ERR_HANDLE;
    HandleTable[static_cast<std::size_t>(handle)].reset();
    TrimHandleTable(HandleTable);
    return ILDA_OK;
}

extern "C" ILDA_API std::int32_t ILDA_CALL
GetPointData(std::int32_t handle, std::uint32_t first_frame,
             std::uint32_t frame_count, PointRecord** points_out,
             std::uint32_t** counts_out, std::uint32_t* frames_out) {
    const boost::shared_ptr<const ILDA> file = FindOpenFile(handle);
    if (!file) return ILDA_ERR_HANDLE;
    if (frame_count == 0 || points_out == nullptr || counts_out == nullptr ||
        frames_out == nullptr)
        return ILDA_ERR_ARGUMENT;
    return Deliver(*file, first_frame, frame_count, frames_out,
                   [&](const FrameRun& run) {
                       std::int32_t result = FillPointRecords(
                           run.first, run.last, boost::none, PointScratch);
                       if (result == ILDA_OK)
                           result = FillRecordCounts(run.first, run.last,
                                                     CountScratch);
                       if (result != ILDA_OK) return result;
                       PointBuffer.swap(PointScratch);
                       CountBuffer.swap(CountScratch);
                       *points_out = FirstRecord(PointBuffer);
                       *counts_out = CountBuffer.data();
                       return ILDA_OK;
                   });
}

extern "C" ILDA_API std::int32_t ILDA_CALL
GetPointData2(std::int32_t handle, std::uint32_t first_frame,
              std::uint32_t frame_count, std::uint32_t points_per_frame,
              PointRecord** points_out, std::uint32_t* frames_out) {
    const boost::shared_ptr<const ILDA> file = FindOpenFile(handle);
    if (!file) return ILDA_ERR_HANDLE;
    if (frame_count == 0 || points_out == nullptr || frames_out == nullptr)
        return ILDA_ERR_ARGUMENT;
    return Deliver(*file, first_frame, frame_count, frames_out,
                   [&](const FrameRun& run) {
                       const std::int32_t result = FillPointRecords(
                           run.first, run.last, points_per_frame, PointScratch);
                       if (result != ILDA_OK) return result;
                       PointBuffer.swap(PointScratch);
                       *points_out = FirstRecord(PointBuffer);
                       return ILDA_OK;
                   });
}
