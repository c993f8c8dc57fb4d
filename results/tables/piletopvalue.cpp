/*
 * Maps a value description and a pile number to one number from the model arrays. Only the section
 * number is checked here, so callers pass a valid pile.
 */
#include "results/tables/piletopvalue.h"

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "toolkit/base/numberformat.h"

double pileTopValue(const PileTopValue& v, int pile) {
    switch (v.source) {
        case PileTopValue::Length: return PILELG(pile);
        case PileTopValue::Diameter: {
            const int section = PILETYPEG(pile);
            return section >= 1 && section <= MAXSECTIONS ? P1SECTION(section) : 0.0;
        }
        case PileTopValue::X: return PILEXG(pile);
        case PileTopValue::Z: return PILEZG(pile);
        case PileTopValue::Displacement: return DISPPILEGC(pile, v.component);
        case PileTopValue::Reaction: return FORCEPILEGC(pile, v.component);
    }
    return 0.0;
}

// When PILEN itself exceeds MAXPILES, every pile is refused, even pile 1.
bool isResultPile(int pile) { return pile >= 1 && pile <= PILEN && PILEN <= MAXPILES; }

std::string pileNumberText(int pile) { return vl::formatInteger(pile, "(I3)").value_or("***"); }
