#pragma once
// The pile-head curves of the pile chosen in dialog 143, drawn into the shell's bitmap of its
// picture 1221 and copied into the field: kind 1 the axial load-settlement curves in
// compression and tension, kind 2 the torque-rotation curve. The axes span the curves of every
// pile, so that another pile changes the curves and not the axes.
#include "results/plots/curveplot.h"

// The frame and ticks over the extent of the curves of every pile (compression or torsion).
curveplot::Scale headCurvesScale(const curveplot::Extent& extent);

// Any kind other than 1 draws kind 2. Without a chosen pile, or without its bitmap, the
// picture stays as it is.
void HYCURVESPLOT(int kind);
