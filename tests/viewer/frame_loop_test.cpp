// The start-up, frame loop and shut-down, against the recording layer and
// the scripted reader.
#include "entry.h"
#include "recording_layer.h"
#include "scripted_reader.h"
#include "viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace viewer_test;

namespace {

typedef std::vector<std::string> Transcript;

// Start-up order: window mode and log settings come before the layer starts, then the back buffer
// is chosen as draw target and the file is opened.
const Transcript kStartUp = {"ChangeWindowMode(1)", "SetLogOutput(0)",
                             "InitializeWindowLayer()",
                             "SelectDrawTarget(SCREEN_BACK)",
                             "ILDAOpenHandle(velmorin.ild)"};

// One pass over a frame with a single lit record at (0, 0).
Transcript Pass(std::uint32_t frame_index) {
    // A lit record at (0, 0) is drawn from the pen (128, 128) to (0, 255), because y is turned.
    return {"ProcessWindowMessages()", "ClearScreen()",
            "GetPointData(7, " + std::to_string(frame_index) + ", 1)",
            "ColorValue(255, 255, 255)",
            "DrawLineSegment(128, 128, 0, 255, white, 1)", "PresentScreen()"};
}

// The last pass: cleared, the fetch refused, not presented.
Transcript RefusedPass(std::uint32_t frame_index) {
    return {"ProcessWindowMessages()", "ClearScreen()",
            "GetPointData(7, " + std::to_string(frame_index) + ", 1)"};
}

// Shut-down closes the reader handle before ending the layer.
const Transcript kShutDown = {"ILDACloseHandle(7)", "EndWindowLayer()"};

Transcript Join(std::initializer_list<Transcript> parts) {
    Transcript all;
    for (const Transcript& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRecording();
        ResetReader();
        // A value neither reader result uses, so the tests can see WinMain overwrite ilda_handle
        // with the open result.
        ilda_handle = 12345;
    }

    void GiveFrames(int count) {
        Reader().frames.assign(static_cast<std::size_t>(count), {{0, 0, 0}});
    }

    int Run() {
        // The arguments play no part; the transcripts are the same as with an empty command line.
        char command_line[] = "ignored --arguments";
        return WinMain(nullptr, nullptr, command_line, SHOW_DEFAULT);
    }
};

TEST_F(FrameLoop, PlaysEveryFrameOnceInOrderAndStopsAtTheFirstRefusedFetch) {
    // Three frames give fetches 0-2 and a refused fetch 3. The loop stops there, unpresented, and
    // goes straight to shut-down.
    GiveFrames(3);
    EXPECT_EQ(0, Run());
    EXPECT_EQ(Join({kStartUp, Pass(0), Pass(1), Pass(2), RefusedPass(3), kShutDown}),
              Calls());
}

TEST_F(FrameLoop, FileWithoutFramesPresentsNothingAndExitsWithZero) {
    GiveFrames(0);
    EXPECT_EQ(0, Run());
    EXPECT_EQ(Join({kStartUp, RefusedPass(0), kShutDown}), Calls());
}

TEST_F(FrameLoop, FailedOpenExitsWithOneAndLeavesTheLayerAsItIs) {
    // A failed open returns 1 with no close and no EndWindowLayer, and ilda_handle keeps the
    // invalid value.
    Reader().open_result = ILDA_INVALID_HANDLE;
    EXPECT_EQ(1, Run());
    EXPECT_EQ(kStartUp, Calls());
    EXPECT_EQ(ILDA_INVALID_HANDLE, ilda_handle);
}

TEST_F(FrameLoop, KeepsTheOpenedHandleForEveryFetchAndTheClose) {
    // Handle 0 is a valid result, not a failure. Playback must run, and the one close, just before
    // EndWindowLayer, must use 0.
    Reader().open_result = 0;
    GiveFrames(1);
    EXPECT_EQ(0, Run());
    EXPECT_EQ(0, ilda_handle);
    EXPECT_EQ(1, CountOf("ILDACloseHandle"));
    EXPECT_EQ("ILDACloseHandle(0)", Calls()[Calls().size() - 2]);
}

// The window closed before pass k: no further clearing, fetching or drawing.
TEST_F(FrameLoop, ClosedWindowEndsPlaybackBeforeTheNextPass) {
    const struct {
        int closed_at_message_call;
        Transcript passes;
    } cases[] = {
        {1, {"ProcessWindowMessages()"}},  // also a layer that refused to start
        {3, Join({Pass(0), Pass(1), {"ProcessWindowMessages()"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closed_at_message_call);
        SetUp();
        GiveFrames(5);
        // The message call with this number reports the window closed. At 3, passes 0 and 1
        // complete, and the third message call stops before any clearing.
        Layer().closed_at_message_call = c.closed_at_message_call;
        EXPECT_EQ(0, Run());
        EXPECT_EQ(Join({kStartUp, c.passes, kShutDown}), Calls());
    }
}

TEST_F(FrameLoop, AnyRefusalOfTheReaderEndsPlaybackUnpresented) {
    // Each named error code, and -1, refused for frame 1 gives the same transcript: one full pass,
    // then a cleared, unpresented pass.
    for (std::int32_t result : {ILDA_ERR_HANDLE, ILDA_ERR_ARGUMENT, ILDA_ERR_READ,
                                ILDA_ERR_MEMORY, -1}) {
        SCOPED_TRACE(result);
        SetUp();
        GiveFrames(5);
        Reader().refusals[1] = result;
        EXPECT_EQ(0, Run());
        EXPECT_EQ(Join({kStartUp, Pass(0), RefusedPass(1), kShutDown}), Calls());
    }
}

TEST_F(FrameLoop, FetchDeliveringOtherThanOneFrameEndsPlayback) {
    // A fetch of frame 0 that reports 0 or 2 frames instead of the requested 1 ends playback with
    // nothing drawn.
    for (std::int32_t delivered : {0, 2}) {
        SCOPED_TRACE(delivered);
        SetUp();
        GiveFrames(5);
        Reader().frames_delivered = delivered;
        EXPECT_EQ(0, Run());
        EXPECT_EQ(Join({kStartUp, RefusedPass(0), kShutDown}), Calls());
    }
}

}  // namespace
