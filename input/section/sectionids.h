#pragma once
// The section and bending stiffness dialogs and the fields their routines address. Panel 223,
// dialog 183 and panel 124 share ids: the dialog selected decides which is meant.
namespace section {

inline constexpr int SectionListPanel = 223, DefineSectionDialog = 183, SectionPropertyPanel = 124;
inline constexpr int BendingOptionDialog = 134, BendingInputDialog = 137;

// The picture field of dialog 183 and panel 124 that the section sketches are drawn into.
inline constexpr int SketchField = 1140;

// Dialog 134.
inline constexpr int LinearRadio = 1077, NonlinearRadio = 1088, LinearEditButton = 1161,
                     NonlinearEditButton = 1034, OptionOkButton = 1252;

// Dialog 137.
inline constexpr int SegmentPicture = 1164, SegmentList = 1147, AddSegmentButton = 1165,
                     DeleteSegmentButton = 1162, SaveSegmentButton = 1145, SegmentLength = 1211,
                     StiffnessCaption = 1209, StiffnessField = 1213, StiffnessUnit = 1214,
                     DefaultStiffnessButton = 1215, PlasticMomentRadio = 1216, StructureSectionsRadio = 1217,
                     DefineSectionsButton = 1218, MomentField = 1219, MomentUnit = 1220;

// Field states.
inline constexpr int Disabled = 0, Enabled = 1, ReadOnly = 2, Hidden = 3;

}  // namespace section
