#pragma once
// Compares a text model file of the single-pile layout with the model in memory.
#include <string_view>

// The code of a text model file that cannot be opened.
constexpr int TEXTFILENOTOPENED = 111;

// Reads the file item by item and gives the code of the first item that differs (0 when none
// does): 11-15 title fields, 21-27 options, 31-39 and 391-399, 3991, 3992 the single pile, its
// section, segments and head condition, 41-46 soil layers, 51-58 loads, distributed loads and
// layer p-multipliers, 61-64 layer colours and default flags. An item the file cannot give (the
// file ends, the field is not a number) counts as changed. When everything matches, the file's
// p-y output nodes replace the model's (when they are valid nodes). Nothing else is changed. The
// version and keyword lines are passed over by their place, whatever they hold.
void CHECKINPUTFILECHANGE(std::string_view INPUTFILENAME, int& code);
