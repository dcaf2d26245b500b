/*
 * Implements each window-layer function by appending its call, with arguments, as text to the list
 * from Calls(), so a test compares what a viewer asked for as strings. Layer() holds the single
 * scripted answer, which message call reports a close, and message_calls counts those calls.
 * ResetRecording clears all three together, so it belongs before each test; Segments and CountOf
 * read the list back.
 */
#include "recording_layer.h"

#include "window_layer.h"

#include <cstdarg>
#include <cstdio>

namespace viewer_test {

namespace {

int message_calls = 0;

// Output past 255 characters is cut off by vsnprintf; the attribute lets the compiler check the
// arguments against the format.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

LayerScript& Layer() {
    static LayerScript script;
    return script;
}

std::vector<std::string> Segments() {
    std::vector<std::string> segments;
    for (const std::string& call : Calls()) {
        int x1, y1, x2, y2;
        // The pattern stops after the fourth number, so only DrawLineSegment calls give 4; e.g.
        // "DrawLineSegment(128, 128, 0, 255, white, 1)" becomes "(128, 128)-(0, 255)".
        if (std::sscanf(call.c_str(), "DrawLineSegment(%d, %d, %d, %d", &x1, &y1,
                        &x2, &y2) == 4)
            segments.push_back(Format("(%d, %d)-(%d, %d)", x1, y1, x2, y2));
    }
    return segments;
}

int CountOf(const std::string& name) {
    int count = 0;
    for (const std::string& call : Calls())
        if (call.compare(0, name.size() + 1, name + "(") == 0) ++count;
    return count;
}

void ResetRecording() {
    Calls().clear();
    Layer() = LayerScript();
    message_calls = 0;
}

}  // namespace viewer_test

using viewer_test::Calls;
using viewer_test::Format;

int ChangeWindowMode(int windowed) {
    Calls().push_back(Format("ChangeWindowMode(%d)", windowed));
    return 0;
}

int SetLogOutput(int enabled) {
    Calls().push_back(Format("SetLogOutput(%d)", enabled));
    return 0;
}

int InitializeWindowLayer(void) {
    Calls().push_back("InitializeWindowLayer()");
    return 0;
}

int SelectDrawTarget(int screen) {
    Calls().push_back(screen == SCREEN_BACK ? "SelectDrawTarget(SCREEN_BACK)"
                                            : Format("SelectDrawTarget(%d)", screen));
    return 0;
}

int ProcessWindowMessages(void) {
    Calls().push_back("ProcessWindowMessages()");
    ++viewer_test::message_calls;
    // The counter rises before the comparison, so the default 0 never matches and only the
    // scripted call answers -1; later calls answer 0 again.
    return viewer_test::message_calls == viewer_test::Layer().closed_at_message_call
               ? -1
               : 0;
}

int ClearScreen(void) {
    Calls().push_back("ClearScreen()");
    return 0;
}

int PresentScreen(void) {
    Calls().push_back("PresentScreen()");
    return 0;
}

int EndWindowLayer(void) {
    Calls().push_back("EndWindowLayer()");
    return 0;
}

unsigned int ColorValue(int red, int green, int blue) {
    Calls().push_back(Format("ColorValue(%d, %d, %d)", red, green, blue));
    // E.g. (255, 255, 255) gives 0xFFFFFFFF, which DrawLineSegment records as "white".
    return 0xFF000000u | static_cast<unsigned>(red & 255) << 16 |
           static_cast<unsigned>(green & 255) << 8 | static_cast<unsigned>(blue & 255);
}

int DrawLineSegment(int x1, int y1, int x2, int y2, unsigned int color,
                    int thickness) {
    const std::string color_name =
        color == 0xFFFFFFFFu ? std::string("white") : Format("0x%08x", color);
    Calls().push_back(Format("DrawLineSegment(%d, %d, %d, %d, %s, %d)", x1, y1, x2,
                             y2, color_name.c_str(), thickness));
    return 0;
}
