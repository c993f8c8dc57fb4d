#include "soil/pileaxlsolverdispheadtopaforce.h"

#include <cmath>

#include "soil/axialpilemodel.h"

namespace {
constexpr double START = 0.05000000074505806;  // toe displacement over head displacement at first
constexpr double LEASTSPACING = 0.005;           // m, between the slope samples
constexpr double TOLERANCE = 1e-6;               // m, on the head displacement
constexpr int MAXPASSES = 25;                    // Newton passes
constexpr int MAXHALVINGS = 200;                 // more than a double's bracket can take

// The toe displacements known to give a head displacement below (lo) and at or above (hi) the
// one sought. Every load transfer of the search narrows it.
struct Bracket {
    double lo = 0.0;   // a zero toe displacement moves nothing
    double hi = NAN;   // none known yet
    void note(double toe, double head, double H) {
        if (!(toe > lo) || (!std::isnan(hi) && !(toe < hi))) return;
        if (head < H) lo = toe;
        else hi = toe;
    }
};
}  // namespace

AxialStatus PILEAXLSOLVERDISPHEADTOPAFORCE(
    const int& NE, const int& /*NSTEP*/, const int& /*n*/, const int& installationType,
    const double& pileLength, const double& D, const double& E, const double& P1, const double& P2,
    const double& P3, const double& P4, const int& NL, const int* LAYERTYPE, const int& sectionShape,
    const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA, const double& direction,
    const double& headDisplacement, double* PAFORCE) {
    if (NE < 1 || NE + 1 > MAXNODES) return AxialStatus::BadElementCount;
    for (int i = 0; i <= NE; ++i) PAFORCE[i] = 0.0;
    if (!std::isfinite(headDisplacement)) return AxialStatus::BadDisplacement;

    AxialPileModel pile;
    AxialStatus s = prepareAxialPile(NE, installationType, pileLength, D, E, P1, P2, P3, P4, NL,
                                     LAYERTYPE, sectionShape, WATERTABLE, LAYERTHK, PYPARA,
                                     direction, pile);
    if (s != AxialStatus::Ok) return s;

    const double H = std::fabs(headDisplacement);
    Bracket bracket;
    double scratch[4][MAXNODES];  // the slope samples' profiles
    double force = 0.0;
    // PAFORCE always holds the load transfer at the current trial toe displacement XX0; the
    // slope samples go to the scratch profile.
    double XX0 = START * H, YY0 = 0.0;
    auto tryToe = [&](double toe, double& head, double* profile) {
        const AxialStatus st = transferFromToe(pile, toe, head, force, profile);
        bracket.note(toe, head, H);
        return st;
    };

    // Newton on the toe displacement with a five-point slope over samples XX0INCREM apart.
    double XX0INCREM = H / 5.0;
    if (std::fabs(XX0INCREM) <= LEASTSPACING) XX0INCREM = LEASTSPACING;
    if ((s = tryToe(XX0, YY0, PAFORCE)) != AxialStatus::Ok) return s;
    double EPS = YY0 - H;
    for (int M = 1; M <= MAXPASSES && !(std::fabs(EPS) < TOLERANCE); ++M) {
        double YY[5] = {YY0, 0, 0, 0, 0};
        // The four samples are independent: their load transfers walk up the pile together.
        double toes[4], forces[4];
        double* const profiles[4] = {scratch[0], scratch[1], scratch[2], scratch[3]};
        AxialStatus sampled[4];
        for (int I = 2; I <= 5; ++I) toes[I - 2] = XX0 + XX0INCREM * (I - 1);
        transferFromToes(pile, 4, toes, &YY[1], forces, profiles, sampled);
        for (int I = 2; I <= 5; ++I) {
            bracket.note(toes[I - 2], YY[I - 1], H);
            if ((s = sampled[I - 2]) != AxialStatus::Ok) return s;
        }
        const double DEF = (-25.0 * YY[0] + 48.0 * YY[1] - 36.0 * YY[2] + 16.0 * YY[3] - 3.0 * YY[4]) /
                           (12.0 * XX0INCREM);
        // No step from a slope of zero or one that is no number: the bracket takes over.
        if (DEF == 0.0 || !std::isfinite(DEF)) break;
        XX0 = XX0 - EPS / DEF;
        if ((s = tryToe(XX0, YY0, PAFORCE)) != AxialStatus::Ok) return s;
        EPS = YY0 - H;
    }
    // The curves read displacements by magnitude, so a Newton step past zero can meet the head
    // displacement with the toe moving against the load and the whole pile mobilised the wrong
    // way round. Only a toe moving with the load is an answer; otherwise halve the bracket,
    // which starts at a toe displacement of zero.
    if (std::fabs(EPS) < TOLERANCE && XX0 >= 0.0) return AxialStatus::Ok;

    // Newton stalls when the samples, at least 5 mm apart, span far more than the working
    // range of a stiff pile. Halve the bracket instead: the head moves at least as far as the
    // toe, so a toe displacement of H reaches the head displacement sought.
    if (std::isnan(bracket.hi)) {
        double head = 0.0;
        if ((s = tryToe(H, head, scratch[0])) != AxialStatus::Ok) return s;
        if (head < H) return AxialStatus::NonPositiveSlope;
    }
    for (int k = 0; k < MAXHALVINGS; ++k) {
        XX0 = 0.5 * (bracket.lo + bracket.hi);
        if (!(XX0 > bracket.lo && XX0 < bracket.hi)) break;  // nothing left to halve
        if ((s = tryToe(XX0, YY0, PAFORCE)) != AxialStatus::Ok) return s;
        if (std::fabs(YY0 - H) < TOLERANCE) return AxialStatus::Ok;
    }
    return AxialStatus::NotConverged;
}
