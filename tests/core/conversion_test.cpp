// Turning frames into three-byte point records and record counts.
#include "conversion.h"
#include "opening.h"
#include "ilda_writer.h"
#include "stdout_capture.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace ilda;
using ilda_test::FrameOptions;
using ilda_test::IldaWriter;
using ilda_test::StdoutOf;
using ilda_test::TempDir;
using ilda_test::WrittenPoint;

// PointRecord is a plain C struct of the global namespace; its comparison
// and printing live there too, where std::vector and the test macros look.
static bool operator==(const PointRecord& a, const PointRecord& b) {
    // Field-by-field equality lets EXPECT_EQ compare single records and whole PointRecords
    // vectors.
    return a.x == b.x && a.y == b.y && a.flag == b.flag;
}

static std::ostream& operator<<(std::ostream& out, const PointRecord& record) {
    // int{} widens each uint8_t so that it prints as a number rather than as a character.
    return out << "{" << int{record.x} << ", " << int{record.y} << ", "
               << int{record.flag} << "}";
}

namespace {

// Point j of frame k is written so that it converts to the record
// {16k + j, 255 - 16k - j, j odd}: every record tells where it came from.
WrittenPoint Marked(int frame, int point) {
    // The value stays within 0..255 only while the frame is below 16 and the point is below 16, so
    // each byte names one frame and point. For example, frame 1 and point 2 give 18.
    const int value = 16 * frame + point;
    WrittenPoint written;
    // Puts the value in the high byte after the offset that ConvertPoint removes. For value 18 the
    // coordinate is 4608 - 32768 = -28160, and (-28160 + 32768) / 256 = 18 again.
    written.x = static_cast<std::int16_t>(256 * value - 32768);
    written.y = static_cast<std::int16_t>(256 * (255 - value) - 32768);
    // 0x40 is the status bit that ConvertPoint turns into flag 1, so odd points carry flag 1 and
    // even points carry flag 0.
    written.status = point % 2 ? 0x40 : 0x00;
    return written;
}

PointRecord Record(int frame, int point) {
    const int value = 16 * frame + point;
    // The record that Marked(frame, point) is expected to convert to.
    return PointRecord{static_cast<std::uint8_t>(value),
                       static_cast<std::uint8_t>(255 - value),
                       static_cast<std::uint8_t>(point % 2)};
}

std::vector<WrittenPoint> MarkedFrame(int frame, int count) {
    std::vector<WrittenPoint> points;
    for (int i = 0; i < count; ++i) points.push_back(Marked(frame, i));
    return points;
}

}  // namespace

TEST(ConvertPoint, ScalesCoordinatesByTheirHighByte) {
    struct Case {
        std::int16_t coordinate;
        std::uint8_t value;
    };
    // Neighbouring pairs straddle the edge of a 256-wide step, as -32513 and -32512 do. Each value
    // is (coordinate + 32768) / 256, so -1 gives 127 and 0 gives 128.
    const std::vector<Case> cases = {
        {-32768, 0}, {-32513, 0}, {-32512, 1}, {-256, 127}, {-1, 127},
        {0, 128},    {255, 128},  {256, 129},  {32512, 255}, {32767, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coordinate);
        EXPECT_EQ(c.value, ConvertPoint(Point(c.coordinate, 0, 0, 0)).x);
        EXPECT_EQ(c.value, ConvertPoint(Point(0, c.coordinate, 0, 0)).y);
    }
}

TEST(ConvertPoint, FlagIsTheBlankingBit) {
    struct Case {
        std::uint8_t status;
        std::uint8_t flag;
    };
    // Only bit 0x40 decides the flag, so 0x80 alone gives 0 and 0xC0 gives 1.
    const std::vector<Case> cases = {{0x00, 0}, {0x40, 1}, {0x80, 0}, {0xC0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.status});
        EXPECT_EQ(c.flag, ConvertPoint(Point(0, 0, 0, c.status, 0)).flag);
    }
}

