#include "soil/engineprogress.h"

namespace {
EngineProgress* boundSink = nullptr;
}

void setEngineProgress(EngineProgress* sink) { boundSink = sink; }
EngineProgress* engineProgress() { return boundSink; }

void DISPLAYSTEPINFOGRP(int pile, int iteration, int column, double value1, double value2) {
    if (boundSink) boundSink->stepInfo(pile, iteration, column, value1, value2);
}
