/*
 * Numbers by which the title and options dialogs and their fields are addressed in toolkit calls.
 * They have to agree with the dialog resources: changed here alone, a load or store would reach
 * another control or none.
 */
#pragma once
// The project's dialogs (resources/projectdialogs.vlr) and their fields.
namespace projectdialogs {

// Dialog 101 "Title".
inline constexpr int TitleDialog = 101, TitleIcon = 2022;
inline constexpr int TitleField = 1153, JobField = 1154, EngineerField = 1072, ClientField = 1155, DateField = 1073,
                     DescriptionField = 1156, FileNameField = 1098, FilePathField = 1118;
inline constexpr int TitleOkButton = 1356, TitleApplyButton = 1357;

// Dialog 104 "Analysis Option".
inline constexpr int OptionsDialog = 104, OptionsIcon = 2024;
inline constexpr int LoadStepsField = 1044, IterationsField = 1157, DisplacementField = 1158, ToleranceField = 1159,
                     InitialStepField = 1160, ElementsField = 1029, EnglishUnitsButton = 1043;
inline constexpr int OptionsOkButton = 1248, OptionsApplyButton = 1354;

}  // namespace projectdialogs
