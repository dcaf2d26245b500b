// Opening an ILDA file by name and walking its sections into one ILDA object.
#ifndef ILDA_OPENING_H
#define ILDA_OPENING_H

#include "file.h"
#include "loaded_file.h"

#include <boost/function.hpp>
#include <memory>

namespace ilda {

// Fills the palette list and the frame list; true when loading succeeded.
typedef boost::function<bool(PaletteList*, FrameList*)> Loader;

// None for a null name, a file that cannot be opened or a failed load.
// Running out of memory throws std::bad_alloc after releasing everything.
std::unique_ptr<ILDA> OpenILDAFile(const char* file_name);

std::unique_ptr<ILDA> LoadILDA(SharedFile file);
std::unique_ptr<ILDA> CreateILDA(Loader loader);

// The section walk: true when it ended at the end of the file or at a head
// that is not an ILDA section, false when a section could not be read.
bool ReadSections(SharedFile file, PaletteList* palettes, FrameList* frames);

}  // namespace ilda

#endif
