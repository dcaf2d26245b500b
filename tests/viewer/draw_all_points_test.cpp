// ildaview's frame drawing: every record of the frame, from the pen at
// (128, 128), y turned, blanked records as moves.
#include "recording_layer.h"
#include "scripted_reader.h"
#include "viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace viewer_test;

namespace {

typedef std::vector<std::string> Strings;

class DrawAllPoints : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRecording();
        // Sets the handle the viewer would hold after opening; the expected calls show it as 7.
        ResetReader();
        ilda_handle = Reader().open_result;
    }

    // Draws `records` as frame 0 and returns DrawFrame's result.
    std::int32_t Draw(const std::vector<PointRecord>& records) {
        Reader().frames = {records};
        const std::int32_t result = DrawFrame(0);
        // The first recorded call is the frame fetch. Dropping it leaves only the drawing calls
        // for the comparison.
        Calls().erase(Calls().begin());  // the fetch
        return result;
    }
};

// Records are {x, y, flag}; in these cases only flag 1 blanks. In "blanked records are moves", the
// blanked (10, 20) moves the pen to (10, 235), and the lit (30, 40) then draws from there to (30,
// 215).
TEST_F(DrawAllPoints, PolylineFromThePenWithYTurned) {
    const struct {
        const char* name;
        std::vector<PointRecord> records;
        Strings segments;
    } cases[] = {
        {"corners and centre",
         {{0, 0, 0}, {255, 255, 0}, {128, 128, 0}},
         {"(128, 128)-(0, 255)", "(0, 255)-(255, 0)", "(255, 0)-(128, 127)"}},
        {"blanked records are moves",
         {{10, 20, 1}, {30, 40, 0}, {50, 60, 1}, {70, 80, 0}},
         {"(10, 235)-(30, 215)", "(50, 195)-(70, 175)"}},
        {"all blanked", {{10, 20, 1}, {30, 40, 1}}, {}},
        {"flag 2 counts as lit", {{10, 20, 2}}, {"(128, 128)-(10, 235)"}},
        {"same position twice",
         {{10, 20, 0}, {10, 20, 0}},
         {"(128, 128)-(10, 235)", "(10, 235)-(10, 235)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the recording and reader for each case, because the fixture's own SetUp runs only
        // once per test.
        SetUp();
        EXPECT_EQ(0, Draw(c.records));
        EXPECT_EQ(c.segments, Segments());
    }
}

TEST_F(DrawAllPoints, EachLitRecordAsksForWhiteThenDrawsOnePixelWide) {
    // The blanked middle record makes no call at all, not even ColorValue, so only two
    // colour-and-line pairs are recorded.
    EXPECT_EQ(0, Draw({{1, 2, 0}, {3, 4, 1}, {5, 6, 0}}));
    EXPECT_EQ((Strings{"ColorValue(255, 255, 255)",
                       "DrawLineSegment(128, 128, 1, 253, white, 1)",
                       "ColorValue(255, 255, 255)",
                       "DrawLineSegment(3, 251, 5, 249, white, 1)"}),
              Calls());
}

TEST_F(DrawAllPoints, FrameWithoutRecordsDrawsNothing) {
    // The reader hands out no record address here; reading it would crash.
    EXPECT_EQ(0, Draw({}));
    EXPECT_EQ(Strings{}, Calls());
}

TEST_F(DrawAllPoints, FetchesTheOneFrameThroughTheHandle) {
    // Asks for frame 3 of 4 and expects exactly one frame to be fetched through the handle.
    Reader().frames.assign(4, {{1, 1, 0}});
    EXPECT_EQ(0, DrawFrame(3));
    EXPECT_EQ("GetPointData(7, 3, 1)", Calls().front());
}

TEST_F(DrawAllPoints, RefusedFetchDrawsNothingAndEnds) {
    Reader().frames.assign(2, {{1, 1, 0}});
    EXPECT_EQ(1, DrawFrame(2));  // the index equal to the number of frames
    EXPECT_EQ(Strings{"GetPointData(7, 2, 1)"}, Calls());
}

}  // namespace
