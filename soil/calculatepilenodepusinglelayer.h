#pragma once
// Ultimate lateral soil resistance per metre of pile at depth z as if the soil were one uniform
// layer with the given parameters, for the sixteen p-y model codes (11, 12 null; 21-25 clays;
// 31-33 sands; 41-44 rocks; 51 elastic-plastic; 52 elastic), static (loadType 1) or cyclic.
//
//   param1  effective unit weight (kN/m3)
//   param2  su (kPa) for clays, friction angle (degrees) for sands, UCS (MPa) for rocks
//   param3  eps50 for clays, RQD (%) for 41 and 51 in rock, Mi for 43
//   param4  J for 21-24, Eps-rm for 41, GSI for 43, subgrade modulus Kh (kN/m/m) for 52
//   soilClass is read by code 51 only; waterState by no model.
//   slopeAngle and batterAngle in degrees; only the signs of their products with
//   directionFactor matter for which correction applies.
//   b is the pile width in the loading direction (m).
//
// Returns the peak and residual resistance (kN/m) and the reference displacement that scales
// the model's p-y curve (m). What a model does not write keeps the caller's value: the reference
// displacement of codes 11, 12 and 52, and all three for an unknown code or code 51 in a class
// other than cohesive, granular or rock (the batter factor still scales the two resistances).
// A value the formulas cannot give a number for (zero strength or width) comes back as 0 rather
// than as NaN or infinity.
void CALCULATEPILENODEPUSINGLELAYER(const int& code, const int& soilClass, const int& waterState,
                                    const double& param1, const double& param2, const double& param3,
                                    const double& param4, const int& loadType, const double& slopeAngle,
                                    const double& batterAngle, const double& directionFactor,
                                    const double& b, const double& z, double& peak, double& residual,
                                    double& yref);
