#pragma once
// What the input dialogs share with the shell: the layer and spacing the dialogs work on, the
// memory bitmaps of the ground profile and the pile picture, and the two readings every input
// dialog makes of its fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vellisontunit.h"

// The code of the input or result dialog opened last (10: the start dialog). The shell sets it
// for the dialogs it opens; an input routine that opens a dialog by itself sets it too.
extern int INPUTSTEP;
// The layer whose values the soil layer dialog shows; 1 at start and for every project opened.
extern int SELECTEDLAYER;
// The memory bitmaps behind the dialogs' pictures, re-made at the picture field's size at every
// project opening (0 or less: none).
struct PICTUREBITMAPS_T {
    int PROFILEBITMAP = -1;     // dialog 130, field 1369
    int PYCURVEBITMAP = -1;     // dialog 103, field 1200
    int HEADCURVEBITMAP = -1;   // dialog 143, field 1221
    int SETTLEMENTBITMAP = -1;  // dialog 144, field 1181
    int LAYOUTBITMAP = -1;      // dialog 185, field 1141
    int CAPRESULTBITMAP = 0;    // dialog 156, field 1276
    int CAPCONTOURBITMAP = 0;   // dialog 158, field 1317
};
extern PICTUREBITMAPS_T PICTUREBITMAPS;
// The back buffer of the result plot, picture 1169 of dialog 140: at most one lives, each new
// plot releasing the one before (-1: none).
extern int RESULTSPLOTBITMAP;
// The ground profile is drawn into the shell's profile bitmap; the pile picture into its own.
inline int& GROUNDPROFILEBITMAP = PICTUREBITMAPS.PROFILEBITMAP;
extern int PILEPICTUREBITMAP;
// The direction the spacing dialog edits.
extern int SPACINGDIRECTION;
// The pile the pile dialogs last chose or stored (a section number after a section store): the
// model's CURRENTINPUTITEM, under the shell's name; 1 at start and for every project opened.
inline int& CURRENTITEMNUM = CURRENTINPUTITEM;

// Puts the shared state back as it is for a new or opened project (the bitmaps stay: the
// opening re-makes them).
void resetInputState();

// The chosen entry of a list or combo box of the current dialog as an item number (a combo box's
// typed text that is one of its entries counts): 0 when nothing is chosen, the field is no menu
// field, or no dialog is current, which the toolkit reports.
int chosenItemNumber(int field);

// The entries of a pile menu: the piles 1..PILEN (at most 500), each written with "(I3)", so
// that the chosen entry's number is the pile's.
std::vector<std::string> pileMenuItems();

// The tick of a check box of the current dialog: 1 ticked, 0 otherwise.
int checkBoxState(int field);

// Puts a stored value into a numeric field of the current dialog, with the format given or else
// the field's own. A value outside the field's range (a project file may hold one) is shown as it
// is and the range kept for what is typed: refused, the field would keep the number it showed
// before, another layer's or section's perhaps, and the store would take that one.
void showStoredNumber(int field, double value, const std::string& format = "");
// The same for an integer field.
void showStoredInteger(int field, int value);
// The same for a number cell of a grid of the current dialog, whatever its column's range: refused,
// the cell would keep the number it showed before (another pile's, once the piles moved) for the
// save to read back.
void showGridNumber(int grid, int column, int row, double value, std::string_view format = {});

// Reads a numeric field of the current dialog. A blank field gives false and leaves `value` as
// it was, so that a caller stores nothing rather than the toolkit's undefined value; the toolkit
// reports it (and a missing dialog or field) as its read of a real does.
bool readNumberField(int field, double& value);

// A number cell of a grid of the current dialog as the tables store it: an emptied cell reads as
// 0, never as the toolkit's undefined value (-999 until the program first handles a close),
// which would store a value nobody typed.
double gridNumber(int grid, int column, int row);
// The same, nothing for an emptied cell.
std::optional<double> gridValue(int grid, int column, int row);
