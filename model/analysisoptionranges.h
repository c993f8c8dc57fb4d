#pragma once
// The ranges of the analysis options: those the dialogs that set them allow (Analysis Option,
// Cyclic Loading Option, the user's p-multipliers of the group factors and those of the soil
// layers). A project file may carry any number; the check before a run holds the options to
// these, so a file cannot start a run the dialogs would never have let through, and the companion
// reader refuses a layer's p-multiplier its table cannot store.
#include <string>
#include <string_view>

struct OptionRange {
    const char* dialog;  // where the option is set, as the menu names it
    const char* label;   // the field's label there
    double low, high;    // both allowed
    bool whole;          // an integer field
};

inline constexpr OptionRange LOADSTEPSRANGE{"Analysis Option", "Maximum number of load steps", 30, 500, true};
inline constexpr OptionRange ITERATIONSRANGE{"Analysis Option", "Maximum number of iterations for each step", 30, 300,
                                             true};
inline constexpr OptionRange MAXDISPRANGE{"Analysis Option", "Maximum displacement at the pile head (m)", 0.001, 5.0,
                                          false};
inline constexpr OptionRange TOLERANCERANGE{"Analysis Option", "Convergence Tolerance", 1.0E-8, 2.0E-4, false};
inline constexpr OptionRange INITIALSTEPRANGE{"Analysis Option", "Initial load step", 0.01, 0.3, false};
inline constexpr OptionRange ELEMENTSRANGE{"Analysis Option", "Number of pile elements", 25, 100, true};
inline constexpr OptionRange CYCLESRANGE{"Cyclic Loading Option", "Cycle numbers", 2, 5000, true};
inline constexpr OptionRange PMXRANGE{"Group Factors for Axial and Lateral Loading", "PM-X", 0.001, 1.5, false};
inline constexpr OptionRange PMZRANGE{"Group Factors for Axial and Lateral Loading", "PM-Z", 0.001, 1.5, false};
inline constexpr OptionRange LAYERPMULTIPLIERRANGE{"Input Table for P-Multipliers", "P Multiplier", 0.01, 2.0, false};

// The one unit system the dialog offers.
inline constexpr int SIUNITS = 1;
inline constexpr const char* SIUNITSLABEL = "SI Units (kPa, m, millimeters and kN)";

inline bool withinRange(const OptionRange& r, double value) { return value >= r.low && value <= r.high; }

// A layer's p-multiplier as its table stores it: a number within the column's range, or the 0 an
// emptied cell reads as (the program's undefined number). The companion takes what the table can
// store and refuses the rest.
inline bool storableLayerPMultiplier(double value) {
    return value == 0.0 || withinRange(LAYERPMULTIPLIERRANGE, value);
}

// "Analysis Option, Maximum number of iterations for each step: 2147483647. Enter a number from
// 30 to 300.": where the option is set, what it holds, and what the field would take.
std::string outOfRangeText(const OptionRange& r, double value);

// The same words for any field: "<where>, <field>: <value>. Enter a number from <low> to
// <high>.", the numbers as a field shows them (an integer field's whole, an exponent with a
// capital E).
std::string outOfRangeText(std::string_view where, std::string_view field, double low, double high, bool whole,
                           double value);
