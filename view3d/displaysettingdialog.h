#pragma once
// Dialog 161 "Vellisont 3D Display Options": what the 3D scenes show, in which colours, and
// which piles. Loading fills it from DisplayOptions3D, the pile layout and PILE3DSELECT and shows
// it without a loop of its own; saving reads it back (the colours are stored by the shell's
// "Color" buttons as they are chosen).

#include "view3d/view3dids.h"

void LOADDISPLAYSETTINGDIALOG();
void SAVEDISPLAYSETTINGDIALOG();
