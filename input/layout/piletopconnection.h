#pragma once
// The "Pile to Cap Connection" dialog (135): each pile's head pinned, rigid or partially
// restrained by a rotational spring, one row of grid 1510 per pile. The group's single head
// condition (BOUNDARYOPTION, PILEHEADSPRING) lives in hidden fields of the same dialog: the
// project file keeps it, the table does not show it.

// The connection menu's texts; choice k means code k - 1.
extern const char* const TOPCONNECTIONTEXT[3];

// Loads (or selects) dialog 135, fills the grid from the per-pile codes and springs (a spring
// only for a partially restrained pile, the other spring cells empty and locked), sets the
// hidden group condition from BOUNDARYOPTION and PILEHEADSPRING, and shows it semi-modeless.
void LOADPILETOPCONNECTIONINPUT();
// Row `row` chose `choice`: pinned or rigid empty and lock its spring cell, partially
// restrained unlocks it with the default spring 100.0.
void CLICKLOADPILETOPCONNECTIONINPUTMENU(const int& row, const int& choice);
// Stores every row's code, and the spring of a partially restrained one (an empty spring cell
// keeps the stored spring); a row without a choice keeps its pile's code and spring.
void SAVEPILETOPCONNECTIONINPUT();
// Stores the hidden radio group into BOUNDARYOPTION and PILEHEADSPRING (0.0 for pinned or rigid).
void SAVEPILETOPCONNECTIONINFO();
// The hidden radio group changed: BOUNDARYOPTION follows it at once, and the spring's label and
// field show for a partially restrained head only.
void CLICKPILETOPCONNECTIONOPTION();
