// Runs the benchmarks, then removes the files they wrote, which can take
// close to a gigabyte of the scratch folder ($TMPDIR, else /tmp).
#include "bench_files.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    ilda_bench::RemoveAnimationFiles();
    benchmark::Shutdown();
    return 0;
}
