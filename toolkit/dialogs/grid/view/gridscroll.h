#pragma once
// Scrolling a grid: the vertical bar by rows (its positions divided by the scroll scale), the
// horizontal bar by columns, the mouse wheel with its remainder, and the moves that keep the
// current cell in view. Every scroll is refused while the editor holds a wrong number.
#include "toolkit/dialogs/grid/model/gridrecord.h"

// Scroll codes of the bars.
enum GridScrollCode : int {
    GridLineUp = 0, GridLineDown = 1, GridPageUp = 2, GridPageDown = 3, GridThumbPosition = 4,
    GridThumbTrack = 5, GridScrollTop = 6, GridScrollBottom = 7, GridEndScroll = 8,
};

// thumb: the bar's position for GridThumbTrack.
void YYGridVScroll(GridRecord& g, int code, int thumb);
void YYGridHScroll(GridRecord& g, int code, int thumb);
void YYGridWheel(GridRecord& g, int delta);
// Scrolls so that the column becomes the last visible one.
void YYGridShowColumnLast(GridRecord& g, int column);
// After a change of the cell area or of a column's width: the current column scrolls in as the
// last visible one when it lies right of them, else columns that now fit come in from the left.
void gridKeepColumnsInView(GridRecord& g);
// Scrolls so that the current cell is on the page and its column in view.
void YYGridScrollIntoView(GridRecord& g);
// The row count on screen: the block cancelled, the editor committed and placed again, the
// grid laid out again (YYGridLayout). When the current row or the page now passes the end (a
// grid of fewer rows than its page always), the current cell moves to the last row, recorded as
// the owner's last reported cell, and the page ends there.
void YYGridSetRowCount(GridRecord& g, int rows);

// The control's client area took a new size (pixels, without frame and scroll bars): the page,
// its row slots, the visible columns and the scroll ranges are laid out again, the current cell
// kept in view. A new number of row slots gives the grid the keyboard focus (not a transparent
// grid's).
void YYGridResize(GridRecord& g, int clientWidth, int clientHeight);
// Records a cell as the one last reported to the grid's owner (its dialog, or its grid window),
// so that the next change there is told as a change of that cell and not as a move.
void gridLastReportedCellSet(const GridRecord& g, int column, int row);
