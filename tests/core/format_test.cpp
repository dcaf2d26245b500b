// Classifying section heads and parsing headers and records from bytes.
#include "format.h"
#include "ilda_writer.h"
#include "stdout_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ilda;
using ilda_test::Bytes;
using ilda_test::FrameHeaderBytes;
using ilda_test::FrameOptions;
using ilda_test::PaletteHeaderBytes;
using ilda_test::PaletteOptions;
using ilda_test::StdoutOf;

namespace {

// Left in *consumed before a call, to show that a refusal does not touch it.
constexpr std::size_t kUntouched = 12345;

// A 24-byte head: the given first eight bytes, then sixteen bytes of name
// and company.
Bytes Head(const Bytes& first_eight,
           const std::string& text = "PALETTE COMPANY1") {
    // Appends the name and company after the first eight bytes, then resize pads with zeros up to
    // kHeadSize or cuts anything past it.
    Bytes head = first_eight;
    head.insert(head.end(), text.begin(), text.end());
    head.resize(kHeadSize, 0);
    return head;
}

// `bytes` with the bytes from `offset` on replaced by `replacement`.
Bytes With(Bytes bytes, std::size_t offset, const Bytes& replacement) {
    // std::copy does not grow the vector, so the replacement must fit between offset and the end.
    std::copy(replacement.begin(), replacement.end(), bytes.begin() + offset);
    return bytes;
}

// What one parser call did: whether it gave an object, what it left in the
// count (kUntouched before the call) and what it printed.
struct Outcome {
    // The defaults read as "not parsed, count untouched", so any change comes from the parser
    // itself.
    bool parsed = false;
    std::size_t consumed = kUntouched;
    std::string printed;
};

template <typename Parse>
Outcome Run(Parse parse, const Bytes& bytes) {
    Outcome outcome;
    outcome.printed = StdoutOf(
        [&] { outcome.parsed = parse(bytes.data(), &outcome.consumed) != nullptr; });
    return outcome;
}

// Rows of parser tables: bytes accepted, and bytes refused with the line
// printed.
struct AcceptCase {
    const char* what;
    Bytes bytes;
};

struct RefuseCase {
    const char* what;
    Bytes bytes;
    std::string message;
};

template <typename Parse>
void ExpectAccepted(Parse parse, const std::vector<AcceptCase>& cases,
                    std::size_t size) {
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Run(parse, c.bytes);
        EXPECT_TRUE(outcome.parsed);
        // An accepted object reports the full fixed size of what it read.
        EXPECT_EQ(size, outcome.consumed);
        EXPECT_EQ("", outcome.printed);
    }
}

template <typename Parse>
void ExpectRefused(Parse parse, const std::vector<RefuseCase>& cases) {
    for (const RefuseCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Run(parse, c.bytes);
        EXPECT_FALSE(outcome.parsed);
        // A refusal must leave the caller's count exactly as it was.
        EXPECT_EQ(kUntouched, outcome.consumed);
        EXPECT_EQ(c.message, outcome.printed);
    }
}

// The signature is followed by the format number, read big-endian from bytes 4 to 7.
const Bytes kFormat0 = {'I', 'L', 'D', 'A', 0, 0, 0, 0};
const Bytes kFormat3 = {'I', 'L', 'D', 'A', 0, 0, 0, 3};

}  // namespace

