/*
 * Provides a self-deleting scratch folder whose name comes from mkdtemp, plus a helper that counts
 * this process's descriptors open on a given file. Both Save overloads go through
 * IldaWriter::Save, so raw bytes and built files fail with the same error.
 */
#include "test_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ilda_test {

namespace {

// Removes the tree depth first. lstat does not follow symbolic links, so a link to a folder is
// unlinked rather than entered. Failures of unlink and rmdir are ignored, so the destructor never
// throws from here.
void RemoveTree(const std::string& path) {
    if (DIR* dir = opendir(path.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            const std::string child = path + "/" + name;
            struct stat info;
            if (lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                RemoveTree(child);
            else
                unlink(child.c_str());
        }
        closedir(dir);
    }
    rmdir(path.c_str());
}

}  // namespace

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR is treated like an unset one.
    std::string pattern = std::string(base && *base ? base : "/tmp") +
                          "/ilda-test-XXXXXX";
    // mkdtemp rewrites the six X's in place, so it needs a writable NUL-terminated buffer rather
    // than the string's const data.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot make a folder from " + pattern + ": " +
                                 std::strerror(errno));
    path_ = buffer.data();
}

TempDir::~TempDir() { RemoveTree(path_); }

std::string TempDir::Path(const std::string& name) const {
    return path_ + "/" + name;
}

std::string TempDir::Save(const std::string& name,
                          const IldaWriter& writer) const {
    const std::string path = Path(name);
    writer.Save(path);
    return path;
}

std::string TempDir::Save(const std::string& name, const Bytes& bytes) const {
    IldaWriter writer;
    writer.Raw(bytes);
    return Save(name, writer);
}

int OpenDescriptorsOf(const std::string& path) {
    struct stat wanted;
    // A file that cannot be stat'ed counts as having no open descriptors, rather than raising an
    // error.
    if (stat(path.c_str(), &wanted) != 0) return 0;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) throw std::runtime_error("cannot read /proc/self/fd");
    const int own = dirfd(dir);
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which hold no digits, and also the descriptor opendir itself holds
        // on the folder, so it is not counted.
        if (end == entry->d_name || *end != '\0' || fd == own) continue;
        struct stat info;
        // A descriptor closed between the listing and the fstat call fails fstat and is not
        // counted.
        if (fstat(static_cast<int>(fd), &info) == 0 &&
            info.st_dev == wanted.st_dev && info.st_ino == wanted.st_ino)
            ++count;
    }
    closedir(dir);
    return count;
}

}  // namespace ilda_test
