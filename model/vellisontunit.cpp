#include "model/vellisontunit.h"

#include "model/inputpara.h"

Array1<double, 6> DISPTPILECAPGC;
Array2<double, MAXPILES, 6> DISPPILEGC;
Array2<double, MAXPILES, 6> FORCEPILEGC;

Array2<double, MAXPILES, MAXNODES> DISPUV, ROTUV, BMUV, SFUV, SRUV;
Array2<double, MAXPILES, MAXNODES> DISPUW, ROTUW, BMUW, SFUW, SRUW;
Array2<double, MAXPILES, MAXNODES> PAFORCE;

Array1<double, MAXPILES> PYGC;
Array2<double, MAXPILES, MAXNODES> PUPXGC, PURXGC, YRXGC, EDEPTHXGC;
Array2<double, MAXPILES, MAXNODES> PUPZGC, PURZGC, YRZGC, EDEPTHZGC;
Array1<double, MAXPILES> PMGC, TZGC;

Array2<double, MAXPILES, HEADCURVEPOINTS> MODE3DISPCG, MODE3FORCECG;
Array2<double, MAXPILES, HEADCURVEPOINTS> MODE3DISPTG, MODE3FORCETG;
Array2<double, MAXPILES, HEADCURVEPOINTS> MODE4TWISTG, MODE4TORQUEG;

int RESULTSFLAG;
int RESULTSDISPLAY;
PathText INPUTFILENAME;
PathText DISPLAYFILENAME;
namespace {
// No project file is named at program start: both names hold zero bytes, as static data start.
[[maybe_unused]] const bool fileNamesStartZero = [] {
    zeroText(INPUTFILENAME);
    zeroText(DISPLAYFILENAME);
    return true;
}();
}  // namespace
int CURRENTINPUTITEM = 1;  // the main program's start value
int CAPRESULTPILESELECTED;
int FLAGGRP;
