// The soil layer dialog opened as the shell opens it, a layer shown, page 122 refreshed, and the
// reactions to a new class, model or default box; then the dialog on the screen.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/soil/displaysoillayer.h"
#include "input/soil/savesoilprops.h"
#include "input/soil/soilreactions.h"
#include "model/inputpara.h"
#include "model/soilvalueranges.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/fonts.h"
#include "resources/resources.h"
#include "tests/input/soildialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

class SoilDisplay : public SoilDialog {
protected:
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    // The number a field shows.
    static double shown(int dialog, int id) { return std::stod(fieldOf(dialog, id).text); }
    static bool page122Enabled() { return fieldOf(120, 1001).tabItems.at(1).disabled == 0; }
};

TEST_F(SoilDisplay, TheResourcesGiveTheDialogItsExtraData) {
    WDialogLoad(120);
    const Field& list = fieldOf(120, 1005);
    ASSERT_EQ(list.options.size(), 10u);
    EXPECT_EQ(list.options[7], "7");
    EXPECT_EQ(list.current, 1);
    EXPECT_EQ(list.record.foreground, 255 * 65536);
    EXPECT_EQ(fieldOf(120, 1020).record.background, 224 + 256 * 244 + 65536 * 246);
    EXPECT_EQ(fieldOf(120, 1006).options.at(3), "Weak Rocks");
    EXPECT_EQ(fieldOf(120, 1006).current, 3);
    const Field& tabs = fieldOf(120, 1001);
    ASSERT_EQ(tabs.tabItems.size(), 2u);
    EXPECT_EQ(tabs.tabItems[0].pageId, 121);
    EXPECT_EQ(tabs.tabItems[1].text, "Advanced");
    EXPECT_EQ(fieldOf(121, 1016).check, 1);
    EXPECT_EQ(fieldOf(121, 1008).check, 1);
    EXPECT_EQ(fieldOf(121, 1003).record.format, "(F5.1)");
    EXPECT_TRUE(fieldOf(121, 1030).readOnly);
    EXPECT_EQ(fieldOf(121, 1021).record.minimum, 0.1);
    EXPECT_EQ(fieldOf(121, 1021).record.maximum, 500.0);
    EXPECT_EQ(fieldOf(121, 1030).record.maximum, 0.179e309);
    EXPECT_EQ(fieldOf(122, 1030).record.minimum, -99999.0);
    EXPECT_EQ(fieldOf(122, 1009).check, 1);
    EXPECT_EQ(fieldOf(122, 1102).options.size(), 4u);
    EXPECT_EQ(fieldOf(122, 1025).record.format, "(F9.2)");
    EXPECT_EQ(fieldOf(122, 1254).record.foreground, 160 * 65536);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SoilDisplay, ANewProjectOpensOnLayerOneWithTheListAndButtons) {
    open(1);
    const Field& list = fieldOf(120, 1005);
    ASSERT_EQ(list.options.size(), 2u);
    EXPECT_EQ(list.options[0], "1     New First Layer - Sand");
    EXPECT_EQ(list.options[1], "2     New Second Layer - Clay");
    EXPECT_EQ(list.current, 1);
    EXPECT_EQ(state(120, 1101), 1);
    EXPECT_EQ(trimmedText(120, 1019), "New First Layer - Sand");
    EXPECT_EQ(fieldOf(120, 1006).options.at(2), "Granular Soils");
    EXPECT_EQ(fieldOf(120, 1006).current, 3);
    EXPECT_EQ(fieldOf(120, 1001).current, 1);
    EXPECT_TRUE(page122Enabled());
    // Page 122 laid out for the stored Reese sand, with the default modulus of 35 degrees.
    EXPECT_EQ(fieldOf(122, 1102).current, 2);
    EXPECT_NEAR(shown(122, 1022), 3.2837e-5 * std::pow(35.0, 5.6945), 0.05);
    EXPECT_EQ(WInfoError(1), 0);
    // The fields take the ranges the check before a run holds the layers to.
    for (const auto& [id, range] : {std::pair{1015, LAYERTHICKNESSRANGE}, std::pair{1003, UNITWEIGHTRANGE},
                                    std::pair{1021, FRICTIONANGLERANGE}}) {
        EXPECT_EQ(fieldOf(121, id).record.minimum, range.low) << id;
        EXPECT_EQ(fieldOf(121, id).record.maximum, range.high) << id;
    }
    EXPECT_EQ(fieldOf(122, 1022).record.minimum, KISRANGE.low);
    EXPECT_EQ(fieldOf(122, 1022).record.maximum, KISRANGE.high);
}

