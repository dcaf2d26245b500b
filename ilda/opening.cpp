/*
 * Opens a file and builds a loaded ILDA object from its sections. OpenILDAFile opens the file for
 * binary reading, and LoadILDA binds the shared stream into ReadSections. CreateILDA then runs
 * that loader on empty lists and builds the object only if it succeeds. ReadSections walks the
 * file one 24-byte head at a time. It hands frame and palette sections to their readers and seeks
 * past sections it skips.
 */
#include "opening.h"

#include "format.h"
#include "section_readers.h"

#include <boost/bind/bind.hpp>
#include <cassert>

namespace ilda {

std::unique_ptr<ILDA> OpenILDAFile(const char* file_name) {
    if (file_name == nullptr) return nullptr;
    SharedFile file = OpenFile(file_name, "rb");
    // A SharedFile holding a null stream tests false, so this catches a name that could not be
    // opened or names a folder.
    if (!file) return nullptr;
    return LoadILDA(file);
}

std::unique_ptr<ILDA> LoadILDA(SharedFile file) {
    using namespace boost::placeholders;
    // The bound call leaves the palette and frame lists as the loader's two arguments.
    return CreateILDA(boost::bind(ReadSections, file, _1, _2));
}

std::unique_ptr<ILDA> CreateILDA(Loader loader) {
    PaletteList palettes;
    FrameList frames;
    // On failure the partly filled lists are dropped and no object is made.
    if (!loader(&palettes, &frames)) return nullptr;
    std::unique_ptr<ILDA> result(new ILDA(palettes, frames));
    assert(result);
    return result;
}

bool ReadSections(SharedFile file, PaletteList* palettes, FrameList* frames) {
    std::uint8_t head[kHeadSize];
    for (;;) {
        // The end of the file, a remnant under 24 bytes or a read error.
        if (std::fread(head, 1, kHeadSize, file.get()) != kHeadSize) return true;

        switch (ClassifySection(head)) {
            case SECTION_NOT_ILDA:
                // A head without "ILDA" and a zero byte ends the walk with success, keeping every
                // section read so far.
                return true;
            case SECTION_FRAME: {
                std::unique_ptr<Frame> frame = ReadFrameSection(file, head);
                // One frame or palette that cannot be read fails the whole open.
                if (!frame) return false;
                frames->push_back(boost::shared_ptr<const Frame>(std::move(frame)));
                break;
            }
            case SECTION_PALETTE: {
                std::unique_ptr<Palette> palette = ReadPaletteSection(file, head);
                if (!palette) return false;
                palettes->push_back(
                    boost::shared_ptr<const Palette>(std::move(palette)));
                break;
            }
            case SECTION_SKIP: {
                // The next section starts 12 + skip length bytes after this
                // one: always at least 12 bytes on, so the walk ends.
                const FilePosition after_head = TellPosition(file.get());
                if (after_head < 0) return false;
                const FilePosition section_start =
                    after_head - static_cast<FilePosition>(kHeadSize);
                // For a head read at position 100, after_head is 124 and section_start 100; a skip
                // length of 20 seeks to 100 + 12 + 20 = 132.
                SeekTo(file.get(), section_start + kSkipLengthBase +
                                       ReadBE32(head + kSkipLengthOffset));
                break;
            }
        }
    }
}

}  // namespace ilda
