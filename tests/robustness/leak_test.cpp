// Many open, fetch and close cycles, and unloading the library with handles
// still open, must leave no file open and no memory behind. The library is
// loaded with dlopen, as a program loads it, so that it can also be unloaded.
// Run plainly these tests watch descriptors and the heap in use; run under
// valgrind or LeakSanitizer they also catch memory that nothing points to.
#include "ilda.h"
#include "ilda_writer.h"
#include "test_files.h"

#include <dirent.h>
#include <dlfcn.h>
#include <malloc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace ilda_test;

namespace {

// The library's four functions, looked up in a freshly loaded copy.
class LoadedLibrary {
public:
    LoadedLibrary() : module_(dlopen(ILDA_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {
        if (module_ == nullptr) return;
        open = reinterpret_cast<decltype(open)>(dlsym(module_, "ILDAOpenHandle"));
        close = reinterpret_cast<decltype(close)>(dlsym(module_, "ILDACloseHandle"));
        fetch = reinterpret_cast<decltype(fetch)>(dlsym(module_, "GetPointData"));
        fetch_fixed =
            reinterpret_cast<decltype(fetch_fixed)>(dlsym(module_, "GetPointData2"));
    }
    ~LoadedLibrary() { Unload(); }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const {
        return module_ != nullptr && open && close && fetch && fetch_fixed;
    }
    void Unload() {
        if (module_ != nullptr) dlclose(module_);
        module_ = nullptr;
    }

    decltype(&ILDAOpenHandle) open = nullptr;
    decltype(&ILDACloseHandle) close = nullptr;
    decltype(&GetPointData) fetch = nullptr;
    decltype(&GetPointData2) fetch_fixed = nullptr;

private:
    void* module_;
};

// Whether any copy of the library is still mapped into the process.
bool LibraryStillLoaded() {
    void* module = dlopen(ILDA_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr) return false;
    dlclose(module);
    return true;
}

int OpenDescriptorCount() {
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) return -1;
    int count = 0;
    while (const dirent* entry = readdir(folder)) count += entry->d_name[0] != '.';
    closedir(folder);
    return count;
}

// Bytes of heap in use, as glibc's allocator counts them. Its per-thread
// cache keeps freed blocks counted as in use, so the count is exact only
// with the cache off (GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as the
// test runs are set up); without, the heap is not compared. Under a
// sanitizer or valgrind their leak checker does this job.
bool HeapCountIsExact() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables != nullptr &&
           std::strstr(tunables, "glibc.malloc.tcache_count=0") != nullptr;
}

std::size_t HeapInUse() { return HeapCountIsExact() ? mallinfo2().uordblks : 0; }

// Slack for the allocator's own bookkeeping: far below what keeping even a
// single record per cycle would add.
const std::size_t kHeapSlack = 256;

std::vector<WrittenPoint> Square(int points) {
    std::vector<WrittenPoint> square;
    for (int i = 0; i < points; ++i)
        square.push_back(Lit(static_cast<std::int16_t>(i * 100),
                             static_cast<std::int16_t>(-i * 100)));
    return square;
}

// Files that take every path through opening: kept open with frames, closed
// at once without frames, failing part-way, and fetches that fail.
struct Fixtures {
    explicit Fixtures(const TempDir& dir)
        : animation(dir.Save("animation.ild",
                             IldaWriter()
                                 .Palette({{1, 2, 3}})
                                 .Frame(Square(40))
                                 .Frame({})
                                 .Frame2D(Square(900))
                                 .Frame(Square(3)))),
          cut_short(dir.Save("cut-short.ild",
                             IldaWriter().Frame(Square(5)).Frame(Square(50)).Truncate(
                                 32 + 40 + 32 + 100))),
          palettes_only(dir.Save("palettes-only.ild",
                                 IldaWriter().Palette({{1, 1, 1}, {2, 2, 2}}))),
          refused(dir.Save("refused.ild", IldaWriter().Frame(Square(2)).Frame(
                                              Square(2), [] {
                                                  FrameOptions options;
                                                  options.reserved = 1;
                                                  return options;
                                              }()))),
          missing(dir.Path("missing.ild")) {}

    std::vector<std::string> All() const {
        return {animation, cut_short, palettes_only, refused, missing};
    }
    // The ones that open.
    std::vector<std::string> Openable() const {
        return {animation, cut_short, palettes_only};
    }

