/*
 * Builds short plotter commands in the shared 50-character buffer HardcopyState.PlotterLine and
 * sends each as one line to unit 2. Text and coordinates are laid into the buffer first, and every
 * path ends in YYPlotterLineOut, which squeezes the blanks out of a copy.
 */
#include "toolkit/output/drivers/plotterline.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "toolkit/base/numberformat.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"

void YYPlotterText(std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), 50);
    std::copy_n(text.data(), n, HardcopyState.PlotterLine.chars);
    YYPlotterLineOut(static_cast<int>(n));
}

void YYPlotterFlush() {
    YYPlotterLineOut(static_cast<int>(HardcopyState.PlotterLine.trimmed().size()));
}

void YYPlotterCoord(std::string_view mnemonic, float x, float y) {
    char* line = HardcopyState.PlotterLine.chars;
    line[0] = mnemonic.size() > 0 ? mnemonic[0] : ' ';
    line[1] = mnemonic.size() > 1 ? mnemonic[1] : ' ';
    // INT of the scaled value: the product of two single-precision values, rounded to single
    // precision (0.7 x 10 is 7), kept inside the integer range before the conversion.
    auto device = [](float value, float scale) {
        const auto product = static_cast<float>(value * scale);
        const double v = std::trunc(static_cast<double>(product));
        return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
    };
    // Fixed fields of six at offsets 2 and 8 fill the 14 characters written below; their padding
    // blanks are what later separates the two values.
    IntegerToString(device(x, HardcopyState.DeviceScaleX), std::span<char>(line + 2, 6), "(I6)");
    IntegerToString(device(y, HardcopyState.DeviceScaleY), std::span<char>(line + 8, 6), "(I6)");
    YYPlotterLineOut(14);
}

// For "PD", "    10", "     0" the result is "PD10 0": the first value joins the mnemonic, and a
// later one gets a blank only where the buffer holds one before it.
void YYPlotterLineOut(int n) {
    n = std::clamp(n, 0, 50);
    const std::string_view copy(HardcopyState.PlotterLine.chars, static_cast<std::size_t>(n));
    std::string out(copy.substr(0, std::min<std::size_t>(copy.size(), 2)));
    // Even a length of 0 to 2 sends both mnemonic characters.
    if (n < 3) out = std::string(HardcopyState.PlotterLine.chars, 2);
    bool gap = false, valueOut = false;
    for (std::size_t k = 2; k < copy.size(); ++k) {
        if (copy[k] == ' ') {
            gap = true;
            continue;
        }
        if (gap && valueOut) out += ' ';
        out += copy[k];
        gap = false;
        valueOut = true;
    }
    YYDriverWriteLine(2, out, static_cast<int>(out.size()));
}
