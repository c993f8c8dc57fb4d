/*
 * Keeps two page set-up records, filled on first use from the default printer. textPrintSlot fills
 * them before it hands out a reference into the shared state, so changes made through it last
 * until textPrintSlotsReset, after which the next access looks the printer up again.
 */
#include "toolkit/core/commondialogs/textprintslots.h"

#include <array>

#include "platform/drawing/printers.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"

namespace {

struct TextPrintSlots {
    bool filled = false;
    std::array<PageSetupRecord, 2> slot;
};
TextPrintSlots Slots;

// The default printer's paper with margins of an inch, as the system's page set-up gives them.
PageSetupRecord defaultSlot() {
    PageSetupRecord r;
    r.inches = localeUsesInches();
    r.names.device = plat::defaultPrintTarget();
    const plat::PaperSize paper = plat::defaultPaper(r.names.device);
    r.deviceMode.paperSize = paper.number;
    // Tenths of a millimetre in the record's units.
    const auto units = [&](int tenths) { return r.inches ? tenths * 1000 / 254 : tenths * 10; };
    // A width of 2100 tenths of a millimetre becomes 2100 * 1000 / 254 = 8267 thousandths of an
    // inch, or 21000 hundredths of a millimetre.
    r.paperWidth = units(paper.width);
    r.paperHeight = units(paper.height);
    r.left = r.top = r.right = r.bottom = r.inches ? 1000 : 2540;
    return r;
}

}  // namespace

bool localeUsesInches() { return IOsInfo(24) == 1; }

void YYTextPrinterInit() {
    if (Slots.filled) return;
    Slots.slot[0] = Slots.slot[1] = defaultSlot();
    Slots.filled = true;
}

PageSetupRecord& textPrintSlot(int slot) {
    YYTextPrinterInit();
    return Slots.slot[slot == 0 ? 0 : 1];
}

void textPrintSlotsReset() { Slots = {}; }

void YYPrinterNameByIndex(int index, std::span<char> name) {
    // For other indexes the name stays untouched.
    if (index != 7 && index != 8) return;
    vl::padCopy(textPrintSlot(index == 7 ? 0 : 1).names.device, name);
}
