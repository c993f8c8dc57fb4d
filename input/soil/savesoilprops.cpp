/*
 * Copies the soil layer dialog into the model arrays of one layer, page by page. The general
 * properties come first; a constant table, looked up by p-y model code, then says where each
 * remaining parameter comes from: zero, a field or a computed default. Several early returns end
 * the work when no class, no usable model or a null soil is chosen, and whatever was stored before
 * them stays. The toolkit reads from the currently selected page, so each group of reads depends
 * on the page selection before it.
 */
#include "input/soil/savesoilprops.h"

#include <array>
#include <optional>

#include "input/inputstate.h"
#include "input/soil/soildefaults.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soilmodeltable.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace soillayer;

namespace {

// Where a p-y row takes its value from.
enum class Source { Zero, Field, DefaultOrField };
// Names the member of SoilDefaults to use; Mur is the exception, a constant that needs no
// strength.
enum class Default { None, Eps50, J, KClay, KSand, Em, Mur };
struct RowRule {
    Source source = Source::Zero;
    int field = 0;
    Default rule = Default::None;
};
// Row 8, the stiffness increment.
enum class Row8 { Zero, FieldUnlessBox, Field };
// DEFAULTSTIFFNESS: a fixed value, or StiffnessDefaultBox (-1).
constexpr int FromBox = -1;

// row3 to row5 are the sources of PYPARA rows 3 to 5 for this model code. `stiffness` is stored as
// it stands unless it is FromBox.
struct ModelRule {
    int code;
    RowRule row3, row4, row5;
    bool pyDefaultBox;  // DEFAULTPYPARA from PyDefaultBox, else 0
    int stiffness;
    Row8 row8;
};

constexpr RowRule Z{};
constexpr RowRule field(int f) { return {Source::Field, f, Default::None}; }
constexpr RowRule byDefault(Default d, int f) { return {Source::DefaultOrField, f, d}; }

// The order of fields on the page need not match the order of rows: code 41 fills row 3 from the
// first field and row 4 from the second, code 43 the other way round.
constexpr ModelRule Rules[] = {
    {21, byDefault(Default::Eps50, FirstParameter), byDefault(Default::J, SecondParameter), Z, true, 1, Row8::Zero},
    {22, byDefault(Default::Eps50, FirstParameter), byDefault(Default::J, SecondParameter), Z, true, 1, Row8::Zero},
    {23, byDefault(Default::Eps50, FirstParameter), byDefault(Default::J, SecondParameter), Z, true, 1, Row8::Zero},
    {24, byDefault(Default::Eps50, FirstParameter), byDefault(Default::J, SecondParameter),
     byDefault(Default::KClay, ThirdParameter), true, 1, Row8::Zero},
    {25, byDefault(Default::Eps50, FirstParameter), Z, byDefault(Default::KClay, SecondParameter), true, 1, Row8::Zero},
    {31, Z, Z, byDefault(Default::KSand, FirstParameter), true, 1, Row8::Zero},
    {32, Z, Z, byDefault(Default::KSand, FirstParameter), true, 1, Row8::Zero},
    {33, Z, Z, Z, false, 1, Row8::Zero},
    {41, field(FirstParameter), byDefault(Default::Em, SecondParameter), field(ThirdParameter), true, FromBox,
     Row8::FieldUnlessBox},
    {42, Z, Z, Z, false, 0, Row8::Zero},
    {43, field(SecondParameter), byDefault(Default::Em, FirstParameter), field(ThirdParameter), true, FromBox,
     Row8::FieldUnlessBox},
    {44, Z, byDefault(Default::Em, FirstParameter), byDefault(Default::Mur, SecondParameter), true, FromBox,
     Row8::FieldUnlessBox},
    {51, Z, field(FirstParameter), field(SecondParameter), false, FromBox, Row8::Field},
    {52, Z, field(FirstParameter), Z, false, FromBox, Row8::Field},
};

const ModelRule* ruleOf(int code) {
    for (const ModelRule& r : Rules)
        if (r.code == code) return &r;
    return nullptr;
}

// The default of a rule; none when the strength it needs was blank.
std::optional<double> defaultValue(Default rule, const std::optional<SoilDefaults>& d) {
    // Tested before the check for missing defaults, so code 44 still gets 0.25 in row 5 when the
    // strength is blank, while its row 4 keeps the old value.
    if (rule == Default::Mur) return 0.25;
    if (!d) return std::nullopt;
    switch (rule) {
        case Default::Eps50: return d->eps50;
        case Default::J: return d->J;
        case Default::KClay: return d->kClay;
        case Default::KSand: return d->kSand;
        case Default::Em: return d->em;
        default: return std::nullopt;
    }
}

// Rows 3 to 5 and 8 and the two flags of a model; page 122 is read only when the model has
// parameters there.
void storeModel(int L, const ModelRule& rule, const std::optional<SoilDefaults>& defaults) {
    // Only codes 33 and 42 read nothing from the page. A new rule that takes any value from a
    // field must have the default box or FromBox set, or the read would go to the page selected
    // before.
    const bool readsPage = rule.pyDefaultBox || rule.stiffness == FromBox;
    if (readsPage) WDialogSelect(AdvancedPage);
    const int dpy = rule.pyDefaultBox ? checkBoxState(PyDefaultBox) : 0;
    DEFAULTPYPARA(L) = dpy;
    const std::array<std::pair<int, const RowRule*>, 3> rows{{{3, &rule.row3}, {4, &rule.row4}, {5, &rule.row5}}};
    for (const auto& [row, r] : rows) {
        double& target = PYPARA(row, L);
        switch (r->source) {
            case Source::Zero: target = 0; break;
            case Source::Field: readNumberField(r->field, target); break;
            case Source::DefaultOrField:
                // The typed value counts unless the default box is ticked. With the box ticked but
                // no default available, the row keeps its previous value.
                if (dpy != 1) readNumberField(r->field, target);
                else if (const std::optional<double> v = defaultValue(r->rule, defaults)) target = *v;
                break;
        }
    }
    PYPARA(6, L) = rule.code;
    const int ds = rule.stiffness == FromBox ? checkBoxState(StiffnessDefaultBox) : rule.stiffness;
    DEFAULTSTIFFNESS(L) = ds;
    switch (rule.row8) {
        case Row8::Zero: PYPARA(8, L) = 0; break;
        case Row8::FieldUnlessBox:
            // A ticked stiffness default means no increment, so row 8 is cleared whatever the
            // field shows.
            if (ds == 1) PYPARA(8, L) = 0;
            else readNumberField(Increment, PYPARA(8, L));
            break;
        case Row8::Field: readNumberField(Increment, PYPARA(8, L)); break;
    }
}

}  // namespace

