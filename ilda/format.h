// The ILDA byte layouts: classifying a section head and parsing headers and
// records from bytes already in memory. Nothing here touches a file.
#ifndef ILDA_FORMAT_H
#define ILDA_FORMAT_H

#include "records.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ilda {

// Section head: the first 24 bytes of every section.
constexpr std::size_t kHeadSize = 24;
// Section header: head plus 8 bytes of counts and numbers.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kPoint3DSize = 8;
constexpr std::size_t kPoint2DSize = 6;
constexpr std::size_t kColorSize = 3;

// Field offsets within a section header.
constexpr std::size_t kSignatureOffset = 0;
constexpr std::size_t kFormatIdOffset = 4;
constexpr std::size_t kNameOffset = 8;
constexpr std::size_t kCompanyOffset = 16;
constexpr std::size_t kTextSize = 8;
constexpr std::size_t kSkipLengthOffset = 8;  // in a section to skip
constexpr std::size_t kCountOffset = 24;
constexpr std::size_t kNumberOffset = 26;
constexpr std::size_t kThirdFieldOffset = 28;  // all_frame_count, or reserved
constexpr std::size_t kProjectorOffset = 30;
constexpr std::size_t kReservedByteOffset = 31;

// A skip length counts the bytes of the section after its byte 11.
constexpr std::size_t kSkipLengthBase = 12;

constexpr std::uint8_t kBlankingBit = 0x40;
constexpr std::uint8_t kStatusReservedBits = 0x3F;

enum SectionKind {
    SECTION_FRAME = 0,
    SECTION_PALETTE = 1,
    SECTION_SKIP = 2,
    SECTION_NOT_ILDA = 3,
};

SectionKind ClassifySection(const std::uint8_t* head);

// Each parser gives none for bytes it refuses and then leaves *consumed
// alone; otherwise *consumed receives the size of the record parsed.
std::unique_ptr<FrameHeader> ParseFrameHeader(const std::uint8_t* bytes,
                                              std::size_t* consumed);
std::unique_ptr<PaletteHeader> ParsePaletteHeader(const std::uint8_t* bytes,
                                                  std::size_t* consumed);
std::unique_ptr<Point> ParsePoint(const std::uint8_t* bytes,
                                  std::size_t* consumed, bool is_2d);
std::unique_ptr<Color> ParseColor(const std::uint8_t* bytes,
                                  std::size_t* consumed);

inline std::uint32_t ReadBE32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

inline std::uint16_t ReadBE16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

inline void WriteBE32(std::uint8_t* bytes, std::uint32_t value) {
    bytes[0] = static_cast<std::uint8_t>(value >> 24);
    bytes[1] = static_cast<std::uint8_t>(value >> 16);
    bytes[2] = static_cast<std::uint8_t>(value >> 8);
    bytes[3] = static_cast<std::uint8_t>(value);
}

inline void WriteBE16(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value >> 8);
    bytes[1] = static_cast<std::uint8_t>(value);
}

inline void Write8(std::uint8_t* bytes, std::uint8_t value) { bytes[0] = value; }

}  // namespace ilda

#endif
