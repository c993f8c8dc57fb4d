#include "app/inputtree/loadvellisontinputtreeview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "app/resid.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "platform/letters/windows1252.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// Group nodes. The soil layers start at 30000: their block of 50 x 20 would run into the load
// cases' at 5000.
constexpr int OPTIONGROUP = 1000, SECTIONGROUP = 2000, LAYERGROUP = 30000, LOADGROUP = 5000;
constexpr int BLOCK = 20;  // identifiers per section, layer or load case: its node and its items

// Insertion relations of the tree field.
constexpr int AFTER = 2, LASTCHILD = 3;

enum Unit { NoUnit, Length, Stress, Force, Moment, UnitWeight, StressGradient, Area, SecondMoment, UnitCount };

constexpr std::array<const char*, UnitCount> siLabels = {"",      "(m)",      "(kPa)",   "(kN)", "(kN.m)",
                                                         "(kN/m^3)", "(kPa/m)", "(m^2)", "(m^4)"};
constexpr std::array<const char*, UnitCount> englishLabels = {"",      "(ft)",  "(psf)",  "(lbf)", "(lbf.ft)",
                                                              "(pcf)", "(pcf)", "(ft^2)", "(ft^4)"};

// Set at the start of every rebuild.
const std::array<const char*, UnitCount>* unitLabels = &siLabels;

constexpr const char* F3 = "(F10.3)";
constexpr const char* F5 = "(F10.5)";
constexpr const char* ES5 = "(ES15.5)";
constexpr const char* F8 = "(F15.8)";

// One value item: a label ending in a blank before a unit label, or in ": " without one.
struct ValueItem {
    const char* label;
    Unit unit;
    int row;  // the row of the model array that holds the value
    const char* format;
};

struct NamedCode {
    int code;
    const char* name;
};

// The names spelt as the section and soil dialogs, the summaries and the report spell them.
constexpr std::array<NamedCode, 8> sectionTypes = {{{1, "Circular Section"},
                                                    {2, "Rectangular Section (Strong)"},
                                                    {3, "Octagonal Section"},
                                                    {4, "I Beam Section (Strong)"},
                                                    {5, "Pipe Section"},
                                                    {6, "User Defined Section"},
                                                    {7, "Rectangular Section (Weak)"},
                                                    {8, "I Beam Section (Weak)"}}};

constexpr std::array<NamedCode, 17> pyModels = {{{11, "Null Material - No Water"},
                                                 {12, "Null Material - Under Water"},
                                                 {21, "API Soft Clay"},
                                                 {22, "Soft Clay - Matlock"},
                                                 {23, "Stiff Clay without Water - Reese"},
                                                 {24, "Stiff Clay with Initial Modulus"},
                                                 {25, "Stiff Clay with Water - Reese"},
                                                 {31, "API Sand"},
                                                 {32, "Reese Sand"},
                                                 {33, "Liquefied Sand"},
                                                 {34, "Calcareous Soils"},
                                                 {41, "Weak Rock - Reese"},
                                                 {42, "Strong Rock"},
                                                 {43, "Massive Rock"},
                                                 {44, "Calcareous Rock - Fragio"},
                                                 {51, "Elastic Plastic Model"},
                                                 {52, "Elastic Model"}}};

// The dimension items of a section, by shape; the row is the P<row>SECTION of the value.
struct ShapeItems {
    int count;
    std::array<ValueItem, 4> items;
};
constexpr ValueItem diameter{"Section Diameter ", Length, 1, F3};
constexpr ShapeItems roundShape{1, {{diameter}}};
constexpr ShapeItems boxShape{2, {{{"Section Width ", Length, 1, F3}, {"Section Height ", Length, 2, F3}}}};
constexpr ShapeItems hShape{4,
                            {{{"Flange Width ", Length, 1, F3},
                              {"Web Height ", Length, 2, F3},
                              {"Web Thickness ", Length, 3, F3},
                              {"Flange Thickness ", Length, 4, F3}}}};
// Shapes 1 to 8; a pipe shows its outside and inside diameters as width and height.
constexpr std::array<const ShapeItems*, 8> shapeItems = {&roundShape, &boxShape, &roundShape, &hShape,
                                                         &boxShape,   &roundShape, &boxShape, &hShape};

// The parameter items of a soil layer after its unit weight; the row is that of PYPARA.
struct ModelItems {
    std::array<int, 3> codes;
    int count;
    std::array<ValueItem, 6> items;
};
constexpr ValueItem su{"Su ", Stress, 2, F3}, strengthIncrement{"Strength Increment ", StressGradient, 7, F3},
    eps50{"Strain Factor, Eps50: ", NoUnit, 3, F3}, empiricalJ{"Empirical Constant, J: ", NoUnit, 4, F3},
    ki{"Ki ", UnitWeight, 5, F3}, frictionAngle{"Effective Friction Angle (deg): ", NoUnit, 2, F3},
    ucs{"UCS ", Stress, 2, F3}, eir{"Initial Modulus, Eir ", Stress, 4, F3},
    dEir{"Modulus Increment, dEir ", StressGradient, 8, F3}, poisson{"Poisson's Ratio, v: ", NoUnit, 5, F3};
