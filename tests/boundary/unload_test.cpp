// Unloading the library closes the files of handles still open. The library
// is loaded by path here, never linked, so this program holds no other copy.
#include "ilda.h"
#include "test_files.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace ilda_test {
namespace {

// Pointer type of ILDAOpenHandle, so the address that dlsym returns can be called with the
// library's own signature.
typedef decltype(&ILDAOpenHandle) OpenHandleFunction;

// The library loaded for one test and unloaded at its end.
class LoadedLibrary {
public:
    // RTLD_NOW resolves every symbol at load time, and RTLD_LOCAL keeps them out of the global
    // scope. If dlopen fails, library_ stays null, which loaded() reports and dlerror() explains.
    LoadedLibrary() : library_(dlopen(ILDA_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary() { Unload(); }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return library_ != nullptr; }
    OpenHandleFunction OpenHandle() const {
        // Looks the symbol up in this library's handle and gives null when it is absent, which
        // each test asserts against before calling.
        return reinterpret_cast<OpenHandleFunction>(dlsym(library_, "ILDAOpenHandle"));
    }
    int Unload() {
        // Clearing library_ after dlclose lets the destructor follow an explicit Unload without
        // closing twice. Gives 0 when nothing is loaded, and otherwise dlclose's result, which is
        // 0 on success.
        const int result = library_ ? dlclose(library_) : 0;
        library_ = nullptr;
        return result;
    }

private:
    void* library_;
};

bool IsLoaded() {
    // With RTLD_NOLOAD, dlopen gives a handle only if the library is already resident and never
    // loads it. The handle still adds a reference, so it is closed again at once.
    void* library = dlopen(ILDA_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (library != nullptr) dlclose(library);
    return library != nullptr;
}

TEST(Unload, ClosesTheFilesOfHandlesStillOpen) {
    const TempDir folder;
    const std::string first = folder.Save("first.ild", IldaWriter().Frame({Lit(0, 0)}));
    const std::string second =
        folder.Save("second.ild", IldaWriter().Frame({Lit(1, 1)}).Frame({}));
    {
        LoadedLibrary library;
        ASSERT_TRUE(library.loaded()) << dlerror();
        const OpenHandleFunction open_handle = library.OpenHandle();
        ASSERT_NE(nullptr, open_handle);
        // The test expects handles numbered in opening order, starting at 0.
        EXPECT_EQ(0, open_handle(first.c_str()));
        EXPECT_EQ(1, open_handle(second.c_str()));
        EXPECT_EQ(1, OpenDescriptorsOf(first));
        EXPECT_EQ(1, OpenDescriptorsOf(second));

        // The library is unloaded inside the scope so that IsLoaded can confirm it left memory.
        // The destructor then finds library_ null and does nothing.
        ASSERT_EQ(0, library.Unload()) << dlerror();
        // If any other reference kept the library resident, the descriptor counts below would not
        // test unloading at all.
        EXPECT_FALSE(IsLoaded());
    }
    EXPECT_EQ(0, OpenDescriptorsOf(first));
    EXPECT_EQ(0, OpenDescriptorsOf(second));
}

TEST(Unload, LoadingAgainStartsWithAnEmptyTable) {
    const TempDir folder;
    const std::string file = folder.Save("file.ild", IldaWriter().Frame({Lit(0, 0)}));
    // Each pass loads the library afresh. If the handle table survived the unload, the second pass
    // would be given handles 2 and 3 instead of 0 and 1.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        LoadedLibrary library;
        ASSERT_TRUE(library.loaded()) << dlerror();
        const OpenHandleFunction open_handle = library.OpenHandle();
        ASSERT_NE(nullptr, open_handle);
        EXPECT_EQ(0, open_handle(file.c_str()));
        EXPECT_EQ(1, open_handle(file.c_str()));
    }
    // Both passes left two handles open on the file, so zero descriptors here means each unload
    // closed them.
    EXPECT_EQ(0, OpenDescriptorsOf(file));
}

}  // namespace
}  // namespace ilda_test
