#pragma once
// What every routine that changes the pile layout shares: a pile as all its per-pile data, the
// batter angles, the check of the head spacing and the texts of the pile and section lists.
#include <string>
#include <vector>

#include "input/layout/layoutids.h"

// Copies the layout of pile `from` into pile `to`: section, head, length, batters and angles.
void copyPileLayout(int from, int to);
// Copies every per-pile entry of pile `from` into pile `to`: its layout, the head connection and
// its spring, the two p-multipliers and the 3D show flag, so that nothing the analysis reads of
// a pile stays behind at its old number.
void copyPile(int from, int to);

// Removes pile `num` (1..PILEN, PILEN > 0): the later piles move down one number with all their
// data. The freed last slot keeps what it held, as every slot above the count does.
void removePile(int num);

// PILEALPHAG and PILEBETAG of pile i from its batter ratios.
void storeBatterAngles(int i);

// Whether any two pile heads lie 0.1 m or less apart.
bool pileHeadsTooClose();

// "Pile    n" and "Section    n", the number without a leading blank. Two lists of the layout
// dialog write numbers 10 to 99 three digits wide, one blank before them, as they always have:
// the sections when it shows a single pile, the piles after an Add.
enum class EntryDigits { AsMany, TwoDigitsAsThree };
std::string pileEntry(int n, EntryDigits digits = EntryDigits::AsMany);
std::string sectionEntry(int n, EntryDigits digits = EntryDigits::AsMany);
// The entries of piles 1..PILEN and of sections 1..PILESECNUM.
std::vector<std::string> pileEntries(EntryDigits digits = EntryDigits::AsMany);
std::vector<std::string> sectionEntries(EntryDigits digits = EntryDigits::AsMany);

// Appends a copy of the last pile's layout moved by six times its section's first dimension, in
// X for an odd new number and in Z for an even one; the new pile's connection, multipliers and
// show flag are those its slot holds. The new number, or 0 when the layout is empty or full.
int appendPile();

// Sets Add (enabled below 500 piles) and Delete (enabled above 2) of the current dialog; the
// pile list's buttons unless others are named.
void setAddDeleteButtons(int add = pilelayout::AddButton, int remove = pilelayout::DeleteButton);

// An entry chosen in a pile list that names a pile; 0 for anything else.
int validPile(int chosen);

// The current dialog's section menu with the section of pile `num` chosen.
void putSectionMenu(int num, EntryDigits digits = EntryDigits::AsMany);
// The current dialog's head, length and batter fields of pile `num` and the pile-top level
// (putPileFields); the five pile fields with their ranges (putPileValues); the level alone,
// after putPileValues has set the ranges (putPileTopLevel).
void putPileFields(int num);
void putPileValues(int num);
void putPileTopLevel();
// Pile `num` from the current dialog: the chosen section and every value field; a blank field
// or a menu without a choice leaves its value as it was. The batter angles follow the ratios.
void readPileFields(int num);
// Its parts, for a caller that orders them: the chosen section; the value fields and the level.
void readPileSection(int num);
void readPileValues(int num);

// A number cell of a grid of the current dialog. An empty cell, or one outside the grid, gives
// false and leaves `value` as it was, so that a caller stores nothing rather than the toolkit's
// undefined value.
bool readGridNumber(int grid, int column, int row, double& value);
// The chosen option of a menu cell, 0 for none or a cell outside the grid.
int chosenGridOption(int grid, int column, int row);

// The pile heads in plan coordinates: X as it is, Z negated so that +Z points down a plan.
struct PlanHeads {
    std::vector<double> x, z;
};
PlanHeads planHeads();
// The first dimension of pile 1's section, which sets the margins of the plans; 0 without piles.
double firstPileWidth();
