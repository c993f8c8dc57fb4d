// The engineer looks through the layers of the Soil Layer dialog, each on both pages, and leaves
// it with OK without an edit: every layer keeps what the file holds, its proposed p-y parameters
// included, so that Exit has nothing to ask and the file stays as it was.
#include <array>
#include <string>

#include "input/soil/soillayerids.h"
#include "model/defaultpyparameters.h"
#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "tests/harness/guiharness.h"

namespace {

constexpr double Phi = 32.0, Su = 60.0, Ucs = 4.0;

// Layer n with its p-y parameters at the defaults the dialog proposes for its strength.
void defaultLayer(int n, int soilClass, int code, double strength) {
    LAYERNAME(n) = "Layer " + std::to_string(n);
    LAYERTHK(n) = 5.0;
    LAYERTYPE(n) = soilClass;
    WATERTABLE(n) = 1;
    LAYERCOLOR(n) = LAYERCOLOR(1);
    DEFAULTSTRENGTH(n) = DEFAULTSTIFFNESS(n) = DEFAULTPYPARA(n) = 1;
    double rows[8] = {18.0, strength, 0, 0, 0, double(code), 0, 0};
    double eps50 = 0, J = 0, k = 0, em = 0;
    switch (code) {
        case 31: KIMODULUSSAND(strength, 1, rows[4]); break;
        case 24:
            E50PYPROPCLAY(strength, eps50);
            JPYPROPCLAY(strength, J);
            KIMODULUSCLAY(strength, DEFAULTCYCLELOADING, k);
            rows[2] = eps50, rows[3] = J, rows[4] = k;
            break;
        case 41: KIMODULUSROCK(strength, em), rows[2] = 5.0e-5, rows[3] = em, rows[4] = 50.0; break;
        case 43: KIMODULUSROCK(strength, em), rows[2] = 20.0, rows[3] = em, rows[4] = 50.0; break;
        case 44: KIMODULUSROCK(strength, em), rows[3] = em, rows[4] = 0.25; break;
        default: break;
    }
    for (int r = 1; r <= 8; ++r) PYPARA(r, n) = rows[r - 1];
}

// Layer n with p-y parameters of its own: rows 3 to 5 and 8 as given, none of them a default.
void ownLayer(int n, int soilClass, int code, double strength, double r3, double r4, double r5, double r8) {
    defaultLayer(n, soilClass, code, strength);
    DEFAULTPYPARA(n) = 0;
    // The models whose stiffness increment is the page's own store their box; 42 stores 0.
    DEFAULTSTIFFNESS(n) = code == 41 || code == 42 || code >= 51 ? 0 : 1;
    const double rows[4] = {r3, r4, r5, r8};
    const int at[4] = {3, 4, 5, 8};
    for (int k = 0; k < 4; ++k) PYPARA(at[k], n) = rows[k];
}

std::size_t messageBoxesShown() {
    std::size_t n = 0;
    for (const auto& q : harness::answers().asked()) n += q.kind == plat::ScriptedAnswers::Kind::MessageBox ? 1 : 0;
    return n;
}

}  // namespace

FLOW_ARGS(UneditedLayers, LookingThroughEveryLayerOnBothPagesChangesNone, flows::projectsBeforeStart({{"layers.grp", [] {
              LAYERNO = 12;
              defaultLayer(1, 3, 31, Phi);
              defaultLayer(2, 2, 24, Su);
              defaultLayer(3, 4, 41, Ucs);
              defaultLayer(4, 4, 43, Ucs);
              defaultLayer(5, 4, 44, Ucs);
              ownLayer(6, 2, 25, Su, 0.0123, 0, 54321.5, 0);
              ownLayer(7, 3, 32, Phi, 0, 0, 12345.6, 0);
              ownLayer(8, 3, 33, Phi, 0, 0, 0, 0);
              ownLayer(9, 4, 42, Ucs, 0, 0, 0, 0);
              ownLayer(10, 2, 51, Su, 0, 123456.0, 0.35, 1234.5);
              ownLayer(11, 4, 52, Ucs, 0, 234567.0, 0, 2345.5);
              ownLayer(12, 4, 41, Ucs, 3.0e-5, 345678.0, 75.0, 456.5);
          }}})) {
    using namespace soillayer;
    const std::string file = p.path("layers.grp");
    const std::string bytes = flows::fileBytes(file);
    const auto rows = [&p](int n) {
        return p.read([n] {
            std::array<double, 8> r{};
            for (int k = 1; k <= 8; ++k) r[k - 1] = PYPARA(k, n);
            return r;
        });
    };
    // Each layer chosen, its "Advanced" page looked at, and OK.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const std::array<double, 8> before = rows(n);
        p.menu({"Define", "Soil Layers and Properties"});
        ASSERT_TRUE(p.dialogShown(SoilLayerDialog));
        const std::string blanks = n < 10 ? "     " : "   ";
        p.clickItem(SoilLayerDialog, LayerList, std::to_string(n) + blanks + "Layer " + std::to_string(n));
        p.clickItem(SoilLayerDialog, Tabs, "Advanced");
        p.click(SoilLayerDialog, OkButton);
        EXPECT_EQ(rows(n), before);
    }

    const std::size_t asked = messageBoxesShown();
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxesShown(), asked);
    EXPECT_EQ(flows::fileBytes(file), bytes);
}

// A file may hold a value its field does not take. Shown, it reads as the file has it, not as
// the number the field showed for the layer before; OK keeps it, and the run names it.
FLOW_ARGS(UneditedLayers, AValueItsFieldDoesNotTakeIsShownAndKept, flows::projectsBeforeStart({{"odd.grp", [] {
              // A sand whose own modulus lies below the field's 100, and a clay 5e-324 m thick.
              DEFAULTPYPARA(1) = 0;
              PYPARA(5, 1) = 50.0;
              LAYERTHK(2) = 5e-324;
          }}})) {
    using namespace soillayer;
    p.menu({"Define", "Soil Layers and Properties"});
    p.clickItem(SoilLayerDialog, Tabs, "Advanced");
    EXPECT_EQ(p.fieldText(AdvancedPage, 1022), "50.0");
    p.clickItem(SoilLayerDialog, LayerList, "2     New Second Layer - Clay");
    p.clickItem(SoilLayerDialog, Tabs, "Basic");
    p.click(SoilLayerDialog, OkButton);
    EXPECT_EQ(p.read([] { return PYPARA(5, 1); }), 50.0);
    EXPECT_EQ(p.read([] { return LAYERTHK(2); }), 5e-324);
}
