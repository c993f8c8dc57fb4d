/*
 * Steps through strength bands for clay and uses power or root laws for sand and rock. The
 * functions share no state, and each answers through its last reference argument.
 */
#include "model/defaultpyparameters.h"

#include <cmath>

void JPYPROPCLAY(const double& su, double& J) { J = su <= 25.0 ? 0.5 : 0.25; }

void E50PYPROPCLAY(const double& su, double& eps50) {
    if (su <= 24.0) eps50 = 0.02;
    else if (su <= 48.0) eps50 = 0.01;
    else if (su <= 96.0) eps50 = 0.007;
    else if (su <= 192.0) eps50 = 0.005;
    else eps50 = 0.004;
}

void KIMODULUSCLAY(const double& su, const int& loadType, double& k) {
    const bool isStatic = loadType == 1;
    if (su <= 100.0) k = isStatic ? 135700.0 : 54300.0;
    else if (su <= 200.0) k = isStatic ? 271400.0 : 108500.0;
    else k = isStatic ? 543000.0 : 217000.0;
}

void KIMODULUSSAND(const double& phi, const int& waterState, double& k) {
    // The exponents make k climb steeply with the angle, so it is held at the limits: 45 degrees
    // gives the same modulus as 40.
    double PHI0 = phi;
    if (phi < 20.0) PHI0 = 20.0;
    if (phi > 40.0) PHI0 = 40.0;
    // A water state that is neither leaves the caller's modulus: every caller passes 0 or 1.
    if (waterState == 1) k = 3.2837e-5 * std::pow(PHI0, 5.6945);
    else if (waterState == 0) k = 4.14201e-6 * std::pow(PHI0, 6.4161);
}

// The factor 1000 turns MPa into kPa: 25 MPa gives 1,075,000 kPa.
void KIMODULUSROCK(const double& UCS, double& Em) { Em = 215.0 * std::sqrt(UCS) * 1000.0; }
