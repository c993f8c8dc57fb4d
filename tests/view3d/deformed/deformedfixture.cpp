/*
 * Puts the program-wide model, results and display options into one known state before each test,
 * then runs deformed builds on a record the fixture owns.
 */
#include "tests/view3d/deformed/deformedfixture.h"

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"

void Deformed::SetUp() {
    View3D::SetUp();
    resetModel();
}

void Deformed::resetModel() {
    DEFAULTNEWINPUTFILE();
    for (auto* a : {&DISPUV, &DISPUW, &BMUV, &BMUW, &SFUV, &SFUW, &SRUV, &SRUW, &PAFORCE}) a->fill(0.0);
    DISPTPILECAPGC.fill(0.0);
    DISPPILEGC.fill(0.0);
    RESULTSDISPLAY = 1;
    PICKEDPILE = 0;
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.SHOWGLOBALAXES = o.SHOWLOCALAXES = o.SHOWPILECAP = o.SHOWPILENUMBERS = o.SHOWPILELOADS = 0;
    o.CONTOUROPTION = 3;
    o.SCALINGFACTOR = 5;
    o.PILETHICKNESS = 2;
}

DeformedWork& Deformed::build(int q) {
    VIEW3DQUANTITY = q;
    // The new record replaces and frees the previous one, so a reference returned by an earlier
    // build() must not be used after this.
    work = std::make_unique<DeformedWork>();
    runDeformedBuild(*work);
    return *work;
}
