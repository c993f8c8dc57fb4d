#pragma once
// Cell operations of a grid: storing and reading values of every cell type, the text a cell
// shows and copies, emptying cells, ranges, steps and formats of columns, locks, colours,
// labels and the option lists of menu columns. Columns and rows count from 0. Whatever touches
// the current cell while its editor is open touches the editor too, so that what the user sees
// and what is stored agree. Routines with a status answer 0, or CellOutOfRange for a cell outside
// the grid.
#include <span>
#include <string>
#include <string_view>

#include "toolkit/dialogs/grid/model/gridrecord.h"

inline constexpr const char* kGridDefaultFormat = "(G15.5E2)";

bool gridCellInside(const GridRecord& g, int column, int row);
// Whether the text begins with the prefix, ignoring case (menu options, formats).
bool gridTextStartsWith(std::string_view text, std::string_view prefix);
// The text without its trailing blanks (public texts are blank-padded).
std::string_view gridTrimRight(std::string_view text);

// Stores a cell of type 4 to 9: numeric columns take the value, or when it is 0 the value of
// the text, so that a zero comes from its text; the text decides the value marks. A format
// given that differs from the column's becomes the column's (an empty one leaves it).
int YYGridStoreCell(GridRecord& g, int column, int row, double value, std::string_view text,
                    std::string_view format);
void YYGridPutCheckBox(GridRecord& g, int column, int row, int state);
// Option from 1; 0 none.
void YYGridPutOption(GridRecord& g, int column, int row, int option);
// The option whose text equals the text (any case); none does: the first option and status
// NoMenuCellMatch.
void YYGridMatchOption(GridRecord& g, int column, int row, std::string_view text, int& status);

// A cell of type 4 to 7 as a double; undefined set when the cell is empty or blank.
void YYGridGetDouble(const GridRecord& g, int column, int row, double& value, bool& undefined);
// The text of a cell of type 4 to 9 (a caption for 8 and 9, nothing for 11).
void YYGridGetString(const GridRecord& g, int column, int row, std::string& text);
int YYGridGetCheckBox(const GridRecord& g, int column, int row);
// Option from 1; 0 none.
int YYGridGetMenu(const GridRecord& g, int column, int row);
// The text a cell shows: mode 0 to copy, 1 to print (check boxes as the characters 252 and
// 251), 2 with a check box's caption. The text is written into `text`, whose room is reused.
void YYGridCellText(const GridRecord& g, int column, int row, std::string& text, int mode);

// Mode 0 leaves a menu cell alone, mode 2 chooses its first option.
void YYGridClearCellValue(GridRecord& g, int column, int row, int mode);
void YYGridClearAll(GridRecord& g, bool optionLists);

std::string_view YYGridCellFormat(const GridRecord& g, int column);
// The range test of the put routines and the file reader: 1 when the value lies in the column's
// range, ends included, or the column has none (its minimum above its maximum); else 0.
int YYGridCheckRange(const GridRecord& g, int column, double value);
// The same test as the window side offers it, for pasted numbers.
bool YYGridInRange(const GridRecord& g, int column, double value);
// The format a number is shown with in a cell (0-based): the column's format, with more digits
// where the number would not read back from its text in a cell the user can type into (it shows
// the number it holds), in an exponent form where its width cannot hold the number.
std::string gridShownFormat(const GridRecord& g, int column, int row, double value, std::string_view format, bool single);
int YYGridRangeColumn(GridRecord& g, int column, double minimum, double maximum);
int YYGridStepDouble(GridRecord& g, int column, double smallStep, double largeStep);
int YYGridStepReal(GridRecord& g, int column, double smallStep, double largeStep);
int YYGridStepInteger(GridRecord& g, int column, int smallStep, int largeStep, int origin);

// State 1 unlocks, any other locks.
void YYGridStateCell(GridRecord& g, int column, int row, int state);
void YYGridCopyLock(GridRecord& g, int column, int fromRow, int toRow);
bool gridCellLocked(const GridRecord& g, int column, int row);

// Colours red + 256 green + 65536 blue; -1 removes, -2 leaves as it is.
int YYGridColourCell(GridRecord& g, int column, int row, int foreground, int background);
// The cells of rows 0 to backgrounds.size() - 1 of a column, each as YYGridColourCell colours it.
int YYGridColourRows(GridRecord& g, int column, int foreground, std::span<const int> backgrounds);
int YYGridColourColumn(GridRecord& g, int column, int foreground, int background);
void YYGridGetColours(const GridRecord& g, int column, int row, int& foreground, int& background);
// The grid field's own record (its "[Colours]" line, its options); a grid window's grid has the
// copy of its dialog field's record. nullptr when there is none.
const FieldRecord* gridOwnRecord(const GridRecord& g);
// The grid field's own colours, -1 where it has none: what a colour a cell leaves unset, its own
// or its column's, is shown and printed in.
void gridFieldColours(const GridRecord& g, int& foreground, int& background);
void YYGridColourLines(GridRecord& g, int colour);

// A row's label; a row shown on the screen shows it in its slot at once.
void YYGridLabelRow(GridRecord& g, int row, std::string_view text);
std::string YYGridGetRowLabel(const GridRecord& g, int row);
// Each row slot takes the label of the row it shows (empty when the row has none) and shows only
// while that row exists; the slots follow the row slots in number. YYGridLayout ends with it.
void YYGridRowLabelsRefresh(GridRecord& g);
// Column 0 heads the row labels; c heads column c counted from 1.
void YYGridLabelColumn(GridRecord& g, int column, std::string_view text);
std::string YYGridGetColumnLabel(const GridRecord& g, int column);

// Replacing the option list of a menu column: Begin empties the column's list and that of the
// editor open on it, Add appends an option to both, End shows the open editor its new list.
// Reset alone empties the lists.
void YYGridOptionsReset(GridRecord& g, int column);
void YYGridOptionsBegin(GridRecord& g, int column);
void YYGridOptionsAdd(GridRecord& g, int column, std::string_view text);
void YYGridOptionsEnd(GridRecord& g, int column);
