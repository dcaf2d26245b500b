// Scratch files for tests: a private temporary folder that removes itself, and
// a look at this process's open file descriptors to see whether the library
// still holds a file open.
#ifndef ILDA_TEST_FILES_H
#define ILDA_TEST_FILES_H

#include "ilda_writer.h"

#include <string>

namespace ilda_test {

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it when
// the object goes. Each test process gets its own, so tests may run in parallel.
class TempDir {
public:
    TempDir();  // throws std::runtime_error when the folder cannot be made
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string Path(const std::string& name) const;

    // Writes the file `name` in the folder and returns its path.
    std::string Save(const std::string& name, const IldaWriter& writer) const;
    std::string Save(const std::string& name, const Bytes& bytes) const;

private:
    std::string path_;
};

// How many of this process's file descriptors refer to the file at `path`
// (compared by device and inode, so links and relative names do not matter).
// Linux only: reads /proc/self/fd.
int OpenDescriptorsOf(const std::string& path);

}  // namespace ilda_test

#endif
