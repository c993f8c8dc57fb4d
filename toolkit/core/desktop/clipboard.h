#pragma once
// Pictures and text between the toolkit and the desktop's clipboard: memory bitmaps as images,
// pixel arrays, text, enhanced metafiles and the toolkit's own picture format. Every put replaces what the
// clipboard held; a failed put leaves it as it was. The internal routines return their error
// (BitmapPutGetFailed a copy failed, ClipboardTypeMismatch the clipboard holds no data of the kind,
// ReceiverTooSmall more data than room); the public routine reports it.
#include <cstdint>
#include <span>
#include <string_view>

// The toolkit's picture format: a 32-bit byte count n, width, height, then n bytes.
inline constexpr const char* kToolkitPictureFormat = "application/x-dorvaskelle-cgm";
inline constexpr const char* kEnhancedMetafileFormat = "image/x-emf";
// Text in the DOS code page, the desktop's counterpart of a console's text.
inline constexpr const char* kOemTextFormat = "text/plain;charset=IBM437";

// The frame of an enhanced metafile in points (its header's frame in hundredths of a
// millimetre, edges included); false when the bytes are too short for the header.
bool enhancedMetafileFrame(std::span<const std::uint8_t> bytes, int& width, int& height);

// Puts memory bitmap number 1.. on the clipboard; BadBitmapHandle when it is no bitmap in use.
void WClipboardPutBitmap(int number);
// A copy of the memory bitmap in slot 0.., width x height from its top left.
void YYClipboardPutBitmap(int slot, int width, int height, int& error);
// 1 content kind (0 empty, 1 text, 2 bitmap, 3 enhanced metafile, 6 toolkit picture, -1 other);
// 2 size (flags 1: the text's length, 4: the metafile's bytes, else the picture's byte count);
// 3, 4 width, height (flags 2: the bitmap's in pixels, 4: the metafile's frame in points, else
// the picture's); 5 text kind (0 text, 255 DOS code-page text, -1 none); 6 0 when a bitmap comes
// first, else -1; 7 picture kind (3 enhanced metafile, 6 toolkit picture, else -1).
void YYClipboardGet(int code, int flags, int& result);
// Error 0 when the clipboard holds a bitmap first, ClipboardFailed when it is empty, else
// ClipboardTypeMismatch.
void YYClipboardCheckBitmap(int& result, int& error);
// The top-left part of the clipboard's bitmap, at most width x height, into the memory bitmap
// of slot 0...
void YYClipboardGetBitmap(int slot, int width, int height, int& error);
// The clipboard's bitmap row by row from the top, packed colours; as many as the array holds.
void YYClipboardGetPixels(std::span<int> pixels, int& error);
void YYClipboardGetPicture(int capacity, int& length, int& width, int& height, int& error, std::span<char> data);
// The clipboard's enhanced metafile into memory-metafile slot 0.. (a recording there ended and
// its picture dropped first); its frame in points and in screen pixels. ClipboardTypeMismatch
// without one, BadMetafileHandle when the slot does not exist.
void YYClipboardGetMetafile(int slot, int& width, int& height, int& pixelWidth, int& pixelHeight, int& error);
// A copy of the picture of memory-metafile slot 0.. (its recording ended first) on the clipboard
// as an enhanced metafile; BadMetafileHandle when the slot holds none.
void YYClipboardPutMetafile(int slot, int& error);
// The clipboard's text into the caller's text (blank-padded); length the characters copied.
void YYClipboardGetText(int& length, int& error, std::span<char> text);
// Pixels packed as red + 256 x green + 65536 x blue, the top row first.
void YYClipboardPutPixels(std::span<const int> pixels, int width, int height, int& error);
void YYClipboardPutPicture(int byteCount, int width, int height, int& error, std::span<const char> data);
// The text up to its first zero character or the block size.
void YYClipboardPutText(int& error, std::string_view text, int size);
