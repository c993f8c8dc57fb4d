/*
 * Fills the row labels of the soil layer summary from a fixed table. A label's place is its row:
 * getpropertyvaltxt.cpp puts its values by the same numbers, counted from 1, so label 10, the
 * undrained shear strength, stands beside the value of row 10. Moving a label means changing the
 * row numbers there too.
 */
#include "results/tables/getpropertyitemtxt.h"

#include <string_view>

namespace {

constexpr std::array<std::string_view, 26> Labels = {
    "Layer Type Parameter",
    "Layer Type Name",
    "Layer Color",
    "Layer Name",
    "Layer Thickness (m)",
    "Water State",
    "P-Y Model Parameter",
    "P-Y Model Name",
    // PYPARA(1) is a unit weight.
    "Total Unit Weight (kN/m^3)",
    "Undrained Shear Strength (kPa)",
    "Effective Friction Angle (deg)",
    "Unconfined Compressive Strength (MPa)",
    "Strength Increment with Depth (kPa or MPa/m)",
    "Strain Factor, Eps50",
    "Empirical Constant, J",
    "Initial Subgrade Modulus (kN/m^3), Ki",
    "Young's Modulus (kPa), E",
    "Increment of Young's Modulus (kPa/m), dE",
    "Poisson's Ratio, v",
    "Modulus of Subgrade Reaction(kN/m/m), Kh",
    "Increment of Modulus of Subgrade Reaction (kN/m^3), dKh",
    "Strain Factor for Weak Rock, Epsm",
    "Initial Weak Rock Mass Modulus, Eir",
    "RQD",
    "Intact Rock Material Constant, mi",
    "GSI",
};

}  // namespace

void GETPROPERTYITEMTXT(SoilSummaryTexts& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = Labels[i];
}
