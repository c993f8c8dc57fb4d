#pragma once
// The p-y curves of the sixteen soil models: the soil reaction p (kN/m) at a lateral
// displacement y (m) of one node, static (loadType 1) or cyclic (any other value), scaled by
// the p-multiplier. The curve is taken at |y|, so p never changes sign with y. The node values
// (PUPEAK, PURES, YREF, the equivalent depth z, the moduli KS and MU) come from the node soil
// resistance computation and the node p-y property table, by way of the callers.
//
// Called at every node in every iteration of every lateral solve: pure arithmetic on its
// arguments, no state, no allocation. An unknown model code gives p = 0, and so does every model
// but the elastic one (52) at a node whose PUPEAK is 0: no resistance, no spring.
void PYCALCULATION(const int& modelCode, const int& loadType, const int& N, const double& b,
                   const double& z, const double& KS, const double& MU, const double& EI,
                   const double& PUPEAK, const double& PURES, const double& YREF, const double& y,
                   const double& pMultiplier, double& p);

// The model code of a curve that gives p = 0 everywhere.
inline constexpr int NOCURVE = 0;

// One node's curve with the parts that do not depend on y (chart coefficients, the constants
// of the power laws, the initial moduli) worked out once: a lateral solve evaluates the same
// curves many times. pyResistance(preparePyCurve(...), y) is PYCALCULATION(..., y, ...) bit
// for bit.
struct PyCurve {
    int model = NOCURVE;
    bool isStatic = true;
    double b = 0.0, z = 0.0, KS = 0.0, PUPEAK = 0.0, PURES = 0.0, YREF = 0.0, pMultiplier = 0.0;
    double c[9] = {};  // the model's own constants
};

PyCurve preparePyCurve(int modelCode, int loadType, int N, double b, double z, double KS, double MU, double EI,
                       double PUPEAK, double PURES, double YREF, double pMultiplier);
double pyResistance(const PyCurve& curve, double y);
// p[k] = pyResistance(curve, y[k]) for k = 0 .. count - 1.
void pyResistances(const PyCurve& curve, const double* y, int count, double* p);
