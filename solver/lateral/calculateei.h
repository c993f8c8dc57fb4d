#pragma once
// Bending stiffness of every node of the beam model from a table of pile segments.
#include <span>

#include "solver/lateral/pilefemodel.h"

// Segments follow each other from the head down, PILESEGL(j) long with value PILESEGBMEI(j).
// EISWITCH 1: the values are yield moments; a node keeps E * I until its elastic moment
// exceeds the yield moment and then gets the secant stiffness that holds the moment there.
// Any other switch: the values are the bending stiffnesses themselves. A node on a segment
// boundary takes the lower segment; a node below the end of the table takes the last segment.
// The toe node copies the node above it. With no segment at all every node takes E * I.
void CALCULATEEI(int NE, double pileLength, double E, double I, int EISWITCH,
                 std::span<const double> PILESEGL, std::span<const double> PILESEGBMEI,
                 const EquationArray& DISP, NodeArray& NODEEI);
