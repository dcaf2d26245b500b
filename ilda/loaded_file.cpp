/*
 * Builds the loaded-file objects and rereads a frame's points on request. When a frame is built,
 * it records where its point records start. points() then seeks back there on every call, so
 * frames sharing one stream can be read in any order and any number of times. Each constructor
 * only asserts that none of its pointers is null.
 */
#include "loaded_file.h"

#include <cassert>

namespace ilda {

Frame::Frame(boost::shared_ptr<const FrameHeader> header, SharedFile fp)
    : header(header),
      fp(fp),
      data_offset(fp ? TellPosition(fp.get()) : -1) {
    assert(header);
    assert(fp);
}

boost::optional<PointList> Frame::points() const {
    if (data_offset < 0 || !SeekTo(fp.get(), data_offset)) return boost::none;

    // Format 1 frames hold 6-byte 2D records; any other format id is read as 8-byte 3D records.
    const bool is_2d = header->format_id == 1;
    PointList list;
    list.reserve(header->record_count);
    for (std::uint32_t i = 0; i < header->record_count; ++i) {
        std::unique_ptr<Point> point = ReadPoint(fp, is_2d);
        // A short frame would misplace every frame after it in the output.
        if (!point) return boost::none;
        list.push_back(boost::shared_ptr<const Point>(std::move(point)));
    }
    return list;
}

Palette::Palette(boost::shared_ptr<const PaletteHeader> header,
                 const ColorList& colors)
    : header(header), colors(colors) {
    assert(header);
    for (const auto& color : colors) assert(color);
}

ILDA::ILDA(const PaletteList& palettes, const FrameList& frames)
    : palettes(palettes), frames(frames) {
    for (const auto& frame : frames) assert(frame);
    for (const auto& palette : palettes) assert(palette);
}

}  // namespace ilda
