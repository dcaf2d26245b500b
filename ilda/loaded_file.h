// A loaded ILDA file: its palettes and its frames, each in file order. A frame
// keeps no points; it reads them from the still open file on every request.
#ifndef ILDA_LOADED_FILE_H
#define ILDA_LOADED_FILE_H

#include "file.h"
#include "records.h"

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <vector>

namespace ilda {

typedef std::vector<boost::shared_ptr<const Point>> PointList;
typedef std::vector<boost::shared_ptr<const Color>> ColorList;

class Frame {
public:
    // Takes the stream's current position, which must be the frame's first
    // point record, as data_offset.
    Frame(boost::shared_ptr<const FrameHeader> header, SharedFile fp);

    // Reads the frame's records anew, one Point per record in file order.
    // None when a record cannot be read in full or is refused.
    boost::optional<PointList> points() const;

    const boost::shared_ptr<const FrameHeader> header;
    const SharedFile fp;
    const FilePosition data_offset;
};

class Palette {
public:
    Palette(boost::shared_ptr<const PaletteHeader> header,
            const ColorList& colors);

    const boost::shared_ptr<const PaletteHeader> header;
    const ColorList colors;
};

typedef std::vector<boost::shared_ptr<const Palette>> PaletteList;
typedef std::vector<boost::shared_ptr<const Frame>> FrameList;

class ILDA {
public:
    ILDA(const PaletteList& palettes, const FrameList& frames);

    const PaletteList palettes;
    const FrameList frames;  // a frame's position here is its frame index
};

}  // namespace ilda

#endif
