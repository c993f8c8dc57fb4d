#include "soil/engineprogress.h"

#include "toolkit/base/vectorstate.h"

namespace {
EngineProgress* boundSink = nullptr;
}

void setEngineProgress(EngineProgress* sink) { boundSink = sink; }

// The sink runs the program's display code, which may leave the vector registers' upper halves
// in use: the engine goes on with them clear.

void DISPLAYSTEPINFOGRP(int pile, int iteration, int column, double value1, double value2) {
    if (!boundSink) return;
    boundSink->stepInfo(pile, iteration, column, value1, value2);
    vl::clearUpperVectorState();
}

void DISPLAYRESULTSINFOGRP(double maxDisplacement, double forceError) {
    if (!boundSink) return;
    boundSink->resultsInfo(maxDisplacement, forceError);
    vl::clearUpperVectorState();
}

void DISPLAYSUMMARYINFOGRP(int inputCheckCode, int outcome) {
    if (!boundSink) return;
    boundSink->summaryInfo(inputCheckCode, outcome);
    vl::clearUpperVectorState();
}
