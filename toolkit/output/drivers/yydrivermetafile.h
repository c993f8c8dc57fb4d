#pragma once
// The Windows metafile as a hardcopy device (device 11): the picture recorded as an enhanced
// metafile (EMF) or a Windows metafile (WMF, plain or placeable) into a file, or onto the
// clipboard when the output name is empty. Each element is drawn as it comes on the metafile
// instance of the drawing layer.
#include <string>

void YYDriverMetafile(int element);

// The device an enhanced metafile is measured for: the chosen (else the default) printer, else
// the screen; its resolution and size in pixels.
struct MetafileReference {
    int dpi = 96, width = 0, height = 0;
};
MetafileReference metafileReference();

// Makes the metafile's recorder and puts the drawing layer on it. width and height are the
// picture in 1/720 inch (in the metafile's coarser units for a large WMF), and come back in
// reference-device pixels for an EMF (format 2). right, bottom and unitsPerInch are the
// placeable header's (format 1). The file, when there is one, is already open on unit 2. The
// description holds its NULs.
void YYMetafileCreate(int& width, int& height, int format, int win9x, int geometric, int right, int bottom,
                      int unitsPerInch, bool toClipboard, const std::string& description);
// Finishes the metafile into its file or onto the clipboard; error 0, or 2 when the file was
// not written whole (already reported).
void YYMetafileClose(int& error);
