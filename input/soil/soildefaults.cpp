/*
 * Computes p-y defaults from the strength for one soil class; members belonging to other classes,
 * and all members for an unknown class, keep the initial values of the struct.
 */
#include "input/soil/soildefaults.h"

#include "input/soil/soilmodeltable.h"
#include "model/defaultpyparameters.h"

SoilDefaults soilDefaults(int soilClass, double strength, int waterState, int loadType) {
    SoilDefaults d;
    switch (soilClass) {
        case CohesiveSoil:
            E50PYPROPCLAY(strength, d.eps50);
            JPYPROPCLAY(strength, d.J);
            KIMODULUSCLAY(strength, loadType, d.kClay);
            break;
        case GranularSoil: KIMODULUSSAND(strength, waterState, d.kSand); break;
        case RockSoil: KIMODULUSROCK(strength, d.em); break;
        default: break;
    }
    return d;
}
