// The printer's Page Setup: paper and source from the printer's lists, orientation, margins no
// smaller than what the printer cannot print on, the scale mode, the printer choice and copies,
// with a preview of the page.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

using namespace pagesetup;

namespace {

// Characters each name takes in the buffers that readList cuts up; a name that fills its width has
// no zero after it.
constexpr std::size_t kPaperNameLength = 64, kSourceNameLength = 24;

// The position is taken before the list is filtered and sorted, since YYPrinterPaperDims is given
// a place in the printer's own order, not a list entry.
struct PaperEntry {
    std::string name;
    int number = 0;
    int position = 0;  // in the printer's own list, from 0
};

// The printer's papers and sources as the lists show them, while the dialog runs.
struct PaperLists {
    std::vector<PaperEntry> sizes, sources;
    int printerCount = 0;  // papers in the printer's own list
};

// A name cut at its first zero character.
std::string nameAt(const std::vector<char>& names, std::size_t index, std::size_t width) {
    const char* from = names.data() + index * width;
    return std::string(from, std::find(from, from + width, '\0'));
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Sorted by their blank-padded names in character-code order; equal names keep their order.
void sortByName(std::vector<PaperEntry>& entries, std::size_t width) {
    const auto padded = [width](const std::string& s) { return s + std::string(width > s.size() ? width - s.size() : 0, ' '); };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const PaperEntry& a, const PaperEntry& b) { return padded(a.name) < padded(b.name); });
}

// The list's entry: the last one with the number, else the first.
int entryOf(const std::vector<PaperEntry>& entries, int number) {
    // Entry 1 is also returned for an empty list; fill turns that into 0.
    int entry = 1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].number == number) entry = static_cast<int>(i) + 1;
    return entry;
}

// Names and numbers come from two separate queries of the same count and are joined by index. Both
// buffers start as zeros, so what a query leaves unwritten reads as an empty name or number 0.
std::vector<PaperEntry> readList(int namesCode, int numbersCode, std::size_t width, int count) {
    std::vector<char> names(static_cast<std::size_t>(count) * width, '\0');
    std::vector<std::int16_t> numbers(static_cast<std::size_t>(count), 0);
    YYPrinterCapList(namesCode, std::span<char>(names));
    YYPrinterCapList(numbersCode, std::span<std::int16_t>(numbers));
    std::vector<PaperEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({nameAt(names, static_cast<std::size_t>(i), width), numbers[static_cast<std::size_t>(i)], i});
    return entries;
}

void fill(int field, const std::vector<PaperEntry>& entries, int selection) {
    std::vector<std::string> names;
    for (const PaperEntry& e : entries) names.push_back(e.name);
    WDialogPutMenu(field, names, static_cast<int>(names.size()), names.empty() ? 0 : selection);
}

int chosen(int field) {
    int entry = 0;
    WDialogGetMenu(field, entry);
    return entry;
}

// Reads the printer's current paper and source, rebuilds both lists and selects those two. It runs
// at the start and again after a confirmed printer dialog, which may have changed the printer.
void YYPageSetupPaperLists(PaperLists& lists) {
    int paper = 0, source = 0;
    YYPrinterPaperGet(paper, source);
    YYPrinterCapCount(1, lists.printerCount);
    lists.sizes = readList(1, 3, kPaperNameLength, lists.printerCount);
    // printerCount keeps the count from before blank names are dropped, as it goes with the
    // positions in the printer's own list.
    std::erase_if(lists.sizes, [](const PaperEntry& e) { return blank(e.name); });
    sortByName(lists.sizes, kPaperNameLength);
    fill(PaperSizeList, lists.sizes, entryOf(lists.sizes, paper));
    int sources = 0;
    YYPrinterCapCount(2, sources);
    lists.sources = sources > 0 ? readList(2, 4, kSourceNameLength, sources) : std::vector<PaperEntry>{};
    sortByName(lists.sources, kSourceNameLength);
    fill(PaperSourceList, lists.sources, entryOf(lists.sources, source));
}

// The chosen paper in the caller's units (width and height upright, as the printer gives them).
void YYPageSetupPaperDims(const PaperLists& lists, bool inches, int& width, int& height) {
    // Without a chosen paper both sizes are 0, and on OK a margin of one unit or more then counts
    // as an overlap.
    const int entry = chosen(PaperSizeList);
    width = height = 0;
    if (entry < 1 || entry > static_cast<int>(lists.sizes.size())) return;
    int w = 0, h = 0;  // tenths of a millimetre
    YYPrinterPaperDims(lists.sizes[static_cast<std::size_t>(entry - 1)].position, lists.printerCount, w, h);
    // Tenths of a millimetre become thousandths of an inch or hundredths of a millimetre: 2159
    // gives 2159000 / 254 = 8500 (8.5 inches), and 2100 gives 21000 (210 mm). The long long
    // constant keeps the product from overflowing an int.
    const auto convert = [inches](int tenths) { return inches ? static_cast<int>(tenths * 1000LL / 254) : tenths * 10; };
    width = convert(w);
    height = convert(h);
}

