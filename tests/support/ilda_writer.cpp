/*
 * Builds ILDA files in memory for tests. Frame and palette sections each start with a 24-byte head
 * from PutHead: "ILDA", the format id, then two 8-byte text fields. Eight more bytes of counts and
 * numbers make up the 32-byte header, and the records follow. Every IldaWriter method appends to
 * the one buffer bytes_ and returns the writer, so calls chain in file order. Truncate and Save
 * act on whatever has been appended up to that point.
 */
#include "ilda_writer.h"

#include "format.h"

#include <cstdio>
#include <stdexcept>

namespace ilda_test {

namespace {

// Appends the four bytes ilda::WriteBE32 produces, so the file uses the byte order the library's
// own format code defines.
void PutBE32(Bytes& out, std::uint32_t value) {
    std::uint8_t bytes[4];
    ilda::WriteBE32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

void PutBE16(Bytes& out, std::uint16_t value) {
    std::uint8_t bytes[2];
    ilda::WriteBE16(bytes, value);
    out.insert(out.end(), bytes, bytes + 2);
}

// Cuts the text to at most 8 characters, then pads it with NULs to exactly 8. For example, "frame"
// becomes "frame\0\0\0", and a 10-character name loses its last two characters.
void PutText(Bytes& out, const std::string& text) {
    std::string field = text.substr(0, 8);
    field.resize(8, '\0');
    out.insert(out.end(), field.begin(), field.end());
}

void PutHead(Bytes& out, std::uint32_t format_id, const std::string& name,
             const std::string& company) {
    // The magic fills bytes 0-3 and the format id bytes 4-7; the name takes bytes 8-15 and the
    // company bytes 16-23.
    out.insert(out.end(), {'I', 'L', 'D', 'A'});
    PutBE32(out, format_id);
    PutText(out, name);
    PutText(out, company);
}

}  // namespace

// Status and colour index stay 0 and z stays 0, so the point is a lit record with no last-point
// bit.
WrittenPoint Lit(std::int16_t x, std::int16_t y) {
    WrittenPoint point;
    point.x = x;
    point.y = y;
    return point;
}

WrittenPoint Blanked(std::int16_t x, std::int16_t y) {
    WrittenPoint point = Lit(x, y);
    // This replaces the status rather than OR-ing into it, so only the blanked bit is set.
    point.status = 0x40;
    return point;
}

// After the 24-byte head come the record count (bytes 24-25), frame number (26-27), frame total
// (28-29), projector (30) and reserved (31). record_count is written as given and is not checked
// against any records.
Bytes FrameHeaderBytes(std::uint16_t record_count, const FrameOptions& options) {
    Bytes out;
    PutHead(out, options.format_id, options.name, options.company);
    PutBE16(out, record_count);
    PutBE16(out, options.frame_number);
    PutBE16(out, options.all_frame_count);
    out.push_back(options.projector);
    out.push_back(options.reserved);
    return out;
}

// Uses the same 32-byte layout as a frame header, but with colour count, palette number, a 2-byte
// reserved field, projector and a reserved byte.
Bytes PaletteHeaderBytes(std::uint16_t color_count,
                         const PaletteOptions& options) {
    Bytes out;
    PutHead(out, options.format_id, options.name, options.company);
    PutBE16(out, color_count);
    PutBE16(out, options.palette_number);
    PutBE16(out, options.reserved);
    out.push_back(options.projector);
    out.push_back(options.reserved_byte);
    return out;
}

IldaWriter& IldaWriter::Frame(const std::vector<WrittenPoint>& points,
                              const FrameOptions& options) {
    // A negative record_count means "use points.size()". Any other value is written as is, so a
    // test can make the header disagree with the records. The cast wraps: 70000 points gives a
    // header count of 4464.
    const auto count = static_cast<std::uint16_t>(
        options.record_count < 0 ? points.size() : options.record_count);
    Raw(FrameHeaderBytes(count, options));
    // Only format id 1 gets the 6-byte 2D record (x, y, status, colour). Every other id gets the
    // 8-byte layout with z.
    const bool is_2d = options.format_id == 1;
    for (const WrittenPoint& point : points) {
        // The cast keeps the two's-complement bits, so x = -1 is written as 0xFFFF.
        PutBE16(bytes_, static_cast<std::uint16_t>(point.x));
        PutBE16(bytes_, static_cast<std::uint16_t>(point.y));
        if (!is_2d) PutBE16(bytes_, static_cast<std::uint16_t>(point.z));
        bytes_.push_back(point.status);
        bytes_.push_back(point.color_index);
    }
    return *this;
}

IldaWriter& IldaWriter::Frame2D(const std::vector<WrittenPoint>& points) {
    FrameOptions options;
    options.format_id = 1;
    return Frame(points, options);
}

IldaWriter& IldaWriter::Palette(const std::vector<WrittenColor>& colors,
                                const PaletteOptions& options) {
    // Counts work as in Frame. Each colour is then written as three bytes, red, green, blue.
    const auto count = static_cast<std::uint16_t>(
        options.color_count < 0 ? colors.size() : options.color_count);
    Raw(PaletteHeaderBytes(count, options));
    for (const WrittenColor& color : colors)
        bytes_.insert(bytes_.end(), {color.red, color.green, color.blue});
    return *this;
}

// Writes a 24-byte head: magic, format id, skip length, then 12 zero bytes, followed by body.
// skip_length is not compared with body's size.
IldaWriter& IldaWriter::Skip(std::uint32_t format_id, std::uint32_t skip_length,
                             const Bytes& body) {
    bytes_.insert(bytes_.end(), {'I', 'L', 'D', 'A'});
    PutBE32(bytes_, format_id);
    PutBE32(bytes_, skip_length);
    bytes_.insert(bytes_.end(), 12, 0);
    return Raw(body);
}

IldaWriter& IldaWriter::Raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// Only shortens the buffer; a size at or past the end leaves it unchanged and adds no padding.
IldaWriter& IldaWriter::Truncate(std::size_t size) {
    if (size < bytes_.size()) bytes_.resize(size);
    return *this;
}

void IldaWriter::Save(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot write " + path);
    // An empty vector may have no data pointer, which fwrite must not get.
    const bool written =
        bytes_.empty() ||
        std::fwrite(bytes_.data(), 1, bytes_.size(), file) == bytes_.size();
    // fclose runs even after a short write, so the file is always closed before the error is
    // thrown.
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace ilda_test
