#pragma once
// Plays a stored metafile into a box of one of the toolkit's three drawing targets, turned and
// shifted the way the image reader turns images.
#include <string_view>

// format: 1 placeable WMF (its 22-byte header skipped unread), 2 EMF, any other a plain WMF. Box
// left, top, right, bottom (edges included) in the target's logical units; target 0 the current
// drawable, 10 the printer's page, 11 the metafile being recorded. rotation 0, 90, 180 or 270 and
// the shift dx, dy. An empty name plays the clipboard's EMF. error: 0 played; FileOpenFailed the
// file cannot be opened; FileReadWriteFailed not a metafile of the format; ClipboardTypeMismatch no
// EMF on the clipboard; BitmapPutGetFailed no such target open. Nothing is reported.
void YYMetafilePlay(int format, int left, int top, int right, int bottom, int target, int rotation, int dx, int dy,
                    int& error, std::string_view name);
