// Fuzz target: opens any bytes as an ILDA file through the exported functions,
// fetches every frame through both point readers and closes the handle.
// Besides crashes and sanitizer reports it checks what the readers promise,
// so a wrong answer fails as loudly as a crash.
#include "open_and_fetch.h"

#include "ilda.h"

#include <dirent.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Sizes that cut, fill up and match; a few thousand stays clear of giant
// allocations however many frames an input holds.
const std::uint32_t kPointsPerFrame[] = {0, 1, 750, 4000};

const PointRecord kFillUp = {128, 128, 0};

#define CHECK(condition)                                                   \
    do {                                                                   \
        if (!(condition)) {                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__,    \
                         __LINE__, #condition);                            \
            std::abort();                                                  \
        }                                                                  \
    } while (0)

bool SameRecord(const PointRecord& a, const PointRecord& b) {
    return a.x == b.x && a.y == b.y && a.flag == b.flag;
}

// The input as a file in memory, named through /proc so that the library
// opens it like any other path.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size)
        : fd_(memfd_create("ilda-fuzz-input", MFD_CLOEXEC)) {
        CHECK(fd_ >= 0);
        std::size_t written = 0;
        while (written < size) {
            const ssize_t n = write(fd_, data + written, size - written);
            CHECK(n > 0);
            written += static_cast<std::size_t>(n);
        }
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const char* path() const { return path_.c_str(); }

    // How many descriptors of this process refer to the file, our own
    // included: anything above 1 is a descriptor the library kept.
    int OpenCopies() const {
        struct stat own;
        CHECK(fstat(fd_, &own) == 0);
        DIR* folder = opendir("/proc/self/fd");
        CHECK(folder != nullptr);
        int copies = 0;
        while (const dirent* entry = readdir(folder)) {
            struct stat other;
            const std::string link = std::string("/proc/self/fd/") + entry->d_name;
            if (entry->d_name[0] != '.' && stat(link.c_str(), &other) == 0 &&
                other.st_dev == own.st_dev && other.st_ino == own.st_ino)
                ++copies;
        }
        closedir(folder);
        return copies;
    }

private:
    int fd_;
    std::string path_;
};

// The results a fetch may give once handle, arguments and frame index pass.
bool IsFetchResult(std::int32_t result) {
    return result == ILDA_OK || result == ILDA_ERR_READ ||
           result == ILDA_ERR_MEMORY;
}

// Frame i through GetPointData: its result, and its records when it succeeds.
struct FetchedFrame {
    std::int32_t result;
    std::vector<PointRecord> records;
};

FetchedFrame FetchWithCounts(std::int32_t handle, std::uint32_t frame) {
    PointRecord* points = nullptr;
    std::uint32_t* counts = nullptr;
    std::uint32_t frames = 0;
    FetchedFrame fetched{GetPointData(handle, frame, 1, &points, &counts, &frames),
                         {}};
    CHECK(IsFetchResult(fetched.result));
    CHECK(frames == 1);
    if (fetched.result != ILDA_OK) return fetched;
    CHECK(counts != nullptr);
    CHECK((counts[0] == 0) == (points == nullptr));
    fetched.records.assign(points, points + counts[0]);
    for (const PointRecord& record : fetched.records) CHECK(record.flag <= 1);
    return fetched;
}

// Frame i through GetPointData2 at each fixed size: the same outcome as
// GetPointData, the same leading records, fill-up records after them, and
// the record counts of the last GetPointData left alone.
void CheckFixedSizes(std::int32_t handle, std::uint32_t frame,
                     const FetchedFrame& expected) {
    std::uint32_t* counts = nullptr;
    if (expected.result == ILDA_OK) {
        PointRecord* points = nullptr;
        std::uint32_t frames = 0;
        CHECK(GetPointData(handle, frame, 1, &points, &counts, &frames) == ILDA_OK);
    }
    for (std::uint32_t size : kPointsPerFrame) {
        PointRecord* points = nullptr;
        std::uint32_t frames = 0;
        const std::int32_t result =
            GetPointData2(handle, frame, 1, size, &points, &frames);
        CHECK(result == expected.result);
        CHECK(frames == 1);
        if (result != ILDA_OK) continue;
        CHECK((size == 0) == (points == nullptr));
        for (std::uint32_t k = 0; k < size; ++k) {
            const PointRecord& want =
                k < expected.records.size() ? expected.records[k] : kFillUp;
            CHECK(SameRecord(points[k], want));
        }
        if (counts != nullptr) CHECK(counts[0] == expected.records.size());
    }
}

