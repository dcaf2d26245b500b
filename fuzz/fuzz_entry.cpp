// libFuzzer's entry points.
#include "open_and_fetch.h"

// Runs once before any input, silencing library messages for the whole fuzzing run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLibraryMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OpenAndFetch(data, size);
    return 0;
}
