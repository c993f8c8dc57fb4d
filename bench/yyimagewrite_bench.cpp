// Saving a picture of the main window's size, 1366 x 768, in each file format: the capture of
// the drawable's pixels, the encoding and the file written whole.
#include "toolkit/output/imagefiles/yyimagewrite.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/canvas.h"
#include "platform/surface.h"
#include "toolkit/core/windowtable.h"

namespace {

constexpr int kWidth = 1366, kHeight = 768;

// What the program saves: a ground profile of 50 hatched-looking bands above a grid, and a
// smoothly shaded quarter like a rendered 3D view.
plat::Surface& picture() {
    static plat::Surface p(kWidth, kHeight, 0xFFFFFF);
    static const bool drawn = [] {
        plat::Canvas c(p);
        for (int k = 0; k < 50; ++k) {
            const int colour = (k * 53 % 256) + 256 * (k * 97 % 256) + 65536 * (k * 29 % 256);
            c.fill({40, 40 + 7 * k, 600, 7}, colour);
            for (int x = 40 + k % 8; x < 640; x += 8) c.setPixel({x, 40 + 7 * k + 3}, 0);
        }
        for (int x = 700; x < kWidth; x += 40) c.fill({x, 0, 1, kHeight}, 0xC0C0C0);
        for (int y = 0; y < kHeight; y += 40) c.fill({700, y, kWidth - 700, 1}, 0xC0C0C0);
        for (int y = 420; y < kHeight; ++y)
            for (int x = 700; x < kWidth; ++x) c.setPixel({x, y}, (x - 700) / 3 + 256 * ((y - 420) * 255 / 348) + 65536 * 160);
        return true;
    }();
    (void)drawn;
    return p;
}

void BM_SavePicture(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    CurrentDrawable.context = &picture();
    CurrentDrawable.kind = DrawableBitmap;
    const char* tmp = std::getenv("TMPDIR");
    const std::string name = std::string(tmp ? tmp : "/tmp") + "/vellisont_bench_picture." +
                             (kind == ImageBmp ? "bmp" : kind == ImagePcx ? "pcx" : kind == ImagePng ? "png" : "jpg");
    int error = 0, secondary = 0;
    for (auto _ : state) {
        YYImageWrite(kind, 0, 0, kWidth - 1, kHeight - 1, 80, 75, error, secondary, name.c_str());
        if (error != 0) state.SkipWithError("the picture was not written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(name));
    std::filesystem::remove(name);
    CurrentDrawable.context = nullptr;
}
BENCHMARK(BM_SavePicture)->ArgName("kind")->Arg(ImageBmp)->Arg(ImagePcx)->Arg(ImagePng)->Arg(ImageJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
