// The header and record objects, and reading single records from a file.
#include "format.h"
#include "records.h"
#include "ilda_writer.h"
#include "stdout_capture.h"
#include "test_files.h"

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
using ilda_test::TempDir;

namespace {

std::unique_ptr<FrameHeader> ParseFrame(const Bytes& bytes) {
    // ParseFrameHeader is given only a pointer, no length, so bytes must hold a full header.
    // consumed is not checked here.
    std::size_t consumed = 0;
    return ParseFrameHeader(bytes.data(), &consumed);
}

std::unique_ptr<PaletteHeader> ParsePalette(const Bytes& bytes) {
    std::size_t consumed = 0;
    return ParsePaletteHeader(bytes.data(), &consumed);
}

// Eight raw bytes as a text, zero bytes included.
std::string Field(const char (&bytes)[9]) { return std::string(bytes, 8); }

}  // namespace

TEST(FrameHeader, HoldsEveryFieldOfTheHeader) {
    FrameOptions options;
    options.format_id = 1;
    options.name = Field("AB\0\0\0\0\0\0");
    options.company = Field("AB      ");
    options.frame_number = 0x1234;
    options.all_frame_count = 0xFFFF;
    options.projector = 0xFF;
    // All-ones record count, frame count and projector check that the 16-bit and 8-bit fields are
    // read unsigned.
    const auto header = ParseFrame(FrameHeaderBytes(0xFFFF, options));
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(Field("AB\0\0\0\0\0\0"), header->name);  // not cut at the zero
    EXPECT_EQ(Field("AB      "), header->company);    // blanks kept
    EXPECT_EQ(1u, header->format_id);
    EXPECT_EQ(65535u, header->record_count);
    EXPECT_EQ(0x1234u, header->frame_number);
    EXPECT_EQ(65535u, header->all_frame_count);
    EXPECT_EQ(255u, header->projector);
}

TEST(FrameHeader, NameOfEightZeroBytesIsEightCharacters) {
    FrameOptions options;
    options.name = std::string(8, '\0');
    const auto header = ParseFrame(FrameHeaderBytes(0, options));
    ASSERT_NE(nullptr, header);
    // An all-zero name stays eight zero bytes rather than becoming an empty string.
    EXPECT_EQ(std::string(8, '\0'), header->name);
}

// Real files number their closing frame with the total or count from 1, so a
// frame number at or above the frame count must not be refused or abort.
TEST(FrameHeader, AcceptsFrameNumberNotBelowFrameCount) {
    struct Case {
        std::uint16_t frame_number, all_frame_count;
    };
    // {5, 2} puts the number above the count; {65535, 0} pairs the largest number with a zero
    // count.
    const std::vector<Case> cases = {{0, 0}, {1, 1}, {5, 2}, {65535, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame_number) + " of " +
                     std::to_string(c.all_frame_count));
        FrameOptions options;
        options.frame_number = c.frame_number;
        options.all_frame_count = c.all_frame_count;
        const auto header = ParseFrame(FrameHeaderBytes(3, options));
        ASSERT_NE(nullptr, header);
        EXPECT_EQ(c.frame_number, header->frame_number);
        EXPECT_EQ(c.all_frame_count, header->all_frame_count);
    }
}

TEST(PaletteHeader, HoldsEveryFieldOfTheHeader) {
    PaletteOptions options;
    options.format_id = 3;
    options.name = Field("PAL\0\0\0\0\0");
    options.company = Field("ACME CO ");
    options.palette_number = 0xFFFF;
    options.projector = 0xFF;
    // The all-ones count, number and projector check that these fields are read unsigned, as in
    // the frame header test.
    const auto header = ParsePalette(PaletteHeaderBytes(0xFFFF, options));
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(3u, header->format_id);
    EXPECT_EQ(Field("PAL\0\0\0\0\0"), header->name);
    EXPECT_EQ(Field("ACME CO "), header->company);
    EXPECT_EQ(65535u, header->color_count);
    EXPECT_EQ(65535u, header->palette_number);
    EXPECT_EQ(255u, header->projector);
}

