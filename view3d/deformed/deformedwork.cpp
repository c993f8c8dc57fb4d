/*
 * Sizes the arrays of one build's record and classifies quantity numbers for the drawing stages.
 * The node count is later read back from NODE3DX, so allocation has to come before any stage that
 * loops over nodes.
 */
#include "view3d/deformed/deformedwork.h"

void DeformedWork::allocate(int piles, int nodes) {
    PN = piles;
    DISPPILETOP.allocate(piles, 6);
    for (PileNodeArray* a : {&DISPV0, &DISPW0, &BMV0, &BMW0, &SFV0, &SFW0, &SRV0, &SRW0, &PAU0, &DISPVW, &DISPV,
                             &DISPW, &BMV, &BMW, &SFV, &SFW, &SRV, &SRW, &PAU, &PAV0, &PAW0, &NODE3DX, &NODE3DY,
                             &NODE3DZ, &DISPX, &DISPY, &DISPZ, &DISPY0, &PLOTDL})
        a->allocate(piles, nodes);
    for (PileNodeIntArray* a : {&POSTAG, &DISPLAYARROWFROM, &DISPLAYARROWTO}) a->allocate(piles, nodes);
    for (std::vector<float>* v : {&XCORTOP, &YCORTOP, &ZCORTOP}) v->assign(static_cast<std::size_t>(piles), 0.0f);
    // These hold one pile's line at a time and are overwritten for each pile drawn.
    for (std::vector<float>* v : {&XCOR, &YCOR, &ZCOR}) v->assign(static_cast<std::size_t>(nodes), 0.0f);
    IVERT.assign(static_cast<std::size_t>(nodes), 0);
    DEFORMEDIVERT.assign(static_cast<std::size_t>(nodes), 0);
}

// Quantity 10 passes too, so stages that draw no diagram for it test for it separately.
bool namesResult(int quantity) { return quantity >= 1 && quantity <= 11; }

bool alongX(int quantity) { return quantity == 2 || quantity == 5 || quantity == 6 || quantity == 8; }
