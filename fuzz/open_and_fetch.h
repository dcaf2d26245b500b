// The one fuzzing scenario, shared by the libFuzzer entry and the replay
// program: open the bytes as an ILDA file, fetch every frame, close.
#ifndef ILDA_FUZZ_OPEN_AND_FETCH_H
#define ILDA_FUZZ_OPEN_AND_FETCH_H

#include <cstddef>
#include <cstdint>

// Sends the library's messages on standard output to /dev/null.
void QuietLibraryMessages();

// Aborts with a message when the library breaks one of its promises.
void OpenAndFetch(const std::uint8_t* data, std::size_t size);

#endif
