#pragma once
// The raster renderer of the bit-image and raster printer drivers: graphics elements carried
// out on an in-memory raster image of 32-bit words. Row 0 is the bottom of the picture.
#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/base/fixedtext.h"

// The raster and its drawing state. Word counts are 64-bit so that no size can wrap.
struct RasterStateType {
    int PlaneCount = 1;               // bit planes of store mode 2 (1 otherwise)
    int Width = 0, Height = 0;
    int LastColumn = -1, LastRow = -1;
    long long AllocatedWords = 0;
    long long WordsPerRow = 0;        // of one plane
    long long TotalWords = 0;         // PlaneCount x WordsPerPlane
    long long WordsPerPlane = 0;      // Height x WordsPerRow
    int PrinterWidth = 0, PrinterHeight = 0;
    std::uint32_t ClearWord = 0;
    float ResolutionX = 72, ResolutionY = 72;
    std::uint32_t FillWordB = 0, FillWordA = 0;  // depth-1 fill at odd and at even pattern positions
    std::array<std::uint32_t, 4> ByteMask{0xFFFFFF00u, 0xFFFF00FFu, 0xFF00FFFFu, 0x00FFFFFFu};
    // Dither words per colour plane: [0] the previous colour's, [1] the current colour's.
    std::array<std::array<std::uint32_t, 3>, 2> DitherWords{};
    int ClipLeft = 0, ClipRight = -1, ClipBottom = 0, ClipTop = -1;
    int DashIndex = 0, DashLength = 12;
    std::uint32_t DashBits = 0xFFF;
    int PlaneLast = 0;
    std::uint32_t PreviousPixel = 0, CurrentPixel = 0;
    int Depth = 1, StoreMode = 1;     // store mode 1 bits, 2 planes, 3 byte lanes, 4 words
    int DashRepeat = 1;
    int DashUnitX = 1, DashUnitY = 1;
    int PenRowSpan = 0, PenColumnSpan = 0, PenRowOffset = 0, PenColumnOffset = 0;
    bool MixColours = false;
    std::uint32_t TransparentBackground = 0;
    float LastX = -9999, LastY = -9999;
    vl::FixedText<260> JpegName;      // the bit-image driver's JPEG file, opened by the writer
};
extern RasterStateType RasterState;
// The image: TotalWords + 1 words once a picture has begun, empty otherwise.
extern std::vector<std::uint32_t> RasterWords;

// Carries out one graphics element on the raster.
void YYRasterElement(int code);

void YYRasterPutPixel(std::uint32_t value, int x, int y);
void YYRasterSpan(std::uint32_t value, int x1, int y, int x2);
void YYRasterFillSpan(int x1, int x2, int y);
// A thick dashed line in the current pixel; continuation bit 0: it starts where the last ended.
void YYRasterLine(int x1, int y1, int x2, int y2, int continuation);
// Pixel handlers of image files and shaded polygons (packed colour, transparency in the top byte).
void YYRasterPixelRgb(int x, int y, int colour);
void YYRasterPixelOpaque(int x, int y, int colour);
void YYRgbaSplit(std::uint32_t word, int* r, int* g, int* b, int* a);
// Blends (r, g, b, a) behind the pixel: the pixel already there stays in front.
void YYRgbaBlend(std::uint32_t& target, int r, int g, int b, int a);

// Pixel value of the raster at (x, y) (store mode decoded; planes combined as a colour code).
std::uint32_t rasterPixel(int x, int y);
// The raster words as the memory obtained for them: false when the count passes the limit or
// the memory cannot be had. Tests lower the limit to stand for a failing allocation.
bool rasterAllocate(long long totalWords);
long long& rasterWordLimit();
