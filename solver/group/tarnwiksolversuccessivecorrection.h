#pragma once
// Finds the cap displacement at which the reaction of all piles balances the load resultant on
// the cap, by a damped Newton-type successive correction on the six cap degrees of freedom, in
// one pass or, for user or generated group p-multipliers, two. The outcome is run.FLAGGRP; a
// lateral solve that failed at the final displacement is listed in run.FAILEDSOLVES, and what a
// pass could not prepare is said in `problem`.
#include <string>

#include "solver/group/groupengine.h"
#include "solver/group/groupworkarrays.h"

void TARNWIKSOLVERSUCCESSIVECORRECTION(GroupWorkArrays& run, GroupEngine& engine, std::string& problem);
