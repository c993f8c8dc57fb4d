#pragma once
// The soil layer dialog and its two pages, and the fields the soil layer routines address.
// Several ids occur on more than one of the three: the dialog selected decides which is meant.
namespace soillayer {

inline constexpr int SoilLayerDialog = 120, DialogIcon = 2007;
inline constexpr int BasicPage = 121;
inline constexpr int AdvancedPage = 122;

// Dialog 120.
inline constexpr int LayerName = 1019, ColourSwatch = 1020, ClassMenu = 1006, Tabs = 1001, LayerList = 1005,
                     AddButton = 1099, InsertButton = 1100, DeleteButton = 1101, ColourButton = 1007,
                     ApplyButton = 1353, OkButton = 1097;

// Page 121.
inline constexpr int Thickness = 1015, WaterBox = 1016, UnitWeight = 1003, UnitWeightLabel = 1004,
                     UnitWeightUnit = 1018, Strength = 1021, StrengthLabel = 1010, StrengthUnit = 1025,
                     StrengthGroup = 1039, StrengthDefaultBox = 1008, StrengthIncrementLabel = 1028,
                     StrengthIncrement = 1030, StrengthIncrementUnit = 1053;

// Page 122.
inline constexpr int ModelMenu = 1102, PyDefaultBox = 1016, ParameterFrame = 1037,
                     StiffnessGroup = 1039, StiffnessDefaultBox = 1009, IncrementLabel = 1028,
                     IncrementUnit = 1053, Increment = 1030, Notes = 1254;
// The three parameter rows of page 122: label, value, unit.
inline constexpr int FirstParameter = 1022, SecondParameter = 1023, ThirdParameter = 1025;
struct ParameterRowIds {
    int label, value, unit;
};
inline constexpr ParameterRowIds ParameterRows[3] = {
    {1004, FirstParameter, 1020}, {1018, SecondParameter, 1024}, {1010, ThirdParameter, 1026}};

// Field states.
inline constexpr int Disabled = 0, Enabled = 1, ReadOnly = 2, Hidden = 3;

}  // namespace soillayer
