// What a fetch leaves behind: the records and counts it hands out, how long
// they hold, and the failures that must leave them alone.
#include "boundary_test.h"

#include <cstdint>
#include <string>

namespace ilda_test {
namespace {

// The largest frame count; the fetch tests expect it to deliver every frame from the first one
// asked for to the end of the file.
const std::uint32_t kAll = 0xFFFFFFFFu;

// AddressSanitizer ends the process when operator new cannot allocate, even
// with allocator_may_return_null, so a refused allocation cannot be watched.
#if defined(__SANITIZE_ADDRESS__)
const bool kAllocationFailureAborts = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool kAllocationFailureAborts = true;
#else
const bool kAllocationFailureAborts = false;
#endif
#else
const bool kAllocationFailureAborts = false;
#endif

// Adds nothing to BoundaryTest; its tests share the bookkeeping that closes every handle left
// open.
class FetchResults : public BoundaryTest {};

// Checks that a counts buffer keeps its values across later fixed-count fetches on this or another
// handle, and that records and counts stay readable after both handles are closed.
TEST_F(FetchResults, CountsOutliveLaterFixedCountFetchesAndRecordsOutliveTheirHandle) {
    const std::int32_t first = Open(Save(TenFrames()));
    const std::int32_t second = Open(Save(FramesOfSizes({2, 5})));
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);

    // Frames 3 and 4 of TenFrames hold 4 and 5 points, so their counts are {4, 5}.
    const Fetched counted = FetchAll(first, 3, 2);
    ASSERT_EQ(ILDA_OK, counted.result);
    const Counts counts = {4, 5};
    ASSERT_EQ(counts, CopyCounts(counted.counts, 2));

    // Frame 0 of the second file has 2 points, filled to 3 with one centre record; frame 1 has 5,
    // cut to its first 3: six records in all.
    const Fetched other = FetchFixed(second, 0, kAll, 3);
    ASSERT_EQ(ILDA_OK, other.result);
    EXPECT_EQ(FrameRecords(0, 2) + Centres(1) + FrameRecords(1, 3),
              CopyRecords(other.points, 6));
    EXPECT_EQ(counts, CopyCounts(counted.counts, 2));

    // Frame 9 holds 10 points; a fixed count of 2 keeps its first two.
    const Fetched last = FetchFixed(first, 9, 1, 2);
    ASSERT_EQ(ILDA_OK, last.result);
    EXPECT_EQ(FrameRecords(9, 2), CopyRecords(last.points, 2));
    EXPECT_EQ(counts, CopyCounts(counted.counts, 2));

    EXPECT_EQ(ILDA_OK, ILDACloseHandle(first));
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(second));
    EXPECT_EQ(FrameRecords(9, 2), CopyRecords(last.points, 2));
    EXPECT_EQ(counts, CopyCounts(counted.counts, 2));
}

// Frame 0 reads, frame 1 holds a record the parser refuses, frame 2 reads,
// and frame 3 promises five records but the file ends two and a half in.
IldaWriter FileWithUnreadableFrames() {
    WrittenPoint refused = FramePoint(1, 1);
    refused.status = 0x41;
    FrameOptions cut_short;
    // Only the header's count is raised; the frame still writes two points, so the reader runs
    // into the raw bytes and then the end of the file.
    cut_short.record_count = 5;
    return IldaWriter()
        .Frame({FramePoint(0, 0), FramePoint(0, 1)})
        .Frame({FramePoint(1, 0), refused, FramePoint(1, 2)})
        .Frame({FramePoint(2, 0)})
        .Frame({FramePoint(3, 0), FramePoint(3, 1)}, cut_short)
        .Raw({0x12, 0x34, 0x56, 0x78});
}

