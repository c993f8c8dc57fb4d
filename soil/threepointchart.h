#pragma once
// Digitised design charts of a coefficient against depth over pile width, read by three-point
// Lagrange interpolation. On the interval X[i] <= Y < X[i+1] the parabola runs through points
// i, i+1 and i+2, so it meets the chart at every point; the last interval has no point beyond
// it and reuses the last three points. At and beyond the last point the chart holds its end
// value. A ratio below the first point, or one that is not a number (zero depth over zero
// width), takes the first value, the value at the surface: the caller always gets a number.
template <int N>
double readThreePointChart(const double (&X)[N], const double (&F)[N], double endValue, double Y) {
    static_assert(N >= 3);
    if (Y >= X[N - 1]) return endValue;
    if (!(Y >= X[0])) return F[0];
    int i = 0;
    while (!(Y < X[i + 1])) ++i;
    const int k = i < N - 2 ? i : N - 3;
    const double L0 = ((Y - X[k + 1]) * (Y - X[k + 2])) / ((X[k] - X[k + 1]) * (X[k] - X[k + 2]));
    const double L1 = ((Y - X[k]) * (Y - X[k + 2])) / ((X[k + 1] - X[k]) * (X[k + 1] - X[k + 2]));
    const double L2 = ((Y - X[k]) * (Y - X[k + 1])) / ((X[k + 2] - X[k]) * (X[k + 2] - X[k + 1]));
    return L0 * F[k] + L1 * F[k + 1] + L2 * F[k + 2];
}
