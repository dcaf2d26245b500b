/*
 * Captures standard output by pointing descriptor 1 at an unnamed temporary file through dup2,
 * keeping a duplicate of the real descriptor to restore later. Release flushes stdio, restores
 * descriptor 1, then rewinds the capture file and reads everything written to it. Once saved_fd_
 * is -1, later Release calls and the destructor return empty.
 */
#include "stdout_capture.h"

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace ilda_test {

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    std::FILE* scratch = std::tmpfile();
    if (scratch == nullptr) throw std::runtime_error("no scratch file");
    capture_fd_ = dup(fileno(scratch));
    std::fclose(scratch);  // the duplicate keeps the unnamed file alive
    saved_fd_ = dup(STDOUT_FILENO);
    if (capture_fd_ < 0 || saved_fd_ < 0 ||
        dup2(capture_fd_, STDOUT_FILENO) < 0) {
        if (capture_fd_ >= 0) close(capture_fd_);
        if (saved_fd_ >= 0) close(saved_fd_);
        throw std::runtime_error("cannot redirect standard output");
    }
}

StdoutCapture::~StdoutCapture() { Release(); }

std::string StdoutCapture::Release() {
    if (saved_fd_ < 0) return std::string();
    // Flushes text still buffered in stdio into the capture file before descriptor 1 goes back.
    std::fflush(stdout);
    dup2(saved_fd_, STDOUT_FILENO);
    close(saved_fd_);
    saved_fd_ = -1;

    std::string text;
    // If rewinding fails, the text stays empty.
    if (lseek(capture_fd_, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t got;
        while ((got = read(capture_fd_, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(got));
    }
    close(capture_fd_);
    capture_fd_ = -1;
    return text;
}

}  // namespace ilda_test
