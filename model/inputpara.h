#pragma once
// The model the engineer describes: one instance of every member, shared by the whole program.
// Arrays are 1-based with the first index fastest; texts are fixed-length and blank-padded once
// set, and zero bytes from program start until a new or opened project sets them.
#include <cstring>

#include "model/capacities.h"
#include "model/codesets.h"
#include "toolkit/base/fixedarray.h"
#include "toolkit/base/fixedtext.h"

using vl::Array1;
using vl::Array2;
using vl::FixedText;

// Every byte of the text zero: a model text as the program starts, before any project sets it.
template <int N>
void zeroText(FixedText<N>& text) {
    std::memset(text.chars, 0, sizeof text.chars);
}

// TITLEBLOCK
extern FixedText<256> PROJECTTITLE;
extern FixedText<64> JOBNUMBER;
extern FixedText<64> PROJECTDATE;
extern FixedText<64> DESIGNENGINEER;
extern FixedText<1280> PROJECTDESCRIPTION;
extern FixedText<64> CLIENTNAME;
extern FixedText<64> PROJECTTIME;

// ANALYSISOPTIONS
extern int NLOAD;
extern int NSTEP;
extern double MAXDISP;
extern double TOL;
extern double STINC;
extern int NE;
extern int UNITTYPE;

// PILELAYOUT
extern int PILEN;
extern Array1<int, MAXPILES> PILETYPEG;
extern Array1<double, MAXPILES> PILEXG, PILEZG;
extern Array1<double, MAXPILES> PILELG;
extern Array1<double, MAXPILES> PILEXBG, PILEZBG;
extern Array1<double, MAXPILES> PILEALPHAG, PILEBETAG;
extern double PILETOPRL;
extern Array1<double, MAXPILES> SPACINGXG, SPACINGZG;
extern int NX, NZ;
extern double PILECAPTHICKNESS;
// The older 3D scene builder's name for it: the depth of its cap box.
inline double& CAPBOXDEPTH = PILECAPTHICKNESS;

// PILETOPCONNECTION
extern Array1<int, MAXPILES> BOUNDARYOPTIONARRAY;
extern Array1<double, MAXPILES> PILEHEADSPRINGARRAY;
extern int BOUNDARYOPTION;
extern double PILEHEADSPRING;

// SECTIONTABLE
extern int PILESECNUM;
extern Array1<int, MAXSECTIONS> PTSECTION, STSECTION;
extern Array1<double, MAXSECTIONS> P1SECTION, P2SECTION, P3SECTION, P4SECTION, P5SECTION;
extern Array1<double, MAXSECTIONS> PILEDXSECTION, PILEDZSECTION;
extern Array1<double, MAXSECTIONS> PILEESECTION;
extern Array1<double, MAXSECTIONS> PILEIXXSECTION, PILEIZZSECTION;
extern Array1<double, MAXSECTIONS> PILELSSECTION, PILEASSECTION;

// BENDINGSTIFFNESSINPUT
extern int NONLINEARPILE;
extern int PILESEGNUM;
extern Array1<double, MAXPILESEGMENTS> PILESEGLENGTH;
extern Array1<double, MAXPILESEGMENTS> SECTIONYIELDMOMENT;

