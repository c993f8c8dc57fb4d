#pragma once
// The HP-GL plotter driver (hardcopy device 1): a command file for a pen plotter of the chosen
// model, one command group per line, with replay records that carry the picture's colours, text
// attributes and fills for a program that reads the file back.

void YYDriverHpgl(int element);
// One replay record: a scaling "SC-" the next SC undoes, holding kind and three values; restore
// appends the scaling of the whole picture. Nothing while the replay option (18) is off.
void YYHpglReplay(int kind, int value1, int value2, int value3, bool restore);
