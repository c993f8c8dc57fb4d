#include "soil/calculatepiletorsion.h"

#include <cmath>

#include "soil/calculatepileultimateshaftfriction.h"
#include "model/defaultpyparameters.h"
#include "soil/nodesoilprofile.h"

namespace {
constexpr double PI = 3.141592653589793;
}  // namespace

AxialStatus CALCULATEPILETORSION(const int& NE, const double& D, const double& PL,
                                 const int& installationType, const int& /*sectionShape*/,
                                 const int& LAYERNO, const int* LAYERTYPE, const int* WATERTABLE,
                                 const double* LAYERTHK, const double* PYPARA, const double& twist,
                                 double* TORQUE) {
    if (NE < 1 || NE + 1 > MAXNODES) return AxialStatus::BadElementCount;
    const int nodes = NE + 1;
    auto refuse = [&](AxialStatus s) {
        for (int i = 0; i < nodes; ++i) TORQUE[i] = 0.0;
        return s;
    };
    AxialStatus s = checkPileInSoil(NE, PL, LAYERNO);
    // A node's spring stands on the stretch of pile it stands for: none on a pile of no length.
    if (s == AxialStatus::Ok && PL == 0.0) s = AxialStatus::BadLength;
    // A zero width gives every spring neither stiffness nor strength (0/0 at zero twist).
    if (s == AxialStatus::Ok && !(std::isfinite(D) && D != 0.0)) s = AxialStatus::BadWidth;
    if (s == AxialStatus::Ok && !(twist >= 0.0 && std::isfinite(twist))) s = AxialStatus::BadDisplacement;
    if (s != AxialStatus::Ok) return refuse(s);

    NodeSoilProfile profile;
    buildNodeSoilProfile(NE, PL, LAYERNO, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA, profile);
    const double RR = D / 2.0;

    for (int i = 1; i <= nodes; ++i) {
        const int nodeClass = profile.NODEM(i);
        // A node of no known class has no rule for its spring; a layer no node reaches is no matter.
        if (nodeClass < 1 || nodeClass > 4) return refuse(AxialStatus::BadSoilClass);
        const double strength = strengthAtNode(profile, i);
        if (!strengthAcceptable(nodeClass, strength)) return refuse(AxialStatus::BadStrength);
        const double z = profile.DEPTH(i);
        double GS = 0.0;
        switch (nodeClass) {
        case 2: GS = 50.0 * strength / 1.3; break;
        case 3: {
            double KS = 0.0;
            KIMODULUSSAND(strength, profile.NODEW(i), KS);
            GS = 0.5 * KS * (z > 0.1 ? z : 0.1) / 1.3;
            break;
        }
        case 4: GS = 25.0 * strength * 1000.0 / 1.25; break;
        default: break;
        }
        double f = unitShaftFriction(nodeClass, installationType, strength, z, profile.SIGMA(i));
        // Only granular soil keeps a sliver of friction where the stress vanishes.
        if (nodeClass == 3 && !(f >= 0.001)) f = 0.001;

        TORQUE[i - 1] = 0.0;
        // Without stiffness or strength the spring carries nothing (its hyperbola has no
        // value at zero twist).
        if (GS > 0.0 && f > 0.0) {
            const double AA = 1.0 / (4.0 * PI * RR * RR * GS * profile.DL(i));  // 1/Ki
            const double BB = twist / (2.0 * PI * RR * RR * f * profile.DL(i));  // θ/Tmax
            TORQUE[i - 1] = twist / (AA + BB);
        }
    }
    return AxialStatus::Ok;
}