    std::string animation, cut_short, palettes_only, refused, missing;
};

// Fetches every frame of an open handle through both readers, one at a
// time and all at once; returns how many fetches succeeded.
int FetchEverything(const LoadedLibrary& ilda, std::int32_t handle) {
    int delivered = 0;
    PointRecord* points = nullptr;
    std::uint32_t* counts = nullptr;
    std::uint32_t frames = 0;
    for (std::uint32_t frame = 0;; ++frame) {
        const std::int32_t result =
            ilda.fetch(handle, frame, 1, &points, &counts, &frames);
        if (result == ILDA_ERR_FRAME) break;
        delivered += result == ILDA_OK;
        delivered += ilda.fetch_fixed(handle, frame, 1, 750, &points, &frames) == ILDA_OK;
    }
    delivered += ilda.fetch(handle, 0, UINT32_MAX, &points, &counts, &frames) == ILDA_OK;
    return delivered;
}

// One cycle: open every fixture, fetch everything, close in the given order.
void Cycle(const LoadedLibrary& ilda, const Fixtures& files, bool reverse_close) {
    std::vector<std::int32_t> handles;
    for (const std::string& name : files.All()) {
        const std::int32_t handle = ilda.open(name.c_str());
        if (handle == ILDA_INVALID_HANDLE) continue;
        FetchEverything(ilda, handle);
        handles.push_back(handle);
    }
    if (reverse_close) std::reverse(handles.begin(), handles.end());
    for (std::int32_t handle : handles) EXPECT_EQ(ilda.close(handle), ILDA_OK);
}

int DescriptorsOfFixtures(const Fixtures& files) {
    int open = 0;
    for (const std::string& name : files.Openable()) open += OpenDescriptorsOf(name);
    return open;
}

TEST(Leaks, OpenFetchCloseCyclesLeaveNothingBehind) {
    const TempDir dir;
    const Fixtures files(dir);
    LoadedLibrary ilda;
    ASSERT_TRUE(ilda.loaded()) << dlerror();

    // The fixtures do what they are there for.
    const std::int32_t animation = ilda.open(files.animation.c_str());
    ASSERT_EQ(animation, 0);
    EXPECT_EQ(FetchEverything(ilda, animation), 4 * 2 + 1);
    const std::int32_t cut_short = ilda.open(files.cut_short.c_str());
    EXPECT_EQ(FetchEverything(ilda, cut_short), 2);  // frame 0, both readers
    EXPECT_EQ(ilda.open(files.refused.c_str()), ILDA_INVALID_HANDLE);
    EXPECT_EQ(ilda.close(animation), ILDA_OK);
    EXPECT_EQ(ilda.close(cut_short), ILDA_OK);

    // The first cycle sizes the library's output buffers; later cycles reuse them.
    Cycle(ilda, files, false);
    const int descriptors = OpenDescriptorCount();
    const std::size_t heap = HeapInUse();
    for (int i = 0; i < 300; ++i) Cycle(ilda, files, i % 2 == 1);
    Cycle(ilda, files, false);

    EXPECT_EQ(DescriptorsOfFixtures(files), 0);
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    // A single frame or header kept per cycle would add kilobytes here.
    EXPECT_LE(HeapInUse(), heap + kHeapSlack);
    // Every slot has gone: the next handle is 0 again.
    const std::int32_t reopened = ilda.open(files.animation.c_str());
    EXPECT_EQ(reopened, 0);
    EXPECT_EQ(ilda.close(reopened), ILDA_OK);
}

TEST(Leaks, UnloadingWithHandlesOpenClosesFilesAndFreesEverything) {
    const TempDir dir;
    const Fixtures files(dir);
    const int descriptors = OpenDescriptorCount();
    std::size_t heap = 0;
    for (int round = 0; round < 10; ++round) {
        {
            LoadedLibrary ilda;
            ASSERT_TRUE(ilda.loaded()) << dlerror();
            // Two handles on one file, and a gap in the table.
            const std::int32_t first = ilda.open(files.animation.c_str());
            const std::int32_t gap = ilda.open(files.cut_short.c_str());
            const std::int32_t second = ilda.open(files.animation.c_str());
            ASSERT_EQ(second, 2);
            EXPECT_EQ(ilda.open(files.palettes_only.c_str()), 3);
            FetchEverything(ilda, first);
            FetchEverything(ilda, second);
            EXPECT_EQ(ilda.close(gap), ILDA_OK);
            EXPECT_EQ(OpenDescriptorsOf(files.animation), 2);
        }
        EXPECT_FALSE(LibraryStillLoaded());
        EXPECT_EQ(DescriptorsOfFixtures(files), 0);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
        // The dynamic loader fills caches of its own in the first rounds.
        if (round == 1) heap = HeapInUse();
    }
    EXPECT_LE(HeapInUse(), heap + kHeapSlack);
}

}  // namespace
