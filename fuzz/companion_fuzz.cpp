// Feeds bytes to the reader of the project's text companion: it must refuse or accept them without
// a crash, a leak or a sanitizer report; what it accepts, put into a model of the companion's
// counts, must be what the model then holds, and must save as a companion that reads back to the
// very items the model holds, under the stamp of the model's input. From there, whatever the
// input dialogs can store (tests/harness/storableinput) must save as a companion that reads back
// as it stands. The mutator changes counts, codes, numbers and texts of a companion the reader
// takes, in the model, by the dialogs' stores too, and writes the model again with the
// companion's own writer, keeping to what the reader takes (rows on the pile's nodes, two of one
// node alike as the model holds them, p-multipliers a table can store), so that most inputs reach
// the load and the round trip.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/codesets.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/keptitems.h"
#include "model/readcompanionfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "modelmutation.h"
#include "modelroundtrip.h"
#include "tests/harness/storableinput.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

AcceptedShare share("companion reader");
AcceptedInputs acceptedInputs;

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "==ROUND TRIP== %s: %s\n", what, detail.c_str());
    std::abort();
}

// A new project with the counts of the companion and the items it keeps; false when the reader
// refuses the bytes.
bool readModel(std::string_view bytes, CompanionFileData& read) {
    if (!decodeCompanionFile(bytes, read).ok) return false;
    DEFAULTNEWINPUTFILE();
    PILEN = read.piles;
    PILESECNUM = read.sections;
    LAYERNO = read.layers;
    NE = read.elements;
    // An older program's companion names no load cases: the new project's one keeps its name.
    if (read.stamped) LOADNUM = static_cast<int>(read.kept.loadCaseNames.size());
    applyKeptItems(read.kept);
    return true;
}

// ---- the mutator

// The lines the companion holds of the project file that decide which lines follow: the reader
// passes over the rest whatever it holds.
void mutateCodes(ModelMutation& m) {
    switch (m.below(3)) {
    case 0: BOUNDARYOPTION = m.code(PINNED, PARTIALLYRESTRAINED); break;
    case 1: DEFAULTCYCLELOADING = m.oneIn(2) ? 1 : m.code(0, 9); break;
    default: CYCLELOADNUMBER = m.code(1, 99999); break;
    }
}

bool rowOnThePile(int k) {
    const int n = DISTRILOADNODEARRAY(k);
    return n >= 1 && n <= NE + 1 && n <= MAXDISTRILOADROWS;
}

// Row k onto node n, its loads with it (the loads are held by node).
void moveRow(int k, int n) {
    const int old = DISTRILOADNODEARRAY(k);
    DISTRILOADNODEARRAY(k) = n;
    if (old < 1 || old > MAXDISTRILOADROWS) return;
    DISTRIHORLOADARRAY(n) = DISTRIHORLOADARRAY(old);
    DISTRIBMARRAY(n) = DISTRIBMARRAY(old);
    DISTRIDISPARRAY(n) = DISTRIDISPARRAY(old);
}

// Rows name nodes of the pile: a row beyond it moves to one of them.
void keepRowsOnThePile(ModelMutation& m) {
    for (int k = 1; k <= DISTRILOADNUM; ++k)
        if (!rowOnThePile(k)) moveRow(k, m.index(std::min(NE + 1, MAXDISTRILOADROWS)));
}

void resizeRows(ModelMutation& m, int count) {
    const int old = DISTRILOADNUM;
    DISTRILOADNUM = count;
    for (int k = old + 1; k <= DISTRILOADNUM; ++k) DISTRILOADNODEARRAY(k) = 0;
    keepRowsOnThePile(m);
}

// A p-multiplier within 0.01 to 2.0 in hundredths, often an end or an emptied cell's 0; one time
// in 16 any number.
double pMultiplier(ModelMutation& m, double old) {
    if (m.oneIn(16)) return m.real(old);
    if (m.oneIn(8)) return 0.0;
    if (m.oneIn(4)) return m.oneIn(2) ? 0.01 : 2.0;
    return (1 + m.below(200)) / 100.0;
}

// Texts as the companion writes them: the characters it writes as pairs come often.
template <int N>
void mutateText(ModelMutation& m, vl::FixedText<N>& text) {
    m.text(text.chars, N);
    if (m.oneIn(3)) text.chars[m.below(N)] = "\\\n\r\t"[m.below(4)];
}

