// Feeds bytes to the project file reader: it must refuse or accept them without a crash, a leak or
// a sanitizer report, and a file it accepts must go into the model safely, and the model it gives
// must save and read back to the same bytes (a file of the current layout to its own bytes).
// The mutator changes counts, codes and numbers of a file the reader takes, in the model, and
// writes the model again, so that most inputs reach the load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/codesets.h"
#include "model/inputpara.h"
#include "model/keeppyoutputnodesonthepile.h"
#include "model/modelblocks.h"
#include "model/openinputbinaryfile.h"
#include "model/projectfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "modelmutation.h"
#include "modelroundtrip.h"
#include "olderlayout.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

AcceptedShare share("project file reader");
AcceptedInputs acceptedInputs;

void mutateModel(ModelMutation& m) {
    using projectfile::HEADCURVERESULTS;
    using projectfile::HEADCURVEVALUES;
    using projectfile::NODERESULTS;
    m.some({
        [&] { resizePiles(m, m.count(PILEN, 0, MAXPILES), MAXSECTIONS); },
        [&] { resizeSections(m, m.count(PILESECNUM, 0, MAXSECTIONS), MAXSECTIONS); },
        [&] { resizeLayers(m, m.count(LAYERNO, 0, MAXLAYERS)); },
        [&] { resizeLoadCases(m.count(LOADNUM, 0, MAXLOADCASES)); },
        [&] { resizePyPlotNodes(m, m.count(PYPLOTNODENUM, 0, MAXPYPLOTNODES)); },
        [&] {
            NE = m.count(NE, 1, MAXNODES - 1);
            keepPyOutputNodesOnThePile();
        },

        [&] { if (PILEN > 0) PILETYPEG(m.index(PILEN)) = m.code(1, PILESECNUM); },
        [&] { if (PILESECNUM > 0) PTSECTION(m.index(PILESECNUM)) = m.code(DRIVENPILE, BOREDPILE); },
        [&] { if (PILESECNUM > 0) STSECTION(m.index(PILESECNUM)) = m.code(1, 8); },
        [&] { if (PILEN > 0) BOUNDARYOPTIONARRAY(m.index(PILEN)) = m.code(PINNED, PARTIALLYRESTRAINED); },
        [&] { BOUNDARYOPTION = m.code(PINNED, PARTIALLYRESTRAINED); },
        [&] { if (LAYERNO > 0) WATERTABLE(m.index(LAYERNO)) = m.code(0, 1); },
        [&] { if (LAYERNO > 0) LAYERTYPE(m.index(LAYERNO)) = m.code(SOILNULL, ROCK); },
        [&] { if (LAYERNO > 0) PYPARA(6, m.index(LAYERNO)) = pyModelCode(m); },
        [&] { DEFAULTCYCLELOADING = m.oneIn(2) ? 1 : m.oneIn(2) ? 0 : m.integer(); },
        [&] { CYCLELOADNUMBER = m.oneIn(8) ? m.integer() : m.code(1, 100000); },
        [&] { PMOPTION = m.code(IGNOREGROUPEFFECTS, GENERATEDPMULTIPLIERS); },
        [&] { if (PYPLOTNODENUM > 0) PYPLOTNODE(m.index(PYPLOTNODENUM)) = m.code(1, NE + 1); },
        [&] { RESULTSFLAG = m.code(0, 1); },
        [&] { (m.oneIn(3) ? NLOAD : m.oneIn(2) ? NSTEP : UNITTYPE) = m.integer(); },
        [&] {
            if (LAYERNO == 0) return;
            const int l = m.index(LAYERNO);
            auto& flags = m.oneIn(3) ? DEFAULTSTIFFNESS : m.oneIn(2) ? DEFAULTSTRENGTH : DEFAULTPYPARA;
            (m.oneIn(4) ? LAYERCOLOR : flags)(l) = m.integer();
        },

        [&] {
            double* options[] = {&MAXDISP, &TOL, &STINC, &PILETOPRL, &PILEHEADSPRING};
            double& v = *options[m.below(std::size(options))];
            v = m.real(v);
        },
        [&] {
            if (PILEN == 0) return;
            Array1<double, MAXPILES>* reals[] = {&PILEXG, &PILEZG, &PILEXBG, &PILEZBG, &PILELG, &PILEHEADSPRINGARRAY,
                                                 &PMXC, &PMZC};
            double& v = (*reals[m.below(std::size(reals))])(m.index(PILEN));
            v = m.real(v);
        },
        [&] {
            if (PILESECNUM == 0) return;
            double& v = (*SECTIONREALS[m.below(SECTIONREALS.size())])(m.index(PILESECNUM));
            v = m.real(v);
        },
        [&] {
            if (LAYERNO == 0) return;
            const int l = m.index(LAYERNO), r = m.below(PYPARAROWS + 1);
            double& v = r == 0 ? LAYERTHK(l) : PYPARA(r, l);
            v = m.real(v);
        },
        [&] {
            if (LOADNUM == 0) return;
            double& v = (*LOADCASEREALS[m.below(LOADCASEREALS.size())])(m.index(LOADNUM));
            v = m.real(v);
        },
        [&] {
            if (PILEN == 0) return;
            const int i = m.index(PILEN);
            double& v = m.oneIn(4)   ? DISPTPILECAPGC(m.index(6))
                        : m.oneIn(3) ? (m.oneIn(2) ? DISPPILEGC : FORCEPILEGC)(i, m.index(6))
                        : m.oneIn(2) ? (*NODERESULTS[m.below(NODERESULTS.size())])(i, m.index(NE + 1))
                                     : (*HEADCURVERESULTS[m.below(HEADCURVEVALUES)])(i, m.index(HEADCURVEPOINTS));
            v = m.real(v);
        },

        [&] {
            FixedText<64>* texts[] = {&JOBNUMBER, &DESIGNENGINEER, &CLIENTNAME, &PROJECTDATE, &PROJECTTIME};
            const int n = static_cast<int>(std::size(texts)), k = m.below(n + 2);
            if (k == n) m.text(PROJECTTITLE.chars, projectfile::TITLEFIELDLENGTH);
            else if (k > n) m.text(PROJECTDESCRIPTION.chars, projectfile::TITLEFIELDLENGTH);
            else m.text(texts[k]->chars, projectfile::TITLEFIELDLENGTH);
        },
        [&] { if (LAYERNO > 0) m.text(LAYERNAME(m.index(LAYERNO)).chars, projectfile::LAYERNAMELENGTH); },
    });
}

