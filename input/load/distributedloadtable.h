#pragma once
// Dialog 131 "Distributed Load Table" and the option page 112: the loads along the pile, one grid
// row per node named, beside their picture. Input only: the analysis reads none of it.

// Loads (or selects) dialog 131 and fills its grid from the model.
void LOADDISTRIBUTEDLOADSTABLE();
// Appends a row one node below the last with that node's values (row 1 at node 1 with zeros on
// an empty table); refused once the rows reach the nodes, and, with a message, while the last
// row gives its node other loads than another row does.
void ADDDISTRIBUTEDLOADS();
// Removes the current row, the last one too; the values stay with their node.
void DELETEDISTRIBUTEDLOADS();
// Sorts the rows by node, reads them back and redraws the picture. Two rows giving one node
// different loads are refused, with a message naming them: nothing is sorted, and their node
// keeps the loads it had.
void UPDATEDISTRILOADS();
// Stores the option of page 112: none resets the table, asked first when a row shows a load (No
// puts Manual settings back and stores the table); a manual table is read back sorted. False
// when the table is refused as by Apply: nothing is stored.
bool SAVEDISTRIBUTEDLOADPARA();
// Sets the input step 43 and opens the "Loads" dialog on page 112, the table reset first when
// the option is none: the page is shown only within that dialog.
void OPENDISTRIBUTEDLOADDIALOG();

// The shell's reaction to every message of the grid, a move too (a typed number reaches the grid
// only as the cell is left): the model follows the rows as they stand. Each row's node is stored,
// its node's depth written into the row over anything typed there, and its shear, moment and
// displacement stored at its node, except for rows giving one node different loads: that node
// keeps the loads it had.
void distributedLoadGridChanged();
// Follows the rows as above (the displacements only when asked), then reads rows 1 to
// DISTRILOADNUM of the sorted grid (node, shear, moment and, when asked, the displacement); a
// row without a node is skipped. Two rows giving one node different loads in those columns
// leave the grid unsorted: false, and when `tell`, a message names them.
bool readDistributedLoadRows(bool displacements, bool tell);
