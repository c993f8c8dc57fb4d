#pragma once
// The fixed capacities of the model and result data.
constexpr int MAXPILES = 500;
constexpr int MAXSECTIONS = 100;
constexpr int MAXLAYERS = 50;
constexpr int MAXLOADCASES = 50;
constexpr int MAXDISTRILOADROWS = 301;
constexpr int MAXPILESEGMENTS = 10;
constexpr int MAXNODES = 201;          // NE + 1 nodes along a pile
constexpr int MAXPYPLOTNODES = 201;
constexpr int PYCURVEPOINTS = 25;      // points of one p-y output curve
constexpr int HEADCURVEPOINTS = 50;    // points of one pile-head curve
constexpr int PYPARAROWS = 8;
constexpr int MAXAXIALSTEPS = 500;   // points of the single pile's axial load-settlement table
