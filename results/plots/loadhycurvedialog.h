#pragma once
// The set-up of dialog 143 before its picture is drawn: the pile menu refilled with pile 1
// chosen, the third plot option hidden, and the curves of the option that is on (torsion while
// none is) drawn for pile 1. The option buttons keep their state from one opening to the next.
void LOADHYCURVEDIALOG();
