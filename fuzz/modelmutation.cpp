/*
 * Draws random values and applies them to the model's global counts and arrays, on behalf of the
 * fuzz targets' mutators. Every draw comes from the one generator seeded in ModelMutation, so a
 * seed and a starting model give the same changes again. The resize functions set a count first
 * and then fill the entries it gained, and they mend the section numbers of piles that a change of
 * the sections would leave pointing at nothing. The mutated model is then written through
 * fittedLayout, which may shrink it, and copied out by putBytes.
 */
#include "modelmutation.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/inputpara.h"

namespace {

// The codes have gaps, such as between 12 and 21, so one is drawn by its place in this list and
// not from a range.
constexpr int PYMODELCODES[] = {11, 12, 21, 22, 23, 24, 25, 31, 32, 33, 41, 42, 43, 44, 51, 52};

// Entries from..to of the given 1-based arrays, for a count that grew from `from` - 1: each new
// entry copies an old one, so it passes the checks the old ones passed. Nothing when there is no
// old entry.
template <class... Arrays>
void copyEntries(int from, int to, Arrays&... arrays) {
    // Old entries are taken in turn: growing from 3 to 7 gives entries 4 to 7 the values of 1, 2,
    // 3 and 1. A count that shrank has from above to, so nothing is copied.
    for (int i = from; i <= to && from > 1; ++i) ((arrays(i) = arrays(1 + (i - 1) % (from - 1))), ...);
}

}  // namespace

