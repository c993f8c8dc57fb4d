// The soil as Run Analysis takes it: a layer without weight resists nothing, the soil profile is
// not checked against the piles (the dialog tells the run's own outcome alone), and every soil
// value is held to the range of its field, the project file still opening.
#include <string>

#include "app/resid.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kSoil = 120, kSoilList = 1005, kSoilOk = 1097, kBasic = 121, kUnitWeight = 1003;

std::string outcome(flows::Program& p) { return p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP); }
int resultsFlag(flows::Program& p) {
    return p.read([] { return RESULTSFLAG; });
}

void runAnalysis(flows::Program& p) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
}

}  // namespace

// Sand under the water table at 10 kN/m3, the least the dialog takes, weighs nothing: it offers
// no resistance, and the new project's piles, which stand in it to 5 m, no longer report a
// success on a spring that is not there.
FLOW(SoilChecks, WeightlessSandUnderWaterResistsNothing) {
    flows::newProject(p);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(kSoil));
    p.clickItem(kSoil, kSoilList, "1     New First Layer - Sand");
    p.type(kBasic, kUnitWeight, "10");
    p.click(kSoil, kSoilOk);
    ASSERT_EQ(p.read([] { return PYPARA(1, 1); }), 10.0);
    ASSERT_EQ(p.read([] { return WATERTABLE(1); }), 1);
    runAnalysis(p);
    const std::string text = outcome(p);
    EXPECT_EQ(text.find("successfully completed"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("Warning:\t", 0), 0u) << text;
    EXPECT_EQ(resultsFlag(p), 0);
}

// The same sand under a load the clay below carries: the run succeeds, and the dialog tells its
// outcome alone; the status bar says nothing of the sand.
FLOW_ARGS(SoilChecks, ALayerThatResistsNothingLeavesASuccessAlone, flows::projectsBeforeStart({{"weightless.grp", [] {
              PYPARA(1, 1) = 10.0;
              FX(1) = 100.0;
              FZ(1) = 0.0;
          }}})) {
    runAnalysis(p);
    EXPECT_EQ(outcome(p), "Analysis:\tPile group analysis is successfully completed within the specified tolerance.\n"
                          "Results:\tClick OK Button to view analysis results.");
    EXPECT_EQ(resultsFlag(p), 1);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    EXPECT_EQ(p.statusTexts().at(0), "");
}

// A bored pile of 1.5 m, 7 m long, is no longer than five widths: the analysis runs and tells its
// outcome alone, in the dialog and nowhere else.
FLOW_ARGS(SoilChecks, AShortWidePileIsAnalysedWithoutAWord,
          flows::projectsBeforeStart({{"short.grp", flows::shortWidePiles}})) {
    runAnalysis(p);
    EXPECT_EQ(outcome(p), "Analysis:\tPile group analysis is successfully completed within the specified tolerance.\n"
                          "Results:\tClick OK Button to view analysis results.");
    EXPECT_EQ(p.statusTexts().at(0), "");
    EXPECT_EQ(resultsFlag(p), 1);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    EXPECT_TRUE(p.menuEnabled({"Result Graph", "Displacement Ux vs. Depth"}));
}

// Piles whose whole length lies within null layers have no soil: the run goes to the solver,
// which finds no balance for them, and the dialog tells the solver's outcome.
FLOW_ARGS(SoilChecks, PilesWithinTheNullLayersFindNoBalance, flows::projectsBeforeStart({{"null.grp", [] {
              LAYERTYPE(1) = SOILNULL;
              const double nullBelowWater[8] = {10.0, 0, 0, 0, 0, 12.0, 0, 0};
              for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = nullBelowWater[r - 1];
              LAYERTHK(1) = 26.0;
          }}})) {
    runAnalysis(p);
    const std::string text = outcome(p);
    EXPECT_EQ(text.rfind("Warning:\t", 0), 0u) << text;
    EXPECT_EQ(text.find("null-material"), std::string::npos) << text;
    EXPECT_EQ(resultsFlag(p), 0);
}

// A layer 5e-324 m thick opens as the file holds it, but Run Analysis refuses it, naming the
// layer, the field and its range; the file it writes opens again.
FLOW_ARGS(SoilChecks, ALayerThinnerThanItsFieldTakesIsRefusedAtRun,
          flows::projectsBeforeStart({{"thin.grp", [] { LAYERTHK(2) = 5e-324; }}})) {
    ASSERT_EQ(p.read([] { return LAYERTHK(2); }), 5e-324);
    runAnalysis(p);
    EXPECT_EQ(outcome(p), "Warning:\tThe model cannot be analysed as it stands.\n"
                          "Solution:\tSoil Layer, layer 2 (New Second Layer - Clay), Layer Thickness (m): 5E-324. "
                          "Enter a number from 0.1 to 300.");
    EXPECT_EQ(resultsFlag(p), 0);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    const std::string file = p.path("thin.grp");
    ProjectFileData data;
    ASSERT_TRUE(p.read([&] { return readProjectFile(file, data).ok; }));
    EXPECT_EQ(data.layers.at(1).thickness, 5e-324);
}
