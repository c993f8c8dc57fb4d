#pragma once
// The model in memory as a text model file of the layout its reader takes (the earlier companion
// layout), for the reader's seeds and mutator. The program writes no such file any more.
#include <string>

std::string textModelLayout();
