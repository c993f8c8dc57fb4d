#pragma once
// Results of the last analysis and the run and application state beside them.
// Indices: (pile, dof), (pile, node) and (pile, curve point), first index fastest.
#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"
#include "toolkit/base/fixedtext.h"

using vl::Array1;
using vl::Array2;
using vl::FixedText;

// FLAGGRP outcome codes of an analysis run.
enum FLAGGRPCODE {
    FLAGCONVERGED = 101,
    FLAGITERATIONLIMIT = 102,
    FLAGDISPLACEMENTLIMIT = 103,
    FLAGHEADCURVEEXHAUSTED = 104,
    FLAGSINGULARTANGENT = 105,
    FLAGPILESOLVEFAILED = 106,  // a lateral pile solve failed at the final cap displacement
    FLAGMODELREFUSED = 107      // the model failed its check before the solve
};

// GROUPCAPRESULTS
extern Array1<double, 6> DISPTPILECAPGC;
extern Array2<double, MAXPILES, 6> DISPPILEGC;
extern Array2<double, MAXPILES, 6> FORCEPILEGC;

// PILENODERESULTS
extern Array2<double, MAXPILES, MAXNODES> DISPUV, ROTUV, BMUV, SFUV, SRUV;
extern Array2<double, MAXPILES, MAXNODES> DISPUW, ROTUW, BMUW, SFUW, SRUW;
extern Array2<double, MAXPILES, MAXNODES> PAFORCE;

// SOILRESPONSERESULTS
extern Array1<double, MAXPILES> PYGC;
extern Array2<double, MAXPILES, MAXNODES> PUPXGC, PURXGC, YRXGC, EDEPTHXGC;
extern Array2<double, MAXPILES, MAXNODES> PUPZGC, PURZGC, YRZGC, EDEPTHZGC;
extern Array1<double, MAXPILES> PMGC, TZGC;

// HEADCURVES
extern Array2<double, MAXPILES, HEADCURVEPOINTS> MODE3DISPCG, MODE3FORCECG;
extern Array2<double, MAXPILES, HEADCURVEPOINTS> MODE3DISPTG, MODE3FORCETG;
extern Array2<double, MAXPILES, HEADCURVEPOINTS> MODE4TWISTG, MODE4TORQUEG;

// Run and application state.
extern int RESULTSFLAG;
extern int RESULTSDISPLAY;
extern FixedText<256> INPUTFILENAME;
extern FixedText<256> PROJECTFILEPATH;
// DISPLAYFILENAME: the project's full path, under which the project is written and compared.
inline FixedText<256>& DISPLAYFILENAME = PROJECTFILEPATH;
// The single-pile routines know the project's path as FILENAME.
inline FixedText<256>& FILENAME = PROJECTFILEPATH;
extern int CURRENTINPUTITEM;
extern int CAPRESULTPILESELECTED;
extern int FLAGGRP;