constexpr std::array<ModelItems, 10> modelItems = {{
    {{21, 22, 23}, 4, {{su, strengthIncrement, eps50, empiricalJ}}},
    {{24, 0, 0}, 5, {{su, strengthIncrement, eps50, empiricalJ, ki}}},
    {{25, 0, 0}, 4, {{su, strengthIncrement, eps50, ki}}},
    {{31, 32, 0}, 2, {{frictionAngle, ki}}},
    {{33, 0, 0}, 1, {{frictionAngle}}},
    {{41, 0, 0},
     6,
     {{ucs, strengthIncrement, {"Strain Factor, Epsm: ", NoUnit, 3, F8}, eir, {"RQD: ", NoUnit, 5, F3}, dEir}}},
    {{42, 0, 0}, 2, {{ucs, strengthIncrement}}},
    {{43, 0, 0},
     6,
     {{ucs, strengthIncrement, eir, {"Intact Material Constant, mi: ", NoUnit, 3, F3}, {"GSI: ", NoUnit, 5, F3},
       dEir}}},
    {{44, 0, 0}, 5, {{ucs, strengthIncrement, poisson, eir, dEir}}},
    {{51, 0, 0},
     5,
     {{su, strengthIncrement, {"Young's Modulus, E ", Stress, 4, F3}, {"Modulus Increment, dE ", StressGradient, 8, F3},
       poisson}}},
}};
constexpr ModelItems elasticModel{{52, 0, 0},
                                  2,
                                  {{{"Modulus of Subgrade Reaction, Kh ", Stress, 4, F3},
                                    {"Modulus Increment, dKh ", UnitWeight, 8, F3}}}};

// Items of a load case after its name, in this order; the row picks the load array.
constexpr std::array<ValueItem, 8> loadItems = {{{"FY ", Force, 2, F3},
                                                 {"FX ", Force, 1, F3},
                                                 {"MX ", Moment, 4, F3},
                                                 {"FZ ", Force, 3, F3},
                                                 {"MZ ", Moment, 6, F3},
                                                 {"MY ", Moment, 5, F3},
                                                 {"X Coord ", Length, 7, F3},
                                                 {"Z Coord ", Length, 8, F3}}};
constexpr std::array<Array1<double, MAXLOADCASES>*, 8> loadArrays = {&FX, &FY, &FZ, &MX, &MY, &MZ, &XCOORD, &ZCOORD};

const char* nameOf(int code, std::span<const NamedCode> table) {
    for (const NamedCode& n : table)
        if (n.code == code) return n.name;
    return nullptr;
}

const ModelItems* itemsOfModel(int code) {
    if (code == elasticModel.codes[0]) return &elasticModel;
    for (const ModelItems& m : modelItems)
        if (code != 0 && std::find(m.codes.begin(), m.codes.end(), code) != m.codes.end()) return &m;
    return nullptr;
}

// The model code held as a real, truncated toward zero; a value no integer holds is no code.
int truncatedCode(double value) {
    return std::isfinite(value) && std::fabs(value) < 1.0e9 ? static_cast<int>(value) : 0;
}

// Number texts without their blanks; a value its format cannot hold shows the conversion's
// asterisks.
std::string integerText(int value, std::string_view format) {
    char text[24];
    IntegerToString(value, text, format);
    return std::string(vl::stripped({text, sizeof text}));
}

std::string doubleText(double value, std::string_view format) {
    char text[24];
    IDoubleToString(value, text, format);
    return std::string(vl::stripped({text, sizeof text}));
}

// The items of one branch: the first as the last child of the node, each further one right
// after the previous, with identifiers counting up from the node's.
class Branch {
public:
    explicit Branch(int node) : node_(node), last_(node) {}

    void add(std::string_view text) {
        const bool first = last_ == node_;
        WDialogInsertTreeviewItem(IDC_INPUTTREE, last_, first ? LASTCHILD : AFTER, last_ + 1, text);
        ++last_;
    }
    void add(const ValueItem& item, double value) {
        text_ = item.label;
        if (item.unit != NoUnit) {
            text_ += (*unitLabels)[item.unit];
            text_ += ": ";
        }
        text_ += doubleText(value, item.format);
        add(text_);
    }

private:
    int node_, last_;
    std::string text_;
};

// A node at the end of its group, named by its label and its number.
int addNode(int group, int k, const char* label) {
    const int node = group + BLOCK * (k - 1) + 1;
    WDialogInsertTreeviewItem(IDC_INPUTTREE, group, LASTCHILD, node, label + integerText(k, "(I3)"));
    return node;
}

