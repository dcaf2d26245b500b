#include "format.h"
#include "ilda_writer.h"

#include <gtest/gtest.h>

using namespace ilda;

TEST(ClassifySection, FrameHead) {
    ilda_test::Bytes head = ilda_test::FrameHeaderBytes(0);
    EXPECT_EQ(SECTION_FRAME, ClassifySection(head.data()));
}
