// A stand-in for the reader library that serves frames from memory, refuses
// where a test says so, and writes its calls into the recording list.
#ifndef VIEWER_TEST_SCRIPTED_READER_H
#define VIEWER_TEST_SCRIPTED_READER_H

#include "ilda.h"

#include <cstdint>
#include <map>
#include <vector>

namespace viewer_test {

struct ReaderScript {
    std::int32_t open_result = 7;
    std::vector<std::vector<PointRecord>> frames;
    // Frame index -> the result a fetch of it returns instead of the frame.
    std::map<std::uint32_t, std::int32_t> refusals;
    // When set, written through frames_out instead of 1.
    std::int32_t frames_delivered = -1;
};
ReaderScript& Reader();
void ResetReader();

}  // namespace viewer_test

#endif
