#pragma once
// The immediate reactions of the "Define Section" dialog 183, on the section chosen in the
// list of panel 223. Each writes the section table at once; a choice that gives the stored
// code changes nothing.

// The installation type menu (1124): the shape menu gets that type's shapes and the section
// becomes a circle of 0.6 m.
void CLICKPILETYPE();
// The shape menu (1471): with the direction buttons' check, a new shape with its default
// dimensions, properties, rows and sketch.
void CLICKPILESECTIONOPTION();
// "Dir 1" (1344) or "Dir 2" (1345): a rectangle or H section turned or not, its sketch drawn,
// and the whole dialog stored.
void clickSectionDirection();
