// Opening a file: the section walk, the loaded objects, reading a frame's
// points on request, and how long the file stays open.
#include "format.h"
#include "loaded_file.h"
#include "opening.h"
#include "ilda_writer.h"
#include "stdout_capture.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ilda;
using ilda_test::Blanked;
using ilda_test::Bytes;
using ilda_test::FrameHeaderBytes;
using ilda_test::FrameOptions;
using ilda_test::IldaWriter;
using ilda_test::Lit;
using ilda_test::OpenDescriptorsOf;
using ilda_test::PaletteHeaderBytes;
using ilda_test::PaletteOptions;
using ilda_test::StdoutOf;
using ilda_test::TempDir;
using ilda_test::WrittenColor;
using ilda_test::WrittenPoint;

namespace {

// Frames are told apart by the x of their points: 100 * frame + point.
std::vector<WrittenPoint> Points(int frame, int count) {
    // Frame 1 of three points gives x 100, 101, 102 and y 0, -1, -2, so Xs(frame) can be matched
    // against Range(100 * frame, count).
    std::vector<WrittenPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(Lit(static_cast<std::int16_t>(100 * frame + i),
                             static_cast<std::int16_t>(-i)));
    return points;
}

// The x of every point of a frame, or {-1} when it cannot be read.
std::vector<int> Xs(const Frame& frame) {
    // points() gives none when the frame's records cannot be read. {-1} cannot be mistaken for a
    // frame with no records, which gives an empty vector. It also cannot match a frame written by
    // Points, whose x values are never negative.
    const boost::optional<PointList> points = frame.points();
    if (!points) return {-1};
    std::vector<int> xs;
    for (const auto& point : *points) xs.push_back(point->x);
    return xs;
}

// Range(100, 3) gives {100, 101, 102}, the x values Points writes for frame 1 with three points.
std::vector<int> Range(int first, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(first + i);
    return values;
}

// data_offset is where a frame's first record lies; in every case below it is the start of the
// frame's section plus its 32-byte header.
std::vector<FilePosition> DataOffsets(const ILDA& file) {
    std::vector<FilePosition> offsets;
    for (const auto& frame : file.frames) offsets.push_back(frame->data_offset);
    return offsets;
}

// Format 1 makes a 2D frame of 6 bytes per record, against 8 bytes for the default options, as the
// offsets in the tests bear out.
FrameOptions Frame2D() {
    FrameOptions options;
    options.format_id = 1;
    return options;
}

// Colour i is (i, 0x80, 255 - i), so Colors(256) gives reds 0 to 255 and blues 255 down to 0.
std::vector<WrittenColor> Colors(int count) {
    std::vector<WrittenColor> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back({static_cast<std::uint8_t>(i), 0x80,
                          static_cast<std::uint8_t>(255 - i)});
    return colors;
}

// size must not exceed bytes.size(); the result is the first size bytes.
Bytes Prefix(const Bytes& bytes, std::size_t size) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

}  // namespace

class LoadingTest : public ::testing::Test {
protected:
    // Every Save in one test uses the same name, file.ild, in this test's own directory.
    std::string Save(const IldaWriter& writer) { return dir_.Save("file.ild", writer); }

    // Gives null when OpenILDAFile refuses the file, so each test checks it against nullptr before
    // using it.
    std::unique_ptr<ILDA> Open(const IldaWriter& writer) {
        return OpenILDAFile(Save(writer).c_str());
    }

    TempDir dir_;
};

TEST_F(LoadingTest, EachFrameNotesWhereItsRecordsBegin) {
    IldaWriter writer;
    writer.Frame(Points(0, 10))                      // 0: 32 + 10 * 8 bytes
        .Frame(Points(1, 100), Frame2D())            // 112: 32 + 100 * 6
        .Palette(Colors(256))                        // 744: 32 + 256 * 3
        .Frame(Points(2, 0))                         // 1544: header only
        .Frame(Points(3, 1));                        // 1576
    const auto file = Open(writer);
    ASSERT_NE(nullptr, file);
    // Each offset is a section start plus 32: 0 + 32, 112 + 32, 1544 + 32 and 1576 + 32. The
    // palette at 744 takes no entry, and frame 2 with no records puts frame 3's header right after
    // its own.
    EXPECT_EQ(std::vector<FilePosition>({32, 144, 1576, 1608}), DataOffsets(*file));
    ASSERT_EQ(1u, file->palettes.size());
    EXPECT_EQ(256u, file->palettes[0]->colors.size());
    EXPECT_EQ(Range(0, 10), Xs(*file->frames[0]));
    EXPECT_EQ(Range(100, 100), Xs(*file->frames[1]));
    EXPECT_EQ(Range(300, 1), Xs(*file->frames[3]));
}

