// The shared file handle: one open data file, shared by every frame read from it.
#ifndef ILDA_FILE_H
#define ILDA_FILE_H

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <cstdio>

namespace ilda {

// Holds the stream, or none when the file could not be opened. The stream is
// closed by CloseFile when the last share goes.
typedef boost::shared_ptr<std::FILE> SharedFile;

// A byte offset from the start of a file. 64 bits, so frames past 2 GiB read
// the right bytes and skip arithmetic cannot wrap.
typedef std::int64_t FilePosition;

// Opens file_name with a standard stream mode; never returns an empty
// pointer object, but the stream inside is null when opening failed or the
// name is a folder.
SharedFile OpenFile(const char* file_name, const char* mode);

// Release operation of SharedFile: closes the stream, if there is one.
void CloseFile(std::FILE* stream);

// The stream's position, or -1 when it cannot be told.
FilePosition TellPosition(std::FILE* stream);

// Seeks to an absolute position; false when the stream refuses.
bool SeekTo(std::FILE* stream, FilePosition position);

}  // namespace ilda

#endif
