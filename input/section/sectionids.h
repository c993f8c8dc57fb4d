#pragma once
// The section and bending stiffness dialogs and the fields their routines address. Panel 223,
// dialog 183 and panel 124 share ids: the dialog selected decides which is meant.
namespace section {

inline constexpr int SectionListPanel = 223, DefineSectionDialog = 183, SectionPropertyPanel = 124;
// "Section Input": a caption alone, whose close stores the section property panel.
inline constexpr int SectionInputDialog = 136;
inline constexpr int DefineSectionIcon = 2053;
inline constexpr int BendingOptionDialog = 134, BendingInputDialog = 137;

// The picture field of dialog 183 and panel 124 that the section sketches are drawn into.
inline constexpr int SketchField = 1140;

// Panel 223, dialog 183 and panel 124.
inline constexpr int SectionList = 1260, AddSectionButton = 1261, DeleteSectionButton = 1262, EditButton = 1522,
                     DefineSectionCommand = 40147, TypeMenu = 1124, ShapeMenu = 1471, Dir1Radio = 1344,
                     Dir2Radio = 1345, PerimeterField = 1083, AreaField = 1084, IxxField = 1085, IzzField = 1343,
                     ModulusField = 1086, OkButton = 1520, ApplyButton = 1521, PanelApplyButton = 1272;
// Dimension row k (1 to 4): label 1131 + k, field 1078 + k, unit 1135 + k.
inline constexpr int DimensionLabel1 = 1132, DimensionField1 = 1079, DimensionUnit1 = 1136;
// The section type buttons of panel 124, beyond its right edge: circular, rectangular,
// octagonal, H section, pipe, user defined.
inline constexpr int TypeButtons[6] = {1076, 1127, 1128, 1129, 1130, 1131};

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