TEST(ConvertPoint, KeepsXAndYApart) {
    // x = 0 and y = -1 convert to 128 and 127, values one step apart, so any mixing of the two
    // coordinates would show in the record.
    EXPECT_EQ((PointRecord{128, 127, 1}), ConvertPoint(Point(0, -1, 0xC0, 0)));
    EXPECT_EQ((PointRecord{128, 127, 0}), ConvertPoint(Point(0, -1, 0x80, 0)));
}

class ConversionTest : public ::testing::Test {
protected:
    // Loads frames of the given sizes; frame k holds MarkedFrame(k, size).
    void Load(const std::vector<int>& sizes) {
        IldaWriter writer;
        // Frame k gets k as its mark, so every record names the frame it came from.
        for (std::size_t k = 0; k < sizes.size(); ++k)
            writer.Frame(MarkedFrame(static_cast<int>(k), sizes[k]));
        Load(writer);
    }

    void Load(const IldaWriter& writer) {
        file_.reset();  // its stream reads the file that is rewritten now
        file_ = OpenILDAFile(dir_.Save("file.ild", writer).c_str());
        // Every later use of file_ dereferences it, so the test stops here if the file fails to
        // open.
        ASSERT_NE(nullptr, file_);
    }

    // The tests pass sub-ranges such as begin() + 1, so FillPointRecords and FillRecordCounts must
    // honour the bounds they are given.
    FrameIterator begin() const { return file_->frames.begin(); }
    FrameIterator end() const { return file_->frames.end(); }

    TempDir dir_;
    std::unique_ptr<ILDA> file_;
};

TEST_F(ConversionTest, WithoutAFixedCountEveryFrameGivesAllItsPoints) {
    // The empty middle frame adds nothing, so the fourth record is already Record(2, 0).
    Load({3, 0, 2});
    PointRecords records;
    EXPECT_EQ(ILDA_OK, FillPointRecords(begin(), end(), boost::none, records));
    EXPECT_EQ(PointRecords({Record(0, 0), Record(0, 1), Record(0, 2),
                            Record(2, 0), Record(2, 1)}),
              records);
}

TEST_F(ConversionTest, AFixedCountCutsLongFramesAndFillsShortOnes) {
    struct Case {
        const char* what;
        std::vector<int> sizes;
        std::uint32_t per_frame;
        PointRecords expected;
    };
    // In "4 of 6 and 1", frame 0 is cut to its first four points and frame 1 is padded with three
    // kFillUpRecord, giving 8 records. A count of 0 gives no records even from frames that hold
    // points.
    const std::vector<Case> cases = {
        {"4 of 6 and 1", {6, 1}, 4,
         {Record(0, 0), Record(0, 1), Record(0, 2), Record(0, 3),  //
          Record(1, 0), kFillUpRecord, kFillUpRecord, kFillUpRecord}},
        {"count equal to the frame's", {3}, 3,
         {Record(0, 0), Record(0, 1), Record(0, 2)}},
        {"750 of none", {0}, 750, PointRecords(750, kFillUpRecord)},
        {"0 of any", {2, 0, 5}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.sizes);
        PointRecords records;
        EXPECT_EQ(ILDA_OK, FillPointRecords(begin(), end(), c.per_frame, records));
        EXPECT_EQ(c.expected, records);
    }
}

TEST_F(ConversionTest, ARangeGivesOnlyItsOwnFrames) {
    Load({1, 2, 1});
    PointRecords records;
    // This range covers frame 1 alone.
    EXPECT_EQ(ILDA_OK, FillPointRecords(begin() + 1, begin() + 2, boost::none, records));
    EXPECT_EQ(PointRecords({Record(1, 0), Record(1, 1)}), records);

    // An empty range gives no records even with a fixed count, and the two records of the earlier
    // fill are gone.
    EXPECT_EQ(ILDA_OK, FillPointRecords(begin() + 1, begin() + 1, 5u, records));
    EXPECT_TRUE(records.empty());
}

