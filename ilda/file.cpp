#include "file.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace ilda {

namespace {

// Windows refuses to open a folder as a file; here fopen accepts one, and
// the first read fails, which would pass for an empty file.
bool IsFolder(std::FILE* stream) {
#if defined(_WIN32)
    (void)stream;
    return false;
#else
    struct stat info;
    return fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

}  // namespace

SharedFile OpenFile(const char* file_name, const char* mode) {
    std::FILE* stream = std::fopen(file_name, mode);
    if (stream != nullptr && IsFolder(stream)) {
        std::fclose(stream);
        stream = nullptr;
    }
    // The deleter runs even for a null stream; CloseFile then does nothing.
    return SharedFile(stream, CloseFile);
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
