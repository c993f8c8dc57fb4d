#pragma once
// How the change checks compare a value read from a file with the model's value. Reals may differ
// by EPS, absolutely or relative to the size of the model value; model and file both 0 under the
// relative rule (0/0) is no difference, a model value of 0 against any other value is one.
#include <cmath>

namespace changerules {

constexpr double EPS = 0.001;
constexpr double PYPARATHRESHOLD = 1.0E-05;

inline bool differsAbsolute(double file, double model) { return std::fabs(file - model) > EPS; }
// Relative to the model value's size, so a negative value is compared like a positive one.
inline bool differsRelative(double file, double model) { return std::fabs(file - model) / std::fabs(model) > EPS; }
// Small p-y parameters are compared absolutely: relative to nearly nothing, any change is large.
inline bool differsPyParameter(double file, double model) {
    return model > PYPARATHRESHOLD ? differsRelative(file, model) : differsAbsolute(file, model);
}

}  // namespace changerules
