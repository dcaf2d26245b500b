// Runs saved inputs through the fuzzing scenario without libFuzzer, so that
// the corpus and every input that once failed stay tests.
//   ilda_fuzz_replay FILE_OR_FOLDER...
// Folders are read one level deep; names starting with a dot are passed over.
#include "open_and_fetch.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> InputsIn(const fs::path& path) {
    if (!fs::is_directory(path)) return {path};
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file() &&
            entry.path().filename().string().front() != '.')
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
        const std::vector<fs::path> found = InputsIn(argv[i]);
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    QuietLibraryMessages();
    for (const fs::path& input : inputs) {
        // Named before the run, so a crash shows which input caused it.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        std::ifstream stream(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes(
            (std::istreambuf_iterator<char>(stream)),
            std::istreambuf_iterator<char>());
        OpenAndFetch(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
    return 0;
}
