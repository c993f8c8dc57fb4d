#pragma once
// The load options: static or cyclic loading (page 125), the group effects with the p-multiplier
// of each soil layer (page 123 and dialog 127), and all option pages read at once.

// Sets the input step 42 and opens the "Loads" dialog on page 125, set from the model.
void OPENCYCLICLOADDIALOG();
// Stores page 125: static loading with no cycles, or cyclic loading with its cycle count.
void SAVECYCLELOADPARA();
// Loads (or selects) dialog 127 and fills one row per soil layer from PMARRAY.
void LOADPMULTIPLIERTABLE();
// Stores page 123: no group effects (every PMARRAY entry 1.0) or the table of dialog 127.
void SAVEPMGROUPPARA();
// Stores the options of the loaded pages 125, 112 and 123 with the tables of 131 and 127; with
// no distributed loads the table is kept, and the displacements are not read.
void LOADPARA();
// Sets the input step 44 and opens the "Loads" dialog on page 123: the page is shown only
// within that dialog.
void OPENPMGROUPDIALOG();

// The p-multiplier of a soil layer position (1 to 50) stored, and every one set to 1.0.
void setLayerMultiplier(int layer, double value);
void setLayerMultipliersToOne();

// The position, from 1, of the checked button in the group of `radio` on `page` (made current).
int checkedRadioPosition(int page, int radio);
// Each page's radio buttons and fields set from its stored option.
void setCyclicPage();
void setDistributedPage();
void setGroupEffectPage();
// Pages 112 and 123 showing a choice: "Manual settings" with its "Define..." button, or none.
void showDistributedOption(bool manual);
void showGroupEffectOption(bool manual);
