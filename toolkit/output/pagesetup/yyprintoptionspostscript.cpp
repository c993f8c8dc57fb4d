// The PostScript page set-up: where the PostScript goes (a print command or a file), the paper of
// the paper table, orientation, margins, copies and the scale mode, with a preview of the page.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/state/grsettings.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

using namespace pagesetup;

namespace {

// Converts between margins and picture placement, and runs the PostScript page set-up dialog with
// its live preview. The setup holds whole numbers in the paper table's unit; the dialog shows them
// multiplied by the factor of the chosen units and divides by it on the way back. While the loop
// runs, changes live in local variables and fields, and the preview is redrawn from them. Only an
// OK that passes the margin and destination checks writes to the setup, after which the picture
// size and offsets are derived from the new margins.
constexpr PageMargins kNoMinimum{0, 0, 0, 0};

// A command names the file it prints by " @ ".
bool namesFile(const std::string& text, const char* mark) { return (text + " ").find(mark) != std::string::npos; }

// The command field for a print command, the file field and Browse for a file.
void destinationStates(int destination) {
    // Exactly one side is usable: destination 1 enables the command field, anything else the file
    // field with Browse.
    WDialogFieldState(CommandField, destination == 1 ? 1 : 0);
    WDialogFieldState(FileField, destination == 1 ? 0 : 1);
    WDialogFieldState(BrowseButton, destination == 1 ? 0 : 1);
}

int chosenRow() {
    int row = 0;
    WDialogGetMenu(PaperSizeList, row);
    // With no row picked the 0 becomes 1, so the result can be given to paperSize directly.
    return std::clamp(row, 1, kPaperCount);
}

}  // namespace

// Mode 2 derives picture size and offsets from the margins, mode 1 the margins from those; other
// modes change nothing. On paper 595 wide, margins of 50 left and 45 right give a picture 500 wide
// at offset 50, and mode 1 turns that back into 50 and 45. Orientation 1 swaps the paper's sides
// first.
void YYPostScriptPageMargins(PostScriptPageSetup& s, int mode) {
    const PaperSize& paper = paperSize(std::clamp(s.paper, 1, kPaperCount));
    int w = paper.width, h = paper.height;
    if (s.orientation == 1) std::swap(w, h);
    if (mode == 2) {
        s.pictureWidth = w - s.right - s.left;
        s.pictureHeight = h - s.bottom - s.top;
        s.xOffset = s.left;
        s.yOffset = s.top;
    } else if (mode == 1) {
        // Negative results are raised to 0, so a picture larger than the paper yields zero
        // margins. The right and bottom margins use the left and top ones already corrected here.
        s.left = std::max(s.xOffset, 0);
        s.top = std::max(s.yOffset, 0);
        s.right = std::max(w - s.left - s.pictureWidth, 0);
        s.bottom = std::max(h - s.pictureHeight - s.top, 0);
    }
}

