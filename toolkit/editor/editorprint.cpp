/*
 * Prints an editor's text and handles the page layout of the slots it prints with. YYEditorPrint
 * takes a slot's page record, works out paper and margins, begins a job, has the edit control
 * print a range into it and ends the job; YYEditorPrintRange turns text positions into control
 * positions and calls it. The page routines work on the same slot records, so what they store is
 * what a later print starts from. Lengths in a record are in its own unit, told by its inches
 * member, and are converted on the way in and out.
 */
#include "toolkit/editor/editorprint.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawing/printer.h"
#include "platform/drawing/printers.h"
#include "toolkit/core/commondialogs/yypdfprintfile.h"
#include "toolkit/editor/editorload.h"
#include "toolkit/editor/editorrecord.h"
#include "toolkit/editor/weditpos.h"

namespace {

int unitsPerInch(const PageSetupRecord& r) { return r.inches ? 1000 : 2540; }

// Where the document goes: the printer, or the PDF file it stands for (false: cancelled). The
// PDF file proposed is the text's own file beside it, under ".pdf".
bool printTarget(const std::string& device, const std::string& textFile, plat::PrintSettings& s) {
    s.printer = device;
    const std::string proposed =
        textFile.empty() ? std::string("text.pdf") : std::filesystem::path(textFile).replace_extension(".pdf").string();
    return YYPdfPrintFile(device, proposed, s.pdfFile);
}


int notPrinted(int n, int slot) {
    if (slot == 1) editorRefocus(n);
    return 0;
}

// The product is widened to avoid overflow and the quotient truncated, so a round trip can lose a
// point: 1 point is stored as 13 thousandths of an inch, which reads back as 0.
int toPoints(int value, const PageSetupRecord& r) { return static_cast<int>(static_cast<long long>(value) * 72 / unitsPerInch(r)); }
int fromPoints(int value, const PageSetupRecord& r) { return static_cast<int>(static_cast<long long>(value) * unitsPerInch(r) / 72); }

}  // namespace

int YYEditorPrint(int n, int rangeFlag, int slot, int start, int end, const std::string& documentName) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return 0;
    PageSetupRecord& page = textPrintSlot(slot);
    page.askMargins = true;
    if (slot == 1 && !YYPageSetupCommon(page)) return notPrinted(n, slot);
    // The record is looked up again because the window may have gone while the set-up dialog was
    // open.
    if (!(r = editorRecord(n)) || !r->edit) return 0;

    plat::PrintSettings s;
    const int u = unitsPerInch(page);
    // The job gets the paper upright whichever way the record holds it, with landscape told apart:
    // 11000 by 8500 thousandths of an inch gives 215.9 by 279.4 mm.
    const int shortSide = std::min(page.paperWidth, page.paperHeight), longSide = std::max(page.paperWidth, page.paperHeight);
    s.paperWidthMm = shortSide * 25.4 / u;
    s.paperHeightMm = longSide * 25.4 / u;
    s.landscape = page.deviceMode.orientation == 2;
    s.copies = std::max(1, page.deviceMode.copies);
    std::string name = slot == 1 ? r->fileName : documentName;
    s.title = name.empty() ? "Untitled" : name;
    plat::PrinterMetrics m;
    // The resolutions are divisors below, so metrics without positive ones count as unknown and
    // the strips stay 0.
    const bool known = plat::printerMetrics(page.names.device, m) && m.dpiX > 0 && m.dpiY > 0;
    if (known) s.resolution = m.dpiX;
    plat::PrintJob job;
    if (!printTarget(page.names.device, r->fileName, s)) return notPrinted(n, slot);
    if (!job.begin(s)) {
        if (slot == 1) editorWarning("Print Error", "Unable to print text");
        return notPrinted(n, slot);
    }

    // The unprintable strips in the record's units, then the rectangle in twips from the corner
    // of the printable area.
    int offsetLeft = 0, offsetTop = 0, stripRight = 0, stripBottom = 0;
    if (known) {
        offsetLeft = m.offsetX * u / m.dpiX;
        offsetTop = m.offsetY * u / m.dpiY;
        // What is left of the paper beyond the printable area: at 600 dpi, 5100 dots less 4900
        // printable and an offset of 100 leave 100 dots, or 166 thousandths of an inch.
        stripRight = (m.physicalWidth - m.printableWidth - m.offsetX) * u / m.dpiX;
        stripBottom = (m.physicalHeight - m.printableHeight - m.offsetY) * u / m.dpiY;
    }
    const auto twips = [u](long long v) { return static_cast<int>(v * 1440 / u); };
    const int left = twips(page.left - offsetLeft), top = twips(page.top - offsetTop);
    const int right = twips(page.paperWidth - page.right - stripRight);
    const int bottom = twips(page.paperHeight - page.bottom - stripBottom);

    plat::EditorControl& e = *r->edit;
    int from = 0, to = e.length();
    if (rangeFlag == 1 && slot == 1) from = e.selectionStart(), to = e.selectionEnd();
    else if (rangeFlag == 1) from = start, to = end;
    // The page's origin is the paper corner; the printer's own offset moves what it prints.
    const plat::Rect area{left + twips(offsetLeft), top + twips(offsetTop), right - left, bottom - top};
    // With an empty range no text is printed, but the job is still ended and can count as printed.
    if (from < to) e.print(job, area, from, to);
    // A PDF file that could not take the document is told, as a printer that could not start is.
    if (!job.end()) {
        if (slot == 1) editorWarning("Print Error", "Unable to print text");
        return notPrinted(n, slot);
    }
    return 1;
}

