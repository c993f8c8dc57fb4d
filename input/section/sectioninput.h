#pragma once
// What the shell calls for the section dialogs: panel 223's list, the "Define Section" dialog
// 183 and the section property panel 124. Panels 223 and 124 share the ids of their lists and of
// Add and Delete, and panel 124 shares its menus and direction buttons with dialog 183: the shell
// passes the sending dialog on. It keeps its own part: the input tree rebuilt after Add, Delete,
// OK and closing, and the change check after panel 124's Apply and closing. The command "Define
// Section" (40147) runs LOADPILESECTION.

// A push button of `dialog`: Add (1261, panel 223's list rebuilt) and Delete (1262, the section
// chosen in the sender's own list; a loaded panel 124 then lists the sections anew) of panels
// 223 and 124, Edit (1522) of panel 223, OK (1520) and Apply (1521) of dialog
// 183, Apply (1272) of panel 124. Returns false for an id the section dialogs do not react to.
bool sectionButton(int dialog, int button);
// A field of dialog 183 changed: the installation type (1124), the shape (1471) or a direction
// button (1344, 1345). Returns false for another id. Panel 124's fields of the same ids are
// stored by its Apply and its close, from what the panel shows.
bool sectionFieldChanged(int field);
// Another section chosen in panel 124's list: the panel shows it, nothing is stored (its Apply
// and close store what it shows into the section its list names).
void panelSectionChosen();
// Dialog 183 closed: it is stored and hidden, or, its store refused, stays up to be mended.
void closeDefineSection();
// Panel 124 closed: it is hidden and stored.
void closeSectionPropertyPanel();
// The sketch of panel 124 drawn again (its field exposed or resized) for its chosen section.
void redrawSectionPropertyPicture();
