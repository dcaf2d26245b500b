// Opening and closing handles: how the table numbers, trims and reuses slots.
#include "boundary_test.h"

#include <sys/stat.h>

#include <cstdint>
#include <limits>

namespace ilda_test {
namespace {

// Each test opens one two-point file, saved by the constructor, as often as it needs.
class HandleTable : public BoundaryTest {
protected:
    HandleTable() : file_(Save(IldaWriter().Frame({Lit(0, 0), Lit(100, 100)}))) {}

    std::int32_t OpenFile() { return Open(file_); }

    // The point readers' answers for `handle` with valid arguments.
    static std::int32_t Fetch(std::int32_t handle) { return FetchAll(handle, 0, 1).result; }
    // Asks for 750 records per frame from the first frame; used only to see whether a handle is
    // refused.
    static std::int32_t Fetch2(std::int32_t handle) {
        return FetchFixed(handle, 0, 1, 750).result;
    }

    const std::string file_;
};

// Closing the top slot trims it, so the table shrinks back and the next open takes the same value.
TEST_F(HandleTable, NextOpenAfterClosingTheTopHandleGetsItsValueAgain) {
    const std::int32_t base = SlotCount();
    EXPECT_EQ(base, OpenFile());
    EXPECT_EQ(base + 1, OpenFile());
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(base + 1));
    EXPECT_EQ(base + 1, OpenFile());
}

// A closed slot under an open one stays empty: the readers refuse it, but closing it again is
// accepted.
TEST_F(HandleTable, ClosedSlotBelowAnOpenOneStaysOutOfUseUntilTrimmed) {
    const std::int32_t base = SlotCount();
    ASSERT_EQ(base, OpenFile());
    ASSERT_EQ(base + 1, OpenFile());
    ASSERT_EQ(base + 2, OpenFile());

    EXPECT_EQ(ILDA_OK, ILDACloseHandle(base + 1));
    EXPECT_EQ(ILDA_ERR_HANDLE, Fetch(base + 1));
    EXPECT_EQ(ILDA_ERR_HANDLE, Fetch2(base + 1));
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(base + 1));  // empty but inside the table
    EXPECT_EQ(ILDA_OK, Fetch(base + 2));            // its neighbours are untouched
    EXPECT_EQ(ILDA_OK, Fetch(base));

    // The hole at base+1 is not filled; a new open takes the slot past the top.
    EXPECT_EQ(base + 3, OpenFile());
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(base + 3));
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(base + 2));
    // Slots base+1 to base+3 are trimmed away together.
    EXPECT_EQ(ILDA_ERR_HANDLE, ILDACloseHandle(base + 1));
    // After trimming, base+1 is the top again and the next open gets it.
    EXPECT_EQ(base + 1, OpenFile());
    EXPECT_EQ(ILDA_OK, Fetch(base));
}

// A second close is refused because the slot was trimmed, not left empty.
TEST_F(HandleTable, ClosingTheOnlyOpenHandleEmptiesTheTable) {
    const std::int32_t base = SlotCount();
    ASSERT_EQ(base, OpenFile());
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(base));
    EXPECT_EQ(ILDA_ERR_HANDLE, ILDACloseHandle(base));
    EXPECT_EQ(ILDA_ERR_HANDLE, Fetch(base));
    EXPECT_EQ(base, OpenFile());
}

TEST_F(HandleTable, HandlesOutsideTheTableAreRefusedAndChangeNothing) {
    const std::int32_t base = SlotCount();
    ASSERT_EQ(base, OpenFile());
    // The table holds base + 1 slots, so base + 1 and base + 2 lie just past its end.
    const std::int64_t slots = base + 1;
    // Kept as 64-bit so slots + 1 cannot overflow before the cast to the handle type.
    const std::int64_t outside[] = {
        -1, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max(), slots, slots + 1};
    for (const std::int64_t handle : outside) {
        const auto value = static_cast<std::int32_t>(handle);
        EXPECT_EQ(ILDA_ERR_HANDLE, ILDACloseHandle(value)) << value;
        EXPECT_EQ(ILDA_ERR_HANDLE, Fetch(value)) << value;
        EXPECT_EQ(ILDA_ERR_HANDLE, Fetch2(value)) << value;
    }
    // The refused calls left the open handle readable and the table's size unchanged.
    EXPECT_EQ(ILDA_OK, Fetch(base));
    EXPECT_EQ(base + 1, OpenFile());
}

