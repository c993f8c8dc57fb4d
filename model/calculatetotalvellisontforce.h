#pragma once
// The resultant at the global origin of n cap load cases, in cap order FX, FY, FZ, MX, MY, MZ.
// Each case acts at the plan point (XC, ZC). The arrays start at case 1.
void CALCULATETOTALVELLISONTFORCE(const double* FX, const double* FY, const double* FZ,
                                  const double* MX, const double* MY, const double* MZ,
                                  const double* XC, const double* ZC, const int& N, double& TFX,
                                  double& TFY, double& TFZ, double& TMX, double& TMY, double& TMZ);

// The model's load cases reduced into LOADRESULTANT.
void updateLoadResultant();
