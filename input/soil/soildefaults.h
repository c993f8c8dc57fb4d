#pragma once
// The defaults the soil layer dialog proposes for a layer's p-y parameters, from its class and
// its strength at the top (su in kPa, phi in degrees or UCS in MPa).

struct SoilDefaults {
    double eps50 = 0, J = 0, kClay = 0;       // cohesive soils
    double kSand = 0;                         // granular soils
    double em = 0;                            // rocks: 215 sqrt(UCS) MPa, in kPa
    double epsRm = 5.0e-5, rqd = 50.0, mi = 20.0, gsi = 50.0, mur = 0.25;
};

// waterState: 1 below the water table; loadType: 1 static.
SoilDefaults soilDefaults(int soilClass, double strength, int waterState, int loadType);