TEST_F(LoadingTest, PalettesHoldTheirColorsInFileOrder) {
    PaletteOptions format3;
    format3.format_id = 3;
    format3.name = "PALETTE3";  // passes the text test
    format3.company = "ACME 123";
    IldaWriter writer;
    writer.Palette({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})
        .Palette({}, PaletteOptions())  // no colours: nothing read behind it
        .Palette({{0xFF, 0xFE, 0xFD}}, format3)
        .Frame(Points(0, 1));
    const auto file = Open(writer);
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(3u, file->palettes.size());

    const Palette& first = *file->palettes[0];
    // Default PaletteOptions write format 2.
    EXPECT_EQ(2u, first.header->format_id);
    ASSERT_EQ(3u, first.colors.size());
    EXPECT_EQ(1, first.colors[0]->red);
    EXPECT_EQ(5, first.colors[1]->green);
    EXPECT_EQ(9, first.colors[2]->blue);

    // A palette header with a colour count of zero loads as an empty palette, and the walk goes on
    // to the next head right after its 32 bytes.
    EXPECT_TRUE(file->palettes[1]->colors.empty());

    const Palette& third = *file->palettes[2];
    // A format-3 head whose name passes the text test is loaded as a palette. This differs from
    // the format-3 case in the skip test below, whose name fails it.
    EXPECT_EQ(3u, third.header->format_id);
    ASSERT_EQ(1u, third.colors.size());
    EXPECT_EQ(0xFD, third.colors[0]->blue);

    // 41 + 32 + 35 bytes of palettes before it.
    EXPECT_EQ(std::vector<FilePosition>({108 + 32}), DataOffsets(*file));
}

