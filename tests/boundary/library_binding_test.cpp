// These tests mean something only if they call the shared library, not a
// copy of the boundary linked into the test program.
#include "boundary_test.h"

#include <dlfcn.h>

#include <string>

namespace ilda_test {
namespace {

std::string ModuleOf(const void* address) {
    Dl_info info;
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return "";
    const std::string path = info.dli_fname;
    return path.substr(path.find_last_of('/') + 1);
}

TEST(LibraryBinding, TheFourFunctionsComeFromTheSharedLibrary) {
    const struct {
        const char* name;
        const void* address;
    } functions[] = {
        {"ILDAOpenHandle", reinterpret_cast<const void*>(&ILDAOpenHandle)},
        {"ILDACloseHandle", reinterpret_cast<const void*>(&ILDACloseHandle)},
        {"GetPointData", reinterpret_cast<const void*>(&GetPointData)},
        {"GetPointData2", reinterpret_cast<const void*>(&GetPointData2)},
    };
    for (const auto& function : functions) {
        EXPECT_EQ("libilda.so", ModuleOf(function.address)) << function.name;
        EXPECT_EQ(function.address, dlsym(RTLD_DEFAULT, function.name)) << function.name;
    }
}

}  // namespace
}  // namespace ilda_test
