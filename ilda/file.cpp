#include "file.h"

namespace ilda {

SharedFile OpenFile(const char* file_name, const char* mode) {
    // The deleter runs even for a null stream; CloseFile then does nothing.
    return SharedFile(std::fopen(file_name, mode), CloseFile);
}

void CloseFile(std::FILE* stream) {
    if (stream != nullptr) std::fclose(stream);
}

FilePosition TellPosition(std::FILE* stream) {
#if defined(_WIN32)
    return _ftelli64(stream);
#else
    return ftello(stream);
#endif
}

bool SeekTo(std::FILE* stream, FilePosition position) {
#if defined(_WIN32)
    return _fseeki64(stream, position, SEEK_SET) == 0;
#else
    return fseeko(stream, position, SEEK_SET) == 0;
#endif
}

}  // namespace ilda
