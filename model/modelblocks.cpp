/*
 * Copies parts of a file that has passed its checks into the model's global arrays. Piles,
 * sections and layers go in by 1-based number; the caller sets the model's counts of them, which
 * nothing here changes.
 */
#include "model/modelblocks.h"

#include "model/pilesectionproperties.h"

void applyOptions(const OptionsBlock& o) {
    NLOAD = o.nload;
    NSTEP = o.nstep;
    MAXDISP = o.maxDisp;
    TOL = o.tol;
    STINC = o.stinc;
    NE = o.ne;
    UNITTYPE = o.unitType;
}

void applyPile(int i, const PileBlock& p) {
    PILETYPEG(i) = p.section;
    PILEXG(i) = p.x;
    PILEZG(i) = p.z;
    PILEXBG(i) = p.xBatter;
    PILEZBG(i) = p.zBatter;
    PILEALPHAG(i) = p.alpha;
    PILEBETAG(i) = p.beta;
    PILELG(i) = p.length;
}

void applySection(int s, const SectionBlock& c) {
    PTSECTION(s) = c.installation;
    STSECTION(s) = c.shape;
    for (std::size_t k = 0; k < SECTIONREALS.size(); ++k) (*SECTIONREALS[k])(s) = c.reals[k];
    // Must come after the loop, because it works from the dimensions just stored.
    updateSectionPerimeterAndArea(s);
}

void applyLayer(int l, const LayerBlock& y) {
    LAYERNAME(l) = y.name;
    WATERTABLE(l) = y.water;
    LAYERTHK(l) = y.thickness;
    LAYERTYPE(l) = y.soilClass;
    // The block counts from 0 and the model from 1: y.pypara[5] goes to row 6.
    for (int k = 1; k <= PYPARAROWS; ++k) PYPARA(k, l) = y.pypara[k - 1];
    LAYERCOLOR(l) = y.colour;
    DEFAULTSTIFFNESS(l) = y.defaultStiffness;
    DEFAULTSTRENGTH(l) = y.defaultStrength;
    DEFAULTPYPARA(l) = y.defaultPypara;
}
