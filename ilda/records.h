// The objects that headers and records of an ILDA file become, and the readers
// that take one record from the open file.
#ifndef ILDA_RECORDS_H
#define ILDA_RECORDS_H

#include "file.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ilda {

struct FrameHeader {
    FrameHeader(const std::string& name, const std::string& company,
                std::uint32_t format_id, std::uint32_t record_count,
                std::uint32_t frame_number, std::uint32_t all_frame_count,
                std::uint32_t projector);

    const std::string name;     // 8 raw bytes as they stand, zeros included
    const std::string company;  // likewise
    const std::uint32_t format_id;  // 0 = 3D points, 1 = 2D points
    const std::uint32_t record_count;
    const std::uint32_t frame_number;
    const std::uint32_t all_frame_count;
    const std::uint32_t projector;
};

struct PaletteHeader {
    PaletteHeader(std::uint32_t format_id, const std::string& name,
                  const std::string& company, std::uint32_t color_count,
                  std::uint32_t palette_number, std::uint32_t projector);

    const std::uint32_t format_id;  // 2 or 3
    const std::string name;
    const std::string company;
    const std::uint32_t color_count;
    const std::uint32_t palette_number;
    const std::uint32_t projector;
};

struct Point {
    // A 3D record.
    Point(std::int16_t x, std::int16_t y, std::int16_t z, std::uint8_t status,
          std::uint8_t color_index);
    // A 2D record: z is 0.
    Point(std::int16_t x, std::int16_t y, std::uint8_t status,
          std::uint8_t color_index);

    const bool is_2d;
    const std::int16_t x;
    const std::int16_t y;
    const std::int16_t z;
    const std::uint8_t status;  // bit 7 last point, bit 6 blanked
    const std::uint8_t color_index;
};

struct Color {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Read one record at the stream's current position; none on a short read or
// a record the parser refuses.
std::unique_ptr<Point> ReadPoint(SharedFile file, bool is_2d);
std::unique_ptr<Color> ReadColor(SharedFile file);

}  // namespace ilda

#endif
