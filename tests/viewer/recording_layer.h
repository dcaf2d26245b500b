// A stand-in for the window layer that does nothing but write down each call
// with its arguments, in order, into one list shared with the scripted
// reader, so a test sees the whole conversation of a viewer.
#ifndef VIEWER_TEST_RECORDING_LAYER_H
#define VIEWER_TEST_RECORDING_LAYER_H

#include <string>
#include <vector>

namespace viewer_test {

// Every recorded call, e.g. "DrawLineSegment(128, 128, 0, 255, white, 1)".
std::vector<std::string>& Calls();

struct LayerScript {
    // The ProcessWindowMessages call (counted from 1) that answers -1, as
    // after a close; 0: none does.
    int closed_at_message_call = 0;
};
LayerScript& Layer();

// Empties the list and puts the scripts back to their defaults.
void ResetRecording();

// The DrawLineSegment calls alone, as "(x1, y1)-(x2, y2)".
std::vector<std::string> Segments();

// How many recorded calls begin with `name(`.
int CountOf(const std::string& name);

}  // namespace viewer_test

#endif
