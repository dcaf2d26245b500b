// Writes the file that the smoke program reads under wine. smoke.c expects
// exactly these sections; change both together.
#include "ilda_writer.h"

#include <cstdio>
#include <exception>
#include <vector>

using namespace ilda_test;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    // Coordinates 0x0D0A and 0x1A1A put CR LF and Ctrl-Z bytes into the
    // records: a stream opened in text mode on Windows reads them wrongly.
    std::vector<WrittenPoint> long_frame;
    for (int i = 0; i < 751; ++i) {
        const auto x = static_cast<std::int16_t>(-30000 + 80 * i);
        const auto y = static_cast<std::int16_t>(30000 - 80 * i);
        long_frame.push_back(i % 3 == 0 ? Blanked(x, y) : Lit(x, y));
    }
    IldaWriter writer;
    writer.Palette({{255, 0, 0}, {0, 255, 0}})
        .Frame({Lit(-32768, 32767), Blanked(0, 0), Lit(0x0D0A, 0x1A1A),
                Lit(32767, -32768)})
        .Frame({})
        .Skip(5, 12 + 8, Bytes(8, 0x1A))
        .Frame2D(long_frame);
    try {
        writer.Save(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
