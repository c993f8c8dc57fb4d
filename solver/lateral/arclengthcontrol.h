#pragma once
// The pieces of arc-length load stepping that every arc-length solve of the program shares: the
// predictor's and the corrector's load-factor increment and the arc length of the next step.
// In a step the displacement increment DL DU + DUS of each iteration adds to the step's
// increment DISPINC, whose norm the constraint holds at the arc length ARCL; DU is the tangent
// response to the reference load and DUS to the residual.

// Predictor: the increment DL that moves by ARCL along DU (of norm duNorm), forward along the
// previous step's increment unless DU points against it (alongPrevious = DU · previous
// increment < 0). 0 when DU vanishes.
double arcLengthPredictor(double ARCL, double duNorm, double alongPrevious);

// Corrector: DL with |DISPINC + DUS + DL DU| = ARCL, that is A1 DL² + A2 DL + A3 = 0 with
// A1 = DU·DU, A2 = 2 (DISPINC + DUS)·DU, A3 = |DISPINC + DUS|² − ARCL². Of two roots it takes
// the one whose new increment points most along DISPINC, with A4 = DISPINC·DUS + DISPINC·DISPINC
// and A5 = DISPINC·DU (a tie takes the second, smaller root). Returns false, DL unchanged, when
// the equation has no real root.
bool arcLengthCorrector(double A1, double A2, double A3, double A4, double A5, double& DL);

// The arc length after a step accepted at the load factor LF in NITACT iterations, LFSAVE being
// that of the step before: up to LF = 0.85 it follows sqrt(NITDES / NITACT) (formed in single
// precision); above, it aims the next step at LF = 1 at this step's rate of load per arc and
// never grows (it stays when the load factor did not change). Never above ARCLMAX.
double nextArcLength(double ARCL, double ARCLMAX, double LF, double LFSAVE, int NITDES, int NITACT);
