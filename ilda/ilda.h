/* ilda: a reader for ILDA laser-show image files.
 *
 * Open a file as a handle, fetch its frames by frame index as three-byte
 * point records, close the handle. Every function returns a signed 32-bit
 * value; results come back through out-pointers. The point records and
 * record counts handed out belong to the library, are shared by all handles
 * and are never freed by the caller: the records stay valid and unchanged
 * until the next fetch by either reader that returns ILDA_OK, the counts
 * until the next GetPointData that returns ILDA_OK; unloading the library
 * ends both. Failed fetches, opening and closing leave them alone, so they
 * stay readable after their handle is closed. The library serves one thread
 * at a time.
 */
#ifndef ILDA_H
#define ILDA_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(ILDA_BUILDING_LIBRARY)
#    define ILDA_API __declspec(dllexport)
#  else
#    define ILDA_API __declspec(dllimport)
#  endif
#  define ILDA_CALL __cdecl
#else
#  define ILDA_API __attribute__((visibility("default")))
#  define ILDA_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* One point: x 0-255 left to right, y 0-255 bottom to top,
 * flag 1 = blanked (the pen moves without drawing), 0 = lit. */
typedef struct PointRecord {
    uint8_t x;
    uint8_t y;
    uint8_t flag;
} PointRecord;

#define ILDA_INVALID_HANDLE (-1)

#define ILDA_OK 0
#define ILDA_ERR_HANDLE 101   /* handle out of range, or closed (readers) */
#define ILDA_ERR_FRAME 102    /* first frame index not below the number of frames */
#define ILDA_ERR_ARGUMENT 103 /* no frames asked for, or an out-pointer missing */
#define ILDA_ERR_READ 104     /* a frame's point records cannot be read or are refused */
#define ILDA_ERR_MEMORY 105   /* the output cannot be held */

/* Opens and indexes an ILDA file (a relative path from the working folder).
 * A handle is the index of its file's slot in the library's handle table.
 * Returns the new handle, 0 or more: one more than the highest handle still
 * open, or 0 when none is. A readable file without frames opens too; its
 * fetches give ILDA_ERR_FRAME. Returns ILDA_INVALID_HANDLE, with the table
 * unchanged and nothing left open, for a null name, a name that cannot be
 * opened or is a folder, a file whose loading fails, memory running out, or
 * a table that has no handle value left. */
ILDA_API int32_t ILDA_CALL ILDAOpenHandle(const char *file_name);

/* Closes a handle and its file. Gives ILDA_OK for a handle whose slot is in
 * the table, open or already closed: a closed handle keeps its slot while an
 * open handle stands above it. Closing the highest open handle drops its slot
 * and the closed slots below it down to the next open handle. A handle whose
 * slot was dropped, like a negative one or one never handed out, gives
 * ILDA_ERR_HANDLE; a later open may hand its value out again. */
ILDA_API int32_t ILDA_CALL ILDACloseHandle(int32_t handle);

/* Fetches up to frame_count frames from first_frame, each with all its points.
 * The checks run in this order and write nothing when they fail:
 *   ILDA_ERR_HANDLE    handle out of range or closed;
 *   ILDA_ERR_ARGUMENT  frame_count 0, or an out-pointer NULL;
 *   ILDA_ERR_FRAME     first_frame not below the number of frames.
 * Otherwise n, the frames delivered (frame_count, or fewer where the file
 * ends first), is written to *frames_out, and then:
 *   ILDA_OK          *points_out is the first record, the frames' records back
 *                    to back (NULL when there are none); *counts_out is n
 *                    record counts, one per frame;
 *   ILDA_ERR_READ    a frame's point records cannot be read or are refused;
 *   ILDA_ERR_MEMORY  the records or counts cannot be held.
 * On these two failures *points_out and *counts_out are not written, and the
 * records and counts of the last successful fetch stay as they were. Any
 * total that memory can hold is handed out; it is not limited to 32 bits. */
ILDA_API int32_t ILDA_CALL GetPointData(int32_t handle, uint32_t first_frame,
                                        uint32_t frame_count,
                                        PointRecord **points_out,
                                        uint32_t **counts_out,
                                        uint32_t *frames_out);

/* As GetPointData, but every delivered frame is exactly points_per_frame
 * records: longer frames are cut, shorter ones filled up with {128, 128, 0}.
 * points_per_frame may be 0; *points_out is then NULL. There is no
 * counts_out, and the counts of the last GetPointData are left alone. Results
 * and what each writes are as for GetPointData; ILDA_ERR_MEMORY answers a
 * total, points_per_frame times n, that memory cannot hold. */
ILDA_API int32_t ILDA_CALL GetPointData2(int32_t handle, uint32_t first_frame,
                                         uint32_t frame_count,
                                         uint32_t points_per_frame,
                                         PointRecord **points_out,
                                         uint32_t *frames_out);

#ifdef __cplusplus
}
#endif

#endif /* ILDA_H */