TEST_F(SoilDisplay, ListEntriesAndButtonsFollowTheLayerCount) {
    LAYERNO = 1;
    open(1);
    EXPECT_EQ(state(120, 1101), 0);
    EXPECT_EQ(state(120, 1099), 1);
    WDialogSelect(120);
    WDialogUnload();
    LAYERNO = 50;
    for (int k = 3; k <= 50; ++k) LAYERNAME(k) = "Deep";
    open(10);
    EXPECT_EQ(fieldOf(120, 1005).options.at(9), "10   Deep");
    EXPECT_EQ(fieldOf(120, 1005).current, 10);
    EXPECT_EQ(state(120, 1099), 0);
    EXPECT_EQ(state(120, 1100), 0);
    EXPECT_EQ(state(120, 1101), 1);
}

TEST_F(SoilDisplay, PageOneShowsTheRowsOfTheClass) {
    struct Case {
        int soilClass;
        int group, increment, strength;  // states of 1039, 1030, 1021
        const char* label;
        double low, high;                // range of 1021
        bool advanced;
    };
    setLayer(1, 3, 31);  // opened first as sand: the hidden increment takes its range all the same
    open(1);
    for (const Case& c : {Case{3, 3, 3, 1, "Effective Friction Angle", 1.0, 60.0, true},
                          Case{2, 1, 2, 1, "Undrained Shear Strength", 0.1, 999.0, true},
                          Case{4, 1, 2, 1, "Unconfined Compressive Strength", 0.1, 999.0, true},
                          Case{1, 3, 3, 3, nullptr, 0, 0, false}}) {
        LAYERTYPE(1) = c.soilClass;
        PYPARA(6, 1) = c.soilClass == 1 ? 12 : 10 * c.soilClass + 1;
        PYPARA(2, 1) = 4;
        PYPARA(7, 1) = 1.5;
        DISPLAYSOILLAYER(1);
        EXPECT_EQ(state(121, 1039), c.group) << c.soilClass;
        EXPECT_EQ(state(121, 1030), c.increment) << c.soilClass;
        EXPECT_EQ(state(121, 1021), c.strength) << c.soilClass;
        EXPECT_EQ(state(121, 1015), 1) << c.soilClass;
        EXPECT_EQ(fieldOf(120, 1006).current, c.soilClass);
        EXPECT_EQ(page122Enabled(), c.advanced);
        if (!c.label) continue;
        EXPECT_EQ(trimmedText(121, 1010), c.label);
        EXPECT_EQ(fieldOf(121, 1021).record.minimum, c.low);
        EXPECT_EQ(fieldOf(121, 1021).record.maximum, c.high);
        EXPECT_EQ(fieldOf(121, 1030).record.minimum, 0.0) << c.soilClass;
        EXPECT_EQ(fieldOf(121, 1030).record.maximum, 999.0) << c.soilClass;
        if (c.increment == 2) {
            EXPECT_EQ(shown(121, 1030), 1.5);  // the stored increment, read-only
        }
    }
}

// A class just chosen words the clay's strength label and both increment labels its own way; a
// layer shown (after Apply, say) takes the display's texts.
TEST_F(SoilDisplay, TheStrengthLabelsReadAsTheClassReactionOrTheDisplayWordsThem) {
    struct Case {
        int soilClass;
        bool chosen;
        const char *label, *unit, *incrementLabel, *incrementUnit;
    };
    open(1);
    for (const Case& c :
         {Case{2, true, "Undrained shear strength", "(kPa)", "Strength Increment with Layer Depth,Su-inc", "(kPa/m)"},
          Case{2, false, "Undrained Shear Strength", "(kPa)", "Strength increment with layer depth,Su-inc", "(kPa/m)"},
          Case{3, true, "Effective Friction Angle", "(Deg)", nullptr, nullptr},
          Case{3, false, "Effective Friction Angle", "(Deg)", nullptr, nullptr},
          Case{4, true, "Unconfined Compressive Strength", "(MPa)", "Strength Increment with Layer Depth,UCS-inc",
               "(MPa/m)"},
          Case{4, false, "Unconfined Compressive Strength", "(MPa)", "Strength increment with layer depth,UCS-inc",
               "(MPa/m)"}}) {
        {
            const bool chosen = c.chosen;
            if (chosen) {
                choose(120, 1006, c.soilClass);
                CLICKSOILTYPEMENU();
            } else {
                DISPLAYSOILLAYER(1);
            }
            ASSERT_EQ(LAYERTYPE(1), c.soilClass);
            EXPECT_EQ(trimmedText(121, 1010), c.label) << c.soilClass << chosen;
            EXPECT_EQ(trimmedText(121, 1025), c.unit) << c.soilClass << chosen;
            if (!c.incrementLabel) continue;
            EXPECT_EQ(trimmedText(121, 1028), c.incrementLabel) << c.soilClass << chosen;
            EXPECT_EQ(trimmedText(121, 1053), c.incrementUnit) << c.soilClass << chosen;
        }
    }
}