void YYEditorPrintRange(int start, int end, int& failed, const std::string& documentName) {
    EditorRecord* r = currentEditor("YYEditorPrintRange");
    if (!r) return;
    int from = 0, to = r->edit->length();
    if (start >= 0 && start < end) {
        // Position start is 1-based and end is included, so 3 to 5 becomes offsets 2 to 5, three
        // characters; a start of 0 is held at 0.
        from = editorTextToControl(*r, std::max(start - 1, 0));
        to = editorTextToControl(*r, end);
    }
    failed = YYEditorPrint(r->window, 1, 0, from, to, documentName) ? 0 : 1;
}

void YYTextPageSetup(int units, int slot, int& result) {
    PageSetupRecord& page = textPrintSlot(slot);
    const bool inches = units < 0 ? localeUsesInches() : units < 2;
    // Converts only when the unit changes, before the dialog opens; nothing here turns it back on
    // cancel. Truncation applies: 1000 becomes 2540, and 2540 becomes 999.
    if (inches != page.inches) {
        // The factor the page set-up has always used, kept so stored values convert as before.
        constexpr double kFactor = 2.54065;
        for (int* v : {&page.paperWidth, &page.paperHeight, &page.left, &page.top, &page.right, &page.bottom})
            *v = static_cast<int>(inches ? *v / kFactor : *v * kFactor);
        page.inches = inches;
    }
    page.askMargins = true;
    result = YYPageSetupCommon(page) ? 1 : 2;
}

void YYTextPageGet(int code, int& value, int slot) {
    const PageSetupRecord& p = textPrintSlot(slot);
    switch (code) {
        case 1: value = toPoints(p.paperWidth - p.left - p.right, p); break;
        case 2: value = toPoints(p.paperHeight - p.top - p.bottom, p); break;
        case 3: case 34: value = toPoints(p.left, p); break;
        case 4: case 35: value = toPoints(p.top, p); break;
        case 36: value = toPoints(p.right, p); break;
        case 37: value = toPoints(p.bottom, p); break;
        case 5: value = p.deviceMode.orientation == 2 ? 1 : 0; break;
        case 33: value = 0; break;
        case 38: value = p.deviceMode.copies; break;
        // An unknown code leaves the caller's value as it was.
        default: break;
    }
}

void YYTextPageSet(int code, int value, int slot) {
    PageSetupRecord& p = textPrintSlot(slot);
    // Only the length codes use the converted value; orientation and copies take the raw one.
    const int v = fromPoints(value, p);
    switch (code) {
        // The width is kept as a right margin, so the left margin must be set first: on 8500 with
        // a left margin of 1000, 468 points are 6500 and leave 1000.
        case 1: p.right = p.paperWidth - p.left - v; break;
        case 2: p.bottom = p.paperHeight - p.top - v; break;
        case 3: case 34: p.left = v; break;
        case 4: case 35: p.top = v; break;
        case 36: p.right = v; break;
        case 37: p.bottom = v; break;
        case 5: {
            const int orientation = value == 1 || value == 3 ? 2 : 1;
            if (orientation == p.deviceMode.orientation) break;
            p.deviceMode.orientation = orientation;
            p.deviceMode.fields |= FieldOrientation;
            // Width and height follow the orientation, so they are swapped only when it really
            // changes; the early break keeps a repeated call from turning the paper back.
            std::swap(p.paperWidth, p.paperHeight);
            const int across = p.right - p.left, down = p.bottom - p.top;
            if ((value == 2 && across > down) || (value == 3 && across < down)) {
                p.right = p.left + down;
                p.bottom = p.top + across;
            }
            break;
        }
        case 38: p.deviceMode.copies = value; break;
        default: break;
    }
}
