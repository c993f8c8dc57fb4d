#pragma once
// The shell's state that lives across messages: the selections, the recent-file list, the window
// numbers of the panes and the memory bitmaps behind the dialogs' pictures. The open input step
// is the input layer's (input/inputstate.h), which the input routines set too.
#include <array>

#include "input/inputstate.h"
#include "model/vellisontunit.h"
#include "toolkit/base/fixedarray.h"
#include "toolkit/base/fixedtext.h"

// The pile of the input layout and the pile of the results plan last picked (the soil layer
// last picked is the input's SELECTEDLAYER). The results pile is the model's
// CAPRESULTPILESELECTED, which the 3D scenes mark in a colour of its own as PICKEDPILE.
extern int LAYOUTPILE;
// The 3D pane's drag tools, 0 or 1, at most one on: the pan and the rotate tool.
extern int IPAN, IROTATE;
inline int& RESULTSPILENUM = CAPRESULTPILESELECTED;
// The file name the 3D view's caption shows: the project's one path.
inline PathText& CAPTIONFILENAME = INPUTFILENAME;

// The recent files, most recent first (blank: none), and how many values the settings store
// held at the last reading.
extern vl::Array1<PathText, 4> RECENTFILES;
extern int RECENTFILECOUNT;


// The window numbers of the panes: of the root window's split and of the input pane's split.
extern std::array<int, 2> ROOTPANES;
extern std::array<int, 2> INPUTPANES;

// Everything above back to its start value, with the 3D display settings the program starts
// with (before any project is open).
void resetShellState();
