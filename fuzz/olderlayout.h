#pragma once
// The older layout of the project file, made from a file of the current layout: no time field, one
// connection for all piles, and no axial force in the node records of the results.
#include <string>

// `bytes` is what the writer made of the model in memory (its counts give the offsets).
// `connection` is the code of all piles; a spring follows code 2 only.
std::string olderLayout(std::string bytes, int connection, double spring);
