// Storing the dialog into a layer: one table over every model code, each case a layer shown,
// edited as a user would and stored; the rows and flags checked against hand values.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/soil/displaysoillayer.h"
#include "input/soil/savesoilprops.h"
#include "model/inputpara.h"
#include "tests/input/soildialogfixture.h"

namespace {

constexpr int Unset = -7;  // a flag value no save writes

// One layer shown, edited and saved. Some typed values are there to prove they are ignored:
// StrongRock types 9 into four fields of page 122 and still expects zero in rows 3, 4, 5 and 8.
struct SaveCase {
    const char* name;
    int soilClass, code;          // the layer shown before the edits
    int water;                    // box 1016 of page 121
    const char* strength;         // field 1021 of page 121; nullptr as shown
    const char* basicIncrement;   // field 1030 of page 121
    int pyDefault, stiffnessDefault;  // boxes 1016 and 1009 of page 122
    const char* p1;               // fields 1022, 1023, 1025 and 1030 of page 122
    const char* p2;
    const char* p3;
    const char* increment;
    int loadType;                 // 1 static
    // Expected rows 1 to 8 (nullopt: as before the save) and flags.
    std::optional<double> rows[8];
    int expectPyDefault, expectStiffness;
};

constexpr std::nullopt_t keep = std::nullopt;
// The case that uses this enters 45 degrees but expects the modulus worked out at 40: 3.2837e-5 *
// 40^5.6945, about 43,600.
const double sand40Below = 3.2837e-5 * std::pow(40.0, 5.6945);

// Several strengths sit on or beside a step of the default rules. Su 24 gives 0.02 in row 3 and Su
// 25 gives 0.01; for code 24 under static load, Su 100 gives 135700 in row 5 and 100.5 gives
// 271400, while cyclic load at 100 gives 54300. The rock modulus 430000 is 215 * sqrt(4) * 1000
// for a UCS of 4.
const SaveCase Cases[] = {
    {"NullBelowWater", 1, 12, 1, nullptr, nullptr, 1, 1, nullptr, nullptr, nullptr, nullptr, 1,
     {10, 0, 0, 0, 0, 12, 0, 0}, Unset, Unset},
    {"NullAboveWater", 1, 11, 0, nullptr, nullptr, 1, 1, nullptr, nullptr, nullptr, nullptr, 1,
     {0, 0, 0, 0, 0, 11, 0, 0}, Unset, Unset},
    {"SoftClaySu24Defaults", 2, 21, 1, "24", "2", 1, 1, "0.03", "0.4", nullptr, nullptr, 1,
     {18, 24, 0.02, 0.5, 0, 21, 2, 0}, 1, 1},
    {"SoftClaySu25Defaults", 2, 21, 1, "25", "2", 1, 1, nullptr, nullptr, nullptr, nullptr, 1,
     {18, 25, 0.01, 0.5, 0, 21, 2, 0}, 1, 1},
    {"SoftClayOwnValues", 2, 22, 1, "25", "2", 0, 1, "0.03", "0.4", nullptr, nullptr, 1,
     {18, 25, 0.03, 0.4, 0, 22, 2, 0}, 0, 1},
    {"InitialModulusSu100Static", 2, 24, 1, "100", "0", 1, 1, nullptr, nullptr, nullptr, nullptr, 1,
     {18, 100, 0.005, 0.25, 135700, 24, 0, 0}, 1, 1},
    {"InitialModulusSu100Cyclic", 2, 24, 1, "100", "0", 1, 1, nullptr, nullptr, nullptr, nullptr, 0,
     {18, 100, 0.005, 0.25, 54300, 24, 0, 0}, 1, 1},
    {"InitialModulusSu100.5Static", 2, 24, 1, "100.5", "0", 1, 1, nullptr, nullptr, nullptr, nullptr, 1,
     {18, 100.5, 0.005, 0.25, 271400, 24, 0, 0}, 1, 1},
    {"StiffClayWithWaterOwnValues", 2, 25, 1, "50", "0", 0, 1, "0.006", "300000", "1", nullptr, 1,
     {18, 50, 0.006, 0, 300000, 25, 0, 0}, 0, 1},
    {"SandPhi45TakenAs40", 3, 31, 1, "45", "5", 1, 1, nullptr, nullptr, nullptr, nullptr, 1,
     {18, 45, 0, 0, sand40Below, 31, 0, 0}, 1, 1},
    {"LiquefiedSand", 3, 33, 1, "30", "5", 1, 1, "9", "9", "9", "9", 1,
     {18, 30, 0, 0, 0, 33, 0, 0}, 0, 1},
    {"WeakRockUcs4", 4, 41, 1, "4", "1", 1, 0, "0.0001", "9", "60", "12.5", 1,
     {18, 4, 0.0001, 430000, 60, 41, 1, 12.5}, 1, 0},
    {"WeakRockBox1009IgnoresIncrement", 4, 41, 1, "4", "1", 0, 1, "0.0001", "500000", "60", "12.5", 1,
     {18, 4, 0.0001, 500000, 60, 41, 1, 0}, 0, 1},
    {"StrongRock", 4, 42, 1, "4", "1", 1, 1, "9", "9", "9", "9", 1, {18, 4, 0, 0, 0, 42, 1, 0}, 0, 0},
    {"MassiveRockUcs4", 4, 43, 1, "4", "1", 1, 1, "9", "25", "45", "9", 1,
     {18, 4, 25, 430000, 45, 43, 1, 0}, 1, 1},
    {"FragioRockUcs4", 4, 44, 1, "4", "1", 1, 1, "9", "0.3", nullptr, nullptr, 1,
     {18, 4, 0, 430000, 0.25, 44, 1, 0}, 1, 1},
    {"ElasticPlasticClayReadsIncrementWhateverTheBox", 2, 51, 1, "40", "3", 1, 1, "20000", "0.3", nullptr, "7", 1,
     {18, 40, 0, 20000, 0.3, 51, 3, 7}, 0, 1},
    {"ElasticPlasticSandZeroesRow7", 3, 51, 1, "30", "3", 1, 0, "20000", "0.3", nullptr, "7", 1,
     {18, 30, 0, 20000, 0.3, 51, 0, 7}, 0, 0},
    {"ElasticRock", 4, 52, 1, "4", "3", 1, 1, "30000", "9", nullptr, "8", 1, {18, 4, 0, 30000, 0, 52, 3, 8}, 0, 1},
    // A blank strength stores nothing into row 2 and runs no default rule: row 4 keeps its value.
    {"BlankUcsKeepsRows", 4, 41, 1, "", "1", 1, 1, "0.0001", "9", "60", nullptr, 1,
     {18, keep, 0.0001, keep, 60, 41, 1, 0}, 1, 1},
};

class SaveSoilProps : public SoilDialog, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveSoilProps, StoresTheRowsAndFlagsOfItsModel) {
    const SaveCase& c = GetParam();
    open(2);
    setLayer(2, c.soilClass, c.code);
    PYPARA(1, 2) = 18;
    PYPARA(2, 2) = c.soilClass == 3 ? 30 : 4;
    // 777 is in none of the expected rows, so in the blank strength case its survival proves row 4
    // was not written; the default rule run on the stored strength of 4 would give 430000.
    PYPARA(4, 2) = 777;
    DISPLAYSOILLAYER(2);
    DEFAULTCYCLELOADING = c.loadType;
    // Set after the display, so that a flag still reading Unset shows the save left it alone, as
    // both null layers expect.
    DEFAULTPYPARA(2) = DEFAULTSTIFFNESS(2) = DEFAULTSTRENGTH(2) = Unset;
    double before[8];
    for (int k = 1; k <= 8; ++k) before[k - 1] = PYPARA(k, 2);

