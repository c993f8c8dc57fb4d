#pragma once
// The axial model of one pile in one loading direction, prepared once for a head curve or a
// force profile: section values, ultimate shaft force and soil class of every node, the
// ultimate end bearing (zero in tension) and the axial rigidity E·A of every node. The pile's
// self weight is no part of it.
#include "model/capacities.h"
#include "soil/axialstatus.h"
#include "toolkit/base/fixedarray.h"

struct AxialPileModel {
    int NE = 0;
    int installationType = 1;
    double PL = 0.0;  // pile length (m)
    double D = 0.0;   // pile width (m)
    double perimeter = 0.0, grossArea = 0.0, PILEASSEC = 0.0;  // m, m², m² (net)
    double endBearing = 0.0;                                  // kN, zero in tension
    vl::Array1<double, MAXNODES> MAXSHAFTFRICTION;            // kN per node
    vl::Array2<double, MAXNODES, PYPARAROWS> NDPYPROP;
    vl::Array1<double, MAXNODES> SIGMAV;  // kPa
    vl::Array1<int, MAXNODES> NODEM;
    vl::Array1<double, MAXNODES> NODEEA;  // kN
};

// Prepares the model from the pile's section (E in kPa, shape and dimensions P1..P4, P4 also
// standing for P5), its length and width, the soil layers and the direction (greater than zero
// for tension, which drops the end bearing). Refuses an element count, length, width,
// modulus, section or soil the axial routines cannot work with.
AxialStatus prepareAxialPile(int NE, int installationType, double PL, double D, double E, double P1,
                             double P2, double P3, double P4, int NL, const int* LAYERTYPE,
                             int sectionShape, const int* WATERTABLE, const double* LAYERTHK,
                             const double* PYPARA, double direction, AxialPileModel& pile);

// The load transfer from the toe on a prepared pile: head displacement and force for a toe
// displacement, and the axial force at every node into PAFORCE (NE + 1 entries).
AxialStatus transferFromToe(const AxialPileModel& pile, double toeDisplacement,
                            double& headDisplacement, double& headForce, double* PAFORCE);

// The same for several toe displacements at once (at most HEADFORCESAMPLES), each as alone.
void transferFromToes(const AxialPileModel& pile, int count, const double* toeDisplacement,
                      double* headDisplacement, double* headForce, double* const* PAFORCE, AxialStatus* status);