// The test for n < 1 keeps an empty range from the distribution, which requires its lower bound
// not to exceed the upper. It also makes oneIn(0) true.
int ModelMutation::below(int n) { return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

// Half the draws move the old count by 1 to 4 and clamp it to the range: from 5 with a step of 3,
// to 2 or 8. The rest are split evenly between the low end, the high end and any count in the
// range.
int ModelMutation::count(int old, int low, int high) {
    switch (below(6)) {
    case 0: return low;
    case 1: return high;
    case 2: return low + below(high - low + 1);
    default: {
        // A step of a few entries either way keeps most of the model, as an edit does.
        const int step = 1 + below(4);
        const int value = oneIn(2) ? old - step : old + step;
        return value < low ? low : value > high ? high : value;
    }
    }
}

int ModelMutation::code(int low, int high) {
    if (oneIn(16)) return oneIn(2) ? low - 1 : high + 1;
    return low + below(high - low + 1);
}

int ModelMutation::integer() {
    switch (below(4)) {
    case 0: return below(3) - 1;
    case 1: return oneIn(2) ? INT_MIN : INT_MAX;
    // The generator yields 1 to 2147483646, so the cast fits an int and taking off up to 999
    // cannot overflow.
    default: return static_cast<int>(rng_()) - below(1000);
    }
}

double ModelMutation::real(double old) {
    if (oneIn(32)) return oneIn(2) ? std::numeric_limits<double>::quiet_NaN() : -HUGE_VAL;
    switch (below(12)) {
    case 0: return 0.0;
    case 1: return -0.0;
    case 2: return oneIn(2) ? DBL_MAX : -DBL_MAX;
    case 3: return oneIn(2) ? DBL_MIN : std::numeric_limits<double>::denorm_min();
    case 4: return -old;
    case 5: return old * 2.0;
    case 6: return old / 3.0;
    case 7: return std::nextafter(old, oneIn(2) ? DBL_MAX : -DBL_MAX);
    case 8: return std::ldexp(static_cast<double>(below(2001) - 1000), below(64) - 32);
    // A quarter of the draws land here and move the old value by at most 10, in steps of 0.01.
    default: return old + (below(2001) - 1000) / 100.0;
    }
}

// Fills the whole field and pads it with blanks, without a terminating zero. The odd byte goes
// only within the n characters in use.
void ModelMutation::text(char* chars, int length) {
    const int n = oneIn(4) ? 0 : below(length + 1);
    for (int k = 0; k < length; ++k) chars[k] = k < n ? static_cast<char>(' ' + below(95)) : ' ';
    if (n > 0 && oneIn(8)) chars[below(n)] = static_cast<char>(below(256));
}

// The list must not be empty. A change may be drawn twice, and each one sees the counts left by
// those before it.
void ModelMutation::some(const std::vector<std::function<void()>>& changes) {
    for (int k = 1 + below(3); k > 0; --k) changes[static_cast<std::size_t>(below(static_cast<int>(changes.size())))]();
}

void AcceptedInputs::keep(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    // Once 32 inputs are held, the oldest gives way: the 33rd replaces the first.
    if (inputs_.size() < KEPT) inputs_.push_back(std::move(input));
    else inputs_[next_++ % KEPT] = std::move(input);
}

void resizePiles(ModelMutation& m, int count, int namedSections) {
    const int old = PILEN;
    PILEN = count;
    copyEntries(old + 1, PILEN, PILETYPEG, PILEXG, PILEZG, PILEXBG, PILEZBG, PILEALPHAG, PILEBETAG, PILELG,
                BOUNDARYOPTIONARRAY, PILEHEADSPRINGARRAY, PMXC, PMZC);
    // A copied section number may itself be out of range, and with no old pile nothing was copied,
    // so new piles are checked here. Old piles keep theirs, even a wrong one put there on purpose.
    for (int i = old + 1; i <= PILEN; ++i)
        if (PILETYPEG(i) < 1 || PILETYPEG(i) > PILESECNUM) PILETYPEG(i) = m.index(std::min(PILESECNUM, namedSections));
}

void resizeSections(ModelMutation& m, int count, int namedSections) {
    const int old = PILESECNUM;
    PILESECNUM = count;
    copyEntries(old + 1, PILESECNUM, PTSECTION, STSECTION, PILEDXSECTION, PILEDZSECTION, PILEIXXSECTION,
                PILEIZZSECTION, PILEESECTION, P1SECTION, P2SECTION, P3SECTION, P4SECTION, P5SECTION);
    for (int s = old + 1; s <= PILESECNUM && old == 0; ++s) {
        PTSECTION(s) = 1 + m.below(2);
        STSECTION(s) = 1 + m.below(8);
    }
    // Without a section there is no pile.
    if (PILESECNUM == 0) PILEN = 0;
    // Going from 5 sections to 2, a pile of section 4 is given 1 or 2, while one of section 2
    // keeps it.
    for (int i = 1; i <= PILEN; ++i)
        if (PILETYPEG(i) > PILESECNUM) PILETYPEG(i) = m.index(std::min(PILESECNUM, namedSections));
}

void resizeLayers(ModelMutation& m, int count) {
    const int old = LAYERNO;
    LAYERNO = count;
    copyEntries(old + 1, LAYERNO, LAYERNAME, WATERTABLE, LAYERTHK, LAYERTYPE, LAYERCOLOR, DEFAULTSTIFFNESS,
                DEFAULTSTRENGTH, DEFAULTPYPARA, PMARRAY);
    // The parameters have two indices, which copyEntries does not take, so the same turn-taking is
    // repeated for each row. With no old layer they start at zero, and row 6 gets a model code
    // below.
    for (int l = old + 1; l <= LAYERNO; ++l)
        for (int r = 1; r <= PYPARAROWS; ++r) PYPARA(r, l) = old > 0 ? PYPARA(r, 1 + (l - 1) % old) : 0.0;
    for (int l = old + 1; l <= LAYERNO && old == 0; ++l) {
        LAYERTYPE(l) = 1 + m.below(4);
        PYPARA(6, l) = PYMODELCODES[m.below(static_cast<int>(std::size(PYMODELCODES)))];
    }
}

void resizePyPlotNodes(ModelMutation& m, int count) {
    const int old = PYPLOTNODENUM;
    PYPLOTNODENUM = count;
    copyEntries(old + 1, PYPLOTNODENUM, PYPLOTNODE);
    for (int n = old + 1; n <= PYPLOTNODENUM && old == 0; ++n) PYPLOTNODE(n) = m.index(NE + 1);
}

void resizeLoadCases(int count) {
    const int old = LOADNUM;
    LOADNUM = count;
    copyEntries(old + 1, LOADNUM, FX, FY, FZ, MX, MY, MZ, XCOORD, ZCOORD);
}

void changeDistributedLoad(ModelMutation& m) {
    if (DISTRILOADNUM == 0) return;
    // The row gives a node and the loads are held by node, so the node is checked before it serves
    // as an index.
    const int n = DISTRILOADNODEARRAY(m.index(DISTRILOADNUM));
    if (n < 1 || n > MAXDISTRILOADROWS) return;
    double& v = (m.oneIn(3) ? DISTRIHORLOADARRAY : m.oneIn(2) ? DISTRIBMARRAY : DISTRIDISPARRAY)(n);
    v = m.real(v);
}

double pyModelCode(ModelMutation& m) {
    const double code = PYMODELCODES[m.below(static_cast<int>(std::size(PYMODELCODES)))];
    return m.oneIn(4) ? code + 0.5 : m.oneIn(16) ? m.real(code) : code;
}

std::string fittedLayout(const std::function<std::string()>& layout, std::size_t maxSize) {
    for (;;) {
        std::string text = layout();
        if (text.size() <= maxSize) return text;
        if (PILEN > 1) PILEN /= 2;
        else if (PILESECNUM + LAYERNO + DISTRILOADNUM + PYPLOTNODENUM + LOADNUM > 0) {
            // One section is kept while there is a pile to use it; the clamp below then moves
            // piles off the sections dropped.
            PILESECNUM = std::max(PILESECNUM / 2, PILEN > 0 ? 1 : 0);
            LAYERNO /= 2;
            DISTRILOADNUM /= 2;
            PYPLOTNODENUM /= 2;
            LOADNUM /= 2;
            for (int i = 1; i <= PILEN; ++i) PILETYPEG(i) = std::min(PILETYPEG(i), PILESECNUM);
        } else return {};
    }
}

std::size_t putBytes(const std::string& bytes, std::uint8_t* data, std::size_t maxSize) {
    // Nothing is copied in part, since a cut file would lose its consistent layout. An empty text
    // gives 0 as well.
    if (bytes.size() > maxSize) return 0;
    std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}
