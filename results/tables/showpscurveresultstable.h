#pragma once
// The single pile's axial load-settlement table: settlement (mm) against head load (kN), a row
// of zeros first and one row per step of the axial run, in a grid window of its own titled
// "Axial Load Settlement Results" beside the pile-head curves dialog 143. Each call opens one
// more window; when no window is free nothing else happens.
void SHOWPSCURVERESULTSTABLE();
