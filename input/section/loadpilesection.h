#pragma once
// The "Define Section" dialog 183 for the section chosen in the list of panel 223.

// Loads (once) and shows dialog 183 semi-modeless, titled "Define Section - n", and fills its
// menus, dimension rows, direction buttons, sketch and properties for section n.
void LOADPILESECTION();
// After a store: the title, the dimensions and the properties of the chosen section again; the
// menus, labels, direction check and sketch stay. Does nothing while dialog 183 is not loaded.
void DISPLAYPILESECTION();
