#pragma once
// How the engine reports progress without knowing about windows: it calls the routines below,
// which forward to the sink that the program binds to the analysis dialog (tests bind
// recorders). With no sink bound the calls do nothing.
class EngineProgress {
public:
    virtual ~EngineProgress() = default;
    virtual void stepInfo(int pile, int iteration, int column, double value1, double value2) = 0;
};

void setEngineProgress(EngineProgress* sink);
EngineProgress* engineProgress();

// Progress of the analysis: with iteration -1 the soil resistance of pile `pile` is being set up.
void DISPLAYSTEPINFOGRP(int pile, int iteration, int column, double value1, double value2);
