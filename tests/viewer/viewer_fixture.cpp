// Writes the data files the end-to-end tests play and checks a screenshot of
// the viewer window against the picture it must show.
//
//   viewer_fixture write square COUNT PATH   COUNT identical frames (the figure below)
//   viewer_fixture write steps COUNT PATH    COUNT frames, each a different line
//   viewer_fixture check-square XWD_FILE     exit 0 when the screenshot is exactly
//                                            the square figure, white on black
#include "ilda_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ilda_test::Blanked;
using ilda_test::Lit;
using ilda_test::WrittenPoint;

// The file coordinate that becomes point-record value `value` (0-255).
std::int16_t Coordinate(int value) {
    return static_cast<std::int16_t>(value * 256 - 32768);
}

WrittenPoint LitAt(int x, int y) { return Lit(Coordinate(x), Coordinate(y)); }
WrittenPoint BlankedAt(int x, int y) { return Blanked(Coordinate(x), Coordinate(y)); }

// A lit start from the pen, a blanked move, a square and its diagonal; every
// segment is straight, level or at 45 degrees, so its pixels leave no room
// for doubt.
std::vector<WrittenPoint> SquareFrame() {
    return {LitAt(128, 27),  BlankedAt(20, 20), LitAt(200, 20), LitAt(200, 220),
            LitAt(20, 220),  LitAt(20, 20),     LitAt(200, 200)};
}

typedef std::set<std::pair<int, int>> PixelSet;

// The square figure in screen positions, y turned (screen y = 255 - record y).
PixelSet SquarePixels() {
    PixelSet pixels;
    for (int y = 128; y <= 228; ++y) pixels.insert({128, y});  // from the pen
    for (int x = 20; x <= 200; ++x) pixels.insert({x, 235});
    for (int x = 20; x <= 200; ++x) pixels.insert({x, 35});
    for (int y = 35; y <= 235; ++y) pixels.insert({200, y});
    for (int y = 35; y <= 235; ++y) pixels.insert({20, y});
    for (int k = 0; k <= 180; ++k) pixels.insert({20 + k, 235 - k});
    return pixels;
}

int Write(const std::string& kind, int count, const std::string& path) {
    ilda_test::IldaWriter writer;
    for (int i = 0; i < count; ++i) {
        if (kind == "square") {
            writer.Frame(SquareFrame());
        } else if (kind == "steps") {
            const int y = 10 + i % 200;
            writer.Frame({BlankedAt(10, y), LitAt(240, y)});
        } else {
            std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
            return 2;
        }
    }
    writer.Save(path);
    return 0;
}

std::uint32_t ReadBE32(const std::vector<unsigned char>& data, std::size_t at) {
    return (data[at] & 0xFFUL) << 24 | (data[at + 1] & 0xFFUL) << 16 |
           (data[at + 2] & 0xFFUL) << 8 | (data[at + 3] & 0xFFUL);
}

// Reads an xwd dump of a 32-bit true-colour window and compares each pixel.
int CheckSquare(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (data.size() < 100) {
        std::fprintf(stderr, "%s: not an xwd dump\n", path.c_str());
        return 1;
    }
    const std::uint32_t header_size = ReadBE32(data, 0);
    const std::uint32_t width = ReadBE32(data, 16);
    const std::uint32_t height = ReadBE32(data, 20);
    const std::uint32_t byte_order = ReadBE32(data, 28);
    const std::uint32_t bits_per_pixel = ReadBE32(data, 44);
    const std::uint32_t bytes_per_line = ReadBE32(data, 48);
    const std::uint32_t colors = ReadBE32(data, 76);
    const std::size_t pixels_at = header_size + colors * 12;
    if (width != 640 || height != 480 || bits_per_pixel != 32 ||
        data.size() < pixels_at + std::size_t{bytes_per_line} * height) {
        std::fprintf(stderr, "unexpected dump: %ux%u, %u bits per pixel\n",
                     width, height, bits_per_pixel);
        return 1;
    }
    const PixelSet white = SquarePixels();
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const std::size_t at = pixels_at + std::size_t{bytes_per_line} * y + x * 4;
            std::uint32_t pixel = 0;
            for (int i = 0; i < 4; ++i) {
                const int shift = byte_order == 0 ? 8 * i : 8 * (3 - i);
                pixel |= std::uint32_t{data[at + i]} << shift;
            }
            const std::uint32_t expected = white.count({x, y}) ? 0xFFFFFF : 0;
            if ((pixel & 0xFFFFFF) != expected) {
                if (++wrong <= 10)
                    std::fprintf(stderr, "pixel (%d, %d): %06x, expected %06x\n", x,
                                 y, pixel & 0xFFFFFF, expected);
            }
        }
    }
    if (wrong > 0) std::fprintf(stderr, "%d pixels differ\n", wrong);
    return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "write") == 0)
        return Write(argv[2], std::atoi(argv[3]), argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "check-square") == 0)
        return CheckSquare(argv[2]);
    std::fprintf(stderr,
                 "usage: viewer_fixture write square|steps COUNT PATH\n"
                 "       viewer_fixture check-square XWD_FILE\n");
    return 2;
}
