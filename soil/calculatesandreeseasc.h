#pragma once
// The coefficient A of the Reese sand p-y model (the factor on the ultimate resistance) at
// depth z for a pile of width b: A_s under static loading (loadType 1), A_c under any other
// loadType, read from charts of z/b = 0 .. 5 by three-point interpolation. From z/b = 5 on the
// chart's last value holds; a negative or undefined ratio gets the value at the surface.
void CALCULATESANDREESEASC(const double& b, const double& z, const int& loadType, double& A);