// Each case: a frame at 0 (40 bytes), then the section to pass over, then a
// frame whose records should begin at `data_offset`.
TEST_F(LoadingTest, SkipSectionsArePassedOverByTheirLength) {
    struct Case {
        const char* what;
        Bytes section;
        FilePosition data_offset;
    };
    // Builds a skip head with the given format and length, then body filler bytes. The walk
    // resumes at byte 12 of the head plus length. For format 4 with length 40 that is byte 52,
    // which the written head and 28-byte body also reach.
    const auto skip = [](std::uint32_t format_id, std::uint32_t length,
                         std::size_t body) {
        return IldaWriter().Skip(format_id, length, Bytes(body, 0xEE)).bytes();
    };
    PaletteOptions not_text;  // format 3 whose name holds a skip length
    not_text.format_id = 3;
    not_text.name = std::string("\0\0\0\x1A" "abcd", 8);  // 26: 6 bytes on
    // The name's first four bytes take the place of a skip head's length, read as 26. 12 + 26 =
    // 38, which is the 32-byte header plus the 6 filler bytes.
    Bytes format3 = PaletteHeaderBytes(0, not_text);
    format3.insert(format3.end(), 6, 0xEE);

    // Byte 4 set ends the load, as a later test shows. Format 0x10000 sets byte 5 instead, and is
    // skipped like any other format the walk does not load.
    const std::vector<Case> cases = {
        {"format 4, length 40", skip(4, 40, 28), 40 + 52 + 32},
        {"format 5, length 12", skip(5, 12, 0), 40 + 24 + 32},
        {"format 256", skip(256, 100, 88), 40 + 112 + 32},
        {"format 65536 (byte 5)", skip(0x10000, 12, 0), 40 + 24 + 32},
        {"format 3 failing the text test", format3, 40 + 38 + 32},
        // Length 0: the next head starts at byte 12 of this one.
        {"length 0", {'I', 'L', 'D', 'A', 0, 0, 0, 4, 0, 0, 0, 0}, 40 + 12 + 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IldaWriter writer;
        writer.Frame(Points(0, 1)).Raw(c.section).Frame(Points(1, 2));
        const auto file = Open(writer);
        ASSERT_NE(nullptr, file);
        // None of the sections is taken as a palette, not even the format-3 head that fails the
        // text test.
        EXPECT_TRUE(file->palettes.empty());
        ASSERT_EQ(2u, file->frames.size());
        EXPECT_EQ(c.data_offset, file->frames[1]->data_offset);
        // The frame after the skipped section reads its own records, so the walk landed exactly on
        // its header.
        EXPECT_EQ(Range(100, 2), Xs(*file->frames[1]));
    }
}

// A skip to or past the end ends the walk normally, however large the
// length: one that would wrap a 32-bit position back to the section's start
// must not make the walk read the same head forever.
TEST_F(LoadingTest, SkipPastTheEndEndsTheWalk) {
    // 1000 runs past the end of this small file. 0xFFFFFFF4 + 12 is 2^32, which a 32-bit sum would
    // wrap to the head's own start.
    const std::vector<std::uint32_t> lengths = {1000, 0x7FFFFFFF, 0xFFFFFFF4,
                                                0xFFFFFFFF};
    for (std::uint32_t length : lengths) {
        SCOPED_TRACE(length);
        IldaWriter writer;
        writer.Frame(Points(0, 1)).Skip(4, length).Frame(Points(1, 1));
        const auto file = Open(writer);
        ASSERT_NE(nullptr, file);
        // Only the frame before the skip loads; the frame written after it lies inside the skipped
        // span.
        EXPECT_EQ(1u, file->frames.size());
    }
}

TEST_F(LoadingTest, AHeadThatIsNotAnIldaSectionEndsTheLoadKeepingWhatCameBefore) {
    struct Case {
        const char* what;
        Bytes head;
    };
    // A valid one-record frame header; each case spoils one byte of it or replaces it whole.
    const Bytes frame = FrameHeaderBytes(1);
    const std::vector<Case> cases = {
        {"ILDA and byte 4 set", [&] {
             Bytes b = frame;
             b[4] = 1;
             return b;
         }()},
        {"ILD and a zero byte", [&] {
             Bytes b = frame;
             b[3] = 0;
             return b;
         }()},
        {"lower case", [&] {
             Bytes b = frame;
             b[0] = 'i';
             return b;
         }()},
        {"text", Bytes(40, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IldaWriter writer;
        writer.Frame(Points(0, 2))
            .Palette(Colors(1))
            .Raw(c.head)
            .Frame(Points(1, 1));
        std::unique_ptr<ILDA> file;
        // The walk stops quietly: nothing is printed, unlike some of the rejected sections in the
        // next test.
        EXPECT_EQ("", StdoutOf([&] { file = Open(writer); }));
        ASSERT_NE(nullptr, file);
        // The frame and palette before the bad head are kept; the frame written after it is never
        // reached.
        EXPECT_EQ(1u, file->frames.size());
        EXPECT_EQ(1u, file->palettes.size());
    }
}

TEST_F(LoadingTest, ARejectedSectionAfterGoodOnesFailsTheWholeOpen) {
    struct Case {
        const char* what;
        IldaWriter last;
        std::string message;
    };
    FrameOptions reserved;
    reserved.reserved = 1;
    PaletteOptions reserved_field;
    reserved_field.reserved = 1;
    PaletteOptions reserved_byte;
    reserved_byte.reserved_byte = 0xFF;
    PaletteOptions more_colors;
    // Claims 3 colours while the writer gives 2, so the colour records run past the end of the
    // file.
    more_colors.color_count = 3;
    const std::vector<Case> cases = {
        {"frame byte 31", IldaWriter().Frame(Points(5, 1), reserved), ""},
        {"palette bytes 28-29", IldaWriter().Palette(Colors(1), reserved_field),
         "yoyaku error:1\n"},
        {"palette byte 31", IldaWriter().Palette(Colors(1), reserved_byte),
         "yoyaku2 error:255\n"},
        {"palette colours cut by the end", IldaWriter().Palette(Colors(2), more_colors),
         ""},
        {"last colour record cut short",
         IldaWriter().Palette(Colors(2)).Truncate(32 + 5), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IldaWriter writer;
        // Two frames and a palette load before the bad section, yet the open as a whole gives
        // null.
        writer.Frame(Points(0, 2)).Palette(Colors(2)).Frame(Points(1, 1)).Raw(
            c.last.bytes());
        const std::string path = Save(writer);
        std::unique_ptr<ILDA> file;
        // The palette reserved fields print the parser's message with the value found. The frame
        // reserved byte and the cut colour records fail with no output.
        EXPECT_EQ(c.message, StdoutOf([&] { file = OpenILDAFile(path.c_str()); }));
        EXPECT_EQ(nullptr, file);
        // A failed open leaves no descriptor on the file.
        EXPECT_EQ(0, OpenDescriptorsOf(path));
    }
}

TEST_F(LoadingTest, AHeaderCutAfter24To31BytesFailsTheOpen) {
    const Bytes frame = FrameHeaderBytes(0);
    const Bytes palette = PaletteHeaderBytes(0);
    // From 24 bytes on, the remnant is read as a head, so a header of 24 to 31 bytes fails the
    // open, for frames and palettes alike.
    for (std::size_t size = kHeadSize; size < kHeaderSize; ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(nullptr,
                  Open(IldaWriter().Frame(Points(0, 1)).Raw(Prefix(frame, size))));
        EXPECT_EQ(nullptr,
                  Open(IldaWriter().Frame(Points(0, 1)).Raw(Prefix(palette, size))));
    }
}

TEST_F(LoadingTest, ARemnantUnder24BytesIsIgnored) {
    const Bytes frame = FrameHeaderBytes(0);
    // Under 24 bytes there is no head to read: the walk ends and the frame before it is kept.
    for (std::size_t size = 1; size < kHeadSize; ++size) {
        SCOPED_TRACE(size);
        const auto file =
            Open(IldaWriter().Frame(Points(0, 1)).Raw(Prefix(frame, size)));
        ASSERT_NE(nullptr, file);
        EXPECT_EQ(1u, file->frames.size());
    }
}

TEST_F(LoadingTest, FramesWithoutRecordsInTheMiddleAndAtTheEnd) {
    IldaWriter writer;
    writer.Frame(Points(0, 2))
        .Frame(Points(1, 0))
        .Frame(Points(2, 1), Frame2D())
        .Frame(Points(3, 0), Frame2D());
    const auto file = Open(writer);
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(4u, file->frames.size());
    // Frame 0 ends at 32 + 2 * 8 = 48, so its records start at 80. Frame 1 has no records, giving
    // 112. Frame 2 adds one 6-byte record, giving 112 + 6 + 32 = 150.
    EXPECT_EQ(std::vector<FilePosition>({32, 80, 112, 150}), DataOffsets(*file));
    EXPECT_EQ(Range(0, 2), Xs(*file->frames[0]));
    // A frame of no records gives an empty list rather than none, so Xs returns an empty vector
    // and not {-1}.
    EXPECT_EQ(std::vector<int>(), Xs(*file->frames[1]));
    EXPECT_EQ(Range(200, 1), Xs(*file->frames[2]));
    EXPECT_EQ(std::vector<int>(), Xs(*file->frames[3]));
}

TEST_F(LoadingTest, PointsReadsTheFrameAgainOnEveryRequestInAnyOrder) {
    IldaWriter writer;
    writer.Frame({Lit(1, -1), Blanked(2, -2)})
        .Frame({Lit(-30000, 30000), Lit(3, 4), Blanked(5, 6)}, Frame2D());
    const auto file = Open(writer);
    ASSERT_NE(nullptr, file);
    const Frame& a = *file->frames[0];
    const Frame& b = *file->frames[1];

    const boost::optional<PointList> b1 = b.points();
    // A 2D frame of three records reads 18 bytes from its first record.
    EXPECT_EQ(b.data_offset + 18, TellPosition(b.fp.get()));
    // Reading a moves the shared stream away from b. b2 below still matches b1, so points()
    // positions the stream at data_offset itself rather than reading on from where it was left.
    const boost::optional<PointList> a1 = a.points();
    // Two 3D records: 2 * 8 = 16 bytes.
    EXPECT_EQ(a.data_offset + 16, TellPosition(a.fp.get()));
    const boost::optional<PointList> b2 = b.points();
    ASSERT_TRUE(a1 && b1 && b2);

    ASSERT_EQ(2u, a1->size());
    EXPECT_FALSE((*a1)[1]->is_2d);
    EXPECT_EQ(2, (*a1)[1]->x);
    // A blanked point reads back with status 0x40.
    EXPECT_EQ(0x40, (*a1)[1]->status);

    ASSERT_EQ(3u, b1->size());
    ASSERT_EQ(3u, b2->size());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Point& first = *(*b1)[i];
        const Point& again = *(*b2)[i];
        // Each call builds new Point objects; the two lists share none.
        EXPECT_NE(&first, &again);
        EXPECT_TRUE(again.is_2d);
        EXPECT_EQ(first.x, again.x);
        EXPECT_EQ(first.y, again.y);
        // 2D records carry no z, so it reads as 0.
        EXPECT_EQ(0, again.z);
        EXPECT_EQ(first.status, again.status);
    }
    EXPECT_EQ(-30000, (*b2)[0]->x);
    EXPECT_EQ(30000, (*b2)[0]->y);
    EXPECT_EQ(0x40, (*b2)[2]->status);
}

// A frame whose records run past the end of the file still loads; reading
// it fails as a whole rather than giving a short list, and leaves the
// shared stream fit for the other frames.
TEST_F(LoadingTest, PointsGivesNoneForAFrameCutByTheEnd) {
    FrameOptions five;
    // The header claims 5 records, but only 2 are written after it, so the frame's records run
    // past the end of the file.
    five.record_count = 5;
    IldaWriter writer;
    writer.Frame(Points(0, 2)).Frame(Points(1, 2), five);
    const auto file = Open(writer);
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(2u, file->frames.size());

    boost::optional<PointList> cut;
    // A cut frame fails without any output.
    EXPECT_EQ("", StdoutOf([&] { cut = file->frames[1]->points(); }));
    EXPECT_FALSE(cut);
    // Frame 0 still reads correctly on the same stream after the failed read.
    EXPECT_EQ(Range(0, 2), Xs(*file->frames[0]));
}

TEST_F(LoadingTest, PointsGivesNoneForARefusedRecordWithTheParsersMessage) {
    std::vector<WrittenPoint> points = Points(0, 3);
    // 0x41 sets bit 0, one of the low six status bits that the record parser refuses.
    points[1].status = 0x41;
    IldaWriter writer;
    writer.Frame(points).Frame(Points(1, 1));
    const auto file = Open(writer);  // records are not read while loading
    ASSERT_NE(nullptr, file);

    boost::optional<PointList> refused;
    EXPECT_EQ("invalid status flag 00000041\n",
              StdoutOf([&] { refused = file->frames[0]->points(); }));
    EXPECT_FALSE(refused);
    // The refusal spoils only that frame; the next frame reads from the same stream.
    EXPECT_EQ(Range(100, 1), Xs(*file->frames[1]));
}

TEST_F(LoadingTest, AFileWithoutFramesIsClosedBeforeOpeningReturns) {
    struct Case {
        const char* what;
        IldaWriter writer;
        std::size_t palettes;
    };
    const std::vector<Case> cases = {
        {"empty", IldaWriter(), 0},
        {"10 bytes", IldaWriter().Raw(Bytes(10, 'I')), 0},
        {"23 bytes of a head", IldaWriter().Raw(Prefix(FrameHeaderBytes(0), 23)), 0},
        {"not ILDA", IldaWriter().Raw(Bytes(64, 'x')), 0},
        {"palettes only", IldaWriter().Palette(Colors(2)).Palette(Colors(3)), 2},
        {"a section to skip", IldaWriter().Skip(7, 100), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Save(c.writer);
        const auto file = OpenILDAFile(path.c_str());
        ASSERT_NE(nullptr, file);
        EXPECT_TRUE(file->frames.empty());
        EXPECT_EQ(c.palettes, file->palettes.size());
        // With no frame to keep the stream, it is closed before OpenILDAFile returns, including
        // for a file that holds only palettes.
        EXPECT_EQ(0, OpenDescriptorsOf(path));
    }
}

TEST_F(LoadingTest, AFileWithFramesStaysOpenUntilItsLastFrameGoes) {
    const std::string path =
        Save(IldaWriter().Frame(Points(0, 2)).Palette(Colors(1)).Frame(Points(1, 1)));
    std::unique_ptr<ILDA> file = OpenILDAFile(path.c_str());
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(1, OpenDescriptorsOf(path));  // one stream for all frames

    // Each frame holds the shared stream, so one frame kept keeps the file open after the ILDA
    // object goes.
    boost::shared_ptr<const Frame> last = file->frames[1];
    boost::optional<PointList> points = file->frames[0]->points();
    ASSERT_TRUE(points);
    file.reset();
    EXPECT_EQ(1, OpenDescriptorsOf(path));
    // The kept frame can still read its points once the ILDA object is gone.
    EXPECT_EQ(Range(100, 1), Xs(*last));

    last.reset();
    // Releasing the last frame closes the stream.
    EXPECT_EQ(0, OpenDescriptorsOf(path));
    EXPECT_EQ(2u, points->size());  // points hold nothing of the file
}

TEST_F(LoadingTest, OpenFailsForNoNameAndForAMissingFile) {
    // A null name gives null rather than a crash.
    EXPECT_EQ(nullptr, OpenILDAFile(nullptr));
    EXPECT_EQ(nullptr, OpenILDAFile(dir_.Path("missing.ild").c_str()));
}

// Positions are 64-bit: frames far into a large file read their own bytes.
// The file is sparse, so it takes a few blocks of disk however long it is.
TEST_F(LoadingTest, FramesPast2And4GiBReadTheRightBytes) {
    const std::uint32_t length = 0xC0000000;  // 3 GiB
    // The second skip head starts where the first skip ends: byte 12 of its head plus the length.
    const FilePosition second = 12 + FilePosition{length};
    const FilePosition third = second + 12 + length;  // past 6 GiB
    const std::string path = dir_.Path("large.ild");
    const auto write_at = [&](FilePosition offset, const IldaWriter& writer) {
        // truncate extends the file to offset, leaving a hole, and the append then writes exactly
        // at offset. The gap takes no disk blocks.
        ASSERT_EQ(0, truncate(path.c_str(), offset));
        std::FILE* stream = std::fopen(path.c_str(), "ab");
        ASSERT_NE(nullptr, stream);
        EXPECT_EQ(writer.size(),
                  std::fwrite(writer.bytes().data(), 1, writer.size(), stream));
        EXPECT_EQ(0, std::fclose(stream));
    };
    IldaWriter().Skip(4, length).Save(path);
    write_at(second, IldaWriter().Skip(5, length));
    write_at(third, IldaWriter().Frame(Points(4, 3)));

    const auto file = OpenILDAFile(path.c_str());
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(1u, file->frames.size());
    // The frame is found past 6 GiB, and its records lie 32 bytes after its header.
    EXPECT_EQ(third + 32, file->frames[0]->data_offset);
    EXPECT_EQ(Range(400, 3), Xs(*file->frames[0]));
}

// The constructors' preconditions are programming errors; the loader never
// hands them a missing object.
TEST(LoadedFileDeathTest, ConstructorsAssertTheirPreconditions) {
    // The threadsafe style re-runs the test binary for each death check rather than forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const boost::shared_ptr<const FrameHeader> frame_header(
        new FrameHeader("", "", 0, 0, 0, 1, 0));
    const boost::shared_ptr<const PaletteHeader> palette_header(
        new PaletteHeader(2, "", "", 0, 0, 0));
    // A default SharedFile holds no stream, which trips the fp assertion once the header check
    // passes.
    const SharedFile no_stream;
    EXPECT_DEATH(Frame(nullptr, no_stream), "Assertion .header. failed");
    EXPECT_DEATH(Frame(frame_header, no_stream), "Assertion .fp. failed");
    EXPECT_DEATH(Palette(nullptr, ColorList()), "Assertion .header. failed");
    // A list of one default-made entry trips the colour assertion even with a valid header.
    EXPECT_DEATH(Palette(palette_header, ColorList(1)), "Assertion .color. failed");
    // Each ILDA case has one empty list and one list holding a default-made entry; only the entry
    // is checked.
    EXPECT_DEATH(ILDA(PaletteList(), FrameList(1)), "Assertion .frame. failed");
    EXPECT_DEATH(ILDA(PaletteList(1), FrameList()), "Assertion .palette. failed");
}
