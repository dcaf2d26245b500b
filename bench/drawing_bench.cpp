// Drawing and presenting one frame on the window layer's back screen, as the
// viewers do it, against one period of a 60 Hz display. Needs an X display
// (Xvfb will do); without one these benchmarks are skipped.
#include "viewer.h"
#include "window_layer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

// DrawRecords belongs to the viewers' frame loop, which also owns the handle.
std::int32_t ilda_handle = ILDA_INVALID_HANDLE;

namespace {

constexpr double kPeriod60HzSeconds = 1.0 / 60;

enum Shape { kFigure = 0, kScatter = 1 };

// Lit points along a Lissajous figure (short segments, as in a show), or
// scattered at random over the whole screen (long segments, the worst case).
std::vector<PointRecord> LitPoints(std::uint32_t count, Shape shape) {
    std::vector<PointRecord> records;
    std::mt19937 random(42);
    std::uniform_int_distribution<int> coordinate(0, 255);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (shape == kScatter) {
            records.push_back(PointRecord{static_cast<std::uint8_t>(coordinate(random)),
                                          static_cast<std::uint8_t>(coordinate(random)), 0});
            continue;
        }
        const double t = 2 * M_PI * i / count;
        records.push_back(
            PointRecord{static_cast<std::uint8_t>(127.5 + 127 * std::sin(3 * t)),
                        static_cast<std::uint8_t>(127.5 + 127 * std::sin(2 * t)), 0});
    }
    return records;
}

// Opens the layer once for the whole run; false when there is no display.
bool LayerOpen() {
    static const bool open = [] {
        if (std::getenv("DISPLAY") == nullptr) return false;
        SetLogOutput(0);
        ChangeWindowMode(1);
        if (InitializeWindowLayer() != 0) return false;
        SelectDrawTarget(SCREEN_BACK);
        return true;
    }();
    return open;
}

void ArgsOfFrames(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"points", "scatter"});
    bench->Args({750, kFigure})->Args({65535, kFigure})->Args({65535, kScatter});
}

// The share of a 60 Hz period that the timed part took, on average.
void CountPeriodShare(benchmark::State& state, double seconds) {
    state.counters["of_60Hz_period"] =
        seconds / double(state.iterations()) / kPeriod60HzSeconds;
}

// Clearing and drawing alone: the part that grows with the points.
void BM_DrawFrame(benchmark::State& state) {
    if (!LayerOpen()) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    const std::vector<PointRecord> records = LitPoints(
        static_cast<std::uint32_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ClearScreen();
        DrawRecords(records.data(), static_cast<std::uint32_t>(records.size()));
        const auto end = std::chrono::steady_clock::now();
        const double taken = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(taken);
        seconds += taken;
    }
    CountPeriodShare(state, seconds);
}
BENCHMARK(BM_DrawFrame)->Apply(ArgsOfFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// Clearing, drawing and presenting. The layer holds presentations one
// refresh apart, so each one is made after a period has passed, outside the
// timed part: what is timed is the work, not the wait for the display.
void BM_DrawAndPresentFrame(benchmark::State& state) {
    if (!LayerOpen()) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    const std::vector<PointRecord> records = LitPoints(
        static_cast<std::uint32_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    const auto period = std::chrono::duration<double>(kPeriod60HzSeconds * 1.2);
    double seconds = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(period);
        const auto start = std::chrono::steady_clock::now();
        ClearScreen();
        DrawRecords(records.data(), static_cast<std::uint32_t>(records.size()));
        PresentScreen();
        const auto end = std::chrono::steady_clock::now();
        const double taken = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(taken);
        seconds += taken;
    }
    CountPeriodShare(state, seconds);
}
BENCHMARK(BM_DrawAndPresentFrame)
    ->Apply(ArgsOfFrames)
    ->UseManualTime()
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

}  // namespace