TEST_F(SoilDisplay, OpeningShowsADefaultIncrementAsZero) {
    LAYERTYPE(2) = 2;
    PYPARA(7, 2) = 1.5;
    DEFAULTSTRENGTH(2) = 1;
    open(2);
    EXPECT_EQ(trimmedText(121, 1030), "0.000");
    EXPECT_EQ(state(121, 1030), 2);
}

// The GSI proposed for a massive rock reads the same shown, refreshed or opened, so that a save
// that edited nothing keeps the layer's.
TEST_F(SoilDisplay, RockGsiIsProposedAlikeOnEveryShowing) {
    open(1);
    setLayer(2, 4, 43);
    PYPARA(2, 2) = 4;
    PYPARA(5, 2) = 50.0;
    choose(120, 1005, 2);
    DISPLAYSOILLAYER(2);
    EXPECT_EQ(shown(122, 1025), 50.0);
    EXPECT_EQ(shown(122, 1022), 430000.0);
    UPDATEADVANTABINPUT();
    EXPECT_EQ(shown(122, 1025), 50.0);
    open(2);
    EXPECT_EQ(shown(122, 1025), 50.0);
    SAVESOILPROPS(2);
    EXPECT_EQ(PYPARA(5, 2), 50.0);
}

// A value a file holds outside its field's range shows as stored, not as the previous layer's
// number, and a save that edited nothing keeps it.
TEST_F(SoilDisplay, AValueItsFieldDoesNotTakeShowsAndStaysAsStored) {
    LAYERTHK(2) = 400.0;
    PYPARA(1, 2) = 5.0;
    open(1);
    choose(120, 1005, 2);
    DISPLAYSOILLAYER(2);
    EXPECT_EQ(shown(121, 1015), 400.0);
    EXPECT_EQ(shown(121, 1003), 5.0);
    SAVESOILPROPS(2);
    EXPECT_EQ(LAYERTHK(2), 400.0);
    EXPECT_EQ(PYPARA(1, 2), 5.0);
    EXPECT_EQ(LAYERTHK(1), 5.0);
}

TEST_F(SoilDisplay, TheRefreshTakesTheStrengthThePageShows) {
    setLayer(2, 2, 21);
    PYPARA(2, 2) = 20;
    open(2);
    EXPECT_EQ(shown(122, 1023), 0.5);
    type(121, 1021, "30");
    UPDATEADVANTABINPUT();
    EXPECT_EQ(shown(122, 1023), 0.25);
    EXPECT_EQ(PYPARA(2, 2), 20);
}

// A strength field left blank proposes the defaults of the stored strength, and a new class
// keeps that strength, rather than take the toolkit's undefined value for one.
TEST_F(SoilDisplay, ABlankStrengthProposesFromTheStoredOne) {
    setLayer(2, 2, 21);
    PYPARA(2, 2) = 30;  // J 0.25; 0.5 from 25 kPa down
    open(2);
    type(121, 1021, "");
    UPDATEADVANTABINPUT();
    EXPECT_EQ(shown(122, 1023), 0.25);
    tick(122, 1016, 1);
    CLICKPYDEFAULTOPTION();
    EXPECT_EQ(shown(122, 1023), 0.25);
    choose(120, 1006, 4);
    CLICKSOILTYPEMENU();
    EXPECT_EQ(LAYERTYPE(2), 4);
    EXPECT_EQ(PYPARA(2, 2), 30);
    EXPECT_NEAR(PYPARA(4, 2), 215.0 * std::sqrt(30.0) * 1000.0, 1e-6);
}

