/*
 * Decodes ILDA section heads and records from byte buffers. ClassifySection looks only at the
 * 24-byte head and sorts a section into frame, palette, skip or end. The header parsers then check
 * the full 32-byte header's signature, format id and reserved bytes, and build header objects.
 * ParsePoint and ParseColor each decode one record. Every parser gives its caller the size it took
 * through *consumed, and every refusal prints a message to standard output.
 */
#include "format.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace ilda {

namespace {

const char kSignature[] = "ILDA";
constexpr std::size_t kSignatureSize = 4;

// The text test of a format-3 head looks at name and company: the only
// sixteen bytes of the head that are text, and all that has been read when
// a section is classified.
constexpr std::size_t kTextTestOffset = kNameOffset;
constexpr std::size_t kTextTestSize = 2 * kTextSize;

bool IsPaletteText(const std::uint8_t* head) {
    for (std::size_t i = 0; i < kTextTestSize; ++i) {
        // Taken as signed, so every byte from 0x80 up fails too.
        const auto byte = static_cast<std::int8_t>(head[kTextTestOffset + i]);
        // A zero byte is below 0x20, so a format-3 head whose name or company is padded with zeros
        // is skipped rather than read as a palette.
        if (byte < 0x20 || byte > 0x79) return false;
    }
    return true;
}

// Both header parsers refuse a header unless bytes 0-3 are "ILDA", and name
// the bytes they found up to the first zero.
bool HasSignature(const std::uint8_t* bytes) {
    // Only the four signature bytes are compared here, unlike ClassifySection, which also demands
    // a zero byte 4.
    if (std::memcmp(bytes + kSignatureOffset, kSignature, kSignatureSize) == 0)
        return true;
    // The buffer is one byte longer and zeroed, so the four copied bytes are always terminated and
    // printing stops at the first zero among them.
    char found[kSignatureSize + 1] = {};
    std::memcpy(found, bytes + kSignatureOffset, kSignatureSize);
    std::printf("Not Identity:%s\n", found);
    return false;
}

std::string Text(const std::uint8_t* bytes, std::size_t offset) {
    // Exactly eight bytes are kept, zero padding included; nothing is trimmed.
    return std::string(reinterpret_cast<const char*>(bytes + offset), kTextSize);
}

}  // namespace

SectionKind ClassifySection(const std::uint8_t* head) {
    // "ILDA" and a zero byte: a nonzero byte 4 ends the file's sections.
    if (std::memcmp(head + kSignatureOffset, kSignature, sizeof kSignature) != 0)
        return SECTION_NOT_ILDA;
    switch (ReadBE32(head + kFormatIdOffset)) {
        case 0:
        case 1:
            return SECTION_FRAME;
        case 2:
            return SECTION_PALETTE;
        case 3:
            // A format-3 head whose text test fails is skipped by its skip length.
            return IsPaletteText(head) ? SECTION_PALETTE : SECTION_SKIP;
        default:
            return SECTION_SKIP;
    }
}

std::unique_ptr<FrameHeader> ParseFrameHeader(const std::uint8_t* bytes,
                                              std::size_t* consumed) {
    if (bytes == nullptr || consumed == nullptr) return nullptr;
    if (!HasSignature(bytes)) return nullptr;

    const std::uint32_t format_id = ReadBE32(bytes + kFormatIdOffset);
    // Frame::points reads format 1 as 6-byte 2D records and format 0 as 8-byte records with z.
    if (format_id != 0 && format_id != 1) {
        std::printf("Frame format ID not 0 or 1:%" PRIu32 "\n", format_id);
        return nullptr;
    }
    if (bytes[kReservedByteOffset] != 0) return nullptr;

    // For a frame header, the field at bytes 28-29 is kept as its third value; the palette parser
    // instead requires it to be zero.
    std::unique_ptr<FrameHeader> header(new FrameHeader(
        Text(bytes, kNameOffset), Text(bytes, kCompanyOffset), format_id,
        ReadBE16(bytes + kCountOffset), ReadBE16(bytes + kNumberOffset),
        ReadBE16(bytes + kThirdFieldOffset), bytes[kProjectorOffset]));
    *consumed = kHeaderSize;
    return header;
}

std::unique_ptr<PaletteHeader> ParsePaletteHeader(const std::uint8_t* bytes,
                                                  std::size_t* consumed) {
    if (bytes == nullptr || consumed == nullptr) return nullptr;
    if (!HasSignature(bytes)) return nullptr;

    const std::uint32_t format_id = ReadBE32(bytes + kFormatIdOffset);
    if (format_id != 2 && format_id != 3) {
        std::printf("Undefind Format ID:%d\n", static_cast<int>(format_id));
        return nullptr;
    }
    const std::uint16_t reserved = ReadBE16(bytes + kThirdFieldOffset);
    if (reserved != 0) {
        std::printf("yoyaku error:%d\n", reserved);
        return nullptr;
    }
    const std::uint8_t reserved_byte = bytes[kReservedByteOffset];
    if (reserved_byte != 0) {
        std::printf("yoyaku2 error:%d\n", reserved_byte);
        return nullptr;
    }

    std::unique_ptr<PaletteHeader> header(new PaletteHeader(
        format_id, Text(bytes, kNameOffset), Text(bytes, kCompanyOffset),
        ReadBE16(bytes + kCountOffset), ReadBE16(bytes + kNumberOffset),
        bytes[kProjectorOffset]));
    *consumed = kHeaderSize;
    return header;
}

std::unique_ptr<Point> ParsePoint(const std::uint8_t* bytes,
                                  std::size_t* consumed, bool is_2d) {
    if (bytes == nullptr || consumed == nullptr) return nullptr;

    // The coordinates are signed big-endian words: bytes 0x80 0x00 give -32768 and 0x7F 0xFF give
    // 32767.
    const auto x = static_cast<std::int16_t>(ReadBE16(bytes + 0));
    const auto y = static_cast<std::int16_t>(ReadBE16(bytes + 2));
    // A 2D record is x, y, status, colour index (6 bytes); a 3D record has z before the status (8
    // bytes).
    const std::size_t status_offset = is_2d ? 4 : 6;
    const std::uint8_t status = bytes[status_offset];
    const std::uint8_t color_index = bytes[status_offset + 1];

    // Only the top two bits may be set, so a status of 0x41 is refused while 0x40 (blanked) and
    // 0x80 pass.
    if ((status & kStatusReservedBits) != 0) {
        std::printf("invalid status flag %08x\n", static_cast<unsigned>(status));
        return nullptr;
    }

    std::unique_ptr<Point> point;
    if (is_2d) {
        point.reset(new Point(x, y, status, color_index));
        *consumed = kPoint2DSize;
    } else {
        const auto z = static_cast<std::int16_t>(ReadBE16(bytes + 4));
        point.reset(new Point(x, y, z, status, color_index));
        *consumed = kPoint3DSize;
    }
    return point;
}

std::unique_ptr<Color> ParseColor(const std::uint8_t* bytes,
                                  std::size_t* consumed) {
    if (bytes == nullptr || consumed == nullptr) return nullptr;
    // The three bytes fill the colour's fields in file order.
    std::unique_ptr<Color> color(new Color{bytes[0], bytes[1], bytes[2]});
    *consumed = kColorSize;
    return color;
}

}  // namespace ilda
