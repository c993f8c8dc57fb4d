/*
 * Moves the companion's items between the model's global arrays and a KeptItems value, and
 * compares two such values. keptItemsOfModel takes them out, applyKeptItems puts them back, and
 * keptItemsOfNewProject builds the plain set used when a project has no companion items.
 * keepMoreThanANewProject builds that plain set from the shortened texts and lets
 * firstKeptDifference look for a difference. keptItemsOfModel carries rows and multipliers only
 * when their option is other than 1, so values left in the arrays under option 1 are not compared.
 */
#include "model/keptitems.h"

#include <algorithm>

#include "model/changerules.h"
#include "model/inputpara.h"
#include "model/projectfile.h"
#include "model/resetdistributedloads.h"
#include "platform/letters/windows1252.h"

KeptItems keptItemsOfModel() {
    KeptItems k;
    k.title = PROJECTTITLE;
    k.description = PROJECTDESCRIPTION;
    k.distributedOption = DEFAULTDISTRIBUTEDLOAD;
    if (DEFAULTDISTRIBUTEDLOAD != 1)
        for (int m = 1; m <= std::clamp(DISTRILOADNUM, 0, MAXDISTRILOADROWS); ++m) {
            // A row's values lie at its node's number, not at the row's own: if row 1 names node
            // 7, its shear is DISTRIHORLOADARRAY(7). A node outside the arrays gives zeros instead
            // of a read out of range.
            const int n = DISTRILOADNODEARRAY(m);
            const bool held = n >= 1 && n <= MAXDISTRILOADROWS;
            k.rows.push_back({n, held ? DISTRIHORLOADARRAY(n) : 0.0, held ? DISTRIBMARRAY(n) : 0.0,
                              held ? DISTRIDISPARRAY(n) : 0.0});
        }
    k.groupEffectsOption = DEFAULTGROUPEFFECTS;
    if (DEFAULTGROUPEFFECTS != 1)
        for (int l = 1; l <= std::clamp(LAYERNO, 0, MAXLAYERS); ++l) k.layerPMultipliers.push_back(PMARRAY(l));
    for (int c = 1; c <= std::clamp(LOADNUM, 0, MAXLOADCASES); ++c) k.loadCaseNames.push_back(LOADCASENAME(c));
    return k;
}

void applyKeptItems(const KeptItems& k) {
    PROJECTTITLE = k.title;
    PROJECTDESCRIPTION = k.description;
    DEFAULTDISTRIBUTEDLOAD = k.distributedOption;
    resetDistributedLoads();
    if (k.distributedOption != 1) {
        DISTRILOADNUM = std::min(static_cast<int>(k.rows.size()), MAXDISTRILOADROWS);
        for (int m = 1; m <= DISTRILOADNUM; ++m) {
            const KeptItems::Row& r = k.rows[m - 1];
            DISTRILOADNODEARRAY(m) = r.node;
            if (r.node < 1 || r.node > MAXDISTRILOADROWS) continue;
            // Two rows that name the same node share one slot, so the later row's values stand.
            DISTRIHORLOADARRAY(r.node) = r.shear;
            DISTRIBMARRAY(r.node) = r.moment;
            DISTRIDISPARRAY(r.node) = r.displacement;
        }
    }
    DEFAULTGROUPEFFECTS = k.groupEffectsOption;
    // "No group effects" means 1.0 in every layer to whoever reads the multipliers.
    PMARRAY.fill(1.0);
    // With fewer multipliers than soil layers, the layers left over keep the 1.0 just filled in.
    if (k.groupEffectsOption != 1)
        for (int l = 1; l <= std::min(static_cast<int>(k.layerPMultipliers.size()), MAXLAYERS); ++l)
            PMARRAY(l) = k.layerPMultipliers[l - 1];
    for (int c = 1; c <= std::min(static_cast<int>(k.loadCaseNames.size()), MAXLOADCASES); ++c)
        LOADCASENAME(c) = k.loadCaseNames[c - 1];
}

KeptItems keptItemsOfNewProject(std::string_view title, std::string_view description, int loadCases) {
    KeptItems k;
    k.title = title;
    k.description = description;
    k.loadCaseNames.assign(static_cast<std::size_t>(std::clamp(loadCases, 0, MAXLOADCASES)),
                           vl::FixedText<256>("Load Case 1"));
    return k;
}

namespace {

// The companion holds every real exactly, so a real read back is the model's very number.
bool sameRows(const std::vector<KeptItems::Row>& a, const std::vector<KeptItems::Row>& b) {
    using changerules::differsFromExact;
    // Given both ends of both lists, std::equal also compares their lengths, so an added or
    // removed row counts as a difference.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const KeptItems::Row& x, const KeptItems::Row& y) {
        return x.node == y.node && !differsFromExact(y.shear, x.shear) && !differsFromExact(y.moment, x.moment) &&
               !differsFromExact(y.displacement, x.displacement);
    });
}

bool sameReals(const std::vector<double>& a, const std::vector<double>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](double x, double y) { return !changerules::differsFromExact(y, x); });
}

}  // namespace

bool keepMoreThanANewProject(const KeptItems& k) {
    // What the project file keeps of each text: its first 64 bytes, cut at a whole letter.
    const std::size_t kept = projectfile::TITLEFIELDLENGTH;
    // An 80-byte title is cut to at most 64 bytes here, so it differs from the whole one and
    // counts as more than a new project's. The model's own number of load cases is passed on, so
    // only their names can differ.
    const KeptItems fresh = keptItemsOfNewProject(wholeLetters(k.title.view(), kept),
                                                  wholeLetters(k.description.view(), kept),
                                                  static_cast<int>(k.loadCaseNames.size()));
    return firstKeptDifference(k, fresh) != 0;
}

int firstKeptDifference(const KeptItems& model, const KeptItems& saved) {
    if (!(model.title == saved.title)) return 11;
    if (!(model.description == saved.description)) return 15;
    if (model.distributedOption != saved.distributedOption || !sameRows(model.rows, saved.rows))
        return DISTRIBUTEDLOADCHANGE;
    if (model.groupEffectsOption != saved.groupEffectsOption ||
        !sameReals(model.layerPMultipliers, saved.layerPMultipliers))
        return LAYERPMULTIPLIERCHANGE;
    if (model.loadCaseNames != saved.loadCaseNames) return LOADCASENAMECHANGE;
    return 0;
}