// All frames in one GetPointData call: every frame's run of records, back to
// back, exactly as fetched one at a time.
void CheckWholeRun(std::int32_t handle, const std::vector<FetchedFrame>& each) {
    PointRecord* points = nullptr;
    std::uint32_t* counts = nullptr;
    std::uint32_t frames = 0;
    const std::int32_t result =
        GetPointData(handle, 0, UINT32_MAX, &points, &counts, &frames);
    CHECK(IsFetchResult(result));
    CHECK(frames == each.size());
    bool all_read = true;
    for (const FetchedFrame& frame : each) all_read &= frame.result == ILDA_OK;
    if (result == ILDA_ERR_MEMORY) return;
    CHECK((result == ILDA_OK) == all_read);
    if (result != ILDA_OK) return;
    std::size_t at = 0;
    for (std::size_t i = 0; i < each.size(); ++i) {
        CHECK(counts[i] == each[i].records.size());
        for (const PointRecord& record : each[i].records)
            CHECK(SameRecord(points[at++], record));
    }
    CHECK((at == 0) == (points == nullptr));
}

// A fetch that fails its tests leaves the records of the last success as
// they were.
void CheckFailedFetchesTouchNothing(std::int32_t handle, std::uint32_t frames) {
    PointRecord* points = nullptr;
    std::uint32_t got = 0;
    if (GetPointData2(handle, 0, 1, 3, &points, &got) != ILDA_OK) return;
    const std::vector<PointRecord> before(points, points + 3);
    PointRecord* untouched = nullptr;
    std::uint32_t* counts = nullptr;
    std::uint32_t untouched_frames = 7;
    CHECK(GetPointData(handle, frames, 1, &untouched, &counts,
                       &untouched_frames) == ILDA_ERR_FRAME);
    CHECK(GetPointData2(handle, frames, 1, 750, &untouched,
                        &untouched_frames) == ILDA_ERR_FRAME);
    CHECK(GetPointData2(handle, 0, 0, 750, &untouched, &untouched_frames) ==
          ILDA_ERR_ARGUMENT);
    CHECK(untouched == nullptr && untouched_frames == 7);
    for (std::size_t k = 0; k < before.size(); ++k)
        CHECK(SameRecord(points[k], before[k]));
}

}  // namespace

void QuietLibraryMessages() {
    // The parsers print a line for every refused header or record; a fuzzer
    // would spend its time printing them.
    CHECK(std::freopen("/dev/null", "w", stdout) != nullptr);
}

void OpenAndFetch(const std::uint8_t* data, std::size_t size) {
    const MemoryFile file(data, size);
    const std::int32_t handle = ILDAOpenHandle(file.path());
    if (handle == ILDA_INVALID_HANDLE) {
        CHECK(file.OpenCopies() == 1);  // a failed open closes the file
        return;
    }
    CHECK(handle == 0);  // every earlier input closed its handle

    // Asking for every frame at 0 points each tells the number of frames
    // without holding a single record.
    PointRecord* points = nullptr;
    std::uint32_t frames = 0;
    const std::int32_t probe =
        GetPointData2(handle, 0, UINT32_MAX, 0, &points, &frames);
    CHECK(probe == ILDA_ERR_FRAME || IsFetchResult(probe));
    if (probe == ILDA_ERR_FRAME) frames = 0;

    std::vector<FetchedFrame> each;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        each.push_back(FetchWithCounts(handle, frame));
        CheckFixedSizes(handle, frame, each.back());
    }
    if (frames > 0) CheckWholeRun(handle, each);
    CheckFailedFetchesTouchNothing(handle, frames);

    CHECK(ILDACloseHandle(handle) == ILDA_OK);
    // The table is empty again, so the handle is out of range.
    CHECK(ILDACloseHandle(handle) == ILDA_ERR_HANDLE);
    CHECK(file.OpenCopies() == 1);
}
