#pragma once
// The number of marker instructions in the HP-GL or HP-GL/2 file open on the general unit, as
// the toolkit's plotter drivers write them: "SC -3" and a comment "CO" whose quoted text begins
// with 3. At least 1. The report mode is 0 while the lines are read and restored afterwards; a
// read error reports error 2 under "IGrFileInfo" with the input/output status.
class GeneralUnit;

void YYPlotMarkerCount(GeneralUnit& unit, int& count);
