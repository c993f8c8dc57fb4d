// The screen back end drawing a picture into a 1,200 x 900 memory surface: a ground profile of
// 50 hatched layers and 500 filled circles, element by element as the primitives send them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/surface.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"

namespace {

constexpr int kWidth = 1200, kHeight = 900, kLayers = 50, kCircles = 500;

// The end points go through the shared ElementCells, so each call overwrites the cells the
// previous element used.
void line(int x1, int y1, int x2, int y2) {
    ElementCells.x[0] = x1, ElementCells.y[0] = y1, ElementCells.x[1] = x2, ElementCells.y[1] = y2;
    YYScreenElement(2);
}

// One layer: a band between two wavy boundaries, outlined and hatched at 45 degrees.
void layer(int k) {
    // Each band is 17 high: layer 0 spans 899 down to 882, layer 49 spans 66 down to 49, before
    // the waves of up to 3.
    const float top = kHeight - 1 - k * 17.0f, bottom = top - 17.0f;
    constexpr int kPoints = 25;
    PolygonWork.allocate(2 * kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const float x = i * (kWidth - 1.0f) / (kPoints - 1);
        PolygonWork.x[static_cast<std::size_t>(i)] = x;
        PolygonWork.y[static_cast<std::size_t>(i)] = top - 3.0f * std::sin(0.01f * x + k);
        // The lower boundary is stored backwards so the outline runs round the band without
        // crossing itself: i = 0 fills points 0 and 49, i = 24 fills 24 and 25. Its phase k + 1
        // makes it coincide with the next layer's top.
        PolygonWork.x[static_cast<std::size_t>(2 * kPoints - 1 - i)] = x;
        PolygonWork.y[static_cast<std::size_t>(2 * kPoints - 1 - i)] = bottom - 3.0f * std::sin(0.01f * x + k + 1);
    }
    ElementCells.countB = 2 * kPoints;
    YYScreenElement(32);
    // Starting at -17 lets the first stroke reach the left edge; 17 across for 17 up gives the 45
    // degrees.
    for (int x = -17; x < kWidth; x += 8) line(x, static_cast<int>(bottom), x + 17, static_cast<int>(top));
}

void circle(int k) {
    GdiState.fillKind = 4;
    // The remainders scatter the centres repeatably within the surface: k = 13 gives (61, 793)
    // with radius 8.
    ElementCells.x[0] = (k * 97) % kWidth, ElementCells.y[0] = (k * 61) % kHeight;
    ElementCells.fx[1] = ElementCells.fy[1] = 4.0f + static_cast<float>(k % 9);
    YYScreenElement(5);
}

void BM_GroundProfileAndCircles(benchmark::State& state) {
    plat::Surface surface(kWidth, kHeight);
    CurrentDrawable.kind = DrawableBitmap;
    CurrentDrawable.contextKind = DrawableBitmap;
    CurrentDrawable.context = &surface;
    CurrentDrawable.width = kWidth, CurrentDrawable.height = kHeight;
    YYGdiScaleDashes();
    for (auto _ : state) {
        YYScreenElement(17);
        YYGdiColour(0, 0x404040);
        for (int k = 0; k < kLayers; ++k) layer(k);
        YYGdiColour(0, 0x2060C0);
        for (int k = 0; k < kCircles; ++k) circle(k);
        benchmark::DoNotOptimize(surface.pixel(0, 0));
    }
    YYGdiForget(&surface);
    // The surface dies on return, so the global drawable must not keep its address.
    CurrentDrawable.context = nullptr;
}
BENCHMARK(BM_GroundProfileAndCircles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
