// ildaview2 with the real reader library: every frame drawn as exactly 750
// records, cut or filled up with lit centre records.
#include "entry.h"
#include "ilda_writer.h"
#include "recording_layer.h"
#include "test_files.h"
#include "viewer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

using namespace viewer_test;
using ilda_test::IldaWriter;
using ilda_test::WrittenPoint;

namespace {

typedef std::vector<std::string> Strings;

// The file coordinate that becomes record value `value`.
std::int16_t Coordinate(int value) {
    // Maps a record value to a file coordinate: 0 gives -32768, 128 gives 0, 10 gives -30208.
    return static_cast<std::int16_t>(value * 256 - 32768);
}
WrittenPoint LitAt(int x, int y) { return ilda_test::Lit(Coordinate(x), Coordinate(y)); }
WrittenPoint BlankedAt(int x, int y) {
    return ilda_test::Blanked(Coordinate(x), Coordinate(y));
}

Strings Repeat(const std::string& segment, int times) {
    return Strings(static_cast<std::size_t>(times), segment);
}

Strings Join(Strings first, const Strings& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Plays `writer`'s file as velmorin.ild in a scratch working folder.
class Draw750Points : public ::testing::Test {
protected:
    // The viewer opens velmorin.ild by relative name, so each test runs inside its own scratch
    // folder. TearDown returns to the previous folder before dir_ is destroyed and removed.
    void SetUp() override {
        ResetRecording();
        // getcwd with a null buffer allocates the string, which is then released with free.
        char* cwd = getcwd(nullptr, 0);
        previous_dir_ = cwd;
        free(cwd);
        ASSERT_EQ(0, chdir(dir_.path().c_str()));
    }
    void TearDown() override { ASSERT_EQ(0, chdir(previous_dir_.c_str())); }

    int Play(const IldaWriter& writer) {
        dir_.Save("velmorin.ild", writer);
        char command_line[] = "";
        return WinMain(nullptr, nullptr, command_line, SHOW_DEFAULT);
    }

    ilda_test::TempDir dir_;
    std::string previous_dir_;
};

TEST_F(Draw750Points, FrameWithoutRecordsIsAllFillUpRecords) {
    // With no records, all 750 records are fill-ups at the centre. The first segment goes from the
    // pen (128, 128) to (128, 127), because y is turned to 255 - 128.
    EXPECT_EQ(0, Play(IldaWriter().Frame({})));
    EXPECT_EQ(Join({"(128, 128)-(128, 127)"}, Repeat("(128, 127)-(128, 127)", 749)),
              Segments());
    EXPECT_EQ(1, CountOf("PresentScreen"));
}

TEST_F(Draw750Points, FillUpStartsFromALastRecordThatIsBlanked) {
    std::vector<WrittenPoint> points;
    Strings expected;
    std::string pen = "(128, 128)";
    for (int i = 1; i <= 9; ++i) {
        points.push_back(LitAt(10 * i, 10 * i));
        const std::string at =
            "(" + std::to_string(10 * i) + ", " + std::to_string(255 - 10 * i) + ")";
        expected.push_back(pen + "-" + at);
        pen = at;
    }
    // The blanked record only moves the pen to (200, 205). The first fill-up then draws from
    // there, giving 9 + 1 + 739 = 749 segments for 750 records.
    points.push_back(BlankedAt(200, 50));
    expected.push_back("(200, 205)-(128, 127)");

    EXPECT_EQ(0, Play(IldaWriter().Frame(points)));
    EXPECT_EQ(Join(expected, Repeat("(128, 127)-(128, 127)", 739)), Segments());
}

TEST_F(Draw750Points, LongerFrameIsCutAfter750Records) {
    std::vector<WrittenPoint> points;
    // Only records 0-749 are drawn. Record 749 lies at x = 749 % 200 = 149 and record 748 at 148,
    // both at y 255 after turning.
    for (int i = 0; i < 1000; ++i) points.push_back(LitAt(i % 200, 0));
    EXPECT_EQ(0, Play(IldaWriter().Frame(points)));
    const Strings segments = Segments();
    ASSERT_EQ(750u, segments.size());
    EXPECT_EQ("(148, 255)-(149, 255)", segments.back());
}

TEST_F(Draw750Points, PlaysEachFrameOnceThenEnds) {
    // Each frame starts again from the pen at (128, 128). The third ClearScreen belongs to the
    // refused fetch after the last frame, which is not presented.
    EXPECT_EQ(0, Play(IldaWriter().Frame({LitAt(1, 1)}).Frame({LitAt(2, 2)})));
    const Strings segments = Segments();
    ASSERT_EQ(1500u, segments.size());
    EXPECT_EQ("(128, 128)-(1, 254)", segments[0]);
    EXPECT_EQ("(128, 128)-(2, 253)", segments[750]);
    EXPECT_EQ(2, CountOf("PresentScreen"));
    EXPECT_EQ(3, CountOf("ClearScreen"));
    EXPECT_EQ(1, CountOf("EndWindowLayer"));
}

TEST_F(Draw750Points, MissingOrEmptyDataFile) {
    // The folder is still empty here, so opening fails, WinMain returns 1 and the layer is never
    // ended.
    char command_line[] = "";
    EXPECT_EQ(1, WinMain(nullptr, nullptr, command_line, SHOW_DEFAULT));
    EXPECT_EQ(0, CountOf("EndWindowLayer"));

    ResetRecording();
    // A zero-byte file opens, but no frame is presented, and the layer is still shut down.
    EXPECT_EQ(0, Play(IldaWriter()));
    EXPECT_EQ(0, CountOf("PresentScreen"));
    EXPECT_EQ(1, CountOf("EndWindowLayer"));
}

}  // namespace
