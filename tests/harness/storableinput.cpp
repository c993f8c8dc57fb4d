#include "tests/harness/storableinput.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/analysisoptionranges.h"
#include "model/copysoillayer.h"
#include "model/inputpara.h"
#include "model/keeppyoutputnodesonthepile.h"
#include "model/resetdistributedloads.h"
#include "model/vellisontunit.h"

namespace {

// The distributed-load table's columns (range of each) and the rows the dialog keeps it to.
constexpr double SHEARLIMIT = 99999, MOMENTLIMIT = 99999, DISPLACEMENTLIMIT = 1000;
int rowLimit() { return std::min(NE + 1, MAXDISTRILOADROWS); }
bool isNode(int n) { return n >= 1 && n <= NE + 1 && n <= MAXDISTRILOADROWS; }

void copyLoads(int from, int to) {
    DISTRIHORLOADARRAY(to) = DISTRIHORLOADARRAY(from);
    DISTRIBMARRAY(to) = DISTRIBMARRAY(from);
    DISTRIDISPARRAY(to) = DISTRIDISPARRAY(from);
}

bool sameLoads(int a, int b) {
    return DISTRIHORLOADARRAY(a) == DISTRIHORLOADARRAY(b) && DISTRIBMARRAY(a) == DISTRIBMARRAY(b) &&
           DISTRIDISPARRAY(a) == DISTRIDISPARRAY(b);
}

// Does a row other than `row` name the node? The table refuses to give such a node other loads
// in one row than in another.
bool namedByAnotherRow(int node, int row) {
    for (int r = 1; r <= DISTRILOADNUM; ++r)
        if (r != row && DISTRILOADNODEARRAY(r) == node) return true;
    return false;
}

}  // namespace

void StorableInput::storeSome(int most) {
    using Store = void (StorableInput::*)();
    static constexpr Store stores[] = {
        &StorableInput::typeTitle,        &StorableInput::typeDescription,   &StorableInput::nameLoadCase,
        &StorableInput::addLoadCase,      &StorableInput::deleteLoadCase,    &StorableInput::chooseDistributedLoads,
        &StorableInput::addRow,           &StorableInput::deleteRow,         &StorableInput::chooseNodeOfRow,
        &StorableInput::typeLoad,         &StorableInput::chooseGroupEffects, &StorableInput::typePMultiplier,
        &StorableInput::insertLayer,      &StorableInput::deleteLayer,       &StorableInput::changeElements,
        &StorableInput::tickPyOutputNodes};
    for (int k = 1 + below(most); k > 0; --k) (this->*stores[below(static_cast<int>(std::size(stores)))])();
}

double StorableInput::cellNumber(double low, double high) {
    switch (below(6)) {
        case 0: return 0.0;  // an emptied cell reads as 0
        case 1: return below(2) == 0 ? low : high;
        case 2: return std::nextafter(below(2) == 0 ? low : high, (low + high) / 2);
        case 3: return low + (high - low) * (below(1 << 30) / double(1 << 30));  // in all 17 digits
        default: return std::clamp(std::round(low + (high - low) * below(10001) / 10000.0 * 100) / 100, low, high);
    }
}

std::string StorableInput::text(int length, bool lines) {
    // Mostly beyond the 64 characters the project file keeps, now and then whole or empty.
    const int n = below(4) == 0 ? below(65) : below(4) == 0 ? length : 64 + below(length - 63);
    // The characters the companion writes as pairs come often, and bytes of other alphabets.
    static const std::string often = "\\\t \\ab";
    std::string s;
    while (static_cast<int>(s.size()) < n) {
        const int kind = below(8);
        if (kind == 0) s += often[static_cast<std::size_t>(below(static_cast<int>(often.size())))];
        else if (kind == 1) s += static_cast<char>(0x80 + below(128));
        else if (kind == 2 && lines && static_cast<int>(s.size()) + 2 <= n) s += "\r\n";
        else s += static_cast<char>(' ' + below(95));
    }
    return s;
}

void StorableInput::typeTitle() { PROJECTTITLE = text(256, false); }
void StorableInput::typeDescription() { PROJECTDESCRIPTION = text(1280, true); }

void StorableInput::nameLoadCase() {
    if (LOADNUM >= 1) LOADCASENAME(index(LOADNUM)) = text(256, false);
}

void StorableInput::addLoadCase() {
    if (LOADNUM >= MAXLOADCASES) return;
    ++LOADNUM;
    for (auto* value : {&FX, &FY, &FZ, &MX, &MY, &MZ, &XCOORD, &ZCOORD}) (*value)(LOADNUM) = 0.0;
    LOADCASENAME(LOADNUM) = "New Load Case";
}

void StorableInput::deleteLoadCase() {
    if (LOADNUM < 2) return;
    for (int c = index(LOADNUM); c < LOADNUM; ++c) {
        for (auto* value : {&FX, &FY, &FZ, &MX, &MY, &MZ, &XCOORD, &ZCOORD}) (*value)(c) = (*value)(c + 1);
        LOADCASENAME(c) = LOADCASENAME(c + 1);
    }
    --LOADNUM;
}

