// Start-up, frame loop and shut-down, the same in both viewers.
#include "entry.h"
#include "viewer.h"
#include "window_layer.h"

std::int32_t ilda_handle = ILDA_INVALID_HANDLE;

namespace {

constexpr char kDataFileName[] = "velmorin.ild";

}  // namespace

// The four values and the results of the layer calls are not looked at: a
// layer that refuses to run answers -1 at the first message processing.
int WinMain(InstanceHandle, InstanceHandle, char*, int) {
    ChangeWindowMode(1);
    SetLogOutput(0);
    InitializeWindowLayer();
    SelectDrawTarget(SCREEN_BACK);

    ilda_handle = ILDAOpenHandle(kDataFileName);
    if (ilda_handle == ILDA_INVALID_HANDLE) return 1;

    for (std::uint32_t frame_index = 0;; ++frame_index) {
        if (ProcessWindowMessages() == -1) break;
        ClearScreen();
        if (DrawFrame(frame_index) != 0) break;
        PresentScreen();
    }

    ILDACloseHandle(ilda_handle);
    EndWindowLayer();
    return 0;
}