TEST_F(SoilDisplay, ANewClassGivesTheFirstModelWithDefaultsFromTheStrengthShown) {
    open(1);
    type(121, 1021, "30");
    choose(120, 1006, 2);
    CLICKSOILTYPEMENU();
    EXPECT_EQ(LAYERTYPE(1), 2);
    EXPECT_EQ(PYPARA(2, 1), 30);
    EXPECT_EQ(PYPARA(3, 1), 0.01);   // eps50 of 30 kPa
    EXPECT_EQ(PYPARA(4, 1), 0.25);   // J of 30 kPa
    EXPECT_EQ(PYPARA(6, 1), 21);
    EXPECT_EQ(DEFAULTPYPARA(1), 1);
    EXPECT_EQ(DEFAULTSTRENGTH(1), 1);
    EXPECT_EQ(fieldOf(122, 1102).current, 1);
    EXPECT_EQ(fieldOf(122, 1102).options.size(), 7u);
    EXPECT_EQ(trimmedText(121, 1010), "Undrained shear strength");
    EXPECT_EQ(trimmedText(121, 1030), "0.0");
    EXPECT_EQ(fieldOf(120, 1001).current, 1);
}

TEST_F(SoilDisplay, TheSameClassAgainKeepsTheModelAndStoresTheDialog) {
    open(2);
    EXPECT_EQ(PYPARA(6, 2), 23);
    type(121, 1015, "12.5");
    tick(121, 1008, 0);
    choose(120, 1006, 2);
    CLICKSOILTYPEMENU();
    EXPECT_EQ(PYPARA(6, 2), 23);
    EXPECT_EQ(fieldOf(122, 1102).current, 3);
    EXPECT_EQ(fieldOf(121, 1008).check, 1);
    EXPECT_EQ(state(121, 1030), 2);
    EXPECT_EQ(LAYERTHK(2), 12.5);
    EXPECT_EQ(DEFAULTSTRENGTH(2), 1);
}

TEST_F(SoilDisplay, NullClassDisablesPageTwoAndStoresANullLayer) {
    open(1);
    choose(120, 1006, 1);
    CLICKSOILTYPEMENU();
    EXPECT_FALSE(page122Enabled());
    EXPECT_EQ(LAYERTYPE(1), 1);
    EXPECT_EQ(PYPARA(6, 1), 12);
    EXPECT_EQ(state(121, 1021), 3);
}

TEST_F(SoilDisplay, ANewModelStoresOnlyItsCodeAndShowsItsDefaults) {
    setLayer(2, 2, 21);
    PYPARA(2, 2) = 100;
    open(2);
    const double r3 = PYPARA(3, 2), r4 = PYPARA(4, 2), r5 = PYPARA(5, 2);
    choose(122, 1102, 4);
    CLICKPYMODELMENU();
    EXPECT_EQ(PYPARA(6, 2), 24);
    EXPECT_EQ(PYPARA(3, 2), r3);
    EXPECT_EQ(PYPARA(4, 2), r4);
    EXPECT_EQ(PYPARA(5, 2), r5);
    EXPECT_EQ(state(122, 1025), 2);
    EXPECT_EQ(shown(122, 1025), 135700.0);
    EXPECT_EQ(trimmedText(122, 1010), "Modulus Coefficient, Kic");
    choose(122, 1102, 6);  // elastic-plastic: start values, editable, increment ticked
    CLICKPYMODELMENU();
    EXPECT_EQ(state(122, 1016), 3);
    EXPECT_EQ(state(122, 1022), 1);
    EXPECT_EQ(shown(122, 1022), 100000.0);
    EXPECT_EQ(trimmedText(122, 1023), "0.30");
    EXPECT_EQ(fieldOf(122, 1009).check, 1);
}

// A model just chosen in the menu lays its rows out with the reaction's own ranges; the layer
// shown again takes the page's. They differ for the moduli of 41, 43, 51 and 52.
TEST_F(SoilDisplay, AModelJustChosenTakesItsOwnRangesAndTheShownLayerThePages) {
    struct Case {
        int entry, code, field;  // the rock menu's entry and the row's field
        double chosenLow, chosenHigh, shownLow, shownHigh;
    };
    const Case cases[] = {
        {1, 41, 1023, 100.0, 1.0e9, 100.0, 2.0e9},  // Em
        {1, 41, 1022, 1.0e-5, 0.001, 1.0e-5, 0.001},  // eps-rm alike
        {3, 43, 1022, 10.0, 1.0e7, 100.0, 2.0e9},   // Em
        {3, 43, 1023, 1.0, 50.0, 1.0, 50.0},        // Mi alike
        {4, 44, 1022, 10.0, 1.0e7, 10.0, 1.0e7},    // Em alike
        {5, 51, 1022, 10.0, 1.0e7, 100.0, 5.0e7},   // Es
        {6, 52, 1022, 100.0, 1.0e7, 100.0, 5.0e7},  // Kh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        setLayer(2, 4, 41);
        open(2);
        choose(122, 1102, c.entry);
        CLICKPYMODELMENU();
        EXPECT_EQ(fieldOf(122, c.field).record.minimum, c.chosenLow) << "chosen";
        EXPECT_EQ(fieldOf(122, c.field).record.maximum, c.chosenHigh) << "chosen";
        setLayer(2, 4, c.code, 0, 0);
        DISPLAYSOILLAYER(2);
        EXPECT_EQ(fieldOf(122, c.field).record.minimum, c.shownLow) << "shown";
        EXPECT_EQ(fieldOf(122, c.field).record.maximum, c.shownHigh) << "shown";
        EXPECT_EQ(WInfoError(1), 0);
        WDialogSelect(120);
        WDialogUnload();
    }
}

