// Writes the fuzzer's seed corpus: small files that between them reach every
// kind of section and every way a file can be damaged, so that mutation
// starts from inputs the library takes seriously.
//   ilda_fuzz_seeds FOLDER
#include "ilda_writer.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

using namespace ilda_test;

namespace {

// A closed figure of `count` points, blanked on the way to its start.
std::vector<WrittenPoint> Circle(int count) {
    std::vector<WrittenPoint> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / count;
        const auto x = static_cast<std::int16_t>(30000 * std::cos(angle));
        const auto y = static_cast<std::int16_t>(30000 * std::sin(angle));
        points.push_back(i == 0 ? Blanked(x, y) : Lit(x, y));
    }
    if (!points.empty()) points.back().status |= 0x80;
    return points;
}

std::vector<WrittenPoint> Extremes() {
    return {Lit(-32768, 32767), Blanked(32767, -32768), Lit(0, -1), Lit(255, 256)};
}

FrameOptions Numbered(std::uint16_t number, std::uint16_t total) {
    FrameOptions options;
    options.frame_number = number;
    options.all_frame_count = total;
    return options;
}

IldaWriter Animation(int frames, int points) {
    IldaWriter writer;
    for (int i = 0; i < frames; ++i)
        writer.Frame(Circle(points), Numbered(static_cast<std::uint16_t>(i),
                                              static_cast<std::uint16_t>(frames)));
    return writer;
}

std::vector<std::pair<std::string, IldaWriter>> Seeds() {
    std::vector<std::pair<std::string, IldaWriter>> seeds;
    auto add = [&seeds](const std::string& name, const IldaWriter& writer) {
        seeds.emplace_back(name, writer);
    };

    add("empty", IldaWriter());
    add("not-ilda", IldaWriter().Raw({'N', 'O', 'T', ' ', 'I', 'L', 'D', 'A'}));
    add("frame-3d", IldaWriter().Frame(Extremes()));
    add("frame-2d", IldaWriter().Frame2D(Extremes()));
    add("animation", Animation(5, 12));
    add("frame-of-1000", Animation(1, 1000));

    IldaWriter with_palettes;
    with_palettes.Palette({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}})
        .Frame(Circle(8))
        .Palette({{1, 2, 3}}, [] {
            PaletteOptions options;
            options.format_id = 3;
            return options;
        }());
    add("palettes-and-frame", with_palettes);
    add("palettes-only", IldaWriter().Palette({{9, 9, 9}, {8, 8, 8}}));

    // Sections of other formats are passed over by their length.
    add("skips", IldaWriter()
                     .Skip(4, 12 + 4, {1, 2, 3, 4})
                     .Frame(Circle(4))
                     .Skip(0x7F, 12)
                     .Frame2D(Circle(3)));
    add("skip-zero-length", IldaWriter().Skip(5, 0).Frame(Circle(2)));
    add("skip-past-end", IldaWriter().Frame(Circle(3)).Skip(9, 0x7FFFFFF0));

    // A closing header without points, as many files end.
    add("closing-header",
        Animation(2, 5).Frame({}, Numbered(2, 2)));
    add("zero-records-between", IldaWriter().Frame(Circle(3)).Frame({}).Frame(Circle(3)));

    // Damage.
    add("records-cut-short", Animation(2, 10).Truncate(32 + 80 + 32 + 40));
    add("header-cut-short", Animation(1, 3).Raw(FrameHeaderBytes(3)).Truncate(32 + 24 + 27));
    add("remnant-after-frame", Animation(1, 3).Raw({'I', 'L', 'D'}));
    add("record-count-beyond-file", IldaWriter().Frame(Circle(3), [] {
        FrameOptions options;
        options.record_count = 65535;
        return options;
    }()));
    std::vector<WrittenPoint> refused = Circle(4);
    refused[2].status = 0x01;  // a reserved status bit
    add("refused-status", IldaWriter().Frame(Circle(4)).Frame(refused));
    add("refused-reserved-byte", IldaWriter().Frame(Circle(2)).Frame(Circle(2), [] {
        FrameOptions options;
        options.reserved = 1;
        return options;
    }()));
    add("palette-cut-short", IldaWriter().Frame(Circle(2)).Palette({{1, 1, 1}, {2, 2, 2}}).Truncate(32 + 16 + 32 + 4));
    // "ILDA" with a nonzero byte 4 is no section head: loading ends there.
    Bytes not_a_head = {'I', 'L', 'D', 'A', 1, 0, 0, 0};
    not_a_head.resize(24, 0);
    add("not-a-head-after-frames", Animation(2, 4).Raw(not_a_head).Frame(Circle(2)));
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        for (const auto& seed : Seeds())
            seed.second.Save(std::string(argv[1]) + "/" + seed.first + ".ild");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
