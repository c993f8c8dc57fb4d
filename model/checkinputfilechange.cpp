#include "model/checkinputfilechange.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/changerules.h"
#include "model/inputpara.h"
#include "model/projectfile.h"
#include "model/textmodelfile.h"

using textmodel::TextReader;

namespace {

// The files of this layout hold reals in 15 digits, which need not read back to the model's
// number: a real differs by more than EPS relative to the size of the model's value (a model and
// file both 0, 0/0, is no difference; a model value of 0 against any other value is one).
constexpr double EPS = 0.001;
constexpr double PYPARATHRESHOLD = 1.0E-05;

bool differsAbsolute(double file, double model) { return std::fabs(file - model) > EPS; }
// Relative to the model value's size, so a negative value is compared like a positive one.
bool differsRelative(double file, double model) { return std::fabs(file - model) / std::fabs(model) > EPS; }
// Small p-y parameters are compared absolutely: relative to nearly nothing, any change is large.
bool differsPyParameter(double file, double model) {
    return model > PYPARATHRESHOLD ? differsRelative(file, model) : differsAbsolute(file, model);
}

// Items of the text layout: fields of a line, left to right, and lines of their own.
class Comparison : public changerules::FirstDifference<TextReader> {
public:
    using FirstDifference::FirstDifference;

    void relative(double model, int itemCode) { real(model, itemCode, differsRelative); }
    void pyParameter(double model, int itemCode) { real(model, itemCode, differsPyParameter); }

    // Items on the current line, left to right: integers here, reals through the base class.
    void integer(int width, int model, int itemCode) {
        if (changed()) return;
        const int file = r.integer(width, "");
        if (!r.ok() || file != model) code = itemCode;
    }