TEST_F(FetchResults, UnreadableFrameGivesReadErrorAndKeepsWhatWasHandedOut) {
    const std::int32_t handle = Open(Save(FileWithUnreadableFrames()));
    ASSERT_GE(handle, 0);
    // A good fetch made before the failures, so each failing case can check that what was already
    // handed out stays unchanged.
    const Fetched before = FetchAll(handle, 2, 1);
    ASSERT_EQ(ILDA_OK, before.result);
    ASSERT_EQ(FrameRecords(2, 1), CopyRecords(before.points, 1));
    ASSERT_EQ(Counts{1}, CopyCounts(before.counts, 1));

    const std::string refused = "invalid status flag 00000041\n";
    // A negative value selects GetPointData; any other is GetPointData2's fixed count, which is
    // why the field is 64-bit.
    const std::int64_t all_points = -1;  // GetPointData
    // Fixed counts 1 and 0 keep none of frame 1's refused second record yet still fail, so the
    // whole frame is read whatever the fixed count.
    const struct {
        const char* what;
        std::uint32_t first_frame;
        std::uint32_t frame_count;
        std::int64_t points_per_frame;
        // The frame count a failed call still writes: the frames left from the first frame, capped
        // by the count asked for; from frame 2 with kAll that is the 2 frames left of 4.
        std::uint32_t delivered;
        std::string printed;
    } cases[] = {
        {"refused record", 1, 1, all_points, 1, refused},
        {"refused record inside the run", 0, 3, all_points, 3, refused},
        {"cut short by the end of the file", 3, 1, all_points, 1, ""},
        {"cut short at the end of the run", 2, kAll, all_points, 2, ""},
        {"refused record beyond the fixed count", 1, 1, 1, 1, refused},
        {"refused record with no records asked for", 1, 1, 0, 1, refused},
        {"cut short, fixed count", 3, 1, 750, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fetched failed;
        // Captures what the fetch prints to standard output, which must be the refusal message, or
        // nothing when the file is cut short.
        const std::string printed = StdoutOf([&] {
            failed = c.points_per_frame < 0
                         ? FetchAll(handle, c.first_frame, c.frame_count)
                         : FetchFixed(handle, c.first_frame, c.frame_count,
                                      static_cast<std::uint32_t>(c.points_per_frame));
        });
        EXPECT_EQ(ILDA_ERR_READ, failed.result);
        EXPECT_EQ(c.delivered, failed.frames);
        // On failure the point and count out-values keep their marks; only the frame count is
        // written.
        EXPECT_EQ(UnwrittenPoints(), failed.points);
        EXPECT_EQ(UnwrittenCounts(), failed.counts);
        EXPECT_EQ(c.printed, printed);
        // The records and counts from the earlier good fetch stay as they were after every
        // failure.
        EXPECT_EQ(FrameRecords(2, 1), CopyRecords(before.points, 1));
        EXPECT_EQ(Counts{1}, CopyCounts(before.counts, 1));
    }

    // The frames around the unreadable ones still read.
    const Fetched first = FetchAll(handle, 0, 1);
    ASSERT_EQ(ILDA_OK, first.result);
    EXPECT_EQ(FrameRecords(0, 2), CopyRecords(first.points, 2));
    const Fetched third = FetchFixed(handle, 2, 1, 2);
    ASSERT_EQ(ILDA_OK, third.result);
    EXPECT_EQ(FrameRecords(2, 1) + Centres(1), CopyRecords(third.points, 2));
}

TEST_F(FetchResults, OutputTooLargeToHoldGivesMemoryErrorAndKeepsWhatWasHandedOut) {
    if (kAllocationFailureAborts) GTEST_SKIP() << "allocation failures abort here";
    // 65536 frames of 0xFFFFFFFF records each are some 2.8e14 records, more
    // than an address space holds; a 32-bit total would have wrapped instead.
    IldaWriter many;
    for (int k = 0; k < 65536; ++k) many.Frame({});
    const std::int32_t big = Open(Save(many));
    const std::int32_t ten = Open(Save(TenFrames()));
    ASSERT_GE(big, 0);
    ASSERT_GE(ten, 0);

    const Fetched before = FetchAll(ten, 0, kAll);
    ASSERT_EQ(ILDA_OK, before.result);
    // TenFrames holds 1 + 2 + ... + 10 = 55 records.
    const Records points_before = CopyRecords(before.points, 55);
    const Counts counts_before = CopyCounts(before.counts, 10);

    const struct {
        std::uint32_t first_frame;
        std::uint32_t delivered;
    } cases[] = {{0, 65536}, {1, 65535}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first_frame);
        const Fetched failed = FetchFixed(big, c.first_frame, kAll, 0xFFFFFFFFu);
        EXPECT_EQ(ILDA_ERR_MEMORY, failed.result);
        // The frame count is still written although allocating the records failed.
        EXPECT_EQ(c.delivered, failed.frames);
        EXPECT_EQ(UnwrittenPoints(), failed.points);
        EXPECT_EQ(points_before, CopyRecords(before.points, points_before.size()));
        EXPECT_EQ(counts_before, CopyCounts(before.counts, counts_before.size()));
    }

    // The library carries on as before.
    const Fetched after = FetchFixed(big, 0, kAll, 1);
    ASSERT_EQ(ILDA_OK, after.result);
    EXPECT_EQ(65536u, after.frames);
    EXPECT_EQ(Centres(65536), CopyRecords(after.points, 65536));
}

}  // namespace
}  // namespace ilda_test
