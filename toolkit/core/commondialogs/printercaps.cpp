// The printer queries of the toolkit's Page Setup dialog, on the current record's printer.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/drawing/printers.h"
#include "toolkit/core/commondialogs/pagesetup.h"

namespace {

constexpr std::size_t kPaperNameLength = 64, kBinNameLength = 24;
// Qt offers no list of paper sources: one bin that chooses by itself.
constexpr const char* kOnlyBinName = "Automatically Select";
constexpr int kOnlyBin = 7;

std::vector<plat::PaperSize> papers() { return plat::printerPapers(currentPrinterRecord().names.device); }

// Names into slots of a fixed width, each zero-filled.
void putNames(const std::vector<std::string>& names, std::size_t width, std::span<char> buffer) {
    // A slot that would not fit whole ends the loop: a 200-byte buffer takes three paper names of
    // 64 characters, and its last 8 bytes stay as they were.
    for (std::size_t i = 0; i < names.size() && (i + 1) * width <= buffer.size(); ++i) {
        char* slot = buffer.data() + i * width;
        std::memset(slot, 0, width);
        // A longer name is cut to one character less than the slot, so a zero is left to end it.
        std::memcpy(slot, names[i].data(), std::min(names[i].size(), width - 1));
    }
}

}  // namespace

void YYPrinterPaperGet(int& paper, int& source) {
    const DeviceMode& d = currentPrinterRecord().deviceMode;
    paper = d.paperSize;
    source = d.source;
}

void YYPrinterPaperSet(int paper, int source) {
    DeviceMode& d = currentPrinterRecord().deviceMode;
    d.paperSize = paper;
    d.source = source;
    // Marks set earlier, such as those of orientation and copies, stay.
    d.fields |= FieldPaperSize | FieldSource;
}

void YYPrinterCaps(int unitCode, int& left, int& top, int& right, int& bottom) {
    plat::PrinterMetrics m;
    // A resolution of 0 would divide by zero below, so it counts as a printer that tells nothing.
    if (!plat::printerMetrics(currentPrinterRecord().names.device, m) || m.dpiX <= 0 || m.dpiY <= 0) {
        left = top = right = bottom = unitCode == 1 ? 200 : 500;
        return;
    }
    // Units per inch: an offset of 100 pixels at 600 dots per inch becomes 100 * 1000 / 600 = 166
    // or 100 * 2540 / 600 = 423, cut to whole units.
    const long long scale = unitCode == 1 ? 1000 : 2540;
    auto x = [&](long long px) { return static_cast<int>(px * scale / m.dpiX); };
    auto y = [&](long long px) { return static_cast<int>(px * scale / m.dpiY); };
    left = x(m.offsetX);
    top = y(m.offsetY);
    // The right and bottom margins are what the sheet has left: 4960 pixels of paper, 4760
    // printable and an offset of 100 leave 100.
    right = x(m.physicalWidth - m.printableWidth - m.offsetX);
    bottom = y(m.physicalHeight - m.printableHeight - m.offsetY);
}

void YYPrinterPaperDims(int index, int count, int& width, int& height) {
    const std::vector<plat::PaperSize> p = papers();
    width = height = 0;
    // The list is fetched anew here and may be shorter than the caller's count, so both bound the
    // index.
    if (index < 0 || index >= count || index >= static_cast<int>(p.size())) return;
    width = p[static_cast<std::size_t>(index)].width;
    height = p[static_cast<std::size_t>(index)].height;
}

void YYPrinterCapList(int what, std::span<char> names) {
    if (what == 1) {
        std::vector<std::string> n;
        for (const plat::PaperSize& p : papers()) n.push_back(p.name);
        putNames(n, kPaperNameLength, names);
    } else if (what == 2) {
        putNames({kOnlyBinName}, kBinNameLength, names);
    }
}

void YYPrinterCapList(int what, std::span<std::int16_t> numbers) {
    std::vector<int> n;
    if (what == 3)
        for (const plat::PaperSize& p : papers()) n.push_back(p.number);
    if (what == 4) n.push_back(kOnlyBin);
    // Codes other than 3 and 4 leave the list empty and the buffer untouched.
    for (std::size_t i = 0; i < n.size() && i < numbers.size(); ++i) numbers[i] = static_cast<std::int16_t>(n[i]);
}

void YYPrinterCapCount(int what, int& count) {
    count = what == 1 ? static_cast<int>(papers().size()) : what == 2 ? 1 : 0;
}
