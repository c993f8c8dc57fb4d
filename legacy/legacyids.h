#pragma once
// The older single-pile dialogs (resources/legacy.vlr) and the fields their routines and the
// shell's buttons address.
namespace singlepile {

// Dialog 129 "Run".
inline constexpr int RunDialog = 129;
inline constexpr int ProgressBar = 1071, StartButton = 1062;

// Dialog 119 "Pile": the section shape (one radio group: circular, rectangular, octagonal, H
// section, pipe), its dimensions in order, and the properties "Calculate" fills.
inline constexpr int PileDialog = 119;
inline constexpr int ShapeRadio = 1013;
inline constexpr int FirstDimension = 1079, SecondDimension = 1080, ThirdDimension = 1081, FourthDimension = 1082;
inline constexpr int PerimeterField = 1083, AreaField = 1084, InertiaField = 1085;
inline constexpr int CalculateButton = 1548;

}  // namespace singlepile