// The status is 0 if the dialog cannot be opened, else the button that ended it, 1 or 2. A
// destination with text in it replaces the setup's command or file name in the dialog and receives
// the result; when it is null or blank, the setup's own are used.
void YYPrintOptionsPostScript(PostScriptPageSetup& setup, int position, int loadOption, int units,
                              int optionsState, int fileFlags, int& status, OutputNameText* destination) {
    OptionDialogFrame frame;
    if (!openOptionDialog(PostScriptDialog, frame, loadOption)) {
        status = 0;
        YYErrorReport(ToolkitError::NoSuchDialog, CurrentRoutineName.trimmed());
        return;
    }
    if (!OptionDialogTitle.trimmed().empty()) WDialogTitle(OptionDialogTitle.trimmed());
    // Owned by this function and destroyed after the dialog is closed at the end.
    const int bitmap = pagePreviewBitmapCreate();
    YYDialogUnitsLabel(MarginsGroup, units);
    const double factor = printUnitFactor(units);
    // Gives the sides as the table lists them, in dialog units; the orientation is not applied
    // here but passed separately to the preview.
    const auto paperOf = [factor](int row, double& w, double& h) {
        w = paperSize(row).width * factor;
        h = paperSize(row).height * factor;
    };
    double pw = 0, ph = 0;
    paperOf(std::clamp(setup.paper, 1, kPaperCount), pw, ph);
    // Anything but 1 counts as a file, and anything but 1 below counts as portrait.
    int dest = setup.destination == 1 ? 1 : 2;
    int orientation = setup.orientation == 1 ? 1 : 0;
    WDialogPutRadioButton(CommandRadio - 1 + dest);
    WDialogPutRadioButton(PortraitRadio + orientation);
    WDialogPutString(CommandField, setup.command.trimmed());
    WDialogPutString(FileField, setup.fileName.trimmed());
    std::vector<std::string> rows;
    for (int row = 1; row <= kPaperCount; ++row) rows.emplace_back(paperSize(row).name);
    WDialogPutMenu(PaperSizeList, rows, kPaperCount, std::clamp(setup.paper, 1, kPaperCount));
    WDialogPutInteger(Copies, setup.copies);
    const std::string given = destination ? std::string(destination->trimmed()) : std::string();
    const bool explicitDestination = !given.empty();
    if (explicitDestination) {
        // The test adds a blank to the text, so a command ending in " @" is recognised as well as
        // one with " @ " inside.
        dest = namesFile(given, " @ ") ? 1 : 2;
        WDialogPutString(dest == 1 ? CommandField : FileField, given);
        WDialogPutRadioButton(CommandRadio - 1 + dest);
    }
    putPageMargins({setup.left * factor, setup.top * factor, setup.right * factor, setup.bottom * factor}, kNoMinimum,
                   units);
    PageFit fit;
    WDialogPutCheckBox(ScaleBox, 0);
    YYPageScaleSet(pw, ph, kNoMinimum, fit);
    destinationStates(dest);
    YYDialogRunModal(0, DialogSemiModeless, position);
    // Captures by reference, so each call draws the orientation and paper size of that moment.
    const auto preview = [&] { YYPagePreview(bitmap, orientation, pw, ph); };
    preview();
    const PageDialogRun running;
    WDialogFieldState(OptionsButton, optionsState);
    optionDialogInFront(frame);
    // A nested dialog runs without the field changes this dialog switched on.
    const auto nested = [&](auto run) {
        // The order matters: changes stop before the other dialog opens and resume only once this
        // one is selected again, so its fields are the ones being watched.
        running.pauseChanges();
        run();
        if (findDialogById(PostScriptDialog)) WDialogSelect(PostScriptDialog);
        running.resumeChanges();
    };

    int rowShown = chosenRow();
    bool scaleShown = false;
    bool done = false;
    while (!done) {
        const OptionDialogMessage m = nextOptionDialogMessage(frame);
        if (m.type == FieldChanged) {
            // Leaving typed fields is seen in value1, while the buttons and the list are looked
            // for in value2; one message can therefore trigger both kinds of work.
            bool redraw = m.value1 >= LeftMargin && m.value1 <= BottomMargin;
            if (m.value1 == ScaleField) {
                YYPageScaleMargins(pw, ph, kNoMinimum, units, fit);
                redraw = true;
            }
            // Buttons and the list act when what they show changed, however the focus came.
            const int was = dest;
            if ((m.value2 == PortraitRadio || m.value2 == LandscapeRadio) && pageOrientationShown() != orientation) {
                // The margins are read before they are overwritten, then turned with the page so
                // that they stay on the matching edges.
                const PageMargins now = YYPageMarginsGet();
                orientation = pageOrientationShown();
                putPageMargins(rotatedMargins(now, orientation), kNoMinimum, units);
                if (fit.fit != -1) YYPageScaleSet(pw, ph, kNoMinimum, fit);
                redraw = true;
            }
            if (m.value2 == CommandRadio || m.value2 == FileRadio) {
                int position = 1, id = 0;
                YYDialogGetRadioButton(CommandRadio, position, id);
                dest = position == 2 ? 2 : 1;
            }
            // Moving onto the list without picking another paper changes nothing, as rowShown
            // still matches.
            if (m.value2 == PaperSizeList && chosenRow() != rowShown) {
                rowShown = chosenRow();
                paperOf(rowShown, pw, ph);
                redraw = true;
            }
            if (m.value2 == ScaleBox && pageScaleOn() != scaleShown) {
                scaleShown = pageScaleOn();
                YYPageScaleSet(pw, ph, kNoMinimum, fit);
            }
            if (dest != was) destinationStates(dest);
            if (redraw) preview();
            continue;
        }
        // Set at every button press, also for Browse or a refused OK; the press that ends the loop
        // overwrites it.
        status = m.button;
        switch (m.button) {
            case CentreButton: {
                centrePageMargins(kNoMinimum, units);
                if (fit.fit != -1) YYPageScaleSet(pw, ph, kNoMinimum, fit);
                preview();
                break;
            }
            case BrowseButton: {
                std::array<char, OutputNameText::length> name{};
                // The file dialog works on a fixed-length buffer padded from the field, so the
                // name is trimmed again before it is shown.
                vl::padCopy(getFieldText(FileField), name);
                nested([&] {
                    int filterIndex = 1;
                    // The explicit length 22 keeps the closing null character in the filter; a
                    // view made from the bare literal would stop before it.
                    WSelectFile(-1, std::string_view("PostScript file|*.ps|\0", 22), fileFlags + 33, name,
                                "PostScript file", filterIndex, 1);
                });
                if (vl::lastAnswer() == 1) {
                    std::string chosen(name.data(), name.size());
                    WDialogPutString(FileField, OutputNameText(chosen).trimmed());
                }
                optionDialogInFront(frame);
                break;
            }
            case OptionsButton: {
                // A local copy is handed over, so the file field keeps its text.
                OutputNameText fileName(getFieldText(FileField));
                nested([&] {
                    YYHardcopyOptionsDialog(units, fileName, DeviceOptionsBase + HardcopyDevice::PostScript,
                                            DialogSemiModeless, 0);
                });
                optionDialogInFront(frame);
                break;
            }
            case 2: done = true; break;
            case 1: {
                const int row = chosenRow();
                const int turned = pageOrientationShown();
                const PageMargins shown = YYPageMarginsGet();
                std::array<int, 4> points{};
                // Rounds to the nearest whole unit in the order left, top, right, bottom. With a
                // factor of 0.0353, an entry of 1.76 gives 49.86 and is stored as 50, where
                // cutting would give 49.
                for (std::size_t i = 0; i < points.size(); ++i)
                    points[i] = static_cast<int>(std::lround(shown[i] / factor));
                const PaperSize& paper = paperSize(row);
                // Sorting the sides makes the check independent of how the table lists them: 595
                // by 842 in landscape is 842 wide and 595 high. In portrait, 300 plus 295 fits the
                // width exactly, while 300 plus 296 is refused.
                const int small = std::min(paper.width, paper.height), large = std::max(paper.width, paper.height);
                const int pageWidth = turned == 1 ? large : small, pageHeight = turned == 1 ? small : large;
                // Margins that exactly fill the paper are taken; only an overlap is refused.
                if (points[0] + points[2] > pageWidth || points[1] + points[3] > pageHeight) {
                    WMessageBox(0, 3, 1, "The margins overlap. Enter a different margin size.", "Page Setup");
                    optionDialogInFront(frame);
                    // Only leaves the switch; the dialog stays open with the entries as typed.
                    break;
                }
                int position = 1, id = 0;
                YYDialogGetRadioButton(CommandRadio, position, id);
                const int chosenDest = position == 2 ? 2 : 1;
                std::string text = getFieldText(chosenDest == 1 ? CommandField : FileField);
                // Only the field of the chosen destination has to be filled; the other may stay
                // empty.
                if (text.empty()) {
                    WMessageBox(0, 3, 1, chosenDest == 1 ? "Command required" : "Filename required",
                                chosenDest == 1 ? "Command" : "Filename");
                    optionDialogInFront(frame);
                    break;
                }
                // A command without a place for the file gets one at its end: "lpr" becomes "lpr @
                // ", while "lpr @" is left alone.
                if (chosenDest == 1 && !namesFile(text, " @")) text += " @ ";
                if (explicitDestination) {
                    *destination = text;
                } else {
                    setup.destination = chosenDest;
                    if (chosenDest == 1) setup.command = text;
                    else setup.fileName = text;
                }
                setup.paper = row;
                setup.orientation = turned;
                setup.left = points[0];
                setup.top = points[1];
                setup.right = points[2];
                setup.bottom = points[3];
                WDialogGetInteger(Copies, setup.copies);
                // Must follow the assignments above, because mode 2 reads the paper, orientation
                // and margins just stored.
                YYPostScriptPageMargins(setup, 2);
                done = true;
                break;
            }
            default: break;
        }
    }

    closeOptionDialog(frame);
    pagePreviewBitmapDestroy(bitmap);
}
