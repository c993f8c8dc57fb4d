#pragma once
// The enhanced metafiles of the toolkit's memory metafiles of enhanced form (drawable kind 4,
// form 3): one slot per memory metafile (slot n - 1 for memory metafile n), each empty,
// recording what is drawn at it, or holding a finished or loaded picture.
#include <cstdint>
#include <string_view>

struct OutputHooks;

// Ends every recording and drops every slot; then newCount empty slots.
void YYMetafileTable(int newCount, int oldCount);
// Starts recording in the slot a picture of width x height points, measured for the reference
// device, whose size in pixels and millimetres comes back. error 0, or MetafileNotCreated when the
// slot does not exist.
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
// Finds stored picture `resource`: an enhanced metafile ("KZVMETAFILE", form 3), else a CGM
// picture ("CGMFILE", form 6, both sizes its byte count), else form 0. The one found is
// remembered for the two routines below.
void YYMetafileResourceFind(int resource, int& size, int& size2, int& form);
// Copies up to length bytes of the remembered resource (no more than it holds) to destination.
void YYMetafileResourceCopy(int, int, int length, std::uint8_t* destination);
// Loads the remembered enhanced metafile into the slot; width and height in points come from its
// frame. Nothing happens when no enhanced metafile is remembered or the slot does not exist.
void YYMetafileLoadResource(int slot, int& width, int& height);
// Plays the slot's picture (ending its recording) into the rectangle of the current drawable,
// inside the drawable's clip region.
void YYMetafilePlay(int slot, int left, int top, int right, int bottom);
// Writes the slot's picture (ending its recording) to a file; error 1 with errno in secondary.
void YYMetafileCopyToFile(int slot, int& error, int& secondary, std::string_view name);

// Binds the window core's metafile hooks to the slots.
void bindMetafileSlots(OutputHooks& hooks);