// The model as a file of the chosen layout within maxSize bytes: when it is longer, fewer piles,
// then no results, then fewer layers, p-y output nodes and load cases. Empty when it will not fit.
std::string fittedFile(bool older, std::size_t maxSize) {
    // The results take some 2.5 kB and 152 bytes a node for every pile: fewer piles before
    // writing megabytes to find that out.
    while (RESULTSFLAG == 1 && PILEN > 1 && static_cast<std::size_t>(PILEN) * (2504 + 152 * (NE + 1)) > maxSize)
        PILEN /= 2;
    std::string bytes;
    for (;;) {
        if (!encodeProjectFile(bytes).ok) return {};
        if (older) bytes = olderLayout(std::move(bytes), BOUNDARYOPTION, PILEHEADSPRING);
        if (bytes.size() <= maxSize) return bytes;
        if (PILEN > 1) PILEN /= 2;
        else if (RESULTSFLAG == 1) RESULTSFLAG = 0;
        else if (LAYERNO + PYPLOTNODENUM + LOADNUM > 0) {
            LAYERNO /= 2;
            PYPLOTNODENUM /= 2;
            LOADNUM /= 2;
        } else return {};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProjectFileData project;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool accepted = decodeProjectFile(bytes, project).ok;
    share.count(accepted);
    if (!accepted) return 0;
    acceptedInputs.keep(data, size);
    applyProjectFile(project);
    checkModelRoundTrip(project.currentLayout ? bytes : std::string_view());
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    ModelMutation m(seed);
    // An eighth of the changes go byte by byte, so the reader's refusals stay fuzzed; so do a
    // quarter of those of an input it refuses, the others change an input it accepted.
    if (m.oneIn(8)) return LLVMFuzzerMutate(data, size, maxSize);
    ProjectFileData project;
    if (!decodeProjectFile(std::string_view(reinterpret_cast<const char*>(data), size), project).ok &&
        (m.oneIn(4) || acceptedInputs.empty() || !decodeProjectFile(acceptedInputs.any(m), project).ok))
        return LLVMFuzzerMutate(data, size, maxSize);
    applyProjectFile(project);
    mutateModel(m);
    const bool older = project.currentLayout ? m.oneIn(8) : !m.oneIn(8);
    const std::size_t n = putBytes(fittedFile(older, maxSize), data, maxSize);
    return n > 0 ? n : LLVMFuzzerMutate(data, size, maxSize);
}