TEST_F(HandleTable, EveryHandleIsRefusedOnAnEmptyTable) {
    // Holds only where nothing else left a handle open, as when CTest runs
    // each test in a process of its own.
    if (SlotCount() != 0) GTEST_SKIP() << "other tests hold handles";
    // 0 and 1 would be valid slots in a table that held any handle.
    const std::int32_t handles[] = {-1, 0, 1, std::numeric_limits<std::int32_t>::max()};
    for (const std::int32_t handle : handles) {
        EXPECT_EQ(ILDA_ERR_HANDLE, ILDACloseHandle(handle)) << handle;
        EXPECT_EQ(ILDA_ERR_HANDLE, Fetch(handle)) << handle;
        EXPECT_EQ(ILDA_ERR_HANDLE, Fetch2(handle)) << handle;
    }
}

TEST_F(HandleTable, FailedOpenGivesInvalidHandleAndLeavesTheTableAsItWas) {
    FrameOptions refused;
    refused.reserved = 1;  // a frame header the loader refuses
    const std::string unloadable = Save(IldaWriter().Frame({Lit(0, 0)}).Frame({}, refused));
    const std::string missing = unloadable + ".missing";
    // A folder is no file, though fopen here opens one.
    const TempDir folder;
    const std::string named_as_file = folder.Path("velmorin.ild");
    ASSERT_EQ(0, mkdir(named_as_file.c_str(), 0700));
    const struct {
        const char* what;
        const char* name;
    } cases[] = {
        {"null name", nullptr},
        {"missing file", missing.c_str()},
        {"loading fails", unloadable.c_str()},
        {"folder", folder.path().c_str()},
        {"folder named as a file", named_as_file.c_str()},
    };

    // Taken after the failing names are prepared, so a failed open that took a slot would push the
    // next open past base + 1.
    const std::int32_t base = SlotCount();
    ASSERT_EQ(base, OpenFile());
    for (const auto& c : cases) {
        // Open records only non-negative handles, so a failed open leaves nothing for TearDown to
        // close.
        EXPECT_EQ(ILDA_INVALID_HANDLE, Open(c.name)) << c.what;
        if (c.name != nullptr) {
            // A failed open must not leave the file held open.
            EXPECT_EQ(0, OpenDescriptorsOf(c.name)) << c.what;
        }
    }
    EXPECT_EQ(ILDA_OK, Fetch(base));
    EXPECT_EQ(base + 1, OpenFile());
}

TEST_F(HandleTable, NamesThatReadAsEmptyOpenWithoutFrames) {
    const TempDir folder;
    // A zero-length file and /dev/null both read as empty.
    const std::string empty = folder.Save("empty.ild", Bytes());
    const char* const names[] = {empty.c_str(), "/dev/null"};
    for (const char* name : names) {
        // The test's own streams may be /dev/null too.
        const int held_before = OpenDescriptorsOf(name);
        const std::int32_t handle = Open(name);
        ASSERT_GE(handle, 0) << name;
        // Opening adds no descriptor of its own for these names.
        EXPECT_EQ(held_before, OpenDescriptorsOf(name)) << name;
        // The handle is valid, but a file without frames answers a frame error.
        EXPECT_EQ(ILDA_ERR_FRAME, Fetch(handle)) << name;
        EXPECT_EQ(ILDA_OK, ILDACloseHandle(handle)) << name;
    }
}

// The descriptor count for the file follows the handle: one while open, none after closing.
TEST_F(HandleTable, FileStaysOpenFromOpenUntilClose) {
    const std::int32_t handle = OpenFile();
    ASSERT_GE(handle, 0);
    EXPECT_EQ(1, OpenDescriptorsOf(file_));
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(handle));
    EXPECT_EQ(0, OpenDescriptorsOf(file_));
}

// Each open holds its own descriptor, so closing one handle leaves the other readable.
TEST_F(HandleTable, SameFileOpensUnderTwoIndependentHandles) {
    const std::int32_t first = OpenFile();
    const std::int32_t second = OpenFile();
    ASSERT_GE(first, 0);
    ASSERT_EQ(first + 1, second);
    EXPECT_EQ(2, OpenDescriptorsOf(file_));
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(first));
    EXPECT_EQ(1, OpenDescriptorsOf(file_));
    EXPECT_EQ(ILDA_OK, Fetch(second));
    EXPECT_EQ(ILDA_OK, ILDACloseHandle(second));
    EXPECT_EQ(0, OpenDescriptorsOf(file_));
}

}  // namespace
}  // namespace ilda_test