    tick(121, 1016, c.water);
    // Only a null pointer skips the typing; an empty string is typed and blanks the field, which
    // the blank strength case relies on.
    if (c.strength) type(121, 1021, c.strength);
    if (c.basicIncrement) type(121, 1030, c.basicIncrement);
    tick(122, 1016, c.pyDefault);
    tick(122, 1009, c.stiffnessDefault);
    if (c.p1) type(122, 1022, c.p1);
    if (c.p2) type(122, 1023, c.p2);
    if (c.p3) type(122, 1025, c.p3);
    if (c.increment) type(122, 1030, c.increment);

    SAVESOILPROPS(2);

    EXPECT_EQ(SELECTEDLAYER, 2);
    EXPECT_EQ(LAYERTYPE(2), c.soilClass);
    EXPECT_EQ(WATERTABLE(2), c.water);
    // A keep entry falls back to the value read before the edits. The tolerance scales with that
    // earlier value, not the expected one: row 4 starts at 777, which allows about 7.8e-7.
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(PYPARA(k, 2), c.rows[k - 1].value_or(before[k - 1]), 1e-9 * std::abs(before[k - 1]) + 1e-9)
            << "row " << k;
    EXPECT_EQ(DEFAULTPYPARA(2), c.expectPyDefault);
    EXPECT_EQ(DEFAULTSTIFFNESS(2), c.expectStiffness);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, SaveSoilProps, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // googletest takes only letters, digits and underscores in a
                             // parameter's name, so InitialModulusSu100.5Static becomes
                             // InitialModulusSu100_5Static. Names must still differ after the
                             // replacement.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(SoilDialog, SaveStoresNameThicknessAndTheStrengthBoxAndKeepsTheColour) {
    open(1);
    // Read before the edits, none of which concerns the colour, so a difference at the end would
    // come from the save.
    const int colour = LAYERCOLOR(1);
    type(120, 1019, "Loose sand");
    type(121, 1015, "7.5");
    tick(121, 1008, 0);
    SAVESOILPROPS(1);
    EXPECT_EQ(LAYERNAME(1).trimmed(), "Loose sand");
    EXPECT_EQ(LAYERTHK(1), 7.5);
    EXPECT_EQ(DEFAULTSTRENGTH(1), 0);
    EXPECT_EQ(LAYERCOLOR(1), colour);
}

