// Reading one frame or palette section whose 24-byte head has just been read
// and classified. Both leave the stream at the start of the next section.
#ifndef ILDA_SECTION_READERS_H
#define ILDA_SECTION_READERS_H

#include "file.h"
#include "loaded_file.h"

#include <cstdint>
#include <memory>

namespace ilda {

// Completes and parses the header, then seeks past the point records without
// reading them. None when the header cannot be read or is refused.
std::unique_ptr<Frame> ReadFrameSection(SharedFile file,
                                        const std::uint8_t* head);

// Completes and parses the header and reads every colour record.
std::unique_ptr<Palette> ReadPaletteSection(SharedFile file,
                                            const std::uint8_t* head);

}  // namespace ilda

#endif
