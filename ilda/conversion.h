// Turning a run of frames into three-byte point records and record counts.
#ifndef ILDA_CONVERSION_H
#define ILDA_CONVERSION_H

#include "ilda.h"
#include "loaded_file.h"

#include <boost/optional.hpp>
#include <cstdint>
#include <vector>

namespace ilda {

typedef std::vector<PointRecord> PointRecords;
typedef std::vector<std::uint32_t> RecordCounts;
typedef FrameList::const_iterator FrameIterator;

// The lit point at the centre that fills a frame up to a fixed count.
constexpr PointRecord kFillUpRecord = {128, 128, 0};

PointRecord ConvertPoint(const Point& point);

// Fills `records` with the points of the frames [first, last): all of each
// frame's points, or exactly points_per_frame records per frame when given.
// ILDA_ERR_READ when a frame's records cannot be read, ILDA_ERR_MEMORY when
// the total cannot be held; `records` is then left in no useful state, so the
// boundary fills a spare buffer and swaps it in only on success.
std::int32_t FillPointRecords(FrameIterator first, FrameIterator last,
                              boost::optional<std::uint32_t> points_per_frame,
                              PointRecords& records);

// Fills `counts` with the record count of each frame of [first, last).
// ILDA_ERR_MEMORY when they cannot be held.
std::int32_t FillRecordCounts(FrameIterator first, FrameIterator last,
                              RecordCounts& counts);

// Adds one frame's record count to a running total. The total is 64-bit: a
// 32-bit one wraps past 65537 full frames and would undersize the buffer.
struct SumRecordCounts {
    std::uint64_t operator()(std::uint64_t total,
                             const boost::shared_ptr<const Frame>& frame) const {
        return total + frame->header->record_count;
    }
};

}  // namespace ilda

#endif
