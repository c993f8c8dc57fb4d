/*
 * Integrates residual resistance over depth by the trapezoidal rule, either in one pass or from
 * kept grid values. Both ways draw on UniformSoil, which hands its fields to the single-layer
 * routine. The kept form needs reset before sumTo, which extends the grid only as far as the depth
 * asked and leaves depths beyond the pile to the one-pass sum.
 */
#include "soil/calculatepilepusum.h"

#include "soil/calculatepilenodepusinglelayer.h"

#include <algorithm>

void UniformSoil::resistance(double z, double& peak, double& residualOut, double& yref) const {
    CALCULATEPILENODEPUSINGLELAYER(code, soilClass, waterState, param1, param2, param3, param4, loadType,
                                   slopeAngle, batterAngle, directionFactor, b, z, peak, residualOut, yref);
}

double UniformSoil::residual(double z) const {
    // Zeroed because the single-layer routine leaves results it has no rule for at the caller's
    // value.
    double peak = 0.0, res = 0.0, yref = 0.0;
    resistance(z, peak, res, yref);
    return res;
}

double cumulativeResidual(const UniformSoil& soil, double PL, double depth) {
    constexpr int NUM = 100;
    const double CALLEN = depth > PL ? depth : PL;
    const double DPL = CALLEN / NUM;
    double sum = 0.0;
    double NPUB = 0.0;  // the resistance at the bottom of the last full step, the top of the next
    for (int I = 1; I <= NUM; ++I) {
        const double NLT = (I - 1) * CALLEN / NUM;
        const double NLB = I * CALLEN / NUM;
        if (NLB <= depth) {
            const double NPUT = I == 1 ? soil.residual(NLT) : NPUB;
            NPUB = soil.residual(NLB);
            sum += (NPUT + NPUB) * DPL * 0.5;
        } else if (NLT <= depth) {
            // The part step: with PL 20 and depth 5.05, 25 full steps reach 5.0 and this adds a
            // strip 0.05 wide. A depth on a grid point adds zero width here.
            const double NPUT = I == 1 ? soil.residual(NLT) : NPUB;
            sum += (NPUT + soil.residual(depth)) * (depth - NLT) * 0.5;
        } else {
            break;
        }
    }
    return sum;
}

void CALCULATEPILEPUSUM(const int& code, const int& soilClass, const int& waterState, const double& param1,
                        const double& param2, const double& param3, const double& param4, const int& loadType,
                        const double& slopeAngle, const double& batterAngle, const double& directionFactor,
                        const double& b, const double& PL, const double& depth, double& sum) {
    const UniformSoil soil{code,     soilClass,  waterState,  param1,      param2,          param3,
                           param4,   loadType,   slopeAngle,  batterAngle, directionFactor, b};
    sum = cumulativeResidual(soil, PL, depth);
}

void CumulativeResistance::reset(const UniformSoil& soil, double PL) {
    soil_ = &soil;
    PL_ = PL;
    DPL_ = PL / NUM;
    // Discards all kept values; a soil changed after this needs another reset, or old resistances
    // stay in the sums.
    filled_ = 0;
    // Multiplied before dividing, as in cumulativeResidual; k * DPL_ could round differently and
    // break the exact match.
    for (int k = 0; k <= NUM; ++k) grid_[k] = k * PL / NUM;
}

void CumulativeResistance::fillTo(int k) {
    for (; filled_ <= k; ++filled_) {
        const int i = filled_;
        res_[i] = soil_->residual(grid_[i]);
        sum_[i] = i == 0 ? 0.0 : sum_[i - 1] + (res_[i - 1] + res_[i]) * DPL_ * 0.5;
    }
}

double CumulativeResistance::sumTo(double depth) {
    if (depth > PL_) return cumulativeResidual(*soil_, PL_, depth);  // the grid stretches with the depth
    // The negated test also returns 0 for a NaN depth, which would otherwise reach the grid
    // search.
    if (!(depth >= 0.0)) return 0.0;
    // m full steps down to grid point m, then the part step to the depth.
    const int m = static_cast<int>(std::upper_bound(grid_, grid_ + NUM + 1, depth) - grid_) - 1;
    fillTo(m);
    if (m == NUM) return sum_[m];
    return sum_[m] + (res_[m] + soil_->residual(depth)) * (depth - grid_[m]) * 0.5;
}
