#pragma once
// The ranges of the soil layer values: those the fields of the Soil Layer dialog take, one range
// per field, with the field's label and unit as its pages show them. The pages set them on their
// fields, and the check before a run holds every stored layer to them, so that a project file
// cannot start a run the dialog would never have let through.
#include <string>
#include <string_view>

struct SoilValueRange {
    const char* label;  // the field's label on its page
    const char* unit;   // the unit shown beside it; nullptr or empty: none
    double low, high;   // both allowed
};

// Page "Basic".
inline constexpr SoilValueRange LAYERTHICKNESSRANGE{"Layer Thickness", "(m)", 0.1, 300.0};
inline constexpr SoilValueRange UNITWEIGHTRANGE{"Total Unit Weight", "(kN/m^3)", 10.0, 25.0};
inline constexpr SoilValueRange SHEARSTRENGTHRANGE{"Undrained Shear Strength", "(kPa)", 0.1, 999.0};
inline constexpr SoilValueRange FRICTIONANGLERANGE{"Effective Friction Angle", "(Deg)", 1.0, 60.0};
inline constexpr SoilValueRange UCSRANGE{"Unconfined Compressive Strength", "(MPa)", 0.1, 999.0};
inline constexpr SoilValueRange SUINCREMENTRANGE{"Strength increment with layer depth,Su-inc", "(kPa/m)", 0.0, 999.0};
inline constexpr SoilValueRange UCSINCREMENTRANGE{"Strength increment with layer depth,UCS-inc", "(MPa/m)", 0.0,
                                                  999.0};

// Page "Advanced": the p-y parameters.
inline constexpr SoilValueRange EPS50RANGE{"Strain Factor, Eps50", "", 0.001, 0.05};
inline constexpr SoilValueRange JRANGE{"Material Constant, J", "", 0.01, 1.0};
inline constexpr SoilValueRange KICRANGE{"Modulus Coefficient, Kic", "(kN/m^3)", 10000.0, 10000000.0};
inline constexpr SoilValueRange KISRANGE{"Modulus Coefficient, Kis", "(kN/m^3)", 100.0, 10000000.0};
inline constexpr SoilValueRange EPSRMRANGE{"Constant, Eps-rm", "", 0.00001, 0.001};
inline constexpr SoilValueRange RQDRANGE{"RQD", "(%)", 0.01, 100.0};
inline constexpr SoilValueRange EMRANGE{"Rock Mass Modulus, Em", "(kPa)", 100.0, 2000000000.0};
inline constexpr SoilValueRange MIRANGE{"Material Constant, Mi", nullptr, 1.0, 50.0};
inline constexpr SoilValueRange GSIRANGE{"GSI", nullptr, 0.01, 100.0};
inline constexpr SoilValueRange CALCAREOUSEMRANGE{"Rock Mass Modulus, Em", "(kPa)", 10.0, 10000000.0};
inline constexpr SoilValueRange MURRANGE{"Poisson's Ratio, Mur", nullptr, 0.15, 0.495};
inline constexpr SoilValueRange ESRANGE{"Young's Modulus, Es", "(kPa)", 100.0, 50000000.0};
inline constexpr SoilValueRange MURANGE{"Poisson's Ratio, mu", "", 0.15, 0.495};
inline constexpr SoilValueRange KHRANGE{"Subgrade Modulus, Kh", "(kN/m/m)", 100.0, 50000000.0};
// Where the model menu's reaction lays a row out with a range of its own: the rows of a model
// just chosen take these until the layer is shown again.
inline constexpr SoilValueRange CHOSENEM41RANGE{"Rock Mass Modulus, Em", "(kPa)", 100.0, 1.0e9};
inline constexpr SoilValueRange CHOSENEM43RANGE{"Rock Mass Modulus, Em", "(kPa)", 10.0, 1.0e7};
inline constexpr SoilValueRange CHOSENESRANGE{"Young's Modulus, Es", "(kPa)", 10.0, 1.0e7};
inline constexpr SoilValueRange CHOSENKHRANGE{"Subgrade Modulus, Kh", "(kN/m/m)", 100.0, 1.0e7};
// The increments with depth of the moduli (PYPARA row 8).
inline constexpr SoilValueRange EMINCREMENTRANGE{"Rock Mass Modulus Increment with Layer Depth, Em-inc", "(kPa/m)",
                                                 -99999.0, 99999.0};
inline constexpr SoilValueRange ESINCREMENTRANGE{"Stiffness Increment with Layer Depth, E-inc", "(kPa/m)", -99999.0,
                                                 99999.0};
inline constexpr SoilValueRange KHINCREMENTRANGE{"Subgrade Modulus Increment with Layer Depth, Kh-inc", "(kPa/m)",
                                                 -99999.0, 99999.0};

// The strength on page "Basic" (PYPARA row 2) and its increment with depth (row 7) by soil
// class; nullptr where the class shows none (the null class none, the granular class no
// increment).
const SoilValueRange* strengthRange(int soilClass);
const SoilValueRange* strengthIncrementRange(int soilClass);

// The rows of page "Advanced" of a p-y model: each of its three parameter rows with the PYPARA
// row the value is stored in, and the increment row (stored in row 8).
struct PyParameterField {
    const SoilValueRange* range = nullptr;  // nullptr: the row is hidden
    int pyparaRow = 0;
    // The range the row takes right after the model is chosen in the menu; nullptr: `range`.
    const SoilValueRange* chosen = nullptr;
    const SoilValueRange& chosenRange() const { return chosen ? *chosen : *range; }
};
struct PyModelFields {
    int code;
    PyParameterField rows[3];
    const SoilValueRange* increment;  // nullptr: the increment row is hidden
};

// The fields of a p-y model; nullptr for a code the dialog does not offer (the null models 11 and
// 12 have no page of their own and are not listed).
const PyModelFields* pyModelFields(int code);

bool withinRange(const SoilValueRange& r, double value);
// What a row of page "Advanced" takes one way or the other, chosen or shown: its two ranges
// overlap, so one span from the lower bound to the upper.
SoilValueRange takenRange(const PyParameterField& row);

// "Soil Layer, layer 2 (Dense sand)": where a layer's values are set, by number and name (a
// blank name left out).
std::string soilLayerPlace(int layer, std::string_view layerName);

// "Soil Layer, layer 2 (Dense sand), Layer Thickness (m): 5E-324. Enter a number from 0.1 to
// 300.": the layer, the field, what it holds and what the field would take.
std::string outOfRangeText(const SoilValueRange& r, int layer, std::string_view layerName, double value);
