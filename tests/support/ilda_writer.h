// Writes ILDA files byte by byte, for tests, fuzz seeds, benchmarks and the
// demo animation: frames of either point kind, palettes, sections of other
// formats, and raw or cut-short bytes where a test needs a damaged file.
#ifndef ILDA_TEST_WRITER_H
#define ILDA_TEST_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

namespace ilda_test {

typedef std::vector<std::uint8_t> Bytes;

struct WrittenPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
    std::uint8_t status = 0;  // 0x40 blanked, 0x80 last point
    std::uint8_t color_index = 0;
};

// A point as drawn: lit or blanked.
WrittenPoint Lit(std::int16_t x, std::int16_t y);
WrittenPoint Blanked(std::int16_t x, std::int16_t y);

struct FrameOptions {
    std::uint32_t format_id = 0;  // 0 = 3D records, 1 = 2D records
    std::string name = "frame";   // padded or cut to 8 bytes
    std::string company = "tests";
    std::uint16_t frame_number = 0;
    std::uint16_t all_frame_count = 1;
    std::uint8_t projector = 0;
    std::uint8_t reserved = 0;  // byte 31
    // The record count written in the header; by default the number of points.
    int record_count = -1;
};

struct PaletteOptions {
    std::uint32_t format_id = 2;
    std::string name = "palette";
    std::string company = "tests";
    std::uint16_t palette_number = 0;
    std::uint16_t reserved = 0;  // bytes 28-29
    std::uint8_t projector = 0;
    std::uint8_t reserved_byte = 0;  // byte 31
    int color_count = -1;  // by default the number of colours
};

struct WrittenColor {
    std::uint8_t red, green, blue;
};

class IldaWriter {
public:
    // Each call appends one section and returns the writer.
    IldaWriter& Frame(const std::vector<WrittenPoint>& points,
                      const FrameOptions& options = FrameOptions());
    IldaWriter& Frame2D(const std::vector<WrittenPoint>& points);
    IldaWriter& Palette(const std::vector<WrittenColor>& colors,
                        const PaletteOptions& options = PaletteOptions());
    // A section of another format: its head with the skip length in bytes
    // 8-11, then `body` (the bytes after byte 23 of the section).
    IldaWriter& Skip(std::uint32_t format_id, std::uint32_t skip_length,
                     const Bytes& body = Bytes());
    IldaWriter& Raw(const Bytes& bytes);
    // Cuts the file to `size` bytes.
    IldaWriter& Truncate(std::size_t size);

    const Bytes& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

    // Writes the file; throws std::runtime_error when it cannot.
    void Save(const std::string& path) const;

private:
    Bytes bytes_;
};

// The 32 header bytes of a frame or palette section, for parser tests.
Bytes FrameHeaderBytes(std::uint16_t record_count,
                       const FrameOptions& options = FrameOptions());
Bytes PaletteHeaderBytes(std::uint16_t color_count,
                         const PaletteOptions& options = PaletteOptions());

}  // namespace ilda_test

#endif
