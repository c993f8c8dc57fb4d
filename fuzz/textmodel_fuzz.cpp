// Feeds bytes to the text model reader: it must refuse or accept them without a crash, a leak or a
// sanitizer report, a file it accepts must go into the model safely, and the model it gives must
// save as a project file and read back to the same bytes. The mutator changes counts, codes and
// numbers of a file the reader takes, in the model, and writes the model again in the reader's
// layout, so that most inputs reach the load.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/codesets.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/keeppyoutputnodesonthepile.h"
#include "model/openinputtxtfile.h"
#include "model/projectfile.h"
#include "modelmutation.h"
#include "modelroundtrip.h"
#include "textmodellayout.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

AcceptedShare share("text model reader");
AcceptedInputs acceptedInputs;

// A pile names its section in a field of one digit.
constexpr int NAMEDSECTIONS = 9;

// The layout takes codes and the number of cycles as they stand, while a project file carries
// only codes of their sets and a cyclic loading of one cycle or more, and refuses to be written
// with another: such a model has no round trip to make.
bool projectFileCarriesIt() {
    if (DEFAULTCYCLELOADING != 1 && CYCLELOADNUMBER < 1) return false;
    for (int s = 1; s <= PILESECNUM; ++s)
        if (PTSECTION(s) < DRIVENPILE || PTSECTION(s) > BOREDPILE || STSECTION(s) < 1 || STSECTION(s) > 8) return false;
    for (int l = 1; l <= LAYERNO; ++l)
        if (WATERTABLE(l) < 0 || WATERTABLE(l) > 1 || LAYERTYPE(l) < SOILNULL || LAYERTYPE(l) > ROCK ||
            !projectfile::holdsPyModelCode(PYPARA(6, l)))
            return false;
    return true;
}

// Every input starts from a new project: the reader keeps what its layout does not hold.
bool readModel(std::string_view bytes) {
    DEFAULTNEWINPUTFILE();
    return decodeTextModel(bytes).ok;
}

// Rows name nodes of the pile; a row beyond the nodes moves to one of them.
void keepRowsOnThePile(ModelMutation& m, int from) {
    for (int k = from; k <= DISTRILOADNUM; ++k)
        if (DISTRILOADNODEARRAY(k) < 1 || DISTRILOADNODEARRAY(k) > NE + 1) DISTRILOADNODEARRAY(k) = m.index(NE + 1);
}

