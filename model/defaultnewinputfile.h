#pragma once
// Puts the model of a new project into memory: one bored circular section, four vertical piles
// on a square, sand over clay, one load case, default options and display settings.
void DEFAULTNEWINPUTFILE();