    // Items on a line of their own.
    bool line(int itemCode) {
        if (changed()) return false;
        if (!r.nextLine("")) code = itemCode;
        return !changed();
    }
    void integerLine(int width, int model, int itemCode) {
        if (line(itemCode)) integer(width, model, itemCode);
    }
    void relativeLine(double model, int itemCode) {
        if (line(itemCode)) relative(model, itemCode);
    }
    // A text of `length` characters against the whole model text: the line holds no more, so a
    // model text with more than blanks beyond it differs. The reader takes a text as a whole line.
    void textLine(std::string_view model, int length, int itemCode) {
        text(model, length, itemCode);
        if (!changed() && model.find_first_not_of(' ', static_cast<std::size_t>(length)) != std::string_view::npos)
            code = itemCode;
    }
    // Lines passed over by their place, whatever they hold: the version and keyword lines.
    void skipLine() { r.skipLine(""); }
};

// Loops run over the model's counts once they have been found equal to the file's; a count
// beyond its capacity must not drive a loop at all.
bool within(int count, int capacity) { return count >= 0 && count <= capacity; }

void compareModel(Comparison& c) {
    c.skipLine();  // the version line
    c.skipLine();  // "Title"
    c.textLine(PROJECTTITLE.view(), 64, 11);
    c.textLine(JOBNUMBER.view(), 64, 12);
    c.textLine(DESIGNENGINEER.view(), 64, 13);
    c.textLine(CLIENTNAME.view(), 64, 14);
    c.skipLine();  // the date
    c.textLine(PROJECTDESCRIPTION.view(), 64, 15);

    c.skipLine();  // "Option"
    c.integerLine(3, NLOAD, 21);
    c.integerLine(3, NSTEP, 22);
    c.relativeLine(MAXDISP, 23);
    c.relativeLine(TOL, 24);
    c.relativeLine(STINC, 25);
    c.integerLine(3, NE, 26);
    c.integerLine(1, UNITTYPE, 27);

    c.skipLine();  // "Pile"
    c.integerLine(1, PILETYPE, 31);
    c.integerLine(1, SECTIONTYPE, 32);
    // The section line holds the dimensions the section type needs; its first value is compared
    // with the pile's diameter too.
    double fileP1 = 0.0;
    const bool sectionLine = SECTIONTYPE >= 1 && SECTIONTYPE <= 6;
    if (sectionLine && c.line(33)) {
        c.relative(P1, 33);
        fileP1 = c.lastFileValue;
        switch (SECTIONTYPE) {
        case 2: case 5:
            c.relative(P2, 34);
            break;
        case 4:
            c.relative(P2, 34);
            c.relative(P3, 35);
            c.relative(P4, 36);
            break;
        case 6:
            c.relative(PILELS, 37);
            c.relative(PILEAS, 38);
            c.relative(PILEI, 39);
            break;
        default:
            break;
        }
    }
    // Another section type has no section line, and nothing to compare the diameter with.
    if (!c.changed() && sectionLine && differsRelative(fileP1, PILED)) c.code = 391;
    c.relativeLine(PILEE, 392);
    c.relativeLine(PILEI, 39);
    c.relativeLine(PL, 393);
    c.relativeLine(SURFACEANGLE, 394);
    c.relativeLine(PILEBATTER, 395);
    c.relativeLine(PILETOPRL, 396);
    c.integerLine(1, NONLINEARPILE, 396);
    c.integerLine(2, PILESEGNUM, 397);
    if (!c.changed() && !within(PILESEGNUM, MAXPILESEGMENTS)) c.code = 397;
    for (int i = 1; i <= PILESEGNUM && c.line(398); ++i) {
        c.relative(PILESEGLENGTH(i), 398);
        c.relative(SECTIONYIELDMOMENT(i), 399);
    }
    c.integerLine(1, BOUNDARYOPTION, 3991);
    if (BOUNDARYOPTION == 3) c.relativeLine(PILEHEADSPRING, 3992);

    c.skipLine();  // "Soil"
    c.integerLine(2, LAYERNO, 41);
    if (!c.changed() && !within(LAYERNO, MAXLAYERS)) c.code = 41;
    for (int l = 1; l <= LAYERNO && !c.changed(); ++l) {
        c.textLine(LAYERNAME(l).view(), 256, 42);
        c.integerLine(2, WATERTABLE(l), 43);
        c.relativeLine(LAYERTHK(l), 44);
        c.integerLine(2, LAYERTYPE(l), 45);
        if (c.line(46))
            for (int k = 1; k <= PYPARAROWS; ++k) c.pyParameter(PYPARA(k, l), 46);
    }

    c.skipLine();  // "Load"
    c.integerLine(1, DEFAULTCYCLELOADING, 51);
    if (DEFAULTCYCLELOADING != 1) c.integerLine(5, CYCLELOADNUMBER, 52);
    if (c.line(531)) {
        c.relative(LOADVER, 531);
        c.relative(LOADHOR, 532);
        c.relative(LOADBM, 533);
    }
    c.integerLine(2, DEFAULTDISTRIBUTEDLOAD, 54);
    if (DEFAULTDISTRIBUTEDLOAD != 1) {
        c.integerLine(3, DISTRILOADNUM, 55);
        if (!c.changed() && !within(DISTRILOADNUM, MAXDISTRILOADROWS)) c.code = 55;
        for (int i = 1; i <= DISTRILOADNUM && c.line(561); ++i) {
            // The loads are held by node: the row's node, once equal, says where they are.
            const int n = DISTRILOADNODEARRAY(i);
            c.integer(4, n, 561);
            if (!c.changed() && (n < 1 || n > MAXDISTRILOADROWS)) c.code = 561;
            if (c.changed()) break;
            c.relative(DISTRIHORLOADARRAY(n), 562);
            c.relative(DISTRIBMARRAY(n), 563);
        }
    }
    c.integerLine(2, DEFAULTGROUPEFFECTS, 57);
    if (DEFAULTGROUPEFFECTS != 1)
        for (int l = 1; l <= LAYERNO && !c.changed(); ++l) c.relativeLine(PMARRAY(l), 58);

    c.skipLine();  // "GUI"
    for (int l = 1; l <= LAYERNO && !c.changed(); ++l) {
        c.integerLine(10, LAYERCOLOR(l), 61);
        if (c.line(62)) {
            c.integer(3, DEFAULTSTIFFNESS(l), 62);
            c.integer(3, DEFAULTSTRENGTH(l), 63);
            c.integer(3, DEFAULTPYPARA(l), 64);
        }
    }
}

// The p-y output nodes that end the file become the model's, when they are nodes of its pile
// (the file's element count is the model's when every compared item matched).
void readPyPlotNodes(TextReader& r) {
    const int count = r.countLine(3, "number of p-y output nodes", 0, MAXPYPLOTNODES);
    std::vector<int> nodes(static_cast<std::size_t>(count));
    for (int& n : nodes) n = r.indexLine(3, "p-y output node", NE + 1, PILENODES);
    r.checkLineEnd();
    if (!r.ok()) return;
    PYPLOTNODENUM = count;
    for (int k = 1; k <= count; ++k) PYPLOTNODE(k) = nodes[k - 1];
}

}  // namespace

void CHECKINPUTFILECHANGE(std::string_view INPUTFILENAME, int& code) {
    code = 0;
    std::string bytes;
    bool opened = false;
    if (!projectfile::readWholeFile(INPUTFILENAME, bytes, opened).ok) {
        code = TEXTFILENOTOPENED;
        return;
    }
    Comparison c(bytes);
    compareModel(c);
    code = c.code;
    if (code == 0) readPyPlotNodes(c.r);
}
