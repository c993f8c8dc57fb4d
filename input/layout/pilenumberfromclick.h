#pragma once
// The pile under a click on a plan of the layout (dialog 133's plan, the plan of the pile cap
// results), the position given in plan units: metres, X to the right, global Z negated.

// NUM: the first pile, in number order, whose pick circle holds (X, Y); 0 when none does. The
// pick radius is the same for every pile and follows from the X extent of the heads alone.
void PILENUMBERFROMCLICK(const float& X, const float& Y, int& NUM);