TEST_F(ConversionTest, AFillReplacesEverythingAnEarlierOneLeft) {
    Load({10});
    // The vector starts with 1000 stale records. The fill leaves exactly 10, so it replaces the
    // contents instead of appending.
    PointRecords records(1000, PointRecord{1, 2, 1});
    EXPECT_EQ(ILDA_OK, FillPointRecords(begin(), end(), boost::none, records));
    ASSERT_EQ(10u, records.size());
    EXPECT_EQ(Record(0, 9), records.back());

    // A fixed count larger than the frame gives its 10 records followed by 990 fill-up records,
    // and none of the stale values survive.
    EXPECT_EQ(ILDA_OK, FillPointRecords(begin(), end(), 1000u, records));
    ASSERT_EQ(1000u, records.size());
    EXPECT_EQ(Record(0, 9), records[9]);
    EXPECT_EQ(PointRecords(990, kFillUpRecord),
              PointRecords(records.begin() + 10, records.end()));
}

// A frame that cannot be read must not give a short run of records, which
// would shift every later frame's records against the counts.
TEST_F(ConversionTest, AFrameThatCannotBeReadFailsTheFill) {
    FrameOptions cut;
    // The header claims four records but only two are written, so the file ends inside frame 1.
    cut.record_count = 4;
    std::vector<WrittenPoint> refused = MarkedFrame(1, 2);
    // 0x41 sets status bit 0, which ParsePoint refuses with the message below.
    refused[1].status = 0x41;

    struct Case {
        const char* what;
        IldaWriter writer;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"cut by the end of the file",
         IldaWriter().Frame(MarkedFrame(0, 2)).Frame(MarkedFrame(1, 2), cut), ""},
        {"a refused record",
         IldaWriter().Frame(MarkedFrame(0, 2)).Frame(refused),
         "invalid status flag 00000041\n"},
    };
    // The counts cover every mode: no fixed count, more points than the frame holds, fewer points,
    // and none at all.
    const std::vector<boost::optional<std::uint32_t>> counts = {boost::none, 750u,
                                                                1u, 0u};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.writer);
        for (const auto& per_frame : counts) {
            SCOPED_TRACE(per_frame ? std::to_string(*per_frame) : "no fixed count");
            PointRecords records;
            std::int32_t result = ILDA_OK;
            // Read in full even when the fixed count takes fewer points.
            EXPECT_EQ(c.message, StdoutOf([&] {
                          // The result is stored from inside the lambda because StdoutOf returns
                          // only the printed text.
                          result = FillPointRecords(begin(), end(), per_frame, records);
                      }));
            // Frame 0 is sound in both cases, so the failure comes from frame 1 alone.
            EXPECT_EQ(ILDA_ERR_READ, result);
        }
    }
}

TEST_F(ConversionTest, RecordCountsComeFromTheHeaders) {
    Load({3, 0, 2});
    // The vector starts as seven entries of 99, and afterwards it holds exactly three, so the fill
    // replaces the contents.
    RecordCounts counts(7, 99);
    EXPECT_EQ(ILDA_OK, FillRecordCounts(begin(), end(), counts));
    EXPECT_EQ(RecordCounts({3, 0, 2}), counts);

    EXPECT_EQ(ILDA_OK, FillRecordCounts(begin() + 2, end(), counts));
    EXPECT_EQ(RecordCounts({2}), counts);

    EXPECT_EQ(ILDA_OK, FillRecordCounts(end(), end(), counts));
    EXPECT_TRUE(counts.empty());
}

TEST_F(ConversionTest, RecordCountsOfAnUnreadableFrameAreTheHeaders) {
    FrameOptions cut;
    cut.record_count = 65535;
    // The header says 65535 while only one point follows. The count comes from the header without
    // reading the points, so the fill still returns ILDA_OK.
    Load(IldaWriter().Frame(MarkedFrame(0, 1), cut));
    RecordCounts counts;
    EXPECT_EQ(ILDA_OK, FillRecordCounts(begin(), end(), counts));
    EXPECT_EQ(RecordCounts({65535}), counts);
}

TEST_F(ConversionTest, SumOfRecordCountsDoesNotWrapAt32Bits) {
    FrameOptions largest;
    largest.record_count = 65535;
    Load(IldaWriter().Frame({}, largest));
    // SumRecordCounts is called with a running total and a frame. 0xFFFFFFFF + 65535 = 4295032830,
    // which 32-bit arithmetic would wrap to 65534.
    EXPECT_EQ(0xFFFFFFFFull + 65535, SumRecordCounts()(0xFFFFFFFF, file_->frames[0]));
}
