#pragma once
// The coefficient B of the Reese sand p-y model (the factor on the resistance at the curve's
// intermediate point) at depth z for a pile of width b: B_s under static loading (loadType 1),
// B_c under any other loadType, from charts of z/b = 0 .. 5 read like those of A.
void CALCULATESANDREESEBSC(const double& b, const double& z, const int& loadType, double& B);
