/*
 * Resets the global model in place, block by block. Arrays go through one template that picks the
 * way to clear them from their element type, while scalars and structs are assigned directly.
 * Nothing of the old state is carried over but the picture's bitmap and the file names. The
 * outcome is an empty model with its counts at 0, not a new project, whose values
 * DEFAULTNEWINPUTFILE sets.
 */
#include "model/clearmodel.h"

#include <type_traits>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/clearmemory.h"

namespace {

// Numbers are cleared as memory: the results take megabytes whose pages a program that has made
// none yet never touched, and writing zeros there would have the system supply every page.
template <class A>
void zero(A& a) {
    using T = std::remove_cvref_t<decltype(a.data[0])>;
    // The size comes from sizeof, so data must be an array held in the object itself: for a
    // pointer only the pointer's own bytes would be cleared.
    if constexpr (std::is_arithmetic_v<T>)
        vl::clearMemory(a.data, sizeof a.data);  // zero bytes are the number 0 of every such type
    else
        for (auto& text : a) zeroText(text);
}

}  // namespace

void clearModel() {
    zeroText(PROJECTTITLE); zeroText(JOBNUMBER); zeroText(PROJECTDATE); zeroText(DESIGNENGINEER);
    zeroText(PROJECTDESCRIPTION); zeroText(CLIENTNAME); zeroText(PROJECTTIME);

    NLOAD = NSTEP = NE = UNITTYPE = 0;
    MAXDISP = TOL = STINC = 0.0;

    // The arrays are cleared over their whole capacity, not just up to the old count, so raising
    // PILEN later uncovers no pile of the previous model.
    PILEN = 0;
    zero(PILETYPEG); zero(PILEXG); zero(PILEZG); zero(PILELG); zero(PILEXBG); zero(PILEZBG);
    zero(PILEALPHAG); zero(PILEBETAG); zero(SPACINGXG); zero(SPACINGZG);
    PILETOPRL = 0.0; NX = NZ = 0; PILECAPTHICKNESS = 0.0;

    zero(BOUNDARYOPTIONARRAY); zero(PILEHEADSPRINGARRAY);
    // For the connection 0 is a real code, PINNED, whereas a new project starts with RIGID.
    BOUNDARYOPTION = 0; PILEHEADSPRING = 0.0;

    PILESECNUM = 0;
    zero(PTSECTION); zero(STSECTION);
    zero(P1SECTION); zero(P2SECTION); zero(P3SECTION); zero(P4SECTION); zero(P5SECTION);
    zero(PILEDXSECTION); zero(PILEDZSECTION); zero(PILEESECTION);
    zero(PILEIXXSECTION); zero(PILEIZZSECTION); zero(PILELSSECTION); zero(PILEASSECTION);

    NONLINEARPILE = PILESEGNUM = 0;
    zero(PILESEGLENGTH); zero(SECTIONYIELDMOMENT);

    PL = PILED = PILEE = PILEI = PILEAS = PILELS = 0.0;
    PILEBATTER = SURFACEANGLE = 0.0;
    P1 = P2 = P3 = P4 = P5 = 0.0;
    PILETYPE = SECTIONTYPE = 0;
    LOADVER = LOADHOR = LOADBM = 0.0;
    AXIALSTEPNUM = NUMLOADAXLC = 0;
    zero(LOADFACTORAXLC); zero(VDISPHEADC); zero(MAXSHAFTFRICTIONC); zero(PILEAXLFC);
    MAXENDBEARINGC = 0.0;
    zero(LOADINPUT); zero(VERTICALLOADINPUT);
    SINGLEPILERESULTS = {};

    LAYERNO = 0;
    zero(LAYERNAME); zero(LAYERTHK); zero(LAYERTYPE); zero(WATERTABLE); zero(PYPARA);
    zero(LAYERCOLOR); zero(DEFAULTSTRENGTH); zero(DEFAULTSTIFFNESS); zero(DEFAULTPYPARA);
    zero(MATERIAL);

    LOADNUM = 0;
    zero(LOADCASENAME);
    zero(FX); zero(FY); zero(FZ); zero(MX); zero(MY); zero(MZ); zero(XCOORD); zero(ZCOORD);
    zero(LOADRESULTANT);

    // Here 0 is not the default setting, which is 1: with DEFAULTCYCLELOADING at 0, for instance,
    // both file comparisons expect a cycle number to follow.
    DEFAULTCYCLELOADING = DEFAULTDISTRIBUTEDLOAD = DEFAULTGROUPEFFECTS = CYCLELOADNUMBER = 0;

    DISTRILOADNUM = 0;
    zero(DISTRILOADNODEARRAY); zero(DISTRIHORLOADARRAY); zero(DISTRIBMARRAY);
    zero(DISTRIDISPARRAY); zero(DISTRILOADDEPTHARRAY);

    PMOPTION = CPROPTION = 0;
    // These multipliers become 0, not a neutral factor; DEFAULTNEWINPUTFILE fills PMXC, PMZC and
    // CPR with 1.0.
    zero(PMXC); zero(PMZC); zero(PMFX); zero(PMFZ); zero(CPR);
    PMARRAY.fill(1.0);

    PYPLOTNODENUM = 0;
    zero(PYPLOTNODE); zero(PYDISPG); zero(PYPUG);
    zero(PILE3DSELECT);

    zero(DISPTPILECAPGC); zero(DISPPILEGC); zero(FORCEPILEGC);
    zero(DISPUV); zero(ROTUV); zero(BMUV); zero(SFUV); zero(SRUV);
    zero(DISPUW); zero(ROTUW); zero(BMUW); zero(SFUW); zero(SRUW); zero(PAFORCE);
    zero(PYGC); zero(PMGC); zero(TZGC);
    zero(PUPXGC); zero(PURXGC); zero(YRXGC); zero(EDEPTHXGC);
    zero(PUPZGC); zero(PURZGC); zero(YRZGC); zero(EDEPTHZGC);
    zero(MODE3DISPCG); zero(MODE3FORCECG); zero(MODE3DISPTG); zero(MODE3FORCETG);
    zero(MODE4TWISTG); zero(MODE4TORQUEG);

    RESULTSFLAG = RESULTSDISPLAY = 0;
    // INPUTFILENAME and DISPLAYFILENAME name the file, not its content: the caller sets them.
    CURRENTINPUTITEM = CAPRESULTPILESELECTED = FLAGGRP = 0;

    // The picture's bitmap is the program's, not the project's: it stays to be replaced.
    const int bitmap = VIEW3DSTATE.VIEW3DBITMAP;
    // Assigning a fresh object restores the struct's own initial values, and overwrites the bitmap
    // too, so that had to be read first.
    VIEW3DSTATE = VIEW3DSTATE_T{};
    VIEW3DSTATE.VIEW3DBITMAP = bitmap;
    PILECOLOR = PILECAPCOLOR = VIEW3DQUANTITY = 0;
}
