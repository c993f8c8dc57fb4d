#pragma once
// The enhanced metafiles of the toolkit's memory metafiles of enhanced form (drawable kind 4,
// form 3): one slot per memory metafile (slot n - 1 for memory metafile n), each empty,
// recording what is drawn at it, or holding a finished or loaded picture.
#include <string_view>

struct OutputHooks;

// Ends every recording and drops every slot; then newCount empty slots.
void YYMetafileTable(int newCount, int oldCount);
// Starts recording in the slot a picture of width x height points, measured for the reference
// device, whose size in pixels and millimetres comes back. error 0, or 1059 when the slot does
// not exist.
void YYMetafileCreate(int slot, int width, int height, int& horizontalPixels, int& verticalPixels,
                      int& horizontalMillimetres, int& verticalMillimetres, int& error);
// Makes the slot's recording the current drawable (kind 4, no window); error 1 when the slot is
// not recording, and the current drawable stays.
void YYMetafileSelect(int slot, int width, int height, int& error);
// Ends a recording, drops the picture, empties the slot.
void YYMetafileDelete(int slot);
// Loads an EMF file of fileSize bytes into the slot. error 1 cannot open (secondary: errno),
// 2 fewer bytes than fileSize.
void YYMetafileLoadFile(int slot, int fileSize, int& error, int& secondary, std::string_view name);
// Plays the slot's picture (ending its recording) into the rectangle of the current drawable,
// inside the drawable's clip region.
void YYMetafilePlay(int slot, int left, int top, int right, int bottom);
// Writes the slot's picture (ending its recording) to a file; error 1 with errno in secondary.
void YYMetafileCopyToFile(int slot, int& error, int& secondary, std::string_view name);

// Binds the window core's metafile hooks to the slots.
void bindMetafileSlots(OutputHooks& hooks);