TEST(PaletteHeader, ZeroCountAndNumberAreAccepted) {
    // A palette of no colours and number 0 is a valid header.
    const auto header = ParsePalette(PaletteHeaderBytes(0));
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(0u, header->color_count);
    EXPECT_EQ(0u, header->palette_number);
}

TEST(Point, ConstructorsSetKindAndZ) {
    // Five arguments make a 3D point; four make a 2D point whose z is set to 0.
    const Point point3d(-5, 6, -7, 0xC0, 9);
    EXPECT_FALSE(point3d.is_2d);
    EXPECT_EQ(-7, point3d.z);
    EXPECT_EQ(0xC0, point3d.status);

    const Point point2d(-5, 6, 0x80, 9);
    EXPECT_TRUE(point2d.is_2d);
    EXPECT_EQ(-5, point2d.x);
    EXPECT_EQ(6, point2d.y);
    EXPECT_EQ(0, point2d.z);
    EXPECT_EQ(0x80, point2d.status);
    EXPECT_EQ(9, point2d.color_index);
}

// The preconditions are programming errors; file input never reaches them.
TEST(RecordObjectsDeathTest, ConstructorsAssertTheirPreconditions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 0x41 and 0x01 set bit 0; the constructors take only status values whose low six bits are
    // zero, like the 0xC0 and 0x80 above.
    EXPECT_DEATH(Point(0, 0, 0, 0x41, 0), "\\(status&0x3F\\) == 0");
    EXPECT_DEATH(Point(0, 0, 0x01, 0), "\\(status&0x3F\\) == 0");
    // Nine characters, one more than the 8-byte field holds.
    EXPECT_DEATH(FrameHeader("ninechars", "", 0, 0, 0, 1, 0), "name.size\\(\\) <= 8");
    EXPECT_DEATH(FrameHeader("", "ninechars", 0, 0, 0, 1, 0),
                 "company.size\\(\\) <= 8");
    EXPECT_DEATH(PaletteHeader(2, "ninechars", "", 0, 0, 0), "name.size\\(\\) <= 8");
    EXPECT_DEATH(PaletteHeader(2, "", "ninechars", 0, 0, 0),
                 "company.size\\(\\) <= 8");
}

class RecordReaderTest : public ::testing::Test {
protected:
    // Opens a file holding `bytes`, positioned at its start.
    SharedFile OpenBytes(const Bytes& bytes) {
        // Opened for binary reading; an empty SharedFile comes back if the file cannot be opened.
        return OpenFile(dir_.Save("records.bin", bytes).c_str(), "rb");
    }

    static FilePosition Position(const SharedFile& file) {
        return TellPosition(file.get());
    }

    TempDir dir_;
};

TEST_F(RecordReaderTest, ReadPointReadsConsecutive3DRecordsThenStopsAtACutOne) {
    const SharedFile file = OpenBytes({
        0x00, 0x01, 0x00, 0x02, 0xFF, 0xFD, 0x00, 0x04,  // (1, 2, -3)
        0x80, 0x00, 0x7F, 0xFF, 0x00, 0x05, 0x40, 0x06,  // (-32768, 32767, 5)
        0x00, 0x07, 0x00, 0x08, 0x00, 0x09, 0x00,        // cut: 7 of 8 bytes
    });
    ASSERT_TRUE(file);

    // A 3D record is x, y and z as big-endian signed 16-bit values, then a status byte and a
    // colour byte, so 0xFF 0xFD reads as -3.
    const auto first = ReadPoint(file, false);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, first->x);
    EXPECT_EQ(2, first->y);
    EXPECT_EQ(-3, first->z);
    EXPECT_EQ(4, first->color_index);
    EXPECT_EQ(8, Position(file));

    const auto second = ReadPoint(file, false);
    ASSERT_NE(nullptr, second);
    // 0x80 0x00 is the smallest 16-bit value and 0x7F 0xFF the largest, checking the sign is taken
    // from the high byte.
    EXPECT_EQ(-32768, second->x);
    EXPECT_EQ(32767, second->y);
    EXPECT_EQ(5, second->z);
    EXPECT_EQ(0x40, second->status);
    EXPECT_EQ(6, second->color_index);
    EXPECT_EQ(16, Position(file));

    std::unique_ptr<Point> cut;
    // A cut record fails with no output.
    EXPECT_EQ("", StdoutOf([&] { cut = ReadPoint(file, false); }));
    EXPECT_EQ(nullptr, cut);
    // The 7 bytes that were there have still been consumed, so the position is 23, not 16.
    EXPECT_EQ(23, Position(file));
}

