// The layer's log: "Log.txt" in the working directory, written only while
// the log switch is on. Nothing else in the layer writes files.
#ifndef WINDOW_LAYER_LOG_OUTPUT_H
#define WINDOW_LAYER_LOG_OUTPUT_H

namespace window_layer {

// Appends one line, printf-style, when the log switch is on.
void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void CloseLog();

}  // namespace window_layer

#endif
