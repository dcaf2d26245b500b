/*
 * Reads one frame or palette section whose head has already been read. A shared template copies
 * the head into a full-size header buffer, reads the remaining header bytes from the stream and
 * hands the buffer to the format's parser. A frame is built from its header and the file, and the
 * stream is then moved past its point records by a seek, without reading them. A palette reads
 * each of its colour records in turn. Any failure gives none.
 */
#include "section_readers.h"

#include "format.h"

#include <cassert>
#include <cstring>

namespace ilda {

namespace {

// Completes the head to the 32-byte header from the file and parses it;
// none when the 8 missing bytes are not there or the parser refuses them.
template <typename Header, typename Parse>
boost::shared_ptr<const Header> ReadSectionHeader(const SharedFile& file,
                                                  const std::uint8_t* head,
                                                  Parse parse) {
    if (!file) return nullptr;
    std::uint8_t header[kHeaderSize];
    std::memcpy(header, head, kHeadSize);
    const std::size_t missing = kHeaderSize - kHeadSize;
    if (std::fread(header + kHeadSize, 1, missing, file.get()) != missing)
        return nullptr;
    std::size_t consumed = 0;
    std::unique_ptr<Header> parsed = parse(header, &consumed);
    // A parse that succeeds but consumes a different number of bytes than the full header is
    // refused as well.
    if (!parsed || consumed != kHeaderSize) return nullptr;
    return boost::shared_ptr<const Header>(std::move(parsed));
}

}  // namespace

std::unique_ptr<Frame> ReadFrameSection(SharedFile file,
                                        const std::uint8_t* head) {
    boost::shared_ptr<const FrameHeader> header =
        ReadSectionHeader<FrameHeader>(file, head, ParseFrameHeader);
    if (!header) return nullptr;

    // Built before the records are passed over: it notes where they begin.
    std::unique_ptr<Frame> result(new Frame(header, file));
    assert(result);
    // A negative data_offset is taken as the frame failing to note where its records begin.
    if (result->data_offset < 0) return nullptr;

    // Only format id 1 selects 2D records; every other id is passed over as 3D.
    const std::int64_t record_size =
        header->format_id == 1 ? kPoint2DSize : kPoint3DSize;
    SeekTo(file.get(), result->data_offset + record_size * header->record_count);
    return result;
}

std::unique_ptr<Palette> ReadPaletteSection(SharedFile file,
                                            const std::uint8_t* head) {
    boost::shared_ptr<const PaletteHeader> header =
        ReadSectionHeader<PaletteHeader>(file, head, ParsePaletteHeader);
    if (!header) return nullptr;

    ColorList colors;
    colors.reserve(header->color_count);
    for (std::uint32_t i = 0; i < header->color_count; ++i) {
        std::unique_ptr<Color> color = ReadColor(file);
        // One short colour read drops the whole palette, not just the missing colours.
        if (!color) return nullptr;
        colors.push_back(boost::shared_ptr<const Color>(std::move(color)));
    }
    std::unique_ptr<Palette> result(new Palette(header, colors));
    assert(result);
    return result;
}

}  // namespace ilda
