// Runs the window layer through one presented frame with the log switch as
// given (0 or 1), for the end-to-end checks of the layer itself.
#include "window_layer.h"

#include <cstdlib>

int main(int argc, char** argv) {
    SetLogOutput(argc > 1 ? std::atoi(argv[1]) : 1);
    InitializeWindowLayer();
    SelectDrawTarget(SCREEN_BACK);
    if (ProcessWindowMessages() == -1) return 1;
    ClearScreen();
    DrawLineSegment(0, 0, 639, 479, ColorValue(255, 255, 255), 1);
    PresentScreen();
    EndWindowLayer();
    return 0;
}
