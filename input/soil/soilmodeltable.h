#pragma once
// The soil classes and p-y models the soil layer dialog offers: the class menu, each class's
// model menu and the model code of each entry, and the notes text that explains a model's
// parameters.
#include <string>
#include <vector>

// Soil classes (the entry of the class menu).
inline constexpr int NullSoil = 1, CohesiveSoil = 2, GranularSoil = 3, RockSoil = 4;

// Whether layer n is one of the layers in use (1 to LAYERNO).
bool isLayerInUse(int n);

// The class menu: four entries of 20 characters.
const std::vector<std::string>& soilClassMenu();

// The model code of entry `entry` of the model menu of `soilClass`; 0 when the class has no
// such entry (the null class has none).
int pyModelCode(int soilClass, int entry);
// The entry of `code` in the model menu of `soilClass`; 0 when the class does not offer it.
int pyModelEntry(int soilClass, int code);

// The model menu a layout puts for `code`, fixed-length entries. Models 51 and 52 take the
// menu of the class (the cohesive one words entry 4 otherwise); empty for a class that offers
// them no menu.
const std::vector<std::string>* pyModelMenu(int code, int soilClass);

// The notes text of a model: lines separated by CR LF, a parameter's symbol and its explanation
// separated by a TAB, at most 256 characters; empty for a code without notes.
std::string pyModelNotes(int code);