// No class chosen in the menu: the layer keeps its class and its model's rows rather than take
// a class no menu offers.
TEST_F(SoilDialog, SaveWithoutAChosenClassKeepsTheLayersClassAndModel) {
    open(2);
    double before[8];
    for (int k = 1; k <= 8; ++k) before[k - 1] = PYPARA(k, 2);
    // Entry 0 leaves no class chosen. Of the edits that follow only the thickness is stored; the
    // 21 and the 60 must not reach rows 1 and 2.
    choose(120, 1006, 0);
    type(121, 1015, "7.5");
    type(121, 1003, "21");
    type(121, 1021, "60");
    SAVESOILPROPS(2);
    EXPECT_EQ(LAYERTYPE(2), 2);
    EXPECT_EQ(LAYERTHK(2), 7.5);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(PYPARA(k, 2), before[k - 1]) << "row " << k;
}

TEST_F(SoilDialog, SaveOfALayerNotInUseStoresNothing) {
    open(1);
    type(121, 1015, "7.5");
    LAYERTHK(3) = 0.25;  // a row above the count keeps what it holds
    // 0 lies below the first layer, and 3 is the first above the two in use. The selection is put
    // back each round so that every index starts alike.
    for (int bad : {0, 3, 51}) {
        SELECTEDLAYER = 1;
        SAVESOILPROPS(bad);
        EXPECT_EQ(SELECTEDLAYER, 1);
    }
    // The thickness the layer opened with: the 7.5 on the page must not land in the displayed
    // layer in place of the refused one.
    EXPECT_EQ(LAYERTHK(1), 5.0);
    EXPECT_EQ(LAYERTHK(3), 0.25);
}

}  // namespace
