/* The public header as a C program sees it: compiled as C, linked against
 * the shared library, calling all four functions on a small file. */
#include "ilda.h"

#include <stdio.h>

/* Counts failed checks; main returns 1 when any check failed. */
static int failures = 0;

/* Prints the failing condition with its place and keeps going, so one run reports every failed
   check. */
#define CHECK(condition)                                               \
    do {                                                               \
        if (!(condition)) {                                            \
            fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                \
        }                                                              \
    } while (0)

/* An array of size -1 does not compile, so the build stops unless PointRecord is three bytes. */
typedef char point_record_is_three_bytes[sizeof(PointRecord) == 3 ? 1 : -1];

/* A 3D frame of two points and a 2D frame of one. */
static const unsigned char file_bytes[] = {
    'I', 'L', 'D', 'A', 0, 0, 0, 0, 'c', 0, 0, 0, 0, 0, 0, 0,
    't', 'e', 's', 't', 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0,
    0x80, 0x00, 0x7F, 0xFF, 0x00, 0x00, 0x40, 0x00, /* {0, 255, blanked} */
    0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00, /* {128, 127, lit} */
    'I', 'L', 'D', 'A', 0, 0, 0, 1, 'c', 0, 0, 0, 0, 0, 0, 0,
    't', 'e', 's', 't', 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, /* {129, 128, lit} */
};

static int RecordIs(const PointRecord *record, int x, int y, int flag) {
    return record->x == x && record->y == y && record->flag == flag;
}

/* Writes the fixture bytes to the path given, then drives all four functions; exit code 2 means
   the fixture could not be set up. */
int main(int argc, char **argv) {
    FILE *file;
    int32_t handle;
    PointRecord *points = NULL;
    uint32_t *counts = NULL;
    uint32_t frames = 0;

    if (argc != 2) {
        fprintf(stderr, "usage: %s <file to write>\n", argv[0]);
        return 2;
    }
    file = fopen(argv[1], "wb");
    if (file == NULL || fwrite(file_bytes, 1, sizeof file_bytes, file) != sizeof file_bytes ||
        fclose(file) != 0) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 2;
    }

    CHECK(ILDAOpenHandle(NULL) == ILDA_INVALID_HANDLE);
    handle = ILDAOpenHandle(argv[1]);
    CHECK(handle >= 0);

    CHECK(GetPointData(handle, 0, 2, &points, &counts, &frames) == ILDA_OK);
    CHECK(frames == 2);
    CHECK(counts != NULL && counts[0] == 2 && counts[1] == 1);
    CHECK(points != NULL && RecordIs(&points[0], 0, 255, 1) &&
          RecordIs(&points[1], 128, 127, 0) && RecordIs(&points[2], 129, 128, 0));

    /* From frame 1, five frames are asked but one is left; its single record is followed by two
       centre records to reach 3. */
    CHECK(GetPointData2(handle, 1, 5, 3, &points, &frames) == ILDA_OK);
    CHECK(frames == 1);
    CHECK(points != NULL && RecordIs(&points[0], 129, 128, 0) &&
          RecordIs(&points[1], 128, 128, 0) && RecordIs(&points[2], 128, 128, 0));
    /* Frame 2 equals the file's frame count, so there is nothing to read. */
    CHECK(GetPointData2(handle, 2, 1, 3, &points, &frames) == ILDA_ERR_FRAME);

    CHECK(ILDACloseHandle(handle) == ILDA_OK);
    /* The only handle this program opened was closed, so its slot is gone and both calls refuse
       it. */
    CHECK(ILDACloseHandle(handle) == ILDA_ERR_HANDLE);
    CHECK(GetPointData(handle, 0, 1, &points, &counts, &frames) == ILDA_ERR_HANDLE);

    /* Removes the fixture file whatever the outcome. */
    remove(argv[1]);
    return failures == 0 ? 0 : 1;
}
