#pragma once
// The bit-image file driver (hardcopy device 6): each picture drawn into a raster image and
// written as a PCX, BMP, PNG or JPEG file of any size and resolution.
void YYDriverBitImage(int element);
