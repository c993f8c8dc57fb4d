#pragma once
// The HP-GL plotter driver (hardcopy device 1): a command file for a pen plotter of the chosen
// model, one command group per line, with replay records that carry the picture's colours, text
// attributes and fills for a program that reads the file back.
#include <string_view>

void YYDriverHpgl(int element);
// One replay record: a scaling "SC-" the next SC undoes, holding kind and three values; restore
// appends the scaling of the whole picture. Nothing while the replay option (18) is off.
void YYHpglReplay(int kind, int value1, int value2, int value3, bool restore);
// The model's name as the print options show it (26 characters, blank for models 1, 4 and 5).
std::string_view hpglModelName(int model);