void SAVESOILPROPS(const int& L) {
    if (!isLayerInUse(L)) return;
    WDialogSelect(SoilLayerDialog);
    SELECTEDLAYER = L;
    char name[256];
    WDialogGetString(LayerName, name);
    LAYERNAME(L) = std::string_view(name, sizeof name);
    const int soilType = chosenItemNumber(ClassMenu);
    // Without a chosen class the layer keeps its old type; thickness and water state are still
    // stored before the return below.
    if (soilType != 0) LAYERTYPE(L) = soilType;

    WDialogSelect(BasicPage);
    readNumberField(Thickness, LAYERTHK(L));
    WATERTABLE(L) = checkBoxState(WaterBox);
    if (soilType == 0) return;
    if (soilType == NullSoil) {
        const bool below = WATERTABLE(L) == 1;
        // Fixed rows for a null layer: under water, row 1 is 10 and the model code in row 6 is 12;
        // otherwise they are 0 and 11. All eight rows are overwritten, so nothing of an earlier
        // soil remains.
        const double rows[8] = {below ? 10.0 : 0.0, 0, 0, 0, 0, below ? 12.0 : 11.0, 0, 0};
        for (int k = 1; k <= 8; ++k) PYPARA(k, L) = rows[k - 1];
        return;
    }
    readNumberField(UnitWeight, PYPARA(1, L));
    DEFAULTSTRENGTH(L) = checkBoxState(StrengthDefaultBox);
    double strength = 0;
    // Read into a local first, because a blank field must leave row 2 alone and also rule out
    // defaults based on an old strength.
    const bool haveStrength = readNumberField(Strength, strength);
    if (haveStrength) PYPARA(2, L) = strength;
    readNumberField(StrengthIncrement, PYPARA(7, L));

    WDialogSelect(AdvancedPage);
    const int model = chosenItemNumber(ModelMenu);
    if (soilType < CohesiveSoil || soilType > RockSoil) return;
    // Needed before the water box is read again: its control id is also that of the p-y default
    // box on the advanced page, which is still selected here.
    WDialogSelect(BasicPage);
    // The default rules run only on a strength the page shows.
    std::optional<SoilDefaults> defaults;
    if (haveStrength) defaults = soilDefaults(soilType, strength, checkBoxState(WaterBox), DEFAULTCYCLELOADING);

    const ModelRule* rule = ruleOf(pyModelCode(soilType, model));
    if (!rule) return;
    // Clears the strength increment stored from the field above, since granular soils keep none.
    // This happens only once a rule has been found.
    if (soilType == GranularSoil) PYPARA(7, L) = 0;
    storeModel(L, *rule, defaults);
}
