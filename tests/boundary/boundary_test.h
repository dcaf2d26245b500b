// What the boundary tests share: a fixture that closes every handle a test
// opened, and point records that GoogleTest can compare and print.
#ifndef ILDA_BOUNDARY_TEST_H
#define ILDA_BOUNDARY_TEST_H

#include "ilda.h"
#include "stdout_capture.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

inline bool operator==(const PointRecord& a, const PointRecord& b) {
    return a.x == b.x && a.y == b.y && a.flag == b.flag;
}

inline void PrintTo(const PointRecord& record, std::ostream* out) {
    *out << "{" << int{record.x} << ", " << int{record.y} << ", "
         << int{record.flag} << "}";
}

namespace ilda_test {

typedef std::vector<PointRecord> Records;
typedef std::vector<std::uint32_t> Counts;

inline PointRecord Record(std::uint8_t x, std::uint8_t y, std::uint8_t flag) {
    return PointRecord{x, y, flag};
}

const PointRecord kCentre = {128, 128, 0};

// A coordinate that the library scales to `value`; the low byte is set so
// that a conversion which kept it would show.
inline std::int16_t CoordinateFor(std::uint8_t value) {
    return static_cast<std::int16_t>(value * 256 - 32768 + 0x5A);
}

// Point j of frame k scales to the record {j mod 256, k}, blanked when j mod 3
// is 2, so every record tells which frame and which point it came from.
inline WrittenPoint FramePoint(int k, int j) {
    const std::int16_t x = CoordinateFor(static_cast<std::uint8_t>(j % 256));
    const std::int16_t y = CoordinateFor(static_cast<std::uint8_t>(k));
    return j % 3 == 2 ? Blanked(x, y) : Lit(x, y);
}
inline PointRecord FrameRecord(int k, int j) {
    return Record(static_cast<std::uint8_t>(j % 256), static_cast<std::uint8_t>(k),
                  j % 3 == 2 ? 1 : 0);
}

// The first `count` records of frame k.
inline Records FrameRecords(int k, int count) {
    Records records;
    for (int j = 0; j < count; ++j) records.push_back(FrameRecord(k, j));
    return records;
}

// A file of 3D frames holding the given numbers of points.
inline IldaWriter FramesOfSizes(const std::vector<int>& sizes) {
    IldaWriter writer;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        std::vector<WrittenPoint> points;
        for (int j = 0; j < sizes[k]; ++j)
            points.push_back(FramePoint(static_cast<int>(k), j));
        writer.Frame(points);
    }
    return writer;
}

// Ten frames; frame k holds k + 1 points.
inline IldaWriter TenFrames() {
    return FramesOfSizes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

inline Records operator+(Records a, const Records& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Records Centres(std::size_t count) { return Records(count, kCentre); }

// Copies of what the library handed out, so that a later look can tell
// whether the records at the same address changed.
inline Records CopyRecords(const PointRecord* first, std::size_t count) {
    return first ? Records(first, first + count) : Records();
}
inline Counts CopyCounts(const std::uint32_t* first, std::size_t count) {
    return first ? Counts(first, first + count) : Counts();
}

// The out-values of one point-reader call. They start as marks that no call
// writes, so a test can tell which of them a call wrote.
inline PointRecord* UnwrittenPoints() {
    static PointRecord mark;
    return &mark;
}
inline std::uint32_t* UnwrittenCounts() {
    static std::uint32_t mark;
    return &mark;
}
const std::uint32_t kUnwrittenFrames = 0xDEADu;

struct Fetched {
    std::int32_t result = -1;
    PointRecord* points = UnwrittenPoints();
    std::uint32_t* counts = UnwrittenCounts();
    std::uint32_t frames = kUnwrittenFrames;
};

// GetPointData: frames with all their points and their record counts.
inline Fetched FetchAll(std::int32_t handle, std::uint32_t first_frame,
                        std::uint32_t frame_count) {
    Fetched out;
    out.result = GetPointData(handle, first_frame, frame_count, &out.points,
                              &out.counts, &out.frames);
    return out;
}

// GetPointData2: frames of exactly points_per_frame records.
inline Fetched FetchFixed(std::int32_t handle, std::uint32_t first_frame,
                          std::uint32_t frame_count, std::uint32_t points_per_frame) {
    Fetched out;
    out.result = GetPointData2(handle, first_frame, frame_count, points_per_frame,
                               &out.points, &out.frames);
    return out;
}

// The handle table is process-wide, so a test counts handles from the table
// as it finds it and closes every handle it opened, whatever its outcome.
class BoundaryTest : public ::testing::Test {
protected:
    BoundaryTest() : probe_(Save(IldaWriter().Frame({Lit(0, 0)}))) {}

    void TearDown() override {
        for (auto handle = opened_.rbegin(); handle != opened_.rend(); ++handle)
            ILDACloseHandle(*handle);
    }

    // Writes a fixture file into the test's own folder; returns its path.
    std::string Save(const IldaWriter& writer) {
        return folder_.Save("file" + std::to_string(++saved_) + ".ild", writer);
    }

    std::int32_t Open(const char* path) {
        const std::int32_t handle = ILDAOpenHandle(path);
        if (handle >= 0) opened_.push_back(handle);
        return handle;
    }
    std::int32_t Open(const std::string& path) { return Open(path.c_str()); }

    // The number of slots in the table: the handle that the next open gets.
    std::int32_t SlotCount() {
        const std::int32_t handle = ILDAOpenHandle(probe_.c_str());
        EXPECT_GE(handle, 0);
        EXPECT_EQ(ILDA_OK, ILDACloseHandle(handle));
        return handle;
    }

private:
    TempDir folder_;
    int saved_ = 0;
    const std::string probe_;
    std::vector<std::int32_t> opened_;
};

}  // namespace ilda_test

#endif