// Single-pile values: work values of the section being edited and the single pile.
extern double PL, PILED, PILEE, PILEI, PILEAS, PILELS;
extern double PILEBATTER, SURFACEANGLE;
extern double P1, P2, P3, P4, P5;
extern int PILETYPE, SECTIONTYPE;
extern double LOADVER, LOADHOR, LOADBM;
// The axial load-settlement run of the single pile: its steps, the load factor (of LOADVER) and
// head settlement (m) of each, the ultimate shaft resistance per node and end bearing (kN), the
// axial force per node (kN). Nothing of the group program fills them; they stay zero.
extern int AXIALSTEPNUM, NUMLOADAXLC;
extern Array1<double, MAXAXIALSTEPS> LOADFACTORAXLC, VDISPHEADC;
extern Array1<double, MAXNODES> MAXSHAFTFRICTIONC, PILEAXLFC;
extern double MAXENDBEARINGC;
// The single pile's nodal loads: lateral force (2i - 1) and moment (2i) at node i, and the
// vertical force at each node. Nothing of the group program fills them; they stay zero.
extern Array1<double, 2 * MAXNODES> LOADINPUT;
extern Array1<double, MAXNODES> VERTICALLOADINPUT;
// The node results of the single-pile run, node 1 at the pile head: lateral displacement,
// rotation (rad), bending moment, shear force, depth below the head, soil reaction and ultimate
// resistance per unit length, effective vertical stress.
struct SinglePileResults {
    Array1<double, MAXNODES> DISPL, ROT, BM, SF, DP, SR, PUC, SIGMAVC;
};
extern SinglePileResults SINGLEPILERESULTS;

// SOILPROFILE
extern int LAYERNO;
extern Array1<FixedText<256>, MAXLAYERS> LAYERNAME;
extern Array1<double, MAXLAYERS> LAYERTHK;
extern Array1<int, MAXLAYERS> LAYERTYPE;
extern Array1<int, MAXLAYERS> WATERTABLE;
extern Array2<double, PYPARAROWS, MAXLAYERS> PYPARA;
extern Array1<int, MAXLAYERS> LAYERCOLOR;
extern Array1<int, MAXLAYERS> DEFAULTSTRENGTH, DEFAULTSTIFFNESS, DEFAULTPYPARA;
extern Array1<FixedText<256>, MAXLAYERS> MATERIAL;

// LOADCASES
extern int LOADNUM;
extern Array1<FixedText<256>, MAXLOADCASES> LOADCASENAME;
extern Array1<double, MAXLOADCASES> FX, FY, FZ, MX, MY, MZ, XCOORD, ZCOORD;
extern Array1<double, 6> LOADRESULTANT;
// The load totals of the load input and the analysis are the resultant itself.
inline Array1<double, 6>& LOADTOTALS = LOADRESULTANT;

// LOADOPTIONS
extern int DEFAULTCYCLELOADING;
extern int DEFAULTDISTRIBUTEDLOAD;
extern int DEFAULTGROUPEFFECTS;
extern int CYCLELOADNUMBER;

// DISTRIBUTEDLOADTABLE: rows name nodes; values are held by node number.
extern int DISTRILOADNUM;
extern Array1<int, MAXDISTRILOADROWS> DISTRILOADNODEARRAY;
extern Array1<double, MAXDISTRILOADROWS> DISTRIHORLOADARRAY, DISTRIBMARRAY, DISTRIDISPARRAY;
extern Array1<double, MAXDISTRILOADROWS> DISTRILOADDEPTHARRAY;

// PMULTIPLIERS
extern int PMOPTION;
extern Array1<double, MAXPILES> PMXC, PMZC;
extern Array1<double, MAXPILES> PMFX, PMFZ;
extern int CPROPTION;
extern Array1<double, MAXPILES> CPR;
extern Array1<double, MAXLAYERS> PMARRAY;

// PYCURVEPLOTDATA
extern int PYPLOTNODENUM;
extern Array1<int, MAXPYPLOTNODES> PYPLOTNODE;
extern Array2<double, PYCURVEPOINTS, MAXPYPLOTNODES> PYDISPG, PYPUG;

// DISPLAYSELECTION
extern Array1<int, MAXPILES> PILE3DSELECT;

// The batter angle in degrees that belongs to a batter (horizontal over vertical):
// PILEALPHAG = batterAngle(PILEXBG), PILEBETAG = batterAngle(PILEZBG).
double batterAngle(double batter);
// The batter that belongs to a batter angle in degrees: the inverse of batterAngle.
double batterOfAngle(double angle);
