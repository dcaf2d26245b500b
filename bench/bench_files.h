// The files the reader benchmarks open: animations of identical frames,
// written once per run into a scratch folder that goes with the process.
#ifndef ILDA_BENCH_FILES_H
#define ILDA_BENCH_FILES_H

#include <cstdint>
#include <string>

namespace ilda_bench {

// A file of `frames` 3D frames of `points` points each, written on first use.
const std::string& AnimationFile(std::uint32_t frames, std::uint32_t points);

// Removes every file written so far; the big ones are large enough to matter.
void RemoveAnimationFiles();

}  // namespace ilda_bench

#endif
