// Writes the demo animation that scripts/demo plays: four seconds (at 60
// frames a second) of a turning star and a ball that circles it, joined by
// blanked moves.
//
//   write_demo_animation PATH
#include "ilda_writer.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

using ilda_test::Blanked;
using ilda_test::Lit;
using ilda_test::WrittenPoint;

constexpr int kFrames = 240;
constexpr double kPi = 3.14159265358979323846;

std::int16_t Round(double value) { return static_cast<std::int16_t>(std::lround(value)); }

// A closed outline: a blanked move to its first corner, then lit corners
// back round to it.
void AddOutline(std::vector<WrittenPoint>& points, const std::vector<double>& xs,
                const std::vector<double>& ys) {
    points.push_back(Blanked(Round(xs[0]), Round(ys[0])));
    for (std::size_t i = 1; i <= xs.size(); ++i)
        points.push_back(Lit(Round(xs[i % xs.size()]), Round(ys[i % ys.size()])));
}

std::vector<WrittenPoint> DemoFrame(int frame) {
    const double turn = 2 * kPi * frame / kFrames;
    std::vector<WrittenPoint> points;

    // A five-pointed star turning once about the middle.
    std::vector<double> xs, ys;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 == 0 ? 22000 : 9000;
        const double angle = turn + kPi / 2 + corner * kPi / 5;
        xs.push_back(radius * std::cos(angle));
        ys.push_back(radius * std::sin(angle));
    }
    AddOutline(points, xs, ys);

    // A ball circling the star twice as fast the other way round.
    xs.clear();
    ys.clear();
    const double centre_x = 27000 * std::cos(-2 * turn);
    const double centre_y = 27000 * std::sin(-2 * turn);
    for (int step = 0; step < 16; ++step) {
        const double angle = 2 * kPi * step / 16;
        xs.push_back(centre_x + 4000 * std::cos(angle));
        ys.push_back(centre_y + 4000 * std::sin(angle));
    }
    AddOutline(points, xs, ys);

    // Back to the middle unseen, where the next frame's pen starts.
    points.push_back(Blanked(0, 0));
    return points;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_demo_animation PATH\n");
        return 2;
    }
    try {
        ilda_test::IldaWriter writer;
        for (int frame = 0; frame < kFrames; ++frame) {
            ilda_test::FrameOptions options;
            options.name = "demo";
            options.company = "ilda";
            options.frame_number = static_cast<std::uint16_t>(frame);
            options.all_frame_count = kFrames;
            writer.Frame(DemoFrame(frame), options);
        }
        writer.Save(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_demo_animation: %s\n", error.what());
        return 1;
    }
    return 0;
}