TEST(ClassifySection, TellsKindFromSignatureAndFormat) {
    struct Case {
        const char* what;
        Bytes first_eight;
        SectionKind kind;
    };
    // Formats 0 and 1 are frames, format 2 is a palette, and larger numbers are skipped. Byte 4 is
    // an exception: when it is nonzero the head is not ILDA at all, even with 2 in byte 7. The
    // signature must match exactly and in upper case.
    const std::vector<Case> cases = {
        {"format 0", {'I', 'L', 'D', 'A', 0, 0, 0, 0}, SECTION_FRAME},
        {"format 1", {'I', 'L', 'D', 'A', 0, 0, 0, 1}, SECTION_FRAME},
        {"format 2", {'I', 'L', 'D', 'A', 0, 0, 0, 2}, SECTION_PALETTE},
        {"format 4", {'I', 'L', 'D', 'A', 0, 0, 0, 4}, SECTION_SKIP},
        {"format 5", {'I', 'L', 'D', 'A', 0, 0, 0, 5}, SECTION_SKIP},
        {"format 255", {'I', 'L', 'D', 'A', 0, 0, 0, 0xFF}, SECTION_SKIP},
        {"format 256: byte 6 set", {'I', 'L', 'D', 'A', 0, 0, 1, 0}, SECTION_SKIP},
        {"byte 5 set", {'I', 'L', 'D', 'A', 0, 1, 0, 0}, SECTION_SKIP},
        {"byte 4 set", {'I', 'L', 'D', 'A', 1, 0, 0, 0}, SECTION_NOT_ILDA},
        {"byte 4 set, format 2 below", {'I', 'L', 'D', 'A', 0x80, 0, 0, 2},
         SECTION_NOT_ILDA},
        {"ILD and a zero byte", {'I', 'L', 'D', 0, 0, 0, 0, 0}, SECTION_NOT_ILDA},
        {"lower case", {'i', 'l', 'd', 'a', 0, 0, 0, 0}, SECTION_NOT_ILDA},
        {"all zero", {0, 0, 0, 0, 0, 0, 0, 0}, SECTION_NOT_ILDA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Head fills name and company with the default text.
        EXPECT_EQ(c.kind, ClassifySection(Head(c.first_eight).data()));
    }
}

TEST(ClassifySection, Format3IsPaletteOnlyWhenNameAndCompanyAreText) {
    struct Case {
        const char* what;
        Bytes head;
        SectionKind kind;
    };
    // Sixteen bytes of capitals, digits and a space, all within the range that a format 3 head
    // accepts.
    const Bytes text = Head(kFormat3, "PALETTE3ACME 123");
    // The bounds are 0x20 and 0x79: 0x1F, 'z' (0x7A), 0x7F and 0x80 all turn a format 3 head into
    // one that is skipped. Offsets 8 and 23 are the first and last of the sixteen text bytes.
    const std::vector<Case> cases = {
        {"capitals, digits, spaces", text, SECTION_PALETTE},
        {"all spaces (0x20, lowest)", Head(kFormat3, std::string(16, ' ')),
         SECTION_PALETTE},
        {"all 'y' (0x79, highest)", Head(kFormat3, std::string(16, 'y')),
         SECTION_PALETTE},
        {"'z' first in name", With(text, 8, {'z'}), SECTION_SKIP},
        {"'z' last in company", With(text, 23, {'z'}), SECTION_SKIP},
        {"zero byte in name", With(text, 15, {0x00}), SECTION_SKIP},
        {"0xE9 first in company", With(text, 16, {0xE9}), SECTION_SKIP},
        {"0x1F", With(text, 12, {0x1F}), SECTION_SKIP},
        {"0x7F", With(text, 12, {0x7F}), SECTION_SKIP},
        {"0x80", With(text, 12, {0x80}), SECTION_SKIP},
        // The test belongs to format 3 alone.
        {"format 2 with a zero byte", With(With(text, 7, {2}), 15, {0}),
         SECTION_PALETTE},
        {"format 0 with a 'z'", With(With(text, 7, {0}), 8, {'z'}),
         SECTION_FRAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.kind, ClassifySection(c.head.data()));
    }
}

TEST(ClassifySection, PrintsNothing) {
    // Neither a foreign signature nor an unknown format number produces output.
    EXPECT_EQ("", StdoutOf([] {
                  ClassifySection(Head({'i', 'l', 'd', 'a', 0, 0, 0, 0}).data());
                  ClassifySection(Head({'I', 'L', 'D', 'A', 0, 0, 0, 9}).data());
              }));
}

TEST(ParseFrameHeader, AcceptsFormats0And1AndAnyNumbers) {
    FrameOptions numbers;
    // 0xFFFF and 0xFF fill these fields to their widest values.
    numbers.frame_number = 0xFFFF;
    numbers.all_frame_count = 0xFFFF;
    numbers.projector = 0xFF;
    const std::vector<AcceptCase> cases = {
        {"format 0", FrameHeaderBytes(1)},
        {"format 1", With(FrameHeaderBytes(1), 4, {0, 0, 0, 1})},
        {"largest numbers", FrameHeaderBytes(0xFFFF, numbers)},
        // The parser looks at the four signature bytes only.
        {"text of any bytes", With(FrameHeaderBytes(0), 8, {0xE9, 'z', 0, 0xFF})},
    };
    // Every accepted frame header consumes kHeaderSize bytes.
    ExpectAccepted(ParseFrameHeader, cases, kHeaderSize);
}

TEST(ParseFrameHeader, RefusesWithItsMessageAndLeavesConsumedAlone) {
    const Bytes good = FrameHeaderBytes(1);
    // The signature is printed up to its first zero byte, as with "IL", and it is checked before
    // the format. The frame format prints unsigned in decimal, so byte 4 set gives 16777216. A
    // nonzero byte 31 is refused without any message.
    const std::vector<RefuseCase> cases = {
        {"lower-case signature", With(good, 0, {'i', 'l', 'd', 'a'}),
         "Not Identity:ilda\n"},
        {"signature cut by a zero byte", With(good, 0, {'I', 'L', 0, 'A'}),
         "Not Identity:IL\n"},
        {"signature wins over format", With(good, 0, {'X', 'L', 'D', 'A', 0, 0, 0, 7}),
         "Not Identity:XLDA\n"},
        {"format 2", With(good, 4, {0, 0, 0, 2}), "Frame format ID not 0 or 1:2\n"},
        {"format 256", With(good, 4, {0, 0, 1, 0}),
         "Frame format ID not 0 or 1:256\n"},
        {"byte 4 set", With(good, 4, {1, 0, 0, 0}),
         "Frame format ID not 0 or 1:16777216\n"},
        {"format 0xFFFFFFFF", With(good, 4, {0xFF, 0xFF, 0xFF, 0xFF}),
         "Frame format ID not 0 or 1:4294967295\n"},
        {"byte 31 is 1", With(good, 31, {1}), ""},
        {"byte 31 is 0xFF", With(good, 31, {0xFF}), ""},
    };
    ExpectRefused(ParseFrameHeader, cases);
}

TEST(ParsePaletteHeader, AcceptsFormats2And3AndAnyNumbers) {
    PaletteOptions numbers;
    numbers.palette_number = 0xFFFF;
    numbers.projector = 0xFF;
    PaletteOptions format3;
    format3.format_id = 3;
    // An all-zero name would make ClassifySection skip a format 3 head, yet ParsePaletteHeader
    // accepts it.
    format3.name = std::string(8, '\0');  // the text test is not the parser's
    const std::vector<AcceptCase> cases = {
        {"format 2", PaletteHeaderBytes(0)},
        {"format 3", PaletteHeaderBytes(0, format3)},
        {"largest numbers", PaletteHeaderBytes(0xFFFF, numbers)},
    };
    ExpectAccepted(ParsePaletteHeader, cases, kHeaderSize);
}

TEST(ParsePaletteHeader, RefusesWithItsMessageAndLeavesConsumedAlone) {
    const Bytes good = PaletteHeaderBytes(1);
    // The palette format prints signed, so 0xFFFFFFFF shows as -1. Bytes 28 and 29 are read
    // big-endian and unsigned, so 01 00 gives 256. When both reserved fields are set, only the
    // first fault is printed.
    const std::vector<RefuseCase> cases = {
        {"lower-case signature", With(good, 0, {'i', 'l', 'd', 'a'}),
         "Not Identity:ilda\n"},
        {"signature cut by a zero byte", With(good, 0, {'I', 'L', 0, 'A'}),
         "Not Identity:IL\n"},
        {"format 0", With(good, 4, {0, 0, 0, 0}), "Undefind Format ID:0\n"},
        {"format 1", With(good, 4, {0, 0, 0, 1}), "Undefind Format ID:1\n"},
        {"format 4", With(good, 4, {0, 0, 0, 4}), "Undefind Format ID:4\n"},
        {"format 0xFFFFFFFF, shown signed", With(good, 4, {0xFF, 0xFF, 0xFF, 0xFF}),
         "Undefind Format ID:-1\n"},
        {"bytes 28-29 01 00", With(good, 28, {0x01, 0x00}), "yoyaku error:256\n"},
        {"bytes 28-29 00 01", With(good, 28, {0x00, 0x01}), "yoyaku error:1\n"},
        {"bytes 28-29 FF FF, unsigned", With(good, 28, {0xFF, 0xFF}),
         "yoyaku error:65535\n"},
        {"byte 31 is 1", With(good, 31, {0x01}), "yoyaku2 error:1\n"},
        {"byte 31 is 0xFF, unsigned", With(good, 31, {0xFF}),
         "yoyaku2 error:255\n"},
        {"28-29 and 31 both set: first fault only",
         With(With(good, 28, {0x01, 0x00}), 31, {0xFF}), "yoyaku error:256\n"},
    };
    ExpectRefused(ParsePaletteHeader, cases);
}

TEST(ParsePoint, ReadsSignedCoordinatesAndBothRecordKinds) {
    struct Case {
        const char* what;
        Bytes record;
        bool is_2d;
        std::int16_t x, y, z;
        std::uint8_t status, color_index;
        std::size_t consumed;
    };
    // Coordinates are big-endian and signed: 0x8000 is -32768, 0x7FFF is 32767 and 0xFFFE is -2. A
    // 3D record is x, y, z, status and colour in 8 bytes. A 2D record drops z, uses 6 bytes and
    // gives z as 0.
    const std::vector<Case> cases = {
        {"3D extremes, blanked", {0x80, 0x00, 0x7F, 0xFF, 0x00, 0x00, 0x40, 0x07},
         false, -32768, 32767, 0, 0x40, 7, 8},
        {"3D minus one and negative z", {0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFE, 0x80, 0xFF},
         false, -1, 1, -2, 0x80, 255, 8},
        {"3D z extremes", {0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0xC0, 0x00},
         false, 0, 0, -32768, 0xC0, 0, 8},
        {"2D last point and blanked", {0x00, 0x00, 0x00, 0x00, 0xC0, 0x05},
         true, 0, 0, 0, 0xC0, 5, 6},
        {"2D extremes", {0x7F, 0xFF, 0x80, 0x00, 0x00, 0xFF},
         true, 32767, -32768, 0, 0x00, 255, 6},
        // Bytes 4-5 are z in a 3D record, status and colour in a 2D one.
        {"3D, 0x41 in z", {0x01, 0x00, 0x02, 0x00, 0x41, 0x41, 0x00, 0x03},
         false, 256, 512, 0x4141, 0x00, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t consumed = kUntouched;
        std::unique_ptr<Point> point;
        const std::string out =
            StdoutOf([&] { point = ParsePoint(c.record.data(), &consumed, c.is_2d); });
        ASSERT_NE(nullptr, point);
        EXPECT_EQ(c.is_2d, point->is_2d);
        EXPECT_EQ(c.x, point->x);
        EXPECT_EQ(c.y, point->y);
        EXPECT_EQ(c.z, point->z);
        EXPECT_EQ(c.status, point->status);
        EXPECT_EQ(c.color_index, point->color_index);
        EXPECT_EQ(c.consumed, consumed);
        EXPECT_EQ("", out);
    }
}

TEST(ParsePoint, RefusesStatusBits0To5WithItsMessage) {
    // These lambdas fix the is_2d argument, so ParsePoint fits the two-argument call that
    // ExpectRefused makes.
    const auto parse_3d = [](const std::uint8_t* bytes, std::size_t* consumed) {
        return ParsePoint(bytes, consumed, false);
    };
    const auto parse_2d = [](const std::uint8_t* bytes, std::size_t* consumed) {
        return ParsePoint(bytes, consumed, true);
    };
    // Any of status bits 0 to 5 causes a refusal, and the status prints as eight lower-case hex
    // digits. The status byte is byte 6 in a 3D record and byte 4 in a 2D one.
    ExpectRefused(parse_3d,
                  {{"0x41", {0, 0, 0, 0, 0, 0, 0x41, 0}, "invalid status flag 00000041\n"},
                   {"0x01", {0, 0, 0, 0, 0, 0, 0x01, 0}, "invalid status flag 00000001\n"},
                   {"0xFF, lower case", {0, 0, 0, 0, 0, 0, 0xFF, 0},
                    "invalid status flag 000000ff\n"}});
    ExpectRefused(parse_2d,
                  {{"0x3F", {0, 0, 0, 0, 0x3F, 0}, "invalid status flag 0000003f\n"},
                   {"0x41 from byte 4", {0x01, 0x00, 0x02, 0x00, 0x41, 0x41},
                    "invalid status flag 00000041\n"}});
}

TEST(ParseColor, TakesRedGreenBlueInOrder) {
    const Bytes record = {0x10, 0x20, 0x30};
    std::size_t consumed = kUntouched;
    // Three bytes are taken in the order red, green, blue.
    const std::unique_ptr<Color> color = ParseColor(record.data(), &consumed);
    ASSERT_NE(nullptr, color);
    EXPECT_EQ(0x10, color->red);
    EXPECT_EQ(0x20, color->green);
    EXPECT_EQ(0x30, color->blue);
    EXPECT_EQ(kColorSize, consumed);
}

TEST(Parsers, MissingBytesOrConsumedGiveNoneSilently) {
    const Bytes bytes = FrameHeaderBytes(0);  // long enough for every parser
    std::size_t consumed = kUntouched;
    const std::string out = StdoutOf([&] {
        // Each parser gives null, without printing, when either the byte pointer or the count
        // pointer is null.
        EXPECT_EQ(nullptr, ParseFrameHeader(nullptr, &consumed));
        EXPECT_EQ(nullptr, ParseFrameHeader(bytes.data(), nullptr));
        EXPECT_EQ(nullptr, ParsePaletteHeader(nullptr, &consumed));
        EXPECT_EQ(nullptr, ParsePaletteHeader(bytes.data(), nullptr));
        EXPECT_EQ(nullptr, ParsePoint(nullptr, &consumed, false));
        EXPECT_EQ(nullptr, ParsePoint(bytes.data(), nullptr, true));
        EXPECT_EQ(nullptr, ParseColor(nullptr, &consumed));
        EXPECT_EQ(nullptr, ParseColor(bytes.data(), nullptr));
    });
    // None of the null-argument calls wrote the count.
    EXPECT_EQ(kUntouched, consumed);
    EXPECT_EQ("", out);
}

TEST(ByteOrder, ReadsBigEndianUnsigned) {
    struct Case32 {
        Bytes bytes;
        std::uint32_t value;
    };
    // The first byte is the most significant, and any bytes past the width are ignored.
    const std::vector<Case32> cases32 = {
        {{0x00, 0x00, 0x00, 0x01}, 1},
        {{0x12, 0x34, 0x56, 0x78}, 0x12345678},
        {{0x80, 0x00, 0x00, 0x00}, 0x80000000},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF},
        {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x01020304},  // first four bytes only
    };
    for (const Case32& c : cases32) EXPECT_EQ(c.value, ReadBE32(c.bytes.data()));

    struct Case16 {
        Bytes bytes;
        std::uint16_t value;
    };
    const std::vector<Case16> cases16 = {
        {{0x00, 0x01}, 1},
        {{0x12, 0x34}, 0x1234},
        {{0x80, 0x00}, 0x8000},
        {{0xFF, 0xFF}, 0xFFFF},
        {{0xAB, 0xCD, 0xEF}, 0xABCD},
    };
    for (const Case16& c : cases16) EXPECT_EQ(c.value, ReadBE16(c.bytes.data()));
}

TEST(ByteOrder, StoreFormsWriteBigEndianAndNoMore) {
    // The 0xAA bytes around each write show that nothing beyond its width changes.
    Bytes bytes(5, 0xAA);
    WriteBE32(bytes.data(), 0x12345678);
    EXPECT_EQ(Bytes({0x12, 0x34, 0x56, 0x78, 0xAA}), bytes);

    bytes.assign(3, 0xAA);
    WriteBE16(bytes.data(), 0xFE01);
    EXPECT_EQ(Bytes({0xFE, 0x01, 0xAA}), bytes);

    bytes.assign(2, 0xAA);
    Write8(bytes.data(), 0x7F);
    EXPECT_EQ(Bytes({0x7F, 0xAA}), bytes);

    // Writing and then reading back gives the same value, including values with the top bit set.
    std::uint8_t round[4];
    WriteBE32(round, 0xFFFFFFFE);
    EXPECT_EQ(0xFFFFFFFEu, ReadBE32(round));
    WriteBE16(round, 0x8001);
    EXPECT_EQ(0x8001, ReadBE16(round));
}
