#pragma once
// The layout generator behind the layout wizard: the whole layout replaced by identical vertical
// piles on a rectangular grid centred on the origin or on rings around it.

// The wizard's counts: rows in X and in Z, or rings and piles per ring. Not in the project file;
// 2 and 2 for a new project.
extern int GRIDXNUM, GRIDZNUM;

// The counts of a new project (the shell calls it with the new-project defaults).
void resetLayoutWizardCounts();

// Whether GRIDXNUM x GRIDZNUM piles exceed the capacity; when they do, says so in a message box.
// The product is taken in 64 bits, so that no pair of counts can wrap into range.
bool layoutTooLarge();

// Replaces the layout by GRIDXNUM x GRIDZNUM piles of length L and section SECTION: KIND 1 a
// rectangular grid from SPACINGXG and SPACINGZG, KIND 2 rings from SPACINGXG, each ring's piles
// placed by successive rotation from the negative Z axis. Any other kind, a count below 1 or too
// many piles changes nothing. Every slot's head goes to (0, 0) first; connections, multipliers
// and show flags stay with their slots.
void CALCULATEVELLISONTLAYOUT(const double& L, const int& SECTION, const int& KIND);
