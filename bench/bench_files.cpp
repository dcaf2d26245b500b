/*
 * Builds benchmark animation files on demand and remembers them for the rest of the process.
 * AnimationFile looks up the (frames, points) pair in the single Files record from AllFiles,
 * creates the scratch folder on its first write, then has Write stream the file to disk. Returned
 * path references stay valid across later calls, because map nodes never move, until
 * RemoveAnimationFiles clears the map and deletes the folder.
 */
#include "bench_files.h"

#include "ilda_writer.h"
#include "test_files.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ilda_bench {

namespace {

using ilda_test::Bytes;

// A Lissajous figure, blanked on the way to its first point, so that
// coordinates and flags vary as in a real show.
std::vector<ilda_test::WrittenPoint> Figure(std::uint32_t points) {
    std::vector<ilda_test::WrittenPoint> figure;
    for (std::uint32_t i = 0; i < points; ++i) {
        // t covers one full period, so the last point stops just short of the first; zero points
        // gives an empty figure.
        const double t = 2 * M_PI * i / points;
        const auto x = static_cast<std::int16_t>(32000 * std::sin(3 * t));
        const auto y = static_cast<std::int16_t>(32000 * std::sin(2 * t));
        figure.push_back(i == 0 ? ilda_test::Blanked(x, y) : ilda_test::Lit(x, y));
    }
    return figure;
}

struct Files {
    std::unique_ptr<ilda_test::TempDir> dir;
    // Keyed by (frames, points), so each size is written at most once per run.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> written;
};

Files& AllFiles() {
    static Files files;
    return files;
}

// Frame after frame straight to disk: the biggest file is far too large to
// build in memory first.
void Write(const std::string& path, std::uint32_t frames, std::uint32_t points) {
    // The records are encoded once, and each frame reuses them under its own header. The header
    // length is taken from a zero-point header.
    const Bytes one_frame = ilda_test::IldaWriter()
                                .Frame(Figure(points))
                                .bytes();
    const std::size_t header_size = ilda_test::FrameHeaderBytes(0).size();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot write " + path);
    bool written = true;
    for (std::uint32_t i = 0; i < frames && written; ++i) {
        ilda_test::FrameOptions options;
        options.frame_number = static_cast<std::uint16_t>(i);
        // Both fields are 16 bits, so counts above 65535 wrap: 100000 frames is stored as 34464.
        options.all_frame_count = static_cast<std::uint16_t>(frames);
        const Bytes header =
            ilda_test::FrameHeaderBytes(static_cast<std::uint16_t>(points), options);
        // Stops at the first short write, but the file is still closed before the error is thrown.
        written = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                  std::fwrite(one_frame.data() + header_size, 1,
                              one_frame.size() - header_size,
                              file) == one_frame.size() - header_size;
    }
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

const std::string& AnimationFile(std::uint32_t frames, std::uint32_t points) {
    Files& files = AllFiles();
    const auto key = std::make_pair(frames, points);
    auto found = files.written.find(key);
    if (found != files.written.end()) return found->second;
    if (!files.dir) files.dir.reset(new ilda_test::TempDir());
    const std::string path = files.dir->Path(std::to_string(frames) + "x" +
                                             std::to_string(points) + ".ild");
    Write(path, frames, points);
    return files.written.emplace(key, path).first->second;
}

void RemoveAnimationFiles() {
    Files& files = AllFiles();
    files.written.clear();
    files.dir.reset();
}

}  // namespace ilda_bench
