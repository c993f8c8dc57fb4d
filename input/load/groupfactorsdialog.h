#pragma once
// The dialog "Group Factors for Axial and Lateral Loading" (151): how the lateral soil resistance
// of every pile is reduced (ignored, typed per pile, or generated from the layout), and the
// axial reduction factors, which are shown and never stored. Its ids are in loadids.h.
#include "input/load/loadids.h"

// Fills both grids and both radio groups of the loaded dialog 151 from the model.
void OPENGROUPFACTORSDIALOG();

// Refills the lateral grid for the option at position 1, 2 or 3 of the lateral radio group.
// Position 2 starts every pile again at 1.0 in PMXC and PMZC at once.
void CLICKGROUPFACTOROPTIONS(int option);

// Stores the lateral option into PMOPTION and the lateral grid into PMXC and PMZC. Changes
// nothing when dialog 151 is not loaded or its lateral group reports no position 1 to 3; a
// cell that holds no number leaves that pile's multiplier as it was.
void SAVEVELLISONTOPTION();
