// The reader's costs beside a reference that does the least work possible:
// read the whole file and decode every point in one plain loop over the
// bytes. Opening should cost a small fraction of that and grow with the
// number of sections, not of points; fetching every frame one at a time
// should stay within a few times the reference per point; an open file
// should hold a few hundred bytes per frame, whatever its points.
#include "bench_files.h"

#include "ilda.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdint>
#include <vector>

namespace {

using ilda_bench::AnimationFile;

// Frames and points per frame of the files.
void FileSizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"frames", "points"});
    bench->Args({1000, 1000})->Args({10000, 1000})->Args({100000, 1000});
}

// As above, plus a file of many short frames: opening it should cost what
// opening the file of as many long frames does.
void FileSizesAndShortFrames(benchmark::internal::Benchmark* bench) {
    FileSizes(bench);
    bench->Args({10000, 10});
}

std::uint32_t Frames(const benchmark::State& state) {
    return static_cast<std::uint32_t>(state.range(0));
}
std::uint32_t Points(const benchmark::State& state) {
    return static_cast<std::uint32_t>(state.range(1));
}

// Time per point of the file, and points per second.
void CountPoints(benchmark::State& state) {
    const double points = double(Frames(state)) * Points(state);
    state.SetItemsProcessed(static_cast<std::int64_t>(points * state.iterations()));
    state.counters["per_point"] = benchmark::Counter(
        points, benchmark::Counter::kIsIterationInvariantRate |
                    benchmark::Counter::kInvert);
}

void CountFrames(benchmark::State& state) {
    state.counters["per_frame"] = benchmark::Counter(
        Frames(state), benchmark::Counter::kIsIterationInvariantRate |
                           benchmark::Counter::kInvert);
}

std::uint16_t BigEndian16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

// The reference: the whole file into memory, then every point of every
// frame section into a three-byte record. No checks beyond staying inside
// the bytes read.
std::size_t DecodeWholeFile(const char* path, std::vector<std::uint8_t>& bytes,
                            std::vector<PointRecord>& records) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 0;
    const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    std::size_t written = 0;
    std::size_t at = 0;
    while (at + 32 <= size) {
        const bool is_2d = bytes[at + 7] == 1;
        const std::size_t record_size = is_2d ? 6 : 8;
        const std::size_t status_offset = is_2d ? 4 : 6;
        const std::size_t count = BigEndian16(&bytes[at + 24]);
        at += 32;
        for (std::size_t i = 0; i < count && at + record_size <= size; ++i) {
            const std::uint8_t* record = &bytes[at];
            records[written++] = PointRecord{
                static_cast<std::uint8_t>((BigEndian16(record) ^ 0x8000) >> 8),
                static_cast<std::uint8_t>((BigEndian16(record + 2) ^ 0x8000) >> 8),
                static_cast<std::uint8_t>((record[status_offset] >> 6) & 1)};
            at += record_size;
        }
    }
    return written;
}

void BM_ReferenceDecode(benchmark::State& state) {
    const std::string& path = AnimationFile(Frames(state), Points(state));
    const std::size_t points = std::size_t{Frames(state)} * Points(state);
    std::vector<std::uint8_t> bytes(std::size_t{Frames(state)} * (32 + 8 * Points(state)));
    std::vector<PointRecord> records(points);
    for (auto _ : state) {
        if (DecodeWholeFile(path.c_str(), bytes, records) != points) {
            state.SkipWithError("the reference decoded the wrong number of points");
            break;
        }
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
    CountPoints(state);
    CountFrames(state);
}
// A warm-up lets the freshly written files settle in the page cache first.
BENCHMARK(BM_ReferenceDecode)
    ->Apply(FileSizesAndShortFrames)
    ->MinWarmUpTime(0.5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Opening, closing included: closing frees what opening built.
void BM_Open(benchmark::State& state) {
    const std::string& path = AnimationFile(Frames(state), Points(state));
    for (auto _ : state) {
        const std::int32_t handle = ILDAOpenHandle(path.c_str());
        if (handle == ILDA_INVALID_HANDLE) {
            state.SkipWithError("the file does not open");
            break;
        }
        ILDACloseHandle(handle);
    }
    CountFrames(state);
    CountPoints(state);
}
BENCHMARK(BM_Open)
    ->Apply(FileSizesAndShortFrames)
    ->MinWarmUpTime(0.5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Heap in use right after opening, per frame. glibc's count, chunk
// overhead included; the library's output buffers are not touched by
// opening, so they do not count.
void BM_MemoryAfterOpen(benchmark::State& state) {
    const std::string& path = AnimationFile(Frames(state), Points(state));
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        const std::int32_t handle = ILDAOpenHandle(path.c_str());
        const std::size_t after = mallinfo2().uordblks;
        if (handle == ILDA_INVALID_HANDLE) {
            state.SkipWithError("the file does not open");
            break;
        }
        state.PauseTiming();
        ILDACloseHandle(handle);
        state.ResumeTiming();
        bytes += double(after) - double(before);
    }
    state.counters["bytes_per_frame"] =
        bytes / double(state.iterations()) / Frames(state);
}
BENCHMARK(BM_MemoryAfterOpen)
    ->ArgNames({"frames", "points"})
    ->Args({10000, 1})
    ->Args({10000, 1000})
    ->Args({100000, 1000})
    ->Iterations(3)
    ->UseRealTime()->Unit(benchmark::kMillisecond);

// Fetches every frame of the file one at a time with `fetch`, which answers
// a result code for one frame index.
template <typename Fetch>
void FetchEachFrame(benchmark::State& state, Fetch fetch) {
    const std::string& path = AnimationFile(Frames(state), Points(state));
    const std::int32_t handle = ILDAOpenHandle(path.c_str());
    for (auto _ : state) {
        for (std::uint32_t frame = 0; frame < Frames(state); ++frame) {
            if (fetch(handle, frame) != ILDA_OK) {
                state.SkipWithError("a fetch failed");
                break;
            }
        }
    }
    ILDACloseHandle(handle);
    CountPoints(state);
    CountFrames(state);
}

// Every frame one at a time, as ildaview asks for them.
void BM_FetchEachFrame_GetPointData(benchmark::State& state) {
    FetchEachFrame(state, [](std::int32_t handle, std::uint32_t frame) {
        PointRecord* points = nullptr;
        std::uint32_t* counts = nullptr;
        std::uint32_t frames = 0;
        const std::int32_t result =
            GetPointData(handle, frame, 1, &points, &counts, &frames);
        benchmark::DoNotOptimize(points);
        return result;
    });
}
BENCHMARK(BM_FetchEachFrame_GetPointData)
    ->Apply(FileSizes)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Every frame one at a time at 750 records, as ildaview2 asks for them. The
// library still reads all of a frame's points; per_point counts those.
void BM_FetchEachFrame_GetPointData2_750(benchmark::State& state) {
    FetchEachFrame(state, [](std::int32_t handle, std::uint32_t frame) {
        PointRecord* points = nullptr;
        std::uint32_t frames = 0;
        const std::int32_t result =
            GetPointData2(handle, frame, 1, 750, &points, &frames);
        benchmark::DoNotOptimize(points);
        return result;
    });
}
BENCHMARK(BM_FetchEachFrame_GetPointData2_750)
    ->Apply(FileSizes)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
