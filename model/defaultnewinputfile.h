#pragma once
// Puts the model of a new project into memory: one bored circular section, four vertical piles
// on a square, sand over clay, one load case, default options and display settings.
void DEFAULTNEWINPUTFILE();

// A new project's rotational spring of a partially restrained pile head (kN.m/rad).
constexpr double NEWPROJECTHEADSPRING = 5000.0;

// The colours of a new project's piles, cap and result diagrams. No project file holds them, so
// an opened project takes these too and looks as it did when it was saved.
void setNewProjectColours();
