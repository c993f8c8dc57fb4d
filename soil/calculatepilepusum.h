#pragma once
// Cumulative residual lateral resistance of a uniform soil from the surface down to a depth
// (kN), by the trapezoidal rule on a grid of 100 steps over the pile length PL, or over the
// depth itself when that is deeper; a depth of 0 or less gives 0. The first twelve arguments
// are those of CALCULATEPILENODEPUSINGLELAYER before its depth.
void CALCULATEPILEPUSUM(const int& code, const int& soilClass, const int& waterState, const double& param1,
                        const double& param2, const double& param3, const double& param4, const int& loadType,
                        const double& slopeAngle, const double& batterAngle, const double& directionFactor,
                        const double& b, const double& PL, const double& depth, double& sum);

// The soil of one node taken as one uniform layer: the arguments of the uniform-layer
// resistance that come before the depth.
struct UniformSoil {
    int code = 0, soilClass = 0, waterState = 0;
    double param1 = 0.0, param2 = 0.0, param3 = 0.0, param4 = 0.0;
    int loadType = 1;
    double slopeAngle = 0.0, batterAngle = 0.0, directionFactor = 0.0, b = 0.0;

    void resistance(double z, double& peak, double& residual, double& yref) const;
    double residual(double z) const;
};

double cumulativeResidual(const UniformSoil& soil, double PL, double depth);

// CALCULATEPILEPUSUM for many depths in one soil, as the equivalent-depth search asks for it.
// Within the pile length the grid does not move, so its resistances and running sums are kept
// as far down as they have been needed: a further depth costs one resistance evaluation, and
// the sum is bit for bit the one CALCULATEPILEPUSUM forms (same terms, same order). Holds no
// allocation; reset() binds it to a soil, which must outlive the calls.
class CumulativeResistance {
public:
    void reset(const UniformSoil& soil, double PL);
    double sumTo(double depth);

private:
    static constexpr int NUM = 100;
    void fillTo(int k);

    const UniformSoil* soil_ = nullptr;
    double PL_ = 0.0;
    double DPL_ = 0.0;
    int filled_ = 0;             // grid points 0 .. filled_ - 1 hold their values
    double grid_[NUM + 1] = {};  // depths k PL / 100
    double res_[NUM + 1] = {};   // residual resistance there
    double sum_[NUM + 1] = {};   // cumulative resistance down to there
};
