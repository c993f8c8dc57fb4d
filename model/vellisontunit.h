#pragma once
// Results of the last analysis and the run and application state beside them.
// Indices: (pile, dof), (pile, node) and (pile, curve point), first index fastest.
#include <climits>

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
// A path as long as the system takes one (PATH_MAX counts the closing zero, so one more than
// the longest path fits). No project file stores a path, so none is cut to a file's field.
using PathText = FixedText<PATH_MAX>;
// The project's one absolute path, set when a project is created or opened and changed only by a
// Save As: everything that writes, compares, names or lists the project takes it from here, so a
// file dialog that changes the working directory moves nothing.
extern PathText INPUTFILENAME;
// The single-pile routines know the project's path as FILENAME; the run saves under it as the
// module's PROJECTFILEPATH.
inline PathText& FILENAME = INPUTFILENAME;
inline PathText& PROJECTFILEPATH = INPUTFILENAME;
// The name the Title dialog shows as "File name": the name the project was opened by, the new
// project's file name, or after a Save As the file's name without folder and extension.
extern PathText DISPLAYFILENAME;
// The item last chosen in the pile or section lists (the layout pages highlight that pile); the
// input dialogs' CURRENTITEMNUM.
extern int CURRENTINPUTITEM;
extern int CAPRESULTPILESELECTED;
extern int FLAGGRP;
