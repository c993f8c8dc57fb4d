#pragma once
// How the engine reports progress without knowing about windows: it calls the routines below,
// which forward to the sink that the program binds to the analysis dialog (tests bind
// recorders). With no sink bound the calls do nothing.
class EngineProgress {
public:
    virtual ~EngineProgress() = default;
    virtual void stepInfo(int pile, int iteration, int column, double value1, double value2) = 0;
    virtual void resultsInfo(double maxDisplacement, double forceError) { (void)maxDisplacement; (void)forceError; }
    virtual void summaryInfo(int inputCheckCode, int outcome) { (void)inputCheckCode; (void)outcome; }
};

void setEngineProgress(EngineProgress* sink);

// What the engine is doing: stage -1 soil resistance of pile `pile`, stage 0 its head curves,
// stage 1 or more the group iteration with the tangent column being formed (0 before the
// reaction at the current displacement).
void DISPLAYSTEPINFOGRP(int pile, int iteration, int column, double value1, double value2);
// The running summary of the latest group iteration.
void DISPLAYRESULTSINFOGRP(double maxDisplacement, double forceError);
// The outcome of a run.
void DISPLAYSUMMARYINFOGRP(int inputCheckCode, int outcome);
