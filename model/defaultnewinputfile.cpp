#include "model/defaultnewinputfile.h"

#include <string>

#include "model/calculatetotalvellisontforce.h"
#include "model/defaultpyparameters.h"
#include "model/inputpara.h"
#include "model/keptitems.h"
#include "model/modelblocks.h"
#include "model/pilesectionproperties.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/datetime.h"

namespace {

// A layer of the new project, with every default flag set.
void setLayer(int k, double thickness, const char* name, int colour, int water, int soilClass,
              const double (&pypara)[PYPARAROWS]) {
    LayerBlock l;
    l.thickness = thickness;
    l.name = name;
    l.colour = colour;
    l.water = water;
    l.soilClass = soilClass;
    for (int r = 0; r < PYPARAROWS; ++r) l.pypara[r] = pypara[r];
    l.defaultStiffness = l.defaultStrength = l.defaultPypara = 1;
    applyLayer(k, l);
}

}  // namespace

void DEFAULTNEWINPUTFILE() {
    // Every member a new project holds is set below; what it does not hold (rows above the new
    // counts, the results, which count as absent with RESULTSFLAG 0) keeps what it held.
    JOBNUMBER = "Job AA0001-2014";
    DESIGNENGINEER = "Engineer Name Put Here";
    CLIENTNAME = "Client Name Put Here";

    int year, month, day, hour, minute, second;
    IOsDateGet(year, month, day);
    IOsTimeGet(hour, minute, second);
    std::string text;
    IDateToString(text, year, month, day, 17, " ");
    PROJECTDATE = text;
    ITimeToString(text, hour, minute, second);
    PROJECTTIME = text;

    NLOAD = 100;
    NSTEP = 50;
    MAXDISP = 1.2;
    TOL = 1.0E-05;
    STINC = 0.1;
    NE = 50;
    UNITTYPE = 1;

    PL = 25.0;
    PILETOPRL = 10.0;
    PILEBATTER = 0;
    SURFACEANGLE = 0;
    PILED = 0.6;

    PILESECNUM = 1;
    PILETYPE = BOREDPILE;
    PTSECTION(1) = BOREDPILE;
    SECTIONTYPE = 1;
    STSECTION(1) = 1;

    P1 = 0.6;
    P2 = P3 = P4 = P5 = 0;
    PILEE = 3.5E+07;
    PILELS = 0;
    PILEAS = 0;
    double netArea = 0, Ixx = 0, Izz = 0;
    PILESECTIONPROPERTIES(SECTIONTYPE, P1, P2, P3, P4, P5, PILELS, PILEAS, netArea, Ixx, Izz);

    P1SECTION(1) = P1;
    P2SECTION(1) = P2;
    P3SECTION(1) = P3;
    P4SECTION(1) = P4;
    P5SECTION(1) = P5;
    PILEDXSECTION(1) = PILED;
    PILEDZSECTION(1) = PILED;
    PILEESECTION(1) = PILEE;
    PILEIXXSECTION(1) = Ixx;
    PILEIZZSECTION(1) = Izz;
    PILELSSECTION(1) = PILELS;
    PILEASSECTION(1) = PILEAS;

    PILEN = 4;
    const double offset = 3 * P1;
    const double headX[4] = {-offset, -offset, offset, offset};
    const double headZ[4] = {-offset, offset, -offset, offset};
    for (int i = 1; i <= 4; ++i) {
        PILELG(i) = PL;
        PILEXBG(i) = 0;
        PILEZBG(i) = 0;
        PILEALPHAG(i) = 0;
        PILEBETAG(i) = 0;
        PILEXG(i) = headX[i - 1];
        PILEZG(i) = headZ[i - 1];
        PILETYPEG(i) = 1;
    }

    PILECAPTHICKNESS = 1.5;

    // The first segment carries the elastic bending stiffness of the new section, so that the
    // bending-stiffness page shows the section's EI rather than 0. PILEI, the single pile's
    // inertia, is left as it is: the page's "Default" offers PILEE x PILEI.
    NONLINEARPILE = 0;
    PILESEGNUM = 1;
    PILESEGLENGTH(1) = 25.0;
    SECTIONYIELDMOMENT(1) = PILEE * Ixx;

    BOUNDARYOPTION = RIGID;
    PILEHEADSPRING = NEWPROJECTHEADSPRING;
    BOUNDARYOPTIONARRAY.fill(RIGID);
    PILEHEADSPRINGARRAY.fill(NEWPROJECTHEADSPRING);

    setNewProjectColours();

    NX = 2;
    NZ = 2;
    SPACINGXG.fill(2.0);
    SPACINGZG.fill(2.0);
    PILE3DSELECT.fill(1);

    // The p-y parameters are the default rules' own numbers, as the soil layer dialog stores them
    // for a layer set to its defaults: OK on the dialog with nothing edited changes nothing.
    double sandModulus = 0, clayStrain = 0, clayJ = 0;
    KIMODULUSSAND(35.0, 1, sandModulus);
    E50PYPROPCLAY(30.0, clayStrain);
    JPYPROPCLAY(30.0, clayJ);
    LAYERNO = 2;
    setLayer(1, 5.0, "New First Layer - Sand", IGrRGB(224, 244, 246), 1, GRANULARSOIL,
             {17.0, 35.0, 0, 0, sandModulus, 32.0, 0, 0});
    setLayer(2, 25.0, "New Second Layer - Clay", IGrRGB(236, 232, 156), 1, COHESIVESOIL,
             {18.0, 30.0, clayStrain, clayJ, 0, 23.0, 0, 0});

    LOADNUM = 1;
    FY(1) = 0;
    FX(1) = 1500.0;
    MX(1) = 0;
    FZ(1) = 1000.0;
    MZ(1) = 0;
    MY(1) = 0;
    XCOORD(1) = 0;
    ZCOORD(1) = 0;
    updateLoadResultant();

    DEFAULTCYCLELOADING = 1;
    CYCLELOADNUMBER = 1;
    // The title and description, every load case's name, and no distributed loads and no group
    // effects, as the option pages first show them.
    applyKeptItems(keptItemsOfNewProject("Project Name Put Here", "Notes", MAXLOADCASES));
    PMOPTION = IGNOREGROUPEFFECTS;
    CPROPTION = 1;
    PMXC.fill(1.0);
    PMZC.fill(1.0);
    CPR.fill(1.0);
    // PMFX and PMFZ are the group-factor page's own working values, which it fills before it
    // shows them: a new project leaves them.

    RESULTSFLAG = 0;

    PYPLOTNODENUM = 1;
    PYPLOTNODE(1) = 2;

    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.SHOWGLOBALAXES = 1;
    o.SHOWLOCALAXES = 1;
    o.SHOWPILECAP = 1;
    o.CONTOUROPTION = 2;
    o.SHOWPILENUMBERS = 1;
    o.SHOWPILELOADS = 1;
    CURRENTINPUTITEM = 1;
    RESULTSDISPLAY = 0;
    VIEW3DQUANTITY = 0;
    o.PILETHICKNESS = 2;
    o.SCALINGFACTOR = 5;
    VIEW3DSTATE.TARGETSHIFTX = 0.0f;
    VIEW3DSTATE.TARGETSHIFTZ = 0.0f;
    CAPRESULTPILESELECTED = 0;
    VIEW3DSTATE.View3DPreset = 0;
}

void setNewProjectColours() {
    PILECOLOR = IGrRGB(0, 0, 160);
    PILECAPCOLOR = IGrRGB(192, 192, 192);
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.DISPCOLOR3D = IGrRGB(0, 0, 255);
    o.BMCOLOR3D = IGrRGB(255, 0, 0);
    o.SFCOLOR3D = IGrRGB(255, 0, 255);
    o.SRCOLOR3D = IGrRGB(128, 0, 0);
    o.AXIALCOLOR3D = IGrRGB(0, 128, 0);
}
