#pragma once
// The paper of the two hardcopy option sets, from the graphics layer's paper table (paperSize).

// Set 1 (the hardcopy options) or 2 (image printing): the row becomes option 33 and its size the
// set's paper width and height. Other sets and rows outside 1 to 22 do nothing: a row outside the
// table is refused rather than read past its end.
void YYHardcopyPaper(int set, int row);