void mutateModel(ModelMutation& m) {
    m.some({
        [&] { resizePiles(m, m.count(PILEN, 0, MAXPILES), NAMEDSECTIONS); },
        [&] { resizeSections(m, m.count(PILESECNUM, 0, MAXSECTIONS), NAMEDSECTIONS); },
        [&] { resizeLayers(m, m.count(LAYERNO, 0, MAXLAYERS)); },
        [&] {
            const int old = DISTRILOADNUM;
            DISTRILOADNUM = m.count(DISTRILOADNUM, 0, MAXDISTRILOADROWS);
            keepRowsOnThePile(m, old + 1);
        },
        [&] { resizePyPlotNodes(m, m.count(PYPLOTNODENUM, 0, MAXPYPLOTNODES)); },
        [&] {
            NE = m.count(NE, 1, MAXNODES - 1);
            keepRowsOnThePile(m, 1);
            keepPyOutputNodesOnThePile();
        },

        [&] { if (PILEN > 0) PILETYPEG(m.index(PILEN)) = m.code(1, std::min(PILESECNUM, NAMEDSECTIONS)); },
        [&] { if (PILESECNUM > 0) PTSECTION(m.index(PILESECNUM)) = m.code(DRIVENPILE, BOREDPILE); },
        [&] { if (PILESECNUM > 0) STSECTION(m.index(PILESECNUM)) = m.code(1, 8); },
        [&] { if (LAYERNO > 0) WATERTABLE(m.index(LAYERNO)) = m.code(0, 1); },
        [&] { if (LAYERNO > 0) LAYERTYPE(m.index(LAYERNO)) = m.code(SOILNULL, ROCK); },
        [&] { if (LAYERNO > 0) PYPARA(6, m.index(LAYERNO)) = pyModelCode(m); },
        [&] { DEFAULTCYCLELOADING = m.oneIn(2) ? 1 : m.code(0, 9); },
        [&] { CYCLELOADNUMBER = m.code(1, 99999); },
        [&] { DEFAULTDISTRIBUTEDLOAD = m.oneIn(2) ? 1 : m.code(-9, 99); },
        [&] { DEFAULTGROUPEFFECTS = m.oneIn(2) ? 1 : m.code(-9, 99); },
        [&] { if (DISTRILOADNUM > 0) DISTRILOADNODEARRAY(m.index(DISTRILOADNUM)) = m.code(1, NE + 1); },
        [&] { if (PYPLOTNODENUM > 0) PYPLOTNODE(m.index(PYPLOTNODENUM)) = m.code(1, NE + 1); },
        [&] { (m.oneIn(2) ? NLOAD : NSTEP) = m.code(-99, 999); },
        [&] { UNITTYPE = m.code(0, 9); },
        [&] {
            if (LAYERNO == 0) return;
            const int l = m.index(LAYERNO);
            if (m.oneIn(4)) LAYERCOLOR(l) = m.integer();
            else (m.oneIn(3) ? DEFAULTSTIFFNESS : m.oneIn(2) ? DEFAULTSTRENGTH : DEFAULTPYPARA)(l) = m.code(-99, 999);
        },

        [&] {
            double* reals[] = {&MAXDISP, &TOL, &STINC, &PILETOPRL, &LOADVER, &LOADHOR, &LOADBM};
            double& v = *reals[m.below(std::size(reals))];
            v = m.real(v);
        },
        [&] {
            if (PILESECNUM == 0) return;
            Array1<double, MAXSECTIONS>* reals[] = {&PILEDXSECTION, &PILEIXXSECTION, &PILEESECTION, &P1SECTION,
                                                    &P2SECTION,     &P3SECTION,      &P4SECTION};
            double& v = (*reals[m.below(std::size(reals))])(m.index(PILESECNUM));
            v = m.real(v);
        },
        [&] {
            if (PILEN == 0) return;
            const int i = m.index(PILEN);
            Array1<double, MAXPILES>* reals[] = {&PILEXG, &PILEZG, &PILELG};
            if (m.oneIn(2)) {
                double& v = (*reals[m.below(std::size(reals))])(i);
                v = m.real(v);
            } else {
                // A batter angle lies within -90 and 90 degrees, an end now and then.
                double& angle = m.oneIn(2) ? PILEALPHAG(i) : PILEBETAG(i);
                angle = m.oneIn(8) ? m.real(angle) : m.oneIn(8) ? (m.oneIn(2) ? 89.99999999999 : -90.0)
                                                                : (m.below(17999) - 8999) / 100.0;
            }
        },
        [&] {
            if (LAYERNO == 0) return;
            const int l = m.index(LAYERNO), r = m.below(PYPARAROWS + 2);
            double& v = r == 0 ? LAYERTHK(l) : r > PYPARAROWS ? PMARRAY(l) : PYPARA(r, l);
            v = m.real(v);
        },
        [&] { changeDistributedLoad(m); },

        [&] {
            FixedText<64>* texts[] = {&JOBNUMBER, &DESIGNENGINEER, &CLIENTNAME, &PROJECTDATE};
            const int n = static_cast<int>(std::size(texts)), k = m.below(n + 2);
            if (k == n) m.text(PROJECTTITLE.chars, PROJECTTITLE.length);
            else if (k > n) m.text(PROJECTDESCRIPTION.chars, PROJECTDESCRIPTION.length);
            else m.text(texts[k]->chars, texts[k]->length);
        },
        [&] {
            if (LAYERNO == 0) return;
            FixedText<256>& name = LAYERNAME(m.index(LAYERNO));
            m.text(name.chars, name.length);
        },
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool accepted = readModel(std::string_view(reinterpret_cast<const char*>(data), size));
    share.count(accepted);
    if (!accepted) return 0;
    acceptedInputs.keep(data, size);
    if (projectFileCarriesIt()) checkModelRoundTrip();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    ModelMutation m(seed);
    // An eighth of the changes go byte by byte, so the reader's refusals and its number syntax
    // stay fuzzed; so do a quarter of those of an input it refuses, the others change an input it
    // accepted.
    if (m.oneIn(8)) return LLVMFuzzerMutate(data, size, maxSize);
    if (!readModel(std::string_view(reinterpret_cast<const char*>(data), size)) &&
        (m.oneIn(4) || acceptedInputs.empty() || !readModel(acceptedInputs.any(m))))
        return LLVMFuzzerMutate(data, size, maxSize);
    mutateModel(m);
    const std::size_t n = putBytes(fittedLayout(textModelLayout, maxSize), data, maxSize);
    return n > 0 ? n : LLVMFuzzerMutate(data, size, maxSize);
}
