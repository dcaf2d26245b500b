#include "log_output.h"

#include "layer_state.h"
#include "window_layer.h"

#include <cstdarg>
#include <cstdio>

namespace window_layer {

namespace {

std::FILE* log_file = nullptr;

}  // namespace

void LogLine(const char* format, ...) {
    if (!State().log_enabled) return;
    // Opened on the first line, so a switch that is off from the start never
    // creates the file.
    if (log_file == nullptr) log_file = std::fopen("Log.txt", "w");
    if (log_file == nullptr) return;
    // Milliseconds since the first line, to see where start-up time goes.
    static const std::uint64_t first = NowNanoseconds();
    std::fprintf(log_file, "%8.1f ms  ", (NowNanoseconds() - first) / 1e6);
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(log_file, format, arguments);
    va_end(arguments);
    std::fputc('\n', log_file);
    std::fflush(log_file);
}

void CloseLog() {
    if (log_file != nullptr) std::fclose(log_file);
    log_file = nullptr;
}

}  // namespace window_layer

int SetLogOutput(int enabled) {
    window_layer::State().log_enabled = enabled != 0;
    return 0;
}
