#include "tests/toolkit_output/imagefixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/drawing/canvas.h"
#include "platform/windows/userinput.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/graphicsbind.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

int Images::pictureColour(int x, int y) {
    if (x == 0 && y == 0) return kMagenta;
    if (x == kWidth - 1) return kBlack;
    if (y < 30) return x < 50 ? kRed : kGreen;
    return x < 50 ? kBlue : kYellow;
}

void Images::SetUp() {
    vl::setProcessExitHandler([](int code) { throw std::runtime_error("exit " + std::to_string(code)); });
    resetToolkitStart();
    WInitialise();
    bindGraphicsLayer();
    GrState = GrStateType{};
    picture = std::make_unique<plat::Surface>(kWidth, kHeight);
    plat::Canvas c(*picture);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) c.setPixel({x, y}, pictureColour(x, y));
    GraphicsHooks h;
    h.bitmapInUse = [this](int n) { return n == 1 && picture != nullptr; };
    setGraphicsHooks(std::move(h));
    setBitmapSelect([this](int slot) { return slot == 0 ? picture.get() : nullptr; });
    WindowOpen({.flags = 7, .width = 300, .height = 200, .title = "Images"});
    GraphicsState.bitmapCount = 1;
    WInfoError(1);
}

void Images::TearDown() {
    GraphicsState.bitmapCount = 0;
    WindowCloseAll();
    plat::processPendingEvents();
    setBitmapSelect(nullptr);
    GraphicsHooks h;
    h.bitmapInUse = [](int) { return false; };
    setGraphicsHooks(std::move(h));
    vl::setProcessExitHandler(nullptr);
    harness::GuiTest::TearDown();
}

void Images::selectPicture() {
    IGrSelect(DrawableBitmap, 1);
    IGrArea(0, 0, 1, 1);
}

Images::Reported Images::reported() {
    Reported r;
    r.fileCode = WInfoError(2);
    r.systemCode = WInfoError(3);
    r.number = WInfoError(1);
    return r;
}

std::vector<unsigned char> Images::fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Images::run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

std::string Images::output(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

std::vector<int> Images::pixelsOf(const std::string& file, int width, int height) {
    const std::string rgb = output("convert '" + file + "' -depth 8 rgb:-");
    if (rgb.size() != 3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return {};
    std::vector<int> pixels(rgb.size() / 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(rgb[3 * i + k])); };
        pixels[i] = b(0) + 256 * b(1) + 65536 * b(2);
    }
    return pixels;
}
