#pragma once
// The slope of a sampled curve at its first sample by the one-sided five-point forward
// difference (fourth order): f0 .. f4 taken h apart. Five equal samples give 0.
inline double forwardSlope5(double f0, double f1, double f2, double f3, double f4, double h) {
    return (-25.0 * f0 + 48.0 * f1 - 36.0 * f2 + 16.0 * f3 - 3.0 * f4) / (12.0 * h);
}
