#pragma once
// The section property panel 124, a second editor of the section table: its own list of the
// sections, the type and shape menus, the dimension rows and the properties. Its Apply runs
// SAVEPILEINFO, CLOSESECTIONPROPERTYDIALOG, APPLYPILEINFO and LOADSECTIONPROPDIALOG; its
// closing the first two. Nothing in the program shows it yet.

// Shows section n on the panel, when it is loaded: menus, properties, the list with entry n
// chosen, dimension rows, direction buttons and sketch. The panel's Apply and close store all
// it shows into the section its list names, so the two never differ.
void showPanelSection(int n);
// Fills the panel for section 1 as showPanelSection does; then refreshes the "Define Section"
// dialog.
void LOADPILEINFO();
// Stores the panel's installation type, shape (by the name the shape menu shows) and modulus
// into the chosen section, and its typed properties when it is user defined. A panel that is
// not loaded stores nothing. False, with a message and nothing stored, when the panel's
// dimensions make no section of the shape (as the "Define Section" dialog refuses them).
bool SAVEPILEINFO();
// Stores the chosen section's dimensions and widths from the panel and its computed properties,
// which the panel then shows.
void CLOSESECTIONPROPERTYDIALOG();
// The panel's type buttons, property states and values and its list for the chosen section;
// then the "Define Section" dialog refreshed.
void APPLYPILEINFO();
// The dimension rows, direction buttons and sketch of the chosen section.
void LOADSECTIONPROPDIALOG();