TEST_F(SoilDisplay, TheWaterBoxRefillsADefaultSandModulus) {
    open(1);  // Reese sand, 35 degrees, below the water table, defaults
    tick(121, 1016, 0);
    CLICKPYDEFAULTOPTION();
    EXPECT_NEAR(shown(122, 1022), 4.14201e-6 * std::pow(35.0, 6.4161), 0.05);
    EXPECT_EQ(WATERTABLE(1), 1);
    tick(122, 1016, 0);
    CLICKPYDEFAULTOPTION();
    EXPECT_EQ(state(122, 1022), 1);
}

// The default box shows the defaults the store takes, even one the field's range refuses to a
// typed value: a file's strength beyond its range gives a calcareous rock a modulus beyond its
// own, and the field would keep the modulus it showed before.
TEST_F(SoilDisplay, TheDefaultBoxShowsADefaultBeyondTheFieldsRange) {
    setLayer(1, 4, 44, 0, 1);
    PYPARA(2, 1) = 5000.0;
    PYPARA(4, 1) = 2.0e6;
    open(1);
    ASSERT_EQ(shown(122, 1022), 2.0e6);
    tick(122, 1016, 1);
    CLICKPYDEFAULTOPTION();
    const double modulus = 215.0 * std::sqrt(5000.0) * 1000.0;
    ASSERT_GT(modulus, CALCAREOUSEMRANGE.high);
    EXPECT_NEAR(shown(122, 1022), modulus, 0.05);
    EXPECT_EQ(fieldOf(122, 1022).record.maximum, CALCAREOUSEMRANGE.high);
    SAVESOILPROPS(1);
    EXPECT_NEAR(PYPARA(4, 1), modulus, 1e-6);
}

TEST_F(SoilDisplay, WithoutASelectedLayerTheReactionsTouchNothing) {
    open(1);
    choose(120, 1005, 0);
    choose(120, 1006, 4);
    CLICKSOILTYPEMENU();
    EXPECT_EQ(LAYERTYPE(1), 3);
    choose(122, 1102, 1);
    CLICKPYMODELMENU();
    EXPECT_EQ(PYPARA(6, 1), 32);
    EXPECT_EQ(PYPARA(6, 2), 23);
}

TEST_F(SoilDisplay, OnTheScreenTheDialogStandsAtItsTemplatePixelsWithItsColours) {
    LAYERCOLOR(1) = 0x20C040;
    open(1);
    const res::Dialog* t = res::findDialog(120);
    const Dialog* d = findDialogById(120);
    ASSERT_TRUE(t && d);
    const plat::DialogBaseUnits base = plat::dialogBaseUnits(plat::FontSpec{});
    for (std::size_t k = 0; k < d->fields.size(); ++k) {
        const res::Control& c = t->items()[k];
        const plat::PixelRect px = plat::dialogUnitsToPixels(base, c.x, c.y, c.width, c.height);
        EXPECT_EQ(d->fields[k].geometry, (plat::Rect{px.x, px.y, px.width, px.height})) << c.id;
    }
    const std::unique_ptr<plat::Surface> s = d->host->render();
    const plat::Rect swatch = fieldOf(120, 1020).geometry;
    EXPECT_EQ(s->pixel(swatch.x + swatch.width / 2, swatch.y + swatch.height / 2), 0x20C040);
    // The layer list writes in blue.
    const plat::Rect list = fieldOf(120, 1005).geometry;
    int blue = 0;
    for (int y = list.y; y < list.y + 30; ++y)
        for (int x = list.x; x < list.x + 60; ++x) {
            const int p = s->pixel(x, y);
            if ((p >> 16 & 0xFF) > 150 && (p & 0xFF) < 100 && (p >> 8 & 0xFF) < 100) ++blue;
        }
    EXPECT_GT(blue, 10);
    // A null layer greys the tab of page 122.
    LAYERTYPE(1) = 1;
    DISPLAYSOILLAYER(1);
    EXPECT_FALSE(page122Enabled());
}

}  // namespace
