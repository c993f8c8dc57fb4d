#pragma once
// Page set-up and printer choice before the toolkit prints an image, a grid or an editor's text,
// and the queries of the printer that its own Page Setup dialog makes. Grid printing, editor
// printing and image printing each keep a page-setup record of their own.
#include <cstdint>
#include <span>
#include <string>

// The printer's settings of a page set-up; fields marks those set (the DeviceModeField bits).
enum DeviceModeField : int { FieldOrientation = 0x1, FieldPaperSize = 0x2, FieldCopies = 0x100, FieldSource = 0x200 };
struct DeviceMode {
    int fields = 0;
    int orientation = 1;   // 1 portrait, 2 landscape
    int paperSize = 9;     // Windows paper code (9 A4)
    int paperLength = 0, paperWidth = 0;  // tenths of a millimetre, for sizes without a code
    int scale = 100;
    int copies = 1;
    int source = 7;        // paper source: 7 automatically selected, the only bin
    // Kept and handed on, though no printer here applies them.
    int printQuality = 0, colour = 2, duplex = 1, yResolution = 0, trueTypeOption = 0, collate = 0;
    int mediaType = 0, ditherType = 0;
};
struct DeviceNames {
    std::string driver, device, port;
};
struct PageSetupRecord {
    int paperWidth = 0, paperHeight = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool inches = true;    // thousandths of an inch, else hundredths of a millimetre
    bool askMargins = false;
    DeviceMode deviceMode;
    DeviceNames names;
};
// The record whose page set-up is shown; the printer queries read it (nullptr: none shown,
// then they ask about the printer of the last printer choice, at first the default printer).
extern PageSetupRecord* CurrentPageSetup;
// The record the printer choice and the printer queries work on.
PageSetupRecord& currentPrinterRecord();

// The printer settings the printer driver takes over after every confirmed image page set-up.
struct PrinterDriverSettingsType {
    std::string device;
    int paperSize = 0, paperLength = 0, paperWidth = 0, scale = 0, source = 0, printQuality = 0, colour = 0;
    int duplex = 0, yResolution = 0, trueTypeOption = 0, collate = 0, mediaType = 0, ditherType = 0;
};
extern PrinterDriverSettingsType PrinterDriverSettings;
// The printer image printing prints on and names: the printer of the confirmed image page
// set-up, else the default printer as last looked up (none before the first look-up).
const std::string& YYChosenPrinter();

// The default printer's page as the system's page set-up gives it without showing itself: the
// printer, its paper in portrait and margins of an inch, in the record's units.
void YYPageSetupDefault(PageSetupRecord& record);
// Shows the page set-up for the record: the toolkit's Page Setup dialog when the resources hold
// it and the output drivers have bound it, else the system's. 1 confirmed (the record holds the
// new values), 0 not.
int YYPageSetupCommon(PageSetupRecord& record);
// The page set-up of image printing. Margins, orientation (0 portrait, 1 landscape) and copies
// in and out, paper size and the printer's colours out; unit code below 2 thousandths of an
// inch, else hundredths of a millimetre; answer 1 confirmed, 2 cancelled (values unchanged).
void YYPageSetupImage(int& left, int& top, int& right, int& bottom, int& paperWidth, int& paperHeight,
                      int& orientation, int& copies, int unitCode, int& colours, int& answer);
// Forgets the printer settings image printing holds (the toolkit starts again).
void YYPageSetupImageReset();
// The printer choice for the current record: orientation and copies in and out, answer 1 or 2,
// the chosen printer's device name out.
void YYPrintDialog(int& orientation, int& copies, int& answer, std::span<char> deviceName);

// Paper code and source of the current record.
void YYPrinterPaperGet(int& paper, int& source);
void YYPrinterPaperSet(int paper, int source);
// The unprintable margins of the current record's printer: unit code 1 thousandths of an inch,
// else hundredths of a millimetre; 200 or 500 each when the printer tells nothing.
void YYPrinterCaps(int unitCode, int& left, int& top, int& right, int& bottom);
// Width and height in tenths of a millimetre of paper index (from 0) among count; 0 outside.
void YYPrinterPaperDims(int index, int count, int& width, int& height);
// What 1 paper names (64 characters each, zero-filled), 2 bin names (24 each); the numbers:
// 3 paper codes, 4 bin codes. As many as the buffer holds.
void YYPrinterCapList(int what, std::span<char> names);
void YYPrinterCapList(int what, std::span<std::int16_t> numbers);
// 1 the number of paper names, 2 of bin names; 0 for other codes.
void YYPrinterCapCount(int what, int& count);
