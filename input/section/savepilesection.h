#pragma once
// Stores the "Define Section" dialog 183 into the section chosen in the list of panel 223: its
// installation type, shape, dimensions, widths, properties and modulus. The properties of a
// computed shape are stored as computed and shown; those of a user-defined section as typed.
// A blank field keeps the stored value. Dimensions that make no section of the shape (an H
// section's web wider than the section) are refused with a message and nothing is stored: false.
// Does nothing while dialog 183 is not loaded.
bool SAVEPILESECTION();
