// The two point readers: the order of their tests, how many frames they
// deliver, and the records they hand out.
#include "boundary_test.h"

#include <cstdint>
#include <string>

namespace ilda_test {
namespace {

// The largest frame count or first frame, standing for more frames than any file holds.
const std::uint32_t kAll = 0xFFFFFFFFu;

// A name for the reader tests over BoundaryTest's handle bookkeeping.
class PointReaders : public BoundaryTest {};

// Most cases break more than one rule, so the expected answer shows which check comes first; a
// refused call writes none of the out-values.
TEST_F(PointReaders, RefusedCallsAnswerInHandleArgumentFrameOrderAndWriteNothing) {
    const std::string ten = Save(TenFrames());
    const std::int32_t open = Open(ten);
    ASSERT_GE(open, 0);
    const std::int32_t closed = Open(ten);
    ASSERT_EQ(closed + 1, Open(ten));  // keeps `closed` inside the table
    // Closing the lower of two handles leaves an empty slot, giving a handle that is inside the
    // table yet refused.
    ASSERT_EQ(ILDA_OK, ILDACloseHandle(closed));

    // What earlier fetches handed out must survive every refused call.
    const Fetched counted = FetchAll(open, 0, 10);
    ASSERT_EQ(ILDA_OK, counted.result);
    const Counts counts_before = CopyCounts(counted.counts, 10);
    // Two frames from frame 8 at 12 records each: 24 records to compare later.
    const Fetched fixed = FetchFixed(open, 8, 2, 12);
    ASSERT_EQ(ILDA_OK, fixed.result);
    const Records points_before = CopyRecords(fixed.points, 24);

    // Which handle a case uses: the open one, the closed slot, or -1.
    enum HandleKind { OPEN, CLOSED, NEGATIVE };
    const struct {
        const char* what;
        HandleKind handle;
        std::uint32_t first_frame;
        std::uint32_t frame_count;
        // Whether each out-pointer is passed or left null.
        bool has_points, has_counts, has_frames;
        // The expected answer of each reader for the case.
        std::int32_t get_point_data, get_point_data2;
    } cases[] = {
        {"closed handle, no out-pointers", CLOSED, kAll, 0, false, false, false, 101, 101},
        {"negative handle, no out-pointers", NEGATIVE, kAll, 0, false, false, false, 101, 101},
        {"no frames asked for, first far beyond", OPEN, kAll, 0, true, true, true, 103, 103},
        {"points_out missing, first beyond", OPEN, 10, 1, false, true, true, 103, 103},
        // GetPointData2 has no counts_out, so the frame test decides.
        {"counts_out missing, first beyond", OPEN, 10, 1, true, false, true, 103, 102},
        {"frames_out missing, first beyond", OPEN, 10, 1, true, true, false, 103, 103},
        {"first frame equal to the number of frames", OPEN, 10, 1, true, true, true, 102, 102},
        {"largest first frame and count", OPEN, kAll, kAll, true, true, true, 102, 102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t handle =
            c.handle == OPEN ? open : c.handle == CLOSED ? closed : -1;
        // Starts with marks in every out-value, so any write by either call shows.
        Fetched out;
        EXPECT_EQ(c.get_point_data,
                  GetPointData(handle, c.first_frame, c.frame_count,
                               c.has_points ? &out.points : nullptr,
                               c.has_counts ? &out.counts : nullptr,
                               c.has_frames ? &out.frames : nullptr));
        EXPECT_EQ(c.get_point_data2,
                  GetPointData2(handle, c.first_frame, c.frame_count, 750,
                                c.has_points ? &out.points : nullptr,
                                c.has_frames ? &out.frames : nullptr));
        // No case writes an out-value, whichever checks it fails.
        EXPECT_EQ(UnwrittenPoints(), out.points);
        EXPECT_EQ(UnwrittenCounts(), out.counts);
        EXPECT_EQ(kUnwrittenFrames, out.frames);
    }
    EXPECT_EQ(counts_before, CopyCounts(counted.counts, counts_before.size()));
    EXPECT_EQ(points_before, CopyRecords(fixed.points, points_before.size()));
}

// Frame counts past the end, including kAll and 0x80000000, are cut to the frames left, never
// refused.
TEST_F(PointReaders, DeliverAtMostTheFramesLeftForAnyFrameCount) {
    const std::int32_t handle = Open(Save(TenFrames()));
    ASSERT_GE(handle, 0);
    const struct {
        std::uint32_t first_frame;
        std::uint32_t frame_count;
        std::uint32_t delivered;
    } cases[] = {
        {9, 5, 1}, {1, kAll, 9}, {0, kAll, 10}, {0, 10, 10},
        {0, 1, 1}, {4, 3, 3},    {3, 0x80000000u, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first_frame << ", count "
                                        << c.frame_count);
        Counts counts;
        Records all_points, first_points;
        // Builds the expected answer; first frame 4 with count 3 gives frames 4 to 6 with counts
        // 5, 6 and 7, 18 records, and their first records for the fixed count of 1.
        for (std::uint32_t k = c.first_frame; k < c.first_frame + c.delivered; ++k) {
            const int frame = static_cast<int>(k);
            counts.push_back(k + 1);  // frame k holds k + 1 points
            all_points = all_points + FrameRecords(frame, frame + 1);
            first_points.push_back(FrameRecord(frame, 0));
        }

        const Fetched all = FetchAll(handle, c.first_frame, c.frame_count);
        ASSERT_EQ(ILDA_OK, all.result);
        EXPECT_EQ(c.delivered, all.frames);
        EXPECT_EQ(counts, CopyCounts(all.counts, all.frames));
        EXPECT_EQ(all_points, CopyRecords(all.points, all_points.size()));

        // A fixed count of 1 keeps only each frame's first record.
        const Fetched fixed = FetchFixed(handle, c.first_frame, c.frame_count, 1);
        ASSERT_EQ(ILDA_OK, fixed.result);
        EXPECT_EQ(c.delivered, fixed.frames);
        EXPECT_EQ(first_points, CopyRecords(fixed.points, fixed.frames));
    }
}

// Frames with no records count 0; a fetch of only such a frame hands out a null points pointer.
TEST_F(PointReaders, FramesWithoutRecordsGiveCountZeroAndNullPoints) {
    // The last frame stands for a closing header without points.
    const std::int32_t handle = Open(Save(FramesOfSizes({3, 0, 2, 0})));
    ASSERT_GE(handle, 0);

    const Fetched all = FetchAll(handle, 0, kAll);
    ASSERT_EQ(ILDA_OK, all.result);
    EXPECT_EQ(4u, all.frames);
    // Frames 1 and 3 add counts of 0 but no records, so the five records run straight from frame 0
    // into frame 2.
    EXPECT_EQ((Counts{3, 0, 2, 0}), CopyCounts(all.counts, all.frames));
    EXPECT_EQ(FrameRecords(0, 3) + FrameRecords(2, 2), CopyRecords(all.points, 5));

    // Fetched after records were delivered, so storage the library keeps
    // from earlier fetches cannot pass for the answer.
    for (const std::uint32_t empty_frame : {1u, 3u}) {
        SCOPED_TRACE(empty_frame);
        ASSERT_EQ(ILDA_OK, FetchAll(handle, 0, 1).result);
        const Fetched one = FetchAll(handle, empty_frame, 1);
        ASSERT_EQ(ILDA_OK, one.result);
        EXPECT_EQ(1u, one.frames);
        EXPECT_EQ(nullptr, one.points);
        EXPECT_EQ(Counts{0}, CopyCounts(one.counts, 1));
    }
}

// Each frame gives exactly the fixed count of records: its first ones kept, the rest filled with
// the centre record.
TEST_F(PointReaders, FixedCountCutsLongerFramesAndFillsShorterOnesWithTheCentre) {
    // For sizes {6, 1} with a count of 4: frame 0's first 4 records, then frame 1's one record and
    // 3 centres, 8 in all.
    const struct {
        const char* what;
        std::vector<int> frame_sizes;
        std::uint32_t points_per_frame;
        Records expected;
    } cases[] = {
        {"longer cut, shorter filled", {6, 1}, 4,
         FrameRecords(0, 4) + FrameRecords(1, 1) + Centres(3)},
        {"count equal to the frame's", {3}, 3, FrameRecords(0, 3)},
        {"frame without records", {0}, 750, Centres(750)},
        {"long frame", {1000}, 750, FrameRecords(0, 750)},
        {"short frame", {3}, 750, FrameRecords(0, 3) + Centres(747)},
        {"frames of several lengths", {2, 0, 5}, 3,
         FrameRecords(0, 2) + Centres(1) + Centres(3) + FrameRecords(2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens its own file and closes it at the end, so only one handle is open at a
        // time.
        const std::int32_t handle = Open(Save(FramesOfSizes(c.frame_sizes)));
        ASSERT_GE(handle, 0);
        const Fetched fixed = FetchFixed(handle, 0, kAll, c.points_per_frame);
        ASSERT_EQ(ILDA_OK, fixed.result);
        // Every frame is delivered, even one with no records.
        EXPECT_EQ(c.frame_sizes.size(), fixed.frames);
        EXPECT_EQ(c.expected, CopyRecords(fixed.points, c.expected.size()));
        EXPECT_EQ(ILDA_OK, ILDACloseHandle(handle));
    }
}

// A fixed count of 0 hands out a null points pointer while still counting every frame.
TEST_F(PointReaders, FixedCountZeroGivesNullPoints) {
    const std::int32_t handle = Open(Save(FramesOfSizes({3, 0, 2})));
    ASSERT_GE(handle, 0);
    // Two fetches of 5 first, so storage kept from earlier fetches cannot pass for the empty
    // answer.
    ASSERT_EQ(ILDA_OK, FetchFixed(handle, 0, kAll, 5).result);
    ASSERT_EQ(ILDA_OK, FetchFixed(handle, 0, kAll, 5).result);
    const Fetched none = FetchFixed(handle, 0, kAll, 0);
    ASSERT_EQ(ILDA_OK, none.result);
    EXPECT_EQ(nullptr, none.points);
    EXPECT_EQ(3u, none.frames);
}

TEST_F(PointReaders, CoordinatesScaleToABytesAndBitSixIsTheFlag) {
    // Each expected value is the coordinate plus 32768, divided by 256 and rounded down: -32512
    // gives 256 / 256 = 1, -32513 gives 255 / 256 = 0, and 255 gives 33023 / 256 = 128.
    const struct {
        std::int16_t coordinate;
        std::uint8_t value;
    } scale[] = {
        {-32768, 0}, {-32513, 0}, {-32512, 1}, {-256, 127}, {-1, 127},
        {0, 128},    {255, 128},  {256, 129},  {32512, 255}, {32767, 255},
    };
    const struct {
        std::uint8_t status;
        std::uint8_t flag;
    } flags[] = {{0x00, 0}, {0x40, 1}, {0x80, 0}, {0xC0, 1}};
    const std::size_t n = sizeof scale / sizeof scale[0];

    // x runs down the table and y up it; z and the colour must play no part.
    std::vector<WrittenPoint> points;
    for (std::size_t i = 0; i < n; ++i) {
        WrittenPoint point;
        point.x = scale[i].coordinate;
        // With ten rows, i never equals 9 - i, so x and y of a point always come from different
        // rows.
        point.y = scale[n - 1 - i].coordinate;
        point.z = -1234;
        point.status = flags[i % 4].status;
        point.color_index = 200;
        points.push_back(point);
    }
    FrameOptions two_d;
    // The second frame holds the same points in a 2D frame, which must give the same records.
    two_d.format_id = 1;
    const std::int32_t handle = Open(Save(IldaWriter().Frame(points).Frame(points, two_d)));
    ASSERT_GE(handle, 0);

    const Fetched both = FetchAll(handle, 0, 2);
    ASSERT_EQ(ILDA_OK, both.result);
    ASSERT_EQ(2u, both.frames);
    for (std::size_t frame = 0; frame < 2; ++frame) {
        for (std::size_t i = 0; i < n; ++i) {
            // Each frame has n records, so frame f starts at index f * n.
            const PointRecord& record = both.points[frame * n + i];
            SCOPED_TRACE(testing::Message() << (frame ? "2D" : "3D") << " point " << i);
            EXPECT_EQ(scale[i].value, record.x) << scale[i].coordinate;
            EXPECT_EQ(scale[n - 1 - i].value, record.y) << scale[n - 1 - i].coordinate;
            EXPECT_EQ(flags[i % 4].flag, record.flag) << int{flags[i % 4].status};
        }
    }
}

// Files that hold no frame open with a valid handle, but both readers answer ILDA_ERR_FRAME and
// write nothing.
TEST_F(PointReaders, FileWithoutFramesOpensClosedAndAnswersFrameError) {
    const struct {
        const char* what;
        IldaWriter file;
    } cases[] = {
        {"empty file", IldaWriter()},
        {"palette only", IldaWriter().Palette({{255, 0, 0}, {0, 255, 0}})},
        {"skipped section only", IldaWriter().Skip(4, 16, Bytes(4, 0))},
        {"not ILDA", IldaWriter().Raw(Bytes(40, 'x'))},
        {"remnant shorter than a head", IldaWriter().Raw({'I', 'L', 'D', 'A', 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = Save(c.file);
        // Opening succeeds even when the file holds nothing readable.
        const std::int32_t handle = Open(file);
        ASSERT_GE(handle, 0);
        // Nothing to read later, so nothing is kept open.
        EXPECT_EQ(0, OpenDescriptorsOf(file));

        const Fetched all = FetchAll(handle, 0, 1);
        const Fetched fixed = FetchFixed(handle, 0, 1, 750);
        EXPECT_EQ(ILDA_ERR_FRAME, all.result);
        EXPECT_EQ(ILDA_ERR_FRAME, fixed.result);
        EXPECT_EQ(UnwrittenPoints(), all.points);
        EXPECT_EQ(UnwrittenCounts(), all.counts);
        EXPECT_EQ(kUnwrittenFrames, all.frames);
        EXPECT_EQ(UnwrittenPoints(), fixed.points);
        EXPECT_EQ(kUnwrittenFrames, fixed.frames);
        EXPECT_EQ(ILDA_OK, ILDACloseHandle(handle));
    }
}

}  // namespace
}  // namespace ilda_test