void mutateModel(ModelMutation& m) {
    m.some({
        [&] { PILEN = m.count(PILEN, 0, MAXPILES); },
        [&] { PILESECNUM = m.count(PILESECNUM, 0, MAXSECTIONS); },
        [&] {
            const int old = LAYERNO;
            resizeLayers(m, m.count(LAYERNO, 0, MAXLAYERS));
            for (int l = old + 1; l <= LAYERNO; ++l) PMARRAY(l) = pMultiplier(m, PMARRAY(l));
        },
        [&] {
            NE = m.count(NE, 1, MAXNODES - 1);
            keepRowsOnThePile(m);
        },
        [&] {
            const int old = LOADNUM;
            resizeLoadCases(m.count(LOADNUM, 0, MAXLOADCASES));
            for (int c = old + 1; c <= LOADNUM; ++c) LOADCASENAME(c) = LOADCASENAME(m.index(old > 0 ? old : 1));
        },
        [&] { PYPLOTNODENUM = m.count(PYPLOTNODENUM, 0, MAXPYPLOTNODES); },
        [&] { mutateCodes(m); },

        [&] { DEFAULTDISTRIBUTEDLOAD = m.oneIn(2) ? 1 : m.code(-9, 99); },
        [&] { resizeRows(m, m.count(DISTRILOADNUM, 0, MAXDISTRILOADROWS)); },
        [&] {
            if (DISTRILOADNUM == 0) return;
            const int k = m.index(DISTRILOADNUM);
            // Now and then a node the reader refuses, past the pile; often one another row names,
            // which then shows that node's loads.
            if (m.oneIn(16)) DISTRILOADNODEARRAY(k) = m.oneIn(2) ? NE + 2 : m.integer();
            else if (m.oneIn(4)) DISTRILOADNODEARRAY(k) = DISTRILOADNODEARRAY(m.index(DISTRILOADNUM));
            else moveRow(k, m.index(std::min(NE + 1, MAXDISTRILOADROWS)));
        },
        [&] { changeDistributedLoad(m); },
        [&] { DEFAULTGROUPEFFECTS = m.oneIn(2) ? 1 : m.code(-9, 99); },
        [&] {
            if (LAYERNO == 0) return;
            double& v = PMARRAY(m.index(LAYERNO));
            v = pMultiplier(m, v);
        },

        [&] { StorableInput([&m](int n) { return m.below(n); }).storeSome(3); },

        [&] { mutateText(m, PROJECTTITLE); },
        [&] { mutateText(m, PROJECTDESCRIPTION); },
        [&] { if (LOADNUM > 0) mutateText(m, LOADCASENAME(m.index(LOADNUM))); },
    });
}

// The model as a companion; an older program's ends after the p-y output nodes, before the
// lines of the names block (its keyword, the count, a name for each load case) and the stamp
// (keyword and digits). Every text is one line, its line breaks written as pairs.
std::string companion(bool older) {
    std::string text;
    if (!encodeCompanionFile(text).ok) return {};
    std::size_t cut = text.size();
    for (int lines = older ? LOADNUM + 4 : 0; lines > 0; --lines) cut = text.rfind("\r\n", cut - 3) + 2;
    text.resize(cut);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CompanionFileData read;
    const bool accepted = readModel(std::string_view(reinterpret_cast<const char*>(data), size), read);
    share.count(accepted);
    if (!accepted) return 0;
    acceptedInputs.keep(data, size);

    const KeptItems held = keptItemsOfModel();
    KeptItems taken = read.kept;
    if (!read.stamped) taken.loadCaseNames = held.loadCaseNames;
    if (const int code = firstKeptDifference(held, taken); code != 0)
        fault("the model holds other items than the companion it took", "change code " + std::to_string(code));

    std::string text;
    if (const FileStatus s = encodeCompanionFile(text); !s.ok) fault("the model does not save", s.message);
    CompanionFileData again;
    if (const FileStatus s = decodeCompanionFile(text, again); !s.ok) fault("the saved companion is refused", s.message);
    if (!again.stamped || again.stamp != modelInputStamp()) fault("the saved companion's stamp", text.substr(text.size() - 40));
    if (const int code = firstKeptDifference(again.kept, held); code != 0)
        fault("the companion read back holds other items", "change code " + std::to_string(code));

    // What the dialogs store from here, drawn from the input's bytes, must open again as it stands.
    std::minstd_rand draw(static_cast<unsigned>(std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(data), size))));
    StorableInput([&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); }).storeSome(4);
    const KeptItems stored = keptItemsOfModel();
    if (const FileStatus s = encodeCompanionFile(text); !s.ok) fault("a stored state does not save", s.message);
    if (const FileStatus s = decodeCompanionFile(text, again); !s.ok) fault("a stored state is refused", s.message);
    if (const int code = firstKeptDifference(again.kept, stored); code != 0)
        fault("a stored state reads back otherwise", "change code " + std::to_string(code));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    ModelMutation m(seed);
    // An eighth of the changes go byte by byte, so the reader's refusals and its number syntax
    // stay fuzzed; so do a quarter of those of an input it refuses, the others change an input it
    // accepted.
    if (m.oneIn(8)) return LLVMFuzzerMutate(data, size, maxSize);
    CompanionFileData read;
    if (!readModel(std::string_view(reinterpret_cast<const char*>(data), size), read) &&
        (m.oneIn(4) || acceptedInputs.empty() || !readModel(acceptedInputs.any(m), read)))
        return LLVMFuzzerMutate(data, size, maxSize);
    mutateModel(m);
    const bool older = read.stamped ? m.oneIn(8) : !m.oneIn(8);
    const std::size_t n = putBytes(fittedLayout([older] { return companion(older); }, maxSize), data, maxSize);
    return n > 0 ? n : LLVMFuzzerMutate(data, size, maxSize);
}
