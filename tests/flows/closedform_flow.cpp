// A small model entered only through the dialogs, run, and its cap displacement checked against
// the beam on an elastic foundation.
//
// Four vertical piles of diameter D = 0.6 m and modulus E = 3.5e7 kPa (EI = E·π·D⁴/64), 25 m
// long, in one elastic layer 30 m thick whose p-y curve is p = k·y with k = 10 000 kN/m², pinned
// to a rigid cap at the ground surface, the cap pushed by H = 400 kN along x at its centre. The
// piles stand symmetrically about the load, so the cap only translates (pinned heads carry no
// moment, and no overturning moment arises), and each pile takes a share of H in proportion to
// its head stiffness. A pile is long (βL ≈ 8 > 4), so it behaves as a semi-infinite beam on a
// Winkler foundation, loaded at its free head by a force P (Hetényi):
//
//     β = (k / 4EI)^¼,    y(z) = (2Pβ/k)·e^(−βz)·cos βz,    head stiffness P/y(0) = k/(2β).
//
// With p-multiplier m on a pile its foundation modulus is m·k, so its head stiffness is
// m·k/(2β_m) with β_m = (m·k/4EI)^¼. The cap displacement is then
//
//     u = H / Σ_i m_i·k/(2β_i).
//
// The piles are discretised by 50 elements of 0.5 m (β·0.5 ≈ 0.16): the finite-element answer
// lies within 2 % of the closed form.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/flows/flowdriver.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kSoil = 120, kSoilTabs = 1001, kSoilList = 1005, kSoilDelete = 1101, kSoilOk = 1097;
constexpr int kSoilBasic = 121, kThickness = 1015, kSoilAdvanced = 122, kModel = 1102, kKh = 1022;
constexpr int kConnection = 135, kConnectionGrid = 1510, kConnectionColumn = 4, kConnectionOk = 1253;
constexpr int kSectionList = 223, kSectionEdit = 1522, kSection = 183, kDiameter = 1079, kModulus = 1086,
              kSectionOk = 1520;
constexpr int kLoadCases = 163, kLoadGrid = 1472, kFxColumn = 4, kFzColumn = 6, kLoadSave = 1495, kLoadOk = 1496;
constexpr int kGroupFactors = 151, kGroupGrid = 1330, kGenerated = 1327, kPmXColumn = 4, kGroupOk = 1337;
constexpr int kAnalyze = 105, kAnalyzeProgress = 1225, kAnalyzeOk = 1032;
constexpr int kCapResults = 156, kCapUx = 1393, kCapUz = 1394, kCapRotationZ = 1397;
constexpr int kAlongPiles = 174, kAlongGrid = 1104, kUxColumn = 4;

constexpr double D = 0.6, E = 3.5e7, k = 10000.0, H = 400.0, nodeSpacing = 0.5;
const double EI = E * std::numbers::pi * std::pow(D, 4) / 64.0;

double beta(double m) { return std::pow(m * k / (4.0 * EI), 0.25); }
double headStiffness(double m) { return m * k / (2.0 * beta(m)); }

// Replaces a cell's text: its editor emptied from the end, then the new text typed.
void replaceCell(flows::Program& p, int dialog, int grid, int row, int column, const std::string& text) {
    p.clickCell(dialog, grid, row, column);
    p.key(flows::End);
    for (int i = 0; i < 16; ++i) p.key(flows::Backspace);
    p.typeText(text);
}

