#pragma once
// Self weight of one pile above each of its nodes (kN): the section's material area times the
// length above the node times the material's unit weight, concrete 24 kN/m³, or steel
// 78.5 kN/m³ for H sections and pipes (shapes 4, 5 and 8), less 10 kN/m³ of water in layers
// below the water table. Node 1 is the pile head, node NE + 1 the toe; below the last layer
// the last layer's unit weight goes on. No result of the analysis includes it.
#include "soil/axialstatus.h"

// Arguments: NE; the section dimensions P1..P4 (m; P4 also stands for P5); the pile length (m,
// raised to 0.001 m when shorter); installationType (not read); sectionShape; NL; LAYERTYPE
// (not read), WATERTABLE and LAYERTHK (m), from layer 1; out PILEWEIGHT, NE + 1 entries from
// the head.
// Refuses (weights zero) an element count outside 1..MAXNODES - 1 (then nothing is written),
// a pile length that is not a number, a shape outside 1..8, a negative material area and no or
// too many layers.
AxialStatus CALCULATEPILESELFWEIGHT(const int& NE, const double& P1, const double& P2,
                                    const double& P3, const double& P4, const double& pileLength,
                                    const int& installationType, const int& sectionShape,
                                    const int& NL, const int* LAYERTYPE, const int* WATERTABLE,
                                    const double* LAYERTHK, double* PILEWEIGHT);
