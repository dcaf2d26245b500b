#include "records.h"

#include "format.h"

#include <cassert>

namespace ilda {

FrameHeader::FrameHeader(const std::string& name, const std::string& company,
                         std::uint32_t format_id, std::uint32_t record_count,
                         std::uint32_t frame_number,
                         std::uint32_t all_frame_count, std::uint32_t projector)
    : name(name),
      company(company),
      format_id(format_id),
      record_count(record_count),
      frame_number(frame_number),
      all_frame_count(all_frame_count),
      projector(projector) {
    assert(name.size() <= 8);
    assert(company.size() <= 8);
    // frame_number and all_frame_count are not compared: files break that
    // relation all the time (a closing header that carries the total, frames
    // counted from 1), and nothing reads either field.
}

PaletteHeader::PaletteHeader(std::uint32_t format_id, const std::string& name,
                             const std::string& company,
                             std::uint32_t color_count,
                             std::uint32_t palette_number,
                             std::uint32_t projector)
    : format_id(format_id),
      name(name),
      company(company),
      color_count(color_count),
      palette_number(palette_number),
      projector(projector) {
    assert(name.size() <= 8);
    assert(company.size() <= 8);
}

Point::Point(std::int16_t x, std::int16_t y, std::int16_t z,
             std::uint8_t status, std::uint8_t color_index)
    : is_2d(false), x(x), y(y), z(z), status(status), color_index(color_index) {
    assert((status&0x3F) == 0);
}

Point::Point(std::int16_t x, std::int16_t y, std::uint8_t status,
             std::uint8_t color_index)
    : is_2d(true), x(x), y(y), z(0), status(status), color_index(color_index) {
    assert((status&0x3F) == 0);
}

namespace {

// One read of exactly `size` bytes at the current position, then the parse;
// none for a missing stream, a short read, a refusal or a size mismatch.
template <typename Record, typename Parse>
std::unique_ptr<Record> ReadRecord(const SharedFile& file, std::size_t size,
                                   Parse parse) {
    if (!file) return nullptr;
    std::uint8_t buffer[kPoint3DSize];
    if (std::fread(buffer, 1, size, file.get()) != size) return nullptr;
    std::size_t consumed = 0;
    std::unique_ptr<Record> record = parse(buffer, &consumed);
    if (record && consumed != size) return nullptr;
    return record;
}

}  // namespace

std::unique_ptr<Point> ReadPoint(SharedFile file, bool is_2d) {
    return ReadRecord<Point>(
        file, is_2d ? kPoint2DSize : kPoint3DSize,
        [is_2d](const std::uint8_t* bytes, std::size_t* consumed) {
            return ParsePoint(bytes, consumed, is_2d);
        });
}

std::unique_ptr<Color> ReadColor(SharedFile file) {
    return ReadRecord<Color>(file, kColorSize, ParseColor);
}

}  // namespace ilda
