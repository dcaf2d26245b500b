// Catches what the code under test prints to standard output, where the
// library's messages go.
#ifndef ILDA_STDOUT_CAPTURE_H
#define ILDA_STDOUT_CAPTURE_H

#include <string>

namespace ilda_test {

// Standard output goes to a scratch file from construction until Release()
// (or destruction), which puts it back. Output printed before is flushed
// first, so it is not caught.
class StdoutCapture {
public:
    StdoutCapture();  // throws std::runtime_error when it cannot redirect
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Restores standard output and returns everything printed meanwhile.
    std::string Release();

private:
    int saved_fd_ = -1;
    int capture_fd_ = -1;
};

// Runs `run` and returns what it printed to standard output.
template <typename Run>
std::string StdoutOf(Run&& run) {
    StdoutCapture capture;
    run();
    return capture.Release();
}

}  // namespace ilda_test

#endif
