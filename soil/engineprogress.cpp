#include "soil/engineprogress.h"

namespace {
EngineProgress* boundSink = nullptr;
}

void setEngineProgress(EngineProgress* sink) { boundSink = sink; }

void DISPLAYSTEPINFOGRP(int pile, int iteration, int column, double value1, double value2) {
    if (boundSink) boundSink->stepInfo(pile, iteration, column, value1, value2);
}

void DISPLAYRESULTSINFOGRP(double maxDisplacement, double forceError) {
    if (boundSink) boundSink->resultsInfo(maxDisplacement, forceError);
}

void DISPLAYSUMMARYINFOGRP(int inputCheckCode, int outcome) {
    if (boundSink) boundSink->summaryInfo(inputCheckCode, outcome);
}
