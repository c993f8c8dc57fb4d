/*
 * Gathers everything the axial load transfer needs to know about one pile, then hands it to the
 * walk from toe to head. Preparation checks the inputs, derives the section values, and fills the
 * soil arrays and the rigidity. The two transfer functions only unpack the model and leave it
 * unchanged, so one preparation serves many trial toe displacements.
 */
#include "soil/axialpilemodel.h"

#include "model/pilesectionproperties.h"
#include "soil/calculatepileultimateendbearing.h"
#include "soil/calculatepileultimateshaftfriction.h"
#include "soil/calculatepileheadforce.h"

AxialStatus prepareAxialPile(int NE, int installationType, double PL, double D, double E, double P1,
                             double P2, double P3, double P4, int NL, const int* LAYERTYPE,
                             int sectionShape, const int* WATERTABLE, const double* LAYERTHK,
                             const double* PYPARA, double direction, AxialPileModel& pile) {
    // Starting from an empty model keeps values of an earlier pile from surviving.
    pile = AxialPileModel{};
    if (NE < 1 || NE + 1 > MAXNODES) return AxialStatus::BadElementCount;
    if (!isPositiveFinite(PL)) return AxialStatus::BadLength;
    if (!isPositiveFinite(D)) return AxialStatus::BadWidth;
    if (!isPositiveFinite(E)) return AxialStatus::BadModulus;
    if (sectionShape < 1 || sectionShape > 8) return AxialStatus::BadSectionShape;

    pile.NE = NE;
    pile.installationType = installationType;
    pile.PL = PL;
    pile.D = D;
    double Ixx = 0.0, Izz = 0.0;
    // P4 fills two parameters of the call. Ixx and Izz are received but not kept, as the axial
    // model has no place for them.
    PILESECTIONPROPERTIES(sectionShape, P1, P2, P3, P4, P4, pile.perimeter, pile.grossArea,
                          pile.PILEASSEC, Ixx, Izz);
    // The load transfer divides shaft friction by the perimeter, so a zero must stop here.
    if (!isPositiveFinite(pile.perimeter)) return AxialStatus::BadPerimeter;
    if (!isPositiveFinite(pile.grossArea) || !isPositiveFinite(pile.PILEASSEC)) return AxialStatus::BadArea;

    // The arrays are passed by their first element, so node i is entry i - 1 on the other side.
    AxialStatus s = CALCULATEPILEULTIMATESHAFTFRICTION(
        NE, D, PL, installationType, sectionShape, pile.perimeter, NL, LAYERTYPE, WATERTABLE,
        LAYERTHK, PYPARA, pile.MAXSHAFTFRICTION.at(1), pile.NDPYPROP, pile.SIGMAV.at(1), pile.NODEM.at(1));
    // End bearing is worked out only after the shaft succeeds, so the first failure is the one
    // reported.
    if (s == AxialStatus::Ok)
        s = CALCULATEPILEULTIMATEENDBEARING(NE, D, PL, installationType, sectionShape, pile.grossArea,
                                            NL, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA, pile.endBearing);
    if (s != AxialStatus::Ok) {
        pile = AxialPileModel{};
        return s;
    }
    const double EA = E * pile.PILEASSEC;
    // Two positive finite factors can still overflow to infinity or underflow to zero, so the
    // product is tested again. Typical values pass easily: 2e8 kPa times 0.02 m² is 4e6 kN.
    if (!isPositiveFinite(EA)) {
        pile = AxialPileModel{};
        return AxialStatus::BadModulus;
    }
    for (int i = 1; i <= NE + 1; ++i) pile.NODEEA(i) = EA;
    // Pulled piles: the toe resists nothing.
    if (direction > 0.0) pile.endBearing = 0.0;
    return AxialStatus::Ok;
}

// Runs the same walk as transferFromToes with a single sample, so both give the same result for
// the same toe displacement.
AxialStatus transferFromToe(const AxialPileModel& pile, double toeDisplacement,
                            double& headDisplacement, double& headForce, double* PAFORCE) {
    return CALCULATEPILEHEADFORCE(pile.NE, pile.installationType, pile.NODEM.at(1), pile.NDPYPROP,
                                  pile.PL, pile.D, pile.endBearing, pile.MAXSHAFTFRICTION.at(1),
                                  pile.grossArea, pile.perimeter, pile.NODEEA.at(1), toeDisplacement,
                                  headDisplacement, headForce, PAFORCE);
}

// Each sample has its own status and its own force array of NE + 1 entries, and a refused sample
// does not stop the others. A count above HEADFORCESAMPLES is cut to it, leaving the outputs
// beyond that untouched.
void transferFromToes(const AxialPileModel& pile, int count, const double* toeDisplacement,
                      double* headDisplacement, double* headForce, double* const* PAFORCE, AxialStatus* status) {
    pileHeadForces(pile.NE, pile.installationType, pile.NODEM.at(1), pile.NDPYPROP, pile.PL, pile.D,
                   pile.endBearing, pile.MAXSHAFTFRICTION.at(1), pile.grossArea, pile.perimeter, pile.NODEEA.at(1),
                   count, toeDisplacement, headDisplacement, headForce, PAFORCE, status);
}
