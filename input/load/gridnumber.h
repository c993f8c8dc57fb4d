#pragma once
// A number cell of a grid of the current dialog as the load tables store it: an empty cell
// (the toolkit's undefined value) reads as 0, so that no undefined value reaches the model.
double gridNumber(int grid, int column, int row);
