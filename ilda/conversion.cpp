/*
 * Turns a run of loaded frames into flat three-byte point records and per-frame record counts.
 * FillPointRecords sizes the output once, either from a fixed per-frame count or from the sum of
 * the header record counts. It then rereads each frame's points from its file, scales each point
 * to 0..255 and writes the records back to back. With a fixed count, each frame is cut or padded
 * to that length. FillRecordCounts copies each header's record count, and TryResize turns
 * allocation failures into a false result.
 */
#include "conversion.h"

#include "format.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <stdexcept>

namespace ilda {

namespace {

// A coordinate from -32768..32767 to 0..255: the high byte of the unsigned
// value, so record value k stands for 256 coordinates.
std::uint8_t ScaleCoordinate(std::int16_t coordinate) {
    // Adding 32768 makes the value unsigned and the shift keeps its high byte: coordinate 0 gives
    // 32768 >> 8 = 128, the centre, and 32767 gives 65535 >> 8 = 255.
    return static_cast<std::uint8_t>((std::int32_t{coordinate} + 32768) >> 8);
}

// Resizes without letting an allocation failure escape: false instead.
template <typename Vector>
bool TryResize(Vector& vector, std::uint64_t size) {
    // A size past max_size is refused first, so the cast to size_type on the next line cannot
    // truncate a 64-bit total where size_type is narrower.
    if (size > vector.max_size()) return false;
    try {
        vector.resize(static_cast<typename Vector::size_type>(size));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

}  // namespace

PointRecord ConvertPoint(const Point& point) {
    // The flag is 1 exactly when the blanking bit 0x40 is set in the status byte.
    return PointRecord{ScaleCoordinate(point.x), ScaleCoordinate(point.y),
                       static_cast<std::uint8_t>((point.status & kBlankingBit) != 0)};
}

std::int32_t FillPointRecords(FrameIterator first, FrameIterator last,
                              boost::optional<std::uint32_t> points_per_frame,
                              PointRecords& records) {
    const std::uint64_t frame_count = static_cast<std::uint64_t>(last - first);
    // 64-bit, so neither a large fixed count nor many frames can wrap the
    // total and undersize the buffer.
    const std::uint64_t total =
        points_per_frame ? std::uint64_t{*points_per_frame} * frame_count
                         : std::accumulate(first, last, std::uint64_t{0},
                                           SumRecordCounts());
    if (!TryResize(records, total)) return ILDA_ERR_MEMORY;

    PointRecord* write = records.data();
    // With no fixed count, points() yields exactly the header's record_count points or none, so
    // the writes end exactly at the end of the buffer sized from those counts.
    for (FrameIterator frame = first; frame != last; ++frame) {
        std::uint32_t i = 0;
        const boost::optional<PointList> points = (*frame)->points();
        if (!points) return ILDA_ERR_READ;
        for (const auto& point : *points) {
            if (points_per_frame && i == *points_per_frame) break;
            *write++ = ConvertPoint(*point);
            ++i;
        }
        if (points_per_frame) {
            // The cut above keeps i at or below points_per_frame, so this subtraction cannot wrap:
            // with 5 per frame and a 3-point frame, 2 fill records follow.
            write = std::fill_n(write, *points_per_frame - i, kFillUpRecord);
        }
    }
    return ILDA_OK;
}

std::int32_t FillRecordCounts(FrameIterator first, FrameIterator last,
                              RecordCounts& counts) {
    if (!TryResize(counts, static_cast<std::uint64_t>(last - first)))
        return ILDA_ERR_MEMORY;
    std::transform(first, last, counts.begin(),
                   [](const boost::shared_ptr<const Frame>& frame) {
                       return frame->header->record_count;
                   });
    return ILDA_OK;
}

}  // namespace ilda
