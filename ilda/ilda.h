/* ilda: a reader for ILDA laser-show image files.
 *
 * Open a file as a handle, fetch its frames by frame index as three-byte
 * point records, close the handle. Every function returns a signed 32-bit
 * value; results come back through out-pointers. The point records and
 * record counts handed out belong to the library: they stay valid until the
 * next successful fetch (records: either reader; counts: GetPointData only)
 * or until the library is unloaded. The library serves one thread at a time.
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

/* Opens and indexes an ILDA file; returns a handle or ILDA_INVALID_HANDLE. */
ILDA_API int32_t ILDA_CALL ILDAOpenHandle(const char *file_name);

/* Closes a handle and its file. Closing an already closed handle gives ILDA_OK. */
ILDA_API int32_t ILDA_CALL ILDACloseHandle(int32_t handle);

/* Fetches up to frame_count frames from first_frame, each with all its points.
 * On ILDA_OK: *points_out is the first record (NULL when there are none),
 * *counts_out one record count per delivered frame, *frames_out the number
 * of frames delivered. */
ILDA_API int32_t ILDA_CALL GetPointData(int32_t handle, uint32_t first_frame,
                                        uint32_t frame_count,
                                        PointRecord **points_out,
                                        uint32_t **counts_out,
                                        uint32_t *frames_out);

/* As GetPointData, but every delivered frame is exactly points_per_frame
 * records: longer frames are cut, shorter ones filled up with {128, 128, 0}. */
ILDA_API int32_t ILDA_CALL GetPointData2(int32_t handle, uint32_t first_frame,
                                         uint32_t frame_count,
                                         uint32_t points_per_frame,
                                         PointRecord **points_out,
                                         uint32_t *frames_out);

#ifdef __cplusplus
}
#endif

#endif /* ILDA_H */