void enterModel(flows::Program& p) {
    p.click(kStartDialog, kStartNew);

    // One elastic layer deeper than the piles.
    p.menu({"Define", "Soil Layers and Properties"});
    const std::vector<std::string> layers = p.fieldItems(kSoil, kSoilList);
    ASSERT_EQ(layers.size(), 2u);
    p.clickItem(kSoil, kSoilList, layers[1]);
    p.click(kSoil, kSoilDelete);
    ASSERT_EQ(p.fieldItems(kSoil, kSoilList).size(), 1u);
    p.clickItem(kSoil, kSoilList, layers[0]);
    p.type(kSoilBasic, kThickness, "30");
    p.clickItem(kSoil, kSoilTabs, "Advanced");
    p.choose(kSoilAdvanced, kModel, "Elastic");
    p.type(kSoilAdvanced, kKh, "10000");
    p.click(kSoil, kSoilOk);

    // The section.
    p.click(kSectionList, kSectionEdit);
    p.type(kSection, kDiameter, "0.6");
    p.type(kSection, kModulus, "3.5E+07");
    p.click(kSection, kSectionOk);

    // Every pile pinned to the cap.
    p.menu({"Define", "Pile To Cap Connection"});
    for (int pile = 1; pile <= 4; ++pile)
        p.chooseCell(kConnection, kConnectionGrid, pile, kConnectionColumn, "Pinned Pile Head");
    p.click(kConnection, kConnectionOk);

    // H along x alone.
    p.menu({"Define", "Loading on Pile Cap"});
    replaceCell(p, kLoadCases, kLoadGrid, 1, kFxColumn, "400");
    replaceCell(p, kLoadCases, kLoadGrid, 1, kFzColumn, "0");
    p.key(flows::Tab);
    EXPECT_EQ(p.cellText(kLoadCases, kLoadGrid, 1, kFxColumn), "400.0");
    EXPECT_EQ(p.cellText(kLoadCases, kLoadGrid, 1, kFzColumn), "0.0");
    p.click(kLoadCases, kLoadSave);
    p.click(kLoadCases, kLoadOk);
}

void runAndClose(flows::Program& p) {
    p.menu({"Analyze", "Run Analysis"});
    EXPECT_NE(p.fieldText(kAnalyze, kAnalyzeProgress).find("successfully completed"), std::string::npos);
    p.click(kAnalyze, kAnalyzeOk);
}

double number(const std::string& text) { return std::stod(text); }

// The cap's displacement along x in metres, with the checks that it neither moves across nor
// turns.
double capDisplacement(flows::Program& p) {
    p.menu({"Result Graph", "Pile Top Results"});
    const double ux = number(p.fieldText(kCapResults, kCapUx));
    EXPECT_EQ(number(p.fieldText(kCapResults, kCapUz)), 0.0);
    EXPECT_EQ(number(p.fieldText(kCapResults, kCapRotationZ)), 0.0);
    p.closeDialog(kCapResults);
    return ux;
}

}  // namespace

FLOW(ClosedForm, ElasticPilesUnderTheCapAsBeamsOnAnElasticFoundation) {
    enterModel(p);
    if (testing::Test::HasFatalFailure()) return;
    runAndClose(p);

    // Each pile takes H/4: u = (H/4)·2β/k.
    const double expected = H / (4 * headStiffness(1.0));
    EXPECT_NEAR(capDisplacement(p), expected, 0.02 * expected);

    // The pile's deflected shape at its head: the slope between the first two nodes, 0.5 m apart,
    // against the same difference of the closed form y(z).
    p.menu({"Result Graph", "Tabulated Results along Pile Length"});
    const double y0 = number(p.cellText(kAlongPiles, kAlongGrid, 1, kUxColumn));
    const double y1 = number(p.cellText(kAlongPiles, kAlongGrid, 2, kUxColumn));
    p.closeDialog(kAlongPiles);
    const double b = beta(1.0);
    const double slope = expected * 1000 * (1 - std::exp(-b * nodeSpacing) * std::cos(b * nodeSpacing)) / nodeSpacing;
    EXPECT_NEAR((y0 - y1) / nodeSpacing, slope, 0.02 * slope);
}

FLOW(ClosedForm, WithTheProgramsGroupFactors) {
    enterModel(p);
    if (testing::Test::HasFatalFailure()) return;
    p.menu({"Define", "Pile Group Effects"});
    p.click(kGroupFactors, kGenerated);
    // The trailing row is reduced, the leading row not.
    double stiffness = 0;
    std::vector<double> factors;
    for (int pile = 1; pile <= 4; ++pile) {
        factors.push_back(number(p.cellText(kGroupFactors, kGroupGrid, pile, kPmXColumn)));
        stiffness += headStiffness(factors.back());
    }
    EXPECT_LT(factors[0], 1.0);
    EXPECT_EQ(factors[3], 1.0);
    p.click(kGroupFactors, kGroupOk);
    runAndClose(p);

    const double expected = H / stiffness;
    EXPECT_NEAR(capDisplacement(p), expected, 0.02 * expected);
    EXPECT_GT(expected, H / (4 * headStiffness(1.0)));
}