void StorableInput::chooseDistributedLoads() {
    switch (below(3)) {
        case 0: DEFAULTDISTRIBUTEDLOAD = 1; resetDistributedLoads(); break;
        case 1: DEFAULTDISTRIBUTEDLOAD = 1; break;
        default: DEFAULTDISTRIBUTEDLOAD = 0;
    }
}

void StorableInput::addRow() {
    if (DISTRILOADNUM >= rowLimit()) return;
    const int last = DISTRILOADNUM >= 1 ? DISTRILOADNODEARRAY(DISTRILOADNUM) : 0;
    const int node = isNode(last) ? std::min(last + 1, NE + 1) : 1;
    DISTRILOADNODEARRAY(++DISTRILOADNUM) = node;
    // A new row repeats the last row's loads one node deeper.
    if (isNode(last)) copyLoads(last, node);
    else DISTRIHORLOADARRAY(node) = DISTRIBMARRAY(node) = DISTRIDISPARRAY(node) = 0.0;
}

void StorableInput::deleteRow() {
    if (DISTRILOADNUM < 2) return;
    for (int r = index(DISTRILOADNUM); r < DISTRILOADNUM; ++r) DISTRILOADNODEARRAY(r) = DISTRILOADNODEARRAY(r + 1);
    --DISTRILOADNUM;
}

void StorableInput::chooseNodeOfRow() {
    if (DISTRILOADNUM < 1) return;
    const int row = index(DISTRILOADNUM), node = index(rowLimit()), old = DISTRILOADNODEARRAY(row);
    // The row's cells, which showed its old node's loads, are read into the node chosen, unless
    // another row shows that node other loads.
    if (isNode(old) && namedByAnotherRow(node, row) && !sameLoads(old, node)) return;
    if (isNode(old)) copyLoads(old, node);
    DISTRILOADNODEARRAY(row) = node;
}

void StorableInput::typeLoad() {
    if (DISTRILOADNUM < 1) return;
    const int row = index(DISTRILOADNUM), node = DISTRILOADNODEARRAY(row);
    if (!isNode(node)) return;
    double* const held[] = {&DISTRIHORLOADARRAY(node), &DISTRIBMARRAY(node), &DISTRIDISPARRAY(node)};
    const double limits[] = {SHEARLIMIT, MOMENTLIMIT, DISPLACEMENTLIMIT};
    const int column = below(3);
    const double typed = cellNumber(-limits[column], limits[column]);
    // Typed into one of two rows of a node, another number than the other row shows is refused.
    if (namedByAnotherRow(node, row) && typed != *held[column]) return;
    *held[column] = typed;
}

void StorableInput::chooseGroupEffects() {
    if (below(2) == 0) {
        DEFAULTGROUPEFFECTS = 1;
        PMARRAY.fill(1.0);
    } else {
        DEFAULTGROUPEFFECTS = 0;
    }
}

// The table opens through "Manual settings", and its close stores that option with it.
void StorableInput::typePMultiplier() {
    if (LAYERNO < 1) return;
    DEFAULTGROUPEFFECTS = 0;
    PMARRAY(index(LAYERNO)) = cellNumber(LAYERPMULTIPLIERRANGE.low, LAYERPMULTIPLIERRANGE.high);
}

void StorableInput::insertLayer() {
    if (LAYERNO < 1 || LAYERNO >= MAXLAYERS) return;
    const int at = index(LAYERNO);
    ++LAYERNO;
    for (int l = LAYERNO; l > at; --l) copySoilLayer(l - 1, l);
    PMARRAY(at) = 1.0;
}

void StorableInput::deleteLayer() {
    if (LAYERNO < 2) return;
    for (int l = index(LAYERNO); l < LAYERNO; ++l) copySoilLayer(l + 1, l);
    PMARRAY(LAYERNO) = 1.0;
    --LAYERNO;
}

void StorableInput::changeElements() {
    const int low = static_cast<int>(ELEMENTSRANGE.low), high = static_cast<int>(ELEMENTSRANGE.high);
    const int elements = low + below(high - low + 1);
    if (elements == NE) return;
    resetDistributedLoads();
    NE = elements;
    keepPyOutputNodesOnThePile();
    // The results of another pile are withdrawn with the change.
    RESULTSFLAG = 0;
}

void StorableInput::tickPyOutputNodes() {
    const int nodes = std::min(NE + 1, MAXPYPLOTNODES);
    std::vector<int> ticked;
    for (int n = 1; n <= nodes; ++n)
        if (below(4) == 0) ticked.push_back(n);
    if (ticked.empty()) ticked.push_back(1);  // none ticked, node 1 is
    PYPLOTNODENUM = static_cast<int>(ticked.size());
    for (int k = 1; k <= MAXPYPLOTNODES; ++k) PYPLOTNODE(k) = k <= PYPLOTNODENUM ? ticked[k - 1] : 0;
}
