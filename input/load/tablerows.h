#pragma once
// The rows of a load table of `count` entries, whose columns from `firstEditable` to `columns`
// take typing. A grid keeps at least one row: with no entry it shows one blank row that takes no
// typing, so that neither a row of an earlier showing (another project's) stands there as the
// model's nor a value is typed that nothing would store.
void setTableRows(int grid, int count, int columns, int firstEditable);