TEST_F(RecordReaderTest, ReadPointReadsSixBytesPer2DRecord) {
    const SharedFile file = OpenBytes({
        0x00, 0x01, 0x00, 0x02, 0x80, 0x03,  // (1, 2) last point
        0xFF, 0xFF, 0xFF, 0xFE, 0x40, 0x04,  // (-1, -2) blanked
        0x00, 0x00, 0x00, 0x00, 0x00,        // cut: 5 of 6 bytes
    });
    ASSERT_TRUE(file);

    // With true, a record is 6 bytes: x and y, then status and colour, and z is 0.
    const auto first = ReadPoint(file, true);
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->is_2d);
    EXPECT_EQ(1, first->x);
    EXPECT_EQ(2, first->y);
    EXPECT_EQ(0, first->z);
    EXPECT_EQ(0x80, first->status);
    EXPECT_EQ(6, Position(file));

    const auto second = ReadPoint(file, true);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(-1, second->x);
    EXPECT_EQ(-2, second->y);
    EXPECT_EQ(0x40, second->status);
    EXPECT_EQ(4, second->color_index);
    EXPECT_EQ(12, Position(file));

    EXPECT_EQ(nullptr, ReadPoint(file, true));
    // The cut record consumes the 5 bytes left, ending at 17.
    EXPECT_EQ(17, Position(file));
}

TEST_F(RecordReaderTest, ReadPointGivesNoneForARefusedRecordWithTheMessage) {
    const SharedFile file = OpenBytes({0, 1, 0, 2, 0, 3, 0x41, 0,  //
                                       0, 4, 0, 5, 0, 6, 0x00, 0});
    ASSERT_TRUE(file);
    std::unique_ptr<Point> refused;
    // The message shows the status as eight hex digits.
    EXPECT_EQ("invalid status flag 00000041\n",
              StdoutOf([&] { refused = ReadPoint(file, false); }));
    EXPECT_EQ(nullptr, refused);
    EXPECT_EQ(8, Position(file));  // not rewound: the next record follows
    const auto next = ReadPoint(file, false);
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(4, next->x);
}

TEST_F(RecordReaderTest, ReadColorReadsConsecutiveRecordsThenStopsAtACutOne) {
    const SharedFile file = OpenBytes({0x10, 0x20, 0x30, 0xFF, 0x00, 0x80, 0x01, 0x02});
    ASSERT_TRUE(file);

    // A colour record is three bytes in the order red, green, blue.
    const auto first = ReadColor(file);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0x10, first->red);
    EXPECT_EQ(0x20, first->green);
    EXPECT_EQ(0x30, first->blue);

    const auto second = ReadColor(file);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0xFF, second->red);
    EXPECT_EQ(0x00, second->green);
    EXPECT_EQ(0x80, second->blue);
    EXPECT_EQ(6, Position(file));

    std::unique_ptr<Color> cut;
    EXPECT_EQ("", StdoutOf([&] { cut = ReadColor(file); }));
    EXPECT_EQ(nullptr, cut);
    // The cut record consumes the 2 bytes left, ending at 8, and gives null without any output.
    EXPECT_EQ(8, Position(file));
}

TEST_F(RecordReaderTest, ReadersGiveNoneForAHandleWithoutStream) {
    // OpenFile on a missing path gives an empty handle, and each reader returns null for it.
    const SharedFile none = OpenFile(dir_.Path("missing.ild").c_str(), "rb");
    EXPECT_FALSE(none);
    EXPECT_EQ(nullptr, ReadPoint(none, false));
    EXPECT_EQ(nullptr, ReadPoint(none, true));
    EXPECT_EQ(nullptr, ReadColor(none));
}