// The chosen paper and source go into the printer's settings at once.
void setPrinterPaper(const PaperLists& lists) {
    const int size = chosen(PaperSizeList), source = chosen(PaperSourceList);
    if (size < 1 || size > static_cast<int>(lists.sizes.size())) return;
    // Without a valid source entry its number is passed as -1, whereas an invalid paper entry
    // stops the whole call.
    const bool anySource = source >= 1 && source <= static_cast<int>(lists.sources.size());
    YYPrinterPaperSet(lists.sizes[static_cast<std::size_t>(size - 1)].number,
                      anySource ? lists.sources[static_cast<std::size_t>(source - 1)].number : -1);
}

PageMargins printerMinimum(bool inches, double divisor) {
    int l = 0, t = 0, r = 0, b = 0;
    // The units asked for have to match the divisor, so the caller derives both from the same
    // inches flag. The result is reordered to left, top, right, bottom, as the margins are held
    // here.
    YYPrinterCaps(inches ? 1 : 2, l, t, r, b);
    return {l / divisor, t / divisor, r / divisor, b / divisor};
}

// A shown length in the caller's units, truncated; the small allowance keeps a typed 4.35 mm
// from coming back as 434 hundredths through its binary representation.
int callerUnits(double shown, double divisor) { return static_cast<int>(std::floor(shown * divisor + 1e-6)); }

}  // namespace