void addOptions() {
    Branch b(OPTIONGROUP);
    b.add("Mesh Option: Manual");
    b.add("Element Number: " + integerText(NE, "(I3)"));
    b.add("Maximum Load Steps: " + integerText(NLOAD, "(I6)"));
    b.add("Maximum Iteration Numbers: " + integerText(NSTEP, "(I6)"));
    b.add({"Maximum Deflection ", Length, 0, F3}, MAXDISP);
    b.add({"Convergence Tolerance: ", NoUnit, 0, F5}, TOL);
    b.add({"Initial Load Step: ", NoUnit, 0, F3}, STINC);
}

void addSection(int s) {
    Branch b(addNode(SECTIONGROUP, s, "Section - "));
    const int shape = STSECTION(s);
    const char* type = nameOf(shape, sectionTypes);
    // A shape the program does not know shows its number and nothing more.
    b.add(std::string("Section Type: ") + (type ? type : integerText(shape, "(I3)").c_str()));
    if (!type) return;
    const ShapeItems& dims = *shapeItems[static_cast<std::size_t>(shape - 1)];
    const std::array<const Array1<double, MAXSECTIONS>*, 4> p = {&P1SECTION, &P2SECTION, &P3SECTION, &P4SECTION};
    for (int k = 0; k < dims.count; ++k) {
        const ValueItem& item = dims.items[static_cast<std::size_t>(k)];
        b.add(item, (*p[static_cast<std::size_t>(item.row - 1)])(s));
    }
    b.add({"Section Perimeter, Ls ", Length, 0, F3}, PILELSSECTION(s));
    b.add({"Section Area, As ", Area, 0, F5}, PILEASSECTION(s));
    b.add({"Moment Inertia, Ix ", SecondMoment, 0, ES5}, PILEIXXSECTION(s));
    b.add({"Moment Inertia, Izz ", SecondMoment, 0, ES5}, PILEIZZSECTION(s));
    b.add({"Elastic Modulus ", Stress, 0, ES5}, PILEESECTION(s));
}

void addLayer(int j) {
    Branch b(addNode(LAYERGROUP, j, "Soil Layer - "));
    b.add("Layer Name: " + std::string(vl::stripped(firstLetters(LAYERNAME(j).view(), 128))));
    const int code = truncatedCode(PYPARA(6, j));
    const char* model = nameOf(code, pyModels);
    b.add(std::string("P-Y Curve Model: ") + (model ? model : integerText(code, "(I3)").c_str()));
    b.add({"Layer Thickness ", Length, 0, F3}, LAYERTHK(j));
    b.add({"Unit Weight ", UnitWeight, 0, F3}, PYPARA(1, j));
    if (const ModelItems* m = itemsOfModel(code))
        for (int k = 0; k < m->count; ++k) {
            const ValueItem& item = m->items[static_cast<std::size_t>(k)];
            b.add(item, PYPARA(item.row, j));
        }
}

void addLoadCase(int i) {
    Branch b(addNode(LOADGROUP, i, "Load No - "));
    b.add("Name: " + std::string(vl::stripped(LOADCASENAME(i).view())));
    for (const ValueItem& item : loadItems) b.add(item, (*loadArrays[static_cast<std::size_t>(item.row - 1)])(i));
}

}  // namespace

void LOADVELLISONTINPUTTREEVIEW() {
    unitLabels = UNITTYPE == 1 ? &siLabels : &englishLabels;
    WDialogSelect(IDD_INPUTTREE);
    WDialogClearField(IDC_INPUTTREE);
    WDialogTreeviewUniqueIds(0);

    WDialogInsertTreeviewItem(IDC_INPUTTREE, 0, 0, OPTIONGROUP, "Analysis Option");
    WDialogInsertTreeviewItem(IDC_INPUTTREE, OPTIONGROUP, AFTER, SECTIONGROUP, "Pile Sections");
    WDialogInsertTreeviewItem(IDC_INPUTTREE, SECTIONGROUP, AFTER, LAYERGROUP, "Soil Layers");
    WDialogInsertTreeviewItem(IDC_INPUTTREE, LAYERGROUP, AFTER, LOADGROUP, "Pile Head Loads");

    addOptions();
    for (int s = 1; s <= std::min(PILESECNUM, MAXSECTIONS); ++s) addSection(s);
    for (int j = 1; j <= std::min(LAYERNO, MAXLAYERS); ++j) addLayer(j);
    for (int i = 1; i <= std::min(LOADNUM, MAXLOADCASES); ++i) addLoadCase(i);

    for (int group : {SECTIONGROUP, LAYERGROUP, LOADGROUP}) WDialogSetTreeviewState(IDC_INPUTTREE, group, 2);
    WDialogTreeviewUniqueIds(1);
}
