#pragma once
// Dialog 104 "Analysis Option": the analysis control options in and out. The numeric fields
// keep their values within their ranges; the unit system is shown, never changed.

// Fills dialog 104 from the options, each real in its field's format, and hides the
// English-units button.
void LOADOPTIONINFO();
// Stores the six options. A changed number of elements, even back to an earlier one, resets the
// distributed loads: their rows name nodes of the old mesh. When their rows hold loads the
// engineer is asked first; No keeps the old number of elements and the table.
void SAVEOPTIONINFO();
