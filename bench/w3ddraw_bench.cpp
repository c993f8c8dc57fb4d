// One refresh of the 3D view of a 500-pile group, as each step of a rotate drag makes it: a new
// 1366 x 768 memory bitmap, a rendering context in the state of a new one bound to it (the one
// of the refresh before, brought back to that state), the display lists compiled in it (each
// calling the one the context kept for the same commands), the drawing and its read-back into
// the bitmap, the context let go of. The ratio is to the redraw in a context bound throughout.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/drawing/surface.h"
#include "platform/windows/largepages.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dpartnew.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "toolkit/graphics3d/model/w3dview.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"
#include "toolkit/graphics3d/opengl/wglselect.h"

namespace {

constexpr int kSides = 12, kRings = 8;  // 96 vertices a pile

// A vertical cylinder of radius r from depth 0 down to -length at (x, z) in scene axes (z up).
void pile(float x, float y, float r, float length) {
    std::vector<float> px, py, pz;
    for (int ring = 0; ring < kRings; ++ring)
        for (int s = 0; s < kSides; ++s) {
            const float a = 2.0f * static_cast<float>(M_PI) * s / kSides;
            px.push_back(x + r * std::cos(a));
            py.push_back(y + r * std::sin(a));
            pz.push_back(-length * ring / (kRings - 1));
        }
    const int first = W3dInfo(Info3d::VertexCount) + 1;
    W3dVertices(px, py, pz, static_cast<int>(px.size()));
    for (int ring = 0; ring + 1 < kRings; ++ring)
        for (int s = 0; s < kSides; ++s) {
            const int a = first + ring * kSides + s, b = first + ring * kSides + (s + 1) % kSides;
            const int v[] = {b, a, a + kSides, b + kSides};  // counter-clockwise seen from outside
            W3dFacet(v, 4);
        }
}

void box(float x0, float y0, float z0, float x1, float y1, float z1) {
    const float x[] = {x0, x1, x1, x0, x0, x1, x1, x0}, y[] = {y0, y0, y1, y1, y0, y0, y1, y1},
                z[] = {z0, z0, z0, z0, z1, z1, z1, z1};
    const int f = W3dInfo(Info3d::VertexCount) + 1;
    W3dVertices(x, y, z, 8);
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& q : faces) {
        const int v[] = {f + q[0], f + q[1], f + q[2], f + q[3]};
        W3dFacet(v, 4);
    }
}

// 20 x 25 piles of 0.6 m at 1.8 m, 22 to 26 m long, under a cap, in three soil layers.
void pileGroupScene() {
    W3dModelInit(60000, 60000, 10, {}, {}, 10, 100);
    int part = 0;
    W3dMaterial(2, 0x3C8CB4);
    W3dMaterialN(2);
    for (int layer = 0; layer < 3; ++layer) box(-5, -5, -10.0f * (layer + 1), 41, 50, -10.0f * layer);
    W3dPartNew(part);
    W3dMaterial(3, 0x808080);
    W3dMaterialN(3);
    box(-1, -1, 0, 37, 46, 1.5f);
    W3dPartNew(part);
    W3dMaterial(4, 0x2040C0);
    W3dMaterialN(4);
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 25; ++j) pile(1.8f * i, 1.8f * j, 0.3f, 22.0f + 2.0f * ((i + j) % 3));
    W3dViewPoint(-60, -80, 60, 18, 22, -12, 0, 0, 1);
    W3dProjection(1, 30);
}

void BM_RefreshOf3dView(benchmark::State& state) {
    std::unique_ptr<plat::Surface> bitmap;
    GraphicsHooks h;
    h.bitmapInUse = [&](int n) { return n == 1 && bitmap != nullptr; };
    setGraphicsHooks(std::move(h));
    setBitmapSelect([&](int slot) { return slot == 0 ? bitmap.get() : nullptr; });
    GraphicsState.bitmapCount = 1;
    pileGroupScene();
    const int style = static_cast<int>(state.range(0));
    int compiled = 0;
    double refreshes = 0, redraws = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        bitmap = std::make_unique<plat::Surface>(1366, 768);
        WglSelect(2, 1);
        W3dDraw(style);
        compiled += RendererState.listsCompiled;
        WglSelect(0);
        benchmark::DoNotOptimize(bitmap->pixel(683, 384));
        refreshes += std::chrono::duration<double>(Clock::now() - start).count();
        // Beside it, the drawing alone in a context bound throughout.
        state.PauseTiming();
        WglSelect(2, 1);
        W3dDraw(style);
        const auto redraw = Clock::now();
        W3dDraw(style);
        redraws += std::chrono::duration<double>(Clock::now() - redraw).count();
        WglSelect(0);
        state.ResumeTiming();
    }
    state.counters["of_redraw"] = refreshes / redraws;
    state.counters["vertices"] = W3dInfo(Info3d::VertexCount);
    state.counters["facets"] = W3dInfo(Info3d::FacetCount);
    // Lists compiled over the run: every part's at every refresh, each calling the list kept for
    // its commands.
    state.counters["lists_compiled"] = compiled;
}
BENCHMARK(BM_RefreshOf3dView)->Arg(2)->Arg(1)->ArgName("style")->Unit(benchmark::kMillisecond);

// The same drawing in a context kept bound, the lists compiled once: what a view change would
// cost if the context outlived the refresh.
void BM_RedrawInTheSameContext(benchmark::State& state) {
    std::unique_ptr<plat::Surface> bitmap = std::make_unique<plat::Surface>(1366, 768);
    GraphicsHooks h;
    h.bitmapInUse = [&](int n) { return n == 1 && bitmap != nullptr; };
    setGraphicsHooks(std::move(h));
    setBitmapSelect([&](int slot) { return slot == 0 ? bitmap.get() : nullptr; });
    GraphicsState.bitmapCount = 1;
    pileGroupScene();
    WglSelect(2, 1);
    W3dDraw(2);
    for (auto _ : state) {
        W3dDraw(2);
        benchmark::DoNotOptimize(bitmap->pixel(683, 384));
    }
    WglSelect(0);
}
BENCHMARK(BM_RedrawInTheSameContext)->Unit(benchmark::kMillisecond);

// Its floor: the bitmap and a context in the state of a new one alone, bound and let go of
// without a drawing.
void BM_ContextOnly(benchmark::State& state) {
    std::unique_ptr<plat::Surface> bitmap;
    GraphicsHooks h;
    h.bitmapInUse = [&](int n) { return n == 1 && bitmap != nullptr; };
    setGraphicsHooks(std::move(h));
    setBitmapSelect([&](int slot) { return slot == 0 ? bitmap.get() : nullptr; });
    GraphicsState.bitmapCount = 1;
    for (auto _ : state) {
        bitmap = std::make_unique<plat::Surface>(1366, 768);
        WglSelect(2, 1);
        WglSelect(0);
    }
}
BENCHMARK(BM_ContextOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// With the program's heap settings (plat::startApplication), whose freed blocks stay for reuse:
// without them the allocator maps the pictures' memory afresh at every drawing.
int main(int argc, char** argv) {
    plat::preferLargePages();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