// Runs the printer's page set-up on the caller's values. status ends as -1 if the dialog does not
// open, else as the button that closed it, 1 or 2. Paper size, margins and orientation go back to
// the caller only when button 1 is pressed and the margins fit.
void YYPageSetupDialog(int& paperWidth, int& paperHeight, int& left, int& top, int& right, int& bottom,
                       int& orientation, int& copies, int unitCode, int& status, std::string& printer) {
    // Errors raised while the dialog runs are not kept: the one from before is put back at the end.
    const int lastError = WInfoError(InfoError::LastError);
    YYLastErrorSet(0);
    OptionDialogFrame frame;
    if (!openOptionDialog(PrinterDialog, frame)) {
        status = -1;
        YYLastErrorSet(lastError);
        OptionDialogTitle = "";
        return;
    }
    if (!OptionDialogTitle.trimmed().empty()) WDialogTitle(OptionDialogTitle.trimmed());
    // The number is 0 when no bitmap could be made; YYPagePreview then draws straight into the
    // field and the destroy call does nothing.
    const int bitmap = pagePreviewBitmapCreate();
    PaperLists lists;
    YYPageSetupPaperLists(lists);
    // Unit codes below 2 mean thousandths of an inch, others hundredths of a millimetre: a margin
    // of 500 shows as 0.5 inches or 5 mm. Inside this function lengths stay in the shown unit
    // until callerUnits turns them back.
    const bool inches = unitCode < 2;
    const int units = inches ? 1 : 3;
    const double divisor = inches ? 1000 : 100;
    YYDialogUnitsLabel(MarginsGroup, units);
    int shown = orientation == 1 ? 1 : 0;
    WDialogPutRadioButton(PortraitRadio + shown);
    PageMargins minimum = printerMinimum(inches, divisor);
    double pw = paperWidth / divisor, ph = paperHeight / divisor;
    putPageMargins({left / divisor, top / divisor, right / divisor, bottom / divisor}, minimumMarginsFor(minimum, shown),
                   units);
    PageFit fit;
    WDialogPutCheckBox(ScaleBox, 0);
    YYPageScaleSet(pw, ph, minimum, fit);
    WDialogPutString(PrinterName, printer.substr(0, 64));
    WDialogPutInteger(Copies, copies);
    YYDialogRunModal(0, DialogSemiModeless);
    const auto preview = [&] { YYPagePreview(bitmap, shown, pw, ph); };
    preview();
    // An optional, so that reset can end the run at a set point: after the dialog is closed and
    // the bitmap destroyed, but before the earlier error is put back.
    std::optional<PageDialogRun> running(std::in_place);
    // What the lists show now. Later messages are compared with these, so moving onto a list
    // without choosing anything sets nothing in the printer.
    int sizeShown = chosen(PaperSizeList), sourceShown = chosen(PaperSourceList);
    bool scaleShown = false;
    optionDialogInFront(frame);

    status = 0;
    while (status == 0) {
        const OptionDialogMessage m = nextOptionDialogMessage(frame);
        if (m.type == FieldChanged) {
            // One message carries two field ids: value1 is tested for the number fields, value2
            // for the radio buttons, check box and lists. The tests do not exclude each other, so
            // one message can meet several, and the preview is drawn once at the end.
            bool redraw = m.value1 >= LeftMargin && m.value1 <= BottomMargin;
            if (m.value1 == ScaleField) {
                YYPageScaleMargins(pw, ph, minimum, units, fit);
                redraw = true;
            }
            if ((m.value2 == PortraitRadio || m.value2 == LandscapeRadio) && pageOrientationShown() != shown) {
                const PageMargins now = YYPageMarginsGet();
                // The margins on show are turned with the page, and the minimum for the new
                // orientation goes with them, so shown has to be updated before either call.
                shown = pageOrientationShown();
                putPageMargins(rotatedMargins(now, shown), minimumMarginsFor(minimum, shown), units);
                if (fit.fit != -1) YYPageScaleSet(pw, ph, minimum, fit);
                redraw = true;
            }
            // The check box and the lists act when what they show changed, however the focus came.
            if (m.value2 == ScaleBox && pageScaleOn() != scaleShown) {
                scaleShown = pageScaleOn();
                YYPageScaleSet(pw, ph, minimum, fit);
            }
            if (m.value2 == PaperSizeList && chosen(PaperSizeList) != sizeShown) {
                sizeShown = chosen(PaperSizeList);
                int w = 0, h = 0;
                YYPageSetupPaperDims(lists, inches, w, h);
                // The paper stays upright here in either orientation; the preview turns it by the
                // value of shown.
                pw = w / divisor;
                ph = h / divisor;
                redraw = true;
                setPrinterPaper(lists);
            }
            if (m.value2 == PaperSourceList && chosen(PaperSourceList) != sourceShown) {
                sourceShown = chosen(PaperSourceList);
                setPrinterPaper(lists);
            }
            if (redraw) preview();
            continue;
        }
        switch (m.button) {
            case CentreButton: {
                centrePageMargins(minimumMarginsFor(minimum, shown), units);
                if (fit.fit != -1) YYPageScaleSet(pw, ph, minimum, fit);
                preview();
                break;
            }
            case PrinterButton: {
                int turned = shown, count = copies, answer = 0;
                WDialogGetInteger(Copies, count);
                std::array<char, 64> name{};
                YYPrintDialog(turned, count, answer, name);
                optionDialogInFront(frame);
                if (answer == 1) {
                    // The printer may be another one now, so the lists, the entries compared
                    // later, the minimum margins and the paper size are all read again before the
                    // page is drawn.
                    YYPageSetupPaperLists(lists);
                    sizeShown = chosen(PaperSizeList);
                    sourceShown = chosen(PaperSourceList);
                    copies = count;
                    WDialogPutInteger(Copies, count);
                    minimum = printerMinimum(inches, divisor);
                    WDialogPutRadioButton(PortraitRadio + (turned == 1 ? 1 : 0));
                    PageMargins now = YYPageMarginsGet();
                    // Margins turn only if the printer dialog changed the orientation, judged
                    // against the old value of shown, which is updated only afterwards.
                    if ((turned == 1 ? 1 : 0) != shown) now = rotatedMargins(now, turned == 1 ? 1 : 0);
                    shown = turned == 1 ? 1 : 0;
                    const PageMargins low = minimumMarginsFor(minimum, shown);
                    // Raises margins that are below the new minimum: 3 mm with a minimum of 4.2 mm
                    // becomes 4.2, and 10 mm stays.
                    for (std::size_t i = 0; i < now.size(); ++i) now[i] = std::max(now[i], low[i]);
                    putPageMargins(now, low, units);
                    int w = 0, h = 0;
                    YYPageSetupPaperDims(lists, inches, w, h);
                    pw = w / divisor;
                    ph = h / divisor;
                    YYPageScaleSet(pw, ph, minimum, fit);
                    preview();
                    WDialogPutString(PrinterName, std::string(name.data(), std::find(name.begin(), name.end(), '\0')));
                }
                WDialogSetField(1);
                break;
            }
            case 1: {
                setPrinterPaper(lists);
                int w = 0, h = 0;
                YYPageSetupPaperDims(lists, inches, w, h);
                const PageMargins now = YYPageMarginsGet();
                const int turned = pageOrientationShown();
                // The page goes back to the caller in its orientation: paper of 21000 by 29700
                // returns as 29700 by 21000 in landscape.
                const int pageWidth = turned == 1 ? std::max(w, h) : std::min(w, h);
                const int pageHeight = turned == 1 ? std::min(w, h) : std::max(w, h);
                const int l = callerUnits(now[0], divisor), t = callerUnits(now[1], divisor);
                const int r = callerUnits(now[2], divisor), b = callerUnits(now[3], divisor);
                // Margins that exactly fill the paper are taken; only an overlap is refused.
                if (l + r > pageWidth || t + b > pageHeight) {
                    WMessageBox(0, 3, 1, "The margins overlap. Enter a different margin size.", "Page Setup");
                    optionDialogInFront(frame);
                    // This leaves only the switch: status is still 0, so the dialog goes on, and
                    // no paper size or margin has been handed back.
                    break;
                }
                paperWidth = pageWidth;
                paperHeight = pageHeight;
                left = l;
                top = t;
                right = r;
                bottom = b;
                orientation = turned;
                WDialogGetInteger(Copies, copies);
                status = 1;
                break;
            }
            case 2: status = 2; break;
            default: break;
        }
    }

    closeOptionDialog(frame);
    pagePreviewBitmapDestroy(bitmap);
    running.reset();
    YYLastErrorSet(lastError);
}
