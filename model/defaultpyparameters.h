#pragma once
// Default p-y parameters that the soil layer input proposes from a layer's strength.

// Clay constant J from the undrained shear strength su (kPa): 0.5 up to 25 kPa, 0.25 above.
void JPYPROPCLAY(const double& su, double& J);

// Strain at half the maximum stress of a clay, eps50, by bands of su (kPa), each band closed at
// its upper end: 0.02 up to 24, 0.01 up to 48, 0.007 up to 96, 0.005 up to 192, 0.004 above.
void E50PYPROPCLAY(const double& su, double& eps50);

// Initial subgrade modulus k of a clay (kN/m3) by bands of su (kPa) and the load type
// (1 static, any other value cyclic).
void KIMODULUSCLAY(const double& su, const int& loadType, double& k);

// Initial subgrade modulus k of a sand (kN/m3) from the friction angle (degrees, taken within
// 20 .. 40) below the water table (waterState 1) or above it (0); another water state leaves k.
void KIMODULUSSAND(const double& phi, const int& waterState, double& k);

// Rock mass modulus Em (kPa) from the unconfined compressive strength (MPa): 215 sqrt(UCS) MPa.
void KIMODULUSROCK(const double& UCS, double& Em);
