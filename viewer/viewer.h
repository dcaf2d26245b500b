// What the frame loop and the frame drawing of a viewer share.
#ifndef VIEWER_H
#define VIEWER_H

#include "ilda.h"

#include <cstdint>

// The handle of the data file, written once at start-up and only read
// afterwards.
extern std::int32_t ilda_handle;

// Fetches frame `frame_index` through ilda_handle and draws it on the back
// screen. 0: drawn (or nothing to draw), go on; 1: no such frame or the
// fetch was refused, the animation ends.
std::int32_t DrawFrame(std::uint32_t frame_index);

// Draws `count` records as one polyline from the pen at (128, 128), with
// record y turned upside down; the segment into a blanked record is left
// out.
void DrawRecords(const PointRecord* records, std::uint32_t count);

#endif
