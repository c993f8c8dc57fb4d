#pragma once
// The memory pictures the graphics can draw into (drawable kind 4), by slot from 1. A picture
// of form 6 records the elements drawn into it as a binary CGM in a buffer of fixed capacity.
// The window core reaches the table through its output hooks (kind, size, release, elements).
#include <cstdint>
#include <vector>

// A CGM picture in memory: the capacity is fixed when the picture is made.
struct RecordedPicture {
    int capacity = 0;
    int used = 0;
    std::vector<std::uint8_t> bytes;
};

struct MemoryMetafileRecord {
    int pictureWidth = 0, pictureHeight = 0;  // points
    int vdcWidth = 0, vdcHeight = 0;          // VDC units, the drawable's size while it is drawn on
    int form = 0;                             // 3 enhanced metafile, 6 CGM
    int inUse = 0;
    RecordedPicture picture;
};

// The record of slot 1..pictureCount; null for any other slot.
MemoryMetafileRecord* memoryMetafile(int slot);
// Makes slot `slot` (the table grows to it) a CGM picture of width x height points with room
// for `capacity` bytes; its VDC size follows from the points at 600 units per inch. False for
// a slot below 1, sizes below 1 or a capacity below 0.
bool recordedPictureCreate(int slot, int width, int height, int capacity);
// Makes slot `slot` (the table grows to it) a memory picture of enhanced form, width x height
// points, whose picture lives in enhanced-metafile slot `slot` - 1. False for a slot below 1 or
// sizes below 1.
bool enhancedPictureCreate(int slot, int width, int height);
// Frees every picture, the enhanced ones in their metafile slots, and drops the slots; the
// table is empty afterwards.
void memoryPicturesRelease();
struct OutputHooks;
// Fills the window core's memory-picture hooks: this table and the recorder.
void bindMemoryPictures(OutputHooks& hooks);

// Appends the bytes to the current drawable's picture. Bytes that do not all fit are refused
// whole with error CgmMetafileFull; the picture keeps what it had.
bool YYGCGM1(const std::uint8_t* bytes, int count);
