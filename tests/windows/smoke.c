/* Runs under wine: binds to ilda.dll by name as the viewers do, reads the
 * file written by smoke_fixture.cpp through both point readers and closes
 * the handle. Exits 0 when every check holds, 1 otherwise, naming each
 * check that failed. */
#include "ilda.h"

#include <stdio.h>
#include <stdlib.h>

static int failures = 0;

#define CHECK(condition)                                                     \
    do {                                                                     \
        if (!(condition)) {                                                  \
            printf("%s:%d: check failed: %s\n", __FILE__, __LINE__,          \
                   #condition);                                              \
            ++failures;                                                      \
        }                                                                    \
    } while (0)

/* The frames of the fixture: frame 0 (four 3D points), frame 1 (no points),
 * frame 2 (751 2D points). */
#define FRAME_COUNT 3u
#define LONG_FRAME 751u
#define PER_FRAME 750u

static const PointRecord kFrame0[] = {
    {0, 255, 0}, {128, 128, 1}, {141, 154, 0}, {255, 0, 0}};
static const uint32_t kCounts[FRAME_COUNT] = {4, 0, LONG_FRAME};

static int SameRecord(PointRecord a, PointRecord b) {
    return a.x == b.x && a.y == b.y && a.flag == b.flag;
}

/* Point i of frame 2 as the fixture writes it, converted to a record. */
static PointRecord LongFrameRecord(uint32_t i) {
    const long x = -30000 + 80 * (long)i;
    const long y = 30000 - 80 * (long)i;
    PointRecord record;
    record.x = (uint8_t)((x + 32768) >> 8);
    record.y = (uint8_t)((y + 32768) >> 8);
    record.flag = (uint8_t)(i % 3 == 0);
    return record;
}

/* The index of the first of `count` records that differs, or count. */
static uint32_t FirstMismatch(const PointRecord *records,
                              const PointRecord *expected, uint32_t count) {
    uint32_t i = 0;
    while (i < count && SameRecord(records[i], expected[i])) ++i;
    return i;
}

static uint32_t FirstNotFill(const PointRecord *records, uint32_t count) {
    static const PointRecord kFill = {128, 128, 0};
    uint32_t i = 0;
    while (i < count && SameRecord(records[i], kFill)) ++i;
    return i;
}

static uint32_t FirstNotLongFrame(const PointRecord *records, uint32_t count) {
    uint32_t i = 0;
    while (i < count && SameRecord(records[i], LongFrameRecord(i))) ++i;
    return i;
}

static void CheckGetPointData(int32_t handle) {
    static PointRecord sentinel;
    PointRecord *points = NULL;
    uint32_t *counts = NULL;
    uint32_t frames = 0;
    uint32_t i;

    /* Every frame from 0: the frame count is clamped to what the file has. */
    CHECK(GetPointData(handle, 0, 0xFFFFFFFFu, &points, &counts, &frames) ==
          ILDA_OK);
    CHECK(frames == FRAME_COUNT);
    if (points == NULL || counts == NULL || frames != FRAME_COUNT) return;
    for (i = 0; i < FRAME_COUNT; ++i) CHECK(counts[i] == kCounts[i]);
    CHECK(FirstMismatch(points, kFrame0, 4) == 4);
    CHECK(FirstNotLongFrame(points + 4, LONG_FRAME) == LONG_FRAME);

    /* A frame without points: no records, a count of 0. */
    points = &sentinel;
    CHECK(GetPointData(handle, 1, 1, &points, &counts, &frames) == ILDA_OK);
    CHECK(frames == 1);
    CHECK(points == NULL);
    CHECK(counts != NULL && counts[0] == 0);

    /* Past the last frame: 102, and the out-values stay as they were. */
    points = NULL;
    counts = NULL;
    frames = 7;
    CHECK(GetPointData(handle, FRAME_COUNT, 1, &points, &counts, &frames) ==
          ILDA_ERR_FRAME);
    CHECK(points == NULL && counts == NULL && frames == 7);
    CHECK(GetPointData(handle, 0, 0, &points, &counts, &frames) ==
          ILDA_ERR_ARGUMENT);
}

static void CheckGetPointData2(int32_t handle) {
    PointRecord *points = NULL;
    uint32_t frames = 0;

    /* Frame 0 filled up, frame 1 all fill, frame 2 cut to 750 records. */
    CHECK(GetPointData2(handle, 0, FRAME_COUNT, PER_FRAME, &points, &frames) ==
          ILDA_OK);
    CHECK(frames == FRAME_COUNT);
    if (points == NULL || frames != FRAME_COUNT) return;
    CHECK(FirstMismatch(points, kFrame0, 4) == 4);
    CHECK(FirstNotFill(points + 4, PER_FRAME - 4) == PER_FRAME - 4);
    CHECK(FirstNotFill(points + PER_FRAME, PER_FRAME) == PER_FRAME);
    CHECK(FirstNotLongFrame(points + 2 * PER_FRAME, PER_FRAME) == PER_FRAME);

    CHECK(GetPointData2(handle, 2, 1, 0, &points, &frames) == ILDA_OK);
    CHECK(frames == 1);
    CHECK(points == NULL);
}

int main(int argc, char **argv) {
    int32_t handle;
    PointRecord *points = NULL;
    uint32_t *counts = NULL;
    uint32_t frames = 0;

    if (argc != 2) {
        printf("usage: %s FILE\n", argv[0]);
        return 2;
    }
    CHECK(ILDAOpenHandle(NULL) == ILDA_INVALID_HANDLE);
    CHECK(ILDAOpenHandle("no such file.ild") == ILDA_INVALID_HANDLE);

    handle = ILDAOpenHandle(argv[1]);
    CHECK(handle == 0);
    if (handle == ILDA_INVALID_HANDLE) {
        printf("cannot open %s\n", argv[1]);
        return 1;
    }
    CheckGetPointData(handle);
    CheckGetPointData2(handle);

    /* Records handed out stay readable after their handle is closed. */
    CHECK(GetPointData(handle, 0, 1, &points, &counts, &frames) == ILDA_OK);
    CHECK(ILDACloseHandle(handle) == ILDA_OK);
    CHECK(points != NULL && FirstMismatch(points, kFrame0, 4) == 4);
    CHECK(counts != NULL && counts[0] == 4);

    CHECK(GetPointData(handle, 0, 1, &points, &counts, &frames) ==
          ILDA_ERR_HANDLE);
    CHECK(ILDACloseHandle(handle) == ILDA_ERR_HANDLE);

    if (failures != 0) {
        printf("%d check(s) failed\n", failures);
        return 1;
    }
    printf("ilda.dll smoke run passed\n");
    return 0;
}
