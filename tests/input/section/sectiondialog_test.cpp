// The section input: the list of panel 223, the "Define Section" dialog 183 with its reactions
// and store, and the section property panel 124. Numbers are the closed forms of each shape.
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/section/loadpilesection.h"
#include "input/section/savepilesection.h"
#include "input/section/sectionfields.h"
#include "input/section/sectioninput.h"
#include "input/section/sectionlist.h"
#include "input/section/sectionpropertypanel.h"
#include "input/section/sectionreactions.h"
#include "input/section/sectionshapes.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "tests/input/sectionfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int Panel = 223, Define = 183, PropertyPanel = 124;
constexpr double Pi = 3.141592653589793;

class SectionInput : public SectionDialogs {
protected:
    void SetUp() override {
        SectionDialogs::SetUp();
        WDialogLoad(Panel);
        LOADPILESECTIONLIST();
    }
    // n sections, each a copy of section 1; section k chosen in panel 223.
    static void sections(int n, int chosen) {
        for (int k = 2; k <= n; ++k) ADDPILESECTION();
        WDialogSelect(Panel);
        WDialogPutOption(1260, chosen);
    }
    // Opens section k of the list in dialog 183.
    static void edit(int k) {
        WDialogSelect(Panel);
        WDialogPutOption(1260, k);
        sectionButton(223, 1522);
    }
    static double number(int dialog, int id) { return std::stod(fieldOf(dialog, id).text); }
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    static void pick(int id) { WDialogSelect(Define); WDialogPutRadioButton(id); }
};

// The dialogs come with the ranges of their resources, before the program sets any.
TEST_F(SectionInput, TheSectionDialogsLoadWithTheirFieldRanges) {
    struct Case {
        int field;
        double low, high;
    };
    for (const int dialog : {Define, PropertyPanel}) {
        WDialogLoad(dialog);
        for (const Case& c : {Case{1079, 0.01, 5.0}, Case{1081, 0.005, 10.0}, Case{1083, 1.0e-10, 40.0},
                              Case{1084, 1.0e-10, 100.0}, Case{1343, 5.0e-10, 1000.0}, Case{1086, 100.0, 9.0e8}}) {
            EXPECT_EQ(fieldOf(dialog, c.field).record.minimum, c.low) << dialog << " " << c.field;
            EXPECT_EQ(fieldOf(dialog, c.field).record.maximum, c.high) << dialog << " " << c.field;
        }
    }
}

TEST_F(SectionInput, TheShapeReactionGivesEachShapeItsDefaultsAndProperties) {
    struct Case {
        int type, entry, direction, code;
        double d[5], dx, dz, perimeter, area, Ixx, Izz;
    };
    // A regular octagon of width D across flats: I = 0.0547 D^4 about either axis.
    const double octagonI = 0.0547 * std::pow(0.6, 4);
    const double circleI = Pi * std::pow(0.6, 4) / 64;
    const Case cases[] = {
        {1, 2, 1, 2, {0.5, 0.6, 0, 0, 0}, 0.6, 0.5, 2.2, 0.3, 0.009, 0.00625},
        {1, 2, 2, 7, {0.5, 0.6, 0, 0, 0}, 0.5, 0.6, 2.2, 0.3, 0.00625, 0.009},
        {1, 3, 1, 3, {0.6, 0, 0, 0, 0}, 0.6, 0.6, 4.8 / 2.414213562373095, 0.72 * 0.41421356237309515, octagonI,
         octagonI},
        {1, 4, 1, 4, {0.5, 0.6, 0.05, 0.05, 0}, 0.6, 0.5, 2.2, 0.3, 0.0043125, 0.001046875},
        {1, 4, 2, 8, {0.5, 0.6, 0.05, 0.05, 0}, 0.5, 0.6, 2.2, 0.3, 0.001046875, 0.0043125},
        {1, 5, 1, 5, {0.6, 0.52, 0, 0, 0}, 0.6, 0.6, 0.6 * Pi, 0.09 * Pi, 0.00277264, 0.00277264},
        {1, 6, 1, 6, {0.6, 0.6 * Pi, 0.09 * Pi, circleI, circleI}, 0.6, 0.6, 0.6 * Pi, 0.09 * Pi, circleI, circleI},
        {2, 3, 1, 6, {0.6, 0.6 * Pi, 0.09 * Pi, circleI, circleI}, 0.6, 0.6, 0.6 * Pi, 0.09 * Pi, circleI, circleI},
        {2, 2, 2, 7, {0.5, 0.6, 0, 0, 0}, 0.5, 0.6, 2.2, 0.3, 0.00625, 0.009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        STSECTION(1) = 1;
        PTSECTION(1) = c.type;
        edit(1);
        // Perimeter and area are stored by the section save only.
        PILELSSECTION(1) = PILEASSECTION(1) = 7;
        // The modulus shown is the model's current one, not the section's own.
        PILEESECTION(1) = 2.0e7;
        PILEE = 3.5e7;
        P1 = P2 = P3 = P4 = P5 = -1;
        choose(Define, 1471, c.entry);
        pick(c.direction == 1 ? 1344 : 1345);
        sectionFieldChanged(1471);
        EXPECT_EQ(STSECTION(1), c.code);
        const double stored[5] = {P1SECTION(1), P2SECTION(1), P3SECTION(1), P4SECTION(1), P5SECTION(1)};
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(stored[k], c.d[k], 1e-8 * std::max(1.0, c.d[k])) << k;
        EXPECT_DOUBLE_EQ(PILEDXSECTION(1), c.dx);
        EXPECT_DOUBLE_EQ(PILEDZSECTION(1), c.dz);
        EXPECT_EQ(PILELSSECTION(1), 7);
        EXPECT_EQ(PILEASSECTION(1), 7);
        EXPECT_NEAR(number(Define, 1083), c.perimeter, 1e-4);
        EXPECT_NEAR(number(Define, 1084), c.area, 1e-4);
        EXPECT_NEAR(PILEIXXSECTION(1), c.Ixx, 1e-8);
        EXPECT_NEAR(PILEIZZSECTION(1), c.Izz, 1e-8);
        EXPECT_NEAR(number(Define, 1085), c.Ixx, c.Ixx * 1e-3);
        EXPECT_EQ(number(Define, 1086), 3.5e7);
        // The current-section dimensions follow the shape's own, the others stay.
        const section::SectionShape& shape = *section::findSectionShape(c.code);
        const double current[5] = {P1, P2, P3, P4, P5};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(current[k], k == 0 || k < shape.rows || (c.code == 4 || c.code == 8) ? c.d[k] : -1) << k;
        const section::SectionShape& s = *section::findSectionShape(c.code);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(state(Define, 1079 + k), k < s.rows ? 1 : 3) << k;
        EXPECT_EQ(state(Define, 1083), c.code == 6 ? 1 : 2);
        EXPECT_EQ(state(Define, 1344), s.direction == 0 ? 3 : 1);
        // The direction buttons keep their check.
        EXPECT_EQ(fieldOf(Define, c.direction == 1 ? 1344 : 1345).check, 1);
    }
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SectionInput, TheTypeReactionOffersThatTypesShapesAndMakesACircle) {
    STSECTION(1) = 4;
    PTSECTION(1) = 1;
    P1SECTION(1) = 0.4;
    P2SECTION(1) = 0.7;
    P3SECTION(1) = 0.02;
    P4SECTION(1) = 0.03;
    edit(1);
    EXPECT_EQ(fieldOf(Define, 1471).options.size(), 6u);
    // Only type, shape and diameter are stored at once; the rest waits for the section save.
    PILEDXSECTION(1) = PILEDZSECTION(1) = PILEIXXSECTION(1) = PILEIZZSECTION(1) = -1;
    PILELSSECTION(1) = PILEASSECTION(1) = -1;
    PILEESECTION(1) = 2.0e7;
    PILEE = 3.5e7;
    choose(Define, 1124, 2);
    sectionFieldChanged(1124);
    EXPECT_EQ(PTSECTION(1), 2);
    EXPECT_EQ(STSECTION(1), 1);
    EXPECT_DOUBLE_EQ(P1SECTION(1), 0.6);
    EXPECT_DOUBLE_EQ(P2SECTION(1), 0.7);
    EXPECT_DOUBLE_EQ(P3SECTION(1), 0.02);
    EXPECT_DOUBLE_EQ(P4SECTION(1), 0.03);
    EXPECT_EQ(fieldOf(Define, 1471).options.size(), 3u);
    EXPECT_EQ(fieldOf(Define, 1471).current, 1);
    EXPECT_EQ(trimmedText(Define, 1132), "Diameter,D");
    EXPECT_EQ(state(Define, 1080), 3);
    EXPECT_EQ(state(Define, 1345), 3);
    EXPECT_NEAR(number(Define, 1083), 0.6 * Pi, 1e-4);
    EXPECT_NEAR(number(Define, 1084), 0.09 * Pi, 1e-4);
    EXPECT_NEAR(number(Define, 1085), Pi * std::pow(0.6, 4) / 64, 1e-6);
    EXPECT_NEAR(number(Define, 1343), Pi * std::pow(0.6, 4) / 64, 1e-6);
    EXPECT_EQ(number(Define, 1086), 2.0e7);  // the section's own modulus
    for (const double stored : {PILEDXSECTION(1), PILEDZSECTION(1), PILEIXXSECTION(1), PILEIZZSECTION(1),
                                PILELSSECTION(1), PILEASSECTION(1)})
        EXPECT_EQ(stored, -1);
}

TEST_F(SectionInput, TheStoreTakesShapeDimensionsAndModulus) {
    edit(1);
    choose(Define, 1124, 1);
    sectionFieldChanged(1124);
    choose(Define, 1471, 2);
    sectionFieldChanged(1471);
    struct Case {
        int radio, code;
        double dx, dz, Ixx, Izz;
    };
    PILEI = 0.25;
    for (const Case c : {Case{1344, 2, 0.8, 0.4, 0.4 * 0.512 / 12, 0.8 * 0.064 / 12},
                         Case{1345, 7, 0.4, 0.8, 0.8 * 0.064 / 12, 0.4 * 0.512 / 12}}) {
        type(Define, 1079, "0.4");
        type(Define, 1080, "0.8");
        type(Define, 1086, "2.0E+07");
        type(Define, 1083, "9");
        pick(c.radio);
        sectionFieldChanged(c.radio);
        EXPECT_EQ(STSECTION(1), c.code);
        EXPECT_DOUBLE_EQ(P1SECTION(1), 0.4);
        EXPECT_DOUBLE_EQ(P2SECTION(1), 0.8);
        EXPECT_DOUBLE_EQ(P3SECTION(1), 0);
        EXPECT_DOUBLE_EQ(PILEDXSECTION(1), c.dx);
        EXPECT_DOUBLE_EQ(PILEDZSECTION(1), c.dz);
        EXPECT_NEAR(PILELSSECTION(1), 2.4, 1e-12);
        EXPECT_NEAR(PILEASSECTION(1), 0.32, 1e-12);
        EXPECT_NEAR(PILEIXXSECTION(1), c.Ixx, 1e-12);
        EXPECT_NEAR(PILEIZZSECTION(1), c.Izz, 1e-12);
        EXPECT_DOUBLE_EQ(PILEESECTION(1), 2.0e7);
        // The computed properties are written into their fields, the modulus is left as typed.
        EXPECT_EQ(trimmedText(Define, 1083), "2.4000");
        EXPECT_EQ(trimmedText(Define, 1086), "2.0E+07");
        // The model's single modulus follows, its single inertia is no section's; the single
        // segment's EI is the section's own.
        EXPECT_DOUBLE_EQ(PILEE, 2.0e7);
        EXPECT_DOUBLE_EQ(PILEI, 0.25);
        EXPECT_DOUBLE_EQ(SECTIONYIELDMOMENT(1), 2.0e7 * c.Ixx);
    }
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SectionInput, TheStoreKeepsComputedValuesUnroundedAndAPipeItsWall) {
    edit(1);
    choose(Define, 1124, 1);
    sectionFieldChanged(1124);
    type(Define, 1079, "0.6");
    sectionButton(183, 1521);
    EXPECT_DOUBLE_EQ(PILEIXXSECTION(1), Pi * std::pow(0.6, 4) / 64);
    EXPECT_DOUBLE_EQ(PILELSSECTION(1), 0.6 * Pi);
    EXPECT_EQ(trimmedText(Define, 1083), "1.8850");

    // A circle too small for the inertia field's range keeps its computed inertia and shows it,
    // not the 0.6 m circle's; the range still checks what is typed.
    type(Define, 1079, "0.01");
    sectionButton(183, 1521);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_DOUBLE_EQ(PILEIXXSECTION(1), Pi * 1e-8 / 64);
    EXPECT_EQ(trimmedText(Define, 1085), "4.909E-10");
    EXPECT_EQ(fieldOf(Define, 1085).record.minimum, 5.0e-10);

    choose(Define, 1471, 5);
    sectionFieldChanged(1471);
    type(Define, 1079, "1.2");
    type(Define, 1080, "1.2");
    SAVEPILESECTION();
    EXPECT_DOUBLE_EQ(P2SECTION(1), 1.14);
    EXPECT_EQ(trimmedText(Define, 1080), "1.2");
    EXPECT_NEAR(PILEIXXSECTION(1), Pi * (std::pow(1.2, 4) - std::pow(1.14, 4)) / 64, 1e-12);
}

// A user-defined section takes its properties as typed, keeps them in its shape values (the
// project file holds those, not the properties) and gets them back from them.
TEST_F(SectionInput, AUserDefinedSectionStoresItsPropertiesAsTyped) {
    for (const int pileType : {1, 2}) {
        SCOPED_TRACE(pileType);
        edit(1);
        choose(Define, 1124, pileType);
        sectionFieldChanged(1124);
        choose(Define, 1471, pileType == 1 ? 6 : 3);
        sectionFieldChanged(1471);
        const struct {
            int id;
            const char* text;
        } typed[] = {{1079, "0.5"},  {1083, "1.7"},      {1084, "0.21"},
                     {1085, "3.1E-03"}, {1343, "4.2E-03"}, {1086, "3.0E+07"}};
        for (const auto& t : typed) type(Define, t.id, t.text);
        sectionButton(183, 1520);

        EXPECT_EQ(STSECTION(1), 6);
        EXPECT_EQ(PTSECTION(1), pileType);
        EXPECT_DOUBLE_EQ(P1SECTION(1), 0.5);
        EXPECT_DOUBLE_EQ(PILEDXSECTION(1), 0.5);
        EXPECT_DOUBLE_EQ(PILEDZSECTION(1), 0.5);
        const double expected[4] = {1.7, 0.21, 3.1e-3, 4.2e-3};
        const double properties[4] = {PILELSSECTION(1), PILEASSECTION(1), PILEIXXSECTION(1), PILEIZZSECTION(1)};
        const double shape[4] = {P2SECTION(1), P3SECTION(1), P4SECTION(1), P5SECTION(1)};
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(properties[k], expected[k]) << k;
            EXPECT_DOUBLE_EQ(shape[k], expected[k]) << k;
        }
        EXPECT_DOUBLE_EQ(PILEESECTION(1), 3.0e7);
        EXPECT_DOUBLE_EQ(PILEE, 3.0e7);
        // The fields keep what was typed: nothing computed is written over them.
        EXPECT_EQ(trimmedText(Define, 1083), "1.7");
        EXPECT_EQ(trimmedText(Define, 1085), "3.1E-03");

        double perimeter = 0, area = 0, net = 0, Ixx = 0, Izz = 0;
        PILESECTIONPROPERTIES(STSECTION(1), P1SECTION(1), P2SECTION(1), P3SECTION(1), P4SECTION(1), P5SECTION(1),
                              perimeter, area, net, Ixx, Izz);
        EXPECT_DOUBLE_EQ(perimeter, 1.7);
        EXPECT_DOUBLE_EQ(area, 0.21);
        EXPECT_DOUBLE_EQ(Ixx, 3.1e-3);
        EXPECT_DOUBLE_EQ(Izz, 4.2e-3);
    }
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SectionInput, TheListGrowsToTenAndShrinksToOne) {
    EXPECT_EQ(fieldOf(Panel, 1260).options, (std::vector<std::string>{"Section    1"}));
    EXPECT_EQ(state(Panel, 1262), 2);
    EXPECT_EQ(state(Panel, 1261), 1);
    sections(10, 10);
    show(Panel, 2);
    shot(Panel, "section-list");
    EXPECT_EQ(PILESECNUM, 10);
    EXPECT_EQ(fieldOf(Panel, 1260).options.back(), "Section    10");
    EXPECT_EQ(fieldOf(Panel, 1260).current, 10);
    EXPECT_EQ(state(Panel, 1262), 1);
    EXPECT_DOUBLE_EQ(PILEIXXSECTION(10), PILEIXXSECTION(1));
    EXPECT_EQ(PTSECTION(10), PTSECTION(1));
    // Ten fill the list: Add is greyed.
    EXPECT_EQ(state(Panel, 1261), 2);
    for (int n = 9; n >= 1; --n) {
        WDialogSelect(Panel);
        WDialogPutOption(1260, n + 1);
        sectionButton(223, 1262);
    }
    EXPECT_EQ(PILESECNUM, 1);
    EXPECT_EQ(state(Panel, 1262), 2);
    DELETEPILESECTION(1);
    EXPECT_EQ(PILESECNUM, 1);
    // A project of a hundred sections lists the last by its number when it opens; Add writes the
    // numbers with two digits, and the hundredth shows the conversion's overflow mark.
    PILESECNUM = 100;
    LOADPILESECTIONLIST();
    EXPECT_EQ(fieldOf(Panel, 1260).options[99], "Section    100");
    PILESECNUM = 99;
    ADDPILESECTION();
    ASSERT_EQ(PILESECNUM, 100);
    EXPECT_EQ(fieldOf(Panel, 1260).options[98], "Section    99");
    EXPECT_EQ(fieldOf(Panel, 1260).options[99], "Section    **");
}

// A type menu without a choice names no type: the type reaction and the store keep the
// section's, where they would make it neither driven nor bored.
TEST_F(SectionInput, ATypeMenuWithoutAChoiceKeepsTheType) {
    edit(1);
    const int type = PTSECTION(1);
    WDialogSelect(Define);
    WDialogPutMenu(1124, section::installationTypeOptions(), 2, 0);
    sectionFieldChanged(1124);
    EXPECT_EQ(PTSECTION(1), type);
    sectionButton(Define, 1521);
    EXPECT_EQ(PTSECTION(1), type);
    // The property panel's store likewise.
    show(PropertyPanel);
    LOADPILEINFO();
    WDialogSelect(PropertyPanel);
    WDialogPutMenu(1124, section::installationTypeOptions(), 2, 0);
    sectionButton(PropertyPanel, 1272);
    EXPECT_EQ(PTSECTION(1), type);
}

// Choosing again the type or the shape and direction the section has changes nothing: the
// typed dimensions of a rectangle stay.
TEST_F(SectionInput, ChoosingWhatTheSectionHasChangesNothing) {
    PTSECTION(1) = 1;
    STSECTION(1) = 7;
    P1SECTION(1) = 0.7;
    P2SECTION(1) = 0.9;
    edit(1);
    choose(Define, 1124, 1);
    sectionFieldChanged(1124);
    choose(Define, 1471, 2);
    pick(1345);
    sectionFieldChanged(1471);
    EXPECT_EQ(STSECTION(1), 7);
    EXPECT_DOUBLE_EQ(P1SECTION(1), 0.7);
    EXPECT_DOUBLE_EQ(P2SECTION(1), 0.9);
    EXPECT_EQ(trimmedText(Define, 1080), "0.9000");
}

// Without panel 223 its list is written nowhere: the current dialog, here the property panel
// with a list 1260 of its own, keeps its entries.
TEST_F(SectionInput, WithoutTheSectionPageNoOtherListIsFilled) {
    WDialogSelect(Panel);
    WDialogUnload();
    show(PropertyPanel);
    LOADPILEINFO();
    PILESECNUM = 3;
    LOADPILESECTIONLIST();
    ADDPILESECTION();
    EXPECT_EQ(fieldOf(PropertyPanel, 1260).options.size(), 1u);
}

// A click on "Dir 2" of an H section whose web outgrows it stores nothing, the turn included:
// the section keeps its shape with the widths and inertias that go with it.
TEST_F(SectionInput, ADirectionClickOnARefusedHSectionKeepsItsShape) {
    PTSECTION(1) = 1;
    edit(1);
    choose(Define, 1471, 4);
    sectionFieldChanged(1471);
    ASSERT_EQ(STSECTION(1), 4);
    type(Define, 1081, "0.6");
    harness::answers().answerMessageBox(1);
    pick(1345);
    sectionFieldChanged(1345);
    EXPECT_EQ(STSECTION(1), 4);
    EXPECT_DOUBLE_EQ(P3SECTION(1), 0.05);
}

// A field left blank stores nothing: the section keeps that dimension or modulus.
TEST_F(SectionInput, ABlankDimensionOrModulusStoresNothing) {
    edit(1);
    const double diameter = P1SECTION(1), modulus = PILEESECTION(1);
    type(Define, 1079, "");
    type(Define, 1086, "");
    sectionButton(Define, 1521);
    EXPECT_DOUBLE_EQ(P1SECTION(1), diameter);
    EXPECT_DOUBLE_EQ(PILEESECTION(1), modulus);
}

// The closing of a property panel that was never loaded stores nothing: the panel would hold only
// its resource's samples (a circle of 1.2 m, a driven pile, 3.5E+07 kPa).
TEST_F(SectionInput, APropertyPanelNeverLoadedStoresNothing) {
    ASSERT_EQ(findDialogById(PropertyPanel), nullptr);
    PTSECTION(1) = 1;
    const double d[5] = {0.4, 0.7, 0.02, 0.03, 0};
    section::storeSectionShape(1, 4, d);
    PILEESECTION(1) = 2.0e7;
    EXPECT_TRUE(SAVEPILEINFO());
    CLOSESECTIONPROPERTYDIALOG();
    EXPECT_EQ(STSECTION(1), 4);
    EXPECT_DOUBLE_EQ(P1SECTION(1), 0.4);
    EXPECT_DOUBLE_EQ(PILEESECTION(1), 2.0e7);
}

TEST_F(SectionInput, DeleteMovesLaterSectionsAndTheirPilesDown) {
    sections(4, 1);
    for (int k = 1; k <= 4; ++k) P1SECTION(k) = 0.1 * k;
    PILEN = 3;
    PILETYPEG(1) = 1;
    PILETYPEG(2) = 3;
    PILETYPEG(3) = 4;
    DELETEPILESECTION(2);
    EXPECT_EQ(PILESECNUM, 3);
    EXPECT_DOUBLE_EQ(P1SECTION(2), 0.3);
    EXPECT_DOUBLE_EQ(P1SECTION(3), 0.4);
    // Above the count the old last section stays as it was.
    EXPECT_DOUBLE_EQ(P1SECTION(4), 0.4);
    EXPECT_EQ(PILETYPEG(1), 1);
    EXPECT_EQ(PILETYPEG(2), 2);
    EXPECT_EQ(PILETYPEG(3), 3);
    EXPECT_EQ(fieldOf(Panel, 1260).current, 2);
    // The last section, unused, goes; its entry is cleared.
    PILETYPEG(3) = 1;
    DELETEPILESECTION(3);
    EXPECT_EQ(PILESECNUM, 2);
    EXPECT_EQ(STSECTION(3), 0);
    EXPECT_EQ(fieldOf(Panel, 1260).current, 2);
    // A section in use stays, and the message names its first pile.
    harness::answers().answerMessageBox(1);
    DELETEPILESECTION(2);
    EXPECT_EQ(PILESECNUM, 2);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_NE(harness::answers().asked()[0].text.find("pile 2"), std::string::npos);
}

// Delete on the property panel deletes the section chosen in that panel's list, not the one
// panel 223 happens to have chosen.
TEST_F(SectionInput, ThePropertyPanelsDeleteTakesTheSectionChosenInIt) {
    show(PropertyPanel);
    sections(3, 3);
    for (int k = 1; k <= 3; ++k) P1SECTION(k) = 0.1 * k;
    LOADPILEINFO();
    WDialogSelect(PropertyPanel);
    WDialogPutOption(1260, 2);
    sectionButton(PropertyPanel, 1262);
    ASSERT_EQ(PILESECNUM, 2);
    EXPECT_DOUBLE_EQ(P1SECTION(1), 0.1);
    EXPECT_DOUBLE_EQ(P1SECTION(2), 0.3);
}

TEST_F(SectionInput, TheDialogShowsTheChosenSectionByItsShape) {
    sections(3, 3);
    STSECTION(3) = 8;
    PTSECTION(3) = 1;
    P1SECTION(3) = 0.5;
    P2SECTION(3) = 0.6;
    P3SECTION(3) = 0.05;
    P4SECTION(3) = 0.04;
    edit(3);
    shot(Define, "define-section-h2");
    EXPECT_EQ(findDialogById(Define)->record.caption, "Define Section - 3");
    EXPECT_EQ(findDialogById(Define)->record.bigIcon, 2053);
    EXPECT_EQ(trimmedText(Define, 1132), "Width");
    EXPECT_EQ(fieldOf(Define, 1471).current, 4);
    EXPECT_EQ(fieldOf(Define, 1345).check, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(state(Define, 1079 + k), 1);
    EXPECT_EQ(trimmedText(Define, 1135), "Flange Thickness");
    EXPECT_EQ(trimmedText(Define, 1082), "0.0400");
    EXPECT_EQ(WInfoError(1), 0);

    // A bored pile's octagon shows as user defined in the three-shape menu.
    STSECTION(2) = 3;
    PTSECTION(2) = 2;
    edit(2);
    EXPECT_EQ(fieldOf(Define, 1471).options.size(), 3u);
    EXPECT_EQ(fieldOf(Define, 1471).current, 3);
    EXPECT_EQ(trimmedText(Define, 1132), "Width,D");
    EXPECT_EQ(state(Define, 1083), 1);

    // A type that is neither (a file may hold 0) shows no type chosen and the bored shapes, and
    // their "User Defined" makes the section user defined, not the driven list's octagon.
    PTSECTION(1) = 0;
    STSECTION(1) = 1;
    edit(1);
    EXPECT_EQ(fieldOf(Define, 1124).current, 0);
    EXPECT_EQ(fieldOf(Define, 1471).options.size(), 3u);
    choose(Define, 1471, 3);
    sectionFieldChanged(1471);
    EXPECT_EQ(STSECTION(1), 6);
}

// A dimension or modulus a file holds outside its field's range shows as stored, not as the
// previous section's number, and OK keeps it.
TEST_F(SectionInput, AValueItsFieldDoesNotTakeShowsAndStaysAsStored) {
    sections(2, 1);
    edit(1);
    sectionButton(Define, 1520);
    const double wide[5] = {6.0, 0, 0, 0, 0};
    section::storeSectionShape(2, 1, wide);
    PILEESECTION(2) = 50.0;
    edit(2);
    EXPECT_EQ(number(Define, 1079), 6.0);
    EXPECT_EQ(number(Define, 1086), 50.0);
    sectionButton(Define, 1520);
    EXPECT_EQ(P1SECTION(2), 6.0);
    EXPECT_EQ(PILEESECTION(2), 50.0);
    EXPECT_EQ(P1SECTION(1), 0.6);
}

TEST_F(SectionInput, ThePropertyPanelStoresByItsMenusAndComputesOnApply) {
    WDialogLoad(PropertyPanel);
    STSECTION(1) = 5;
    PTSECTION(1) = 1;
    P2SECTION(1) = 0.5;
    LOADPILEINFO();
    EXPECT_EQ(fieldOf(PropertyPanel, 1471).current, 5);
    show(PropertyPanel, 2);
    // A direction click reaches the reactions of dialog 183, which is not loaded: nothing.
    WDialogPutRadioButton(1345);
    sectionFieldChanged(1345);
    EXPECT_EQ(STSECTION(1), 5);
    EXPECT_EQ(WInfoError(1), 0);
    WDialogSelect(PropertyPanel);
    type(PropertyPanel, 1079, "0.6");
    type(PropertyPanel, 1080, "0.6");
    sectionButton(124, 1272);
    EXPECT_DOUBLE_EQ(P2SECTION(1), 0.57);
    EXPECT_NEAR(PILEIXXSECTION(1), Pi * (std::pow(0.6, 4) - std::pow(0.57, 4)) / 64, 1e-12);
    EXPECT_EQ(fieldOf(PropertyPanel, 1130).check, 1);
    shot(PropertyPanel, "section-property-panel");

    // The store takes every property field as shown; Apply's computation then gives a
    // computed shape its own again.
    const double perimeter = PILELSSECTION(1);
    WDialogSelect(PropertyPanel);
    WDialogPutDouble(1083, 9.0);
    SAVEPILEINFO();
    EXPECT_DOUBLE_EQ(PILELSSECTION(1), 9.0);
    CLOSESECTIONPROPERTYDIALOG();
    EXPECT_DOUBLE_EQ(PILELSSECTION(1), perimeter);

    // The menu keeps its six driven shapes when the type turns bored, and a bored pile reads the
    // entry by its number in the bored list: entry 3 ("Octagonal" here) is user defined, entries
    // 4 to 6 leave the code.
    choose(PropertyPanel, 1124, 2);
    choose(PropertyPanel, 1471, 4);
    SAVEPILEINFO();
    EXPECT_EQ(STSECTION(1), 5);
    choose(PropertyPanel, 1471, 6);
    SAVEPILEINFO();
    EXPECT_EQ(STSECTION(1), 5);
    choose(PropertyPanel, 1471, 3);
    SAVEPILEINFO();
    EXPECT_EQ(STSECTION(1), 6);
    APPLYPILEINFO();
    EXPECT_EQ(fieldOf(PropertyPanel, 1131).check, 1);
    EXPECT_EQ(state(PropertyPanel, 1130), 2);
    EXPECT_EQ(state(PropertyPanel, 1083), 1);
    choose(PropertyPanel, 1471, 6);
    type(PropertyPanel, 1083, "2.5");
    type(PropertyPanel, 1084, "0.4");
    type(PropertyPanel, 1085, "0.002");
    PILEI = 0.25;
    SAVEPILEINFO();
    CLOSESECTIONPROPERTYDIALOG();
    EXPECT_EQ(STSECTION(1), 6);
    EXPECT_DOUBLE_EQ(PILEIXXSECTION(1), 0.002);
    EXPECT_DOUBLE_EQ(P4SECTION(1), 0.002);
    EXPECT_DOUBLE_EQ(PILEI, 0.25);  // the model's single inertia is no section's
    // The model's current perimeter and area are the typed ones too.
    EXPECT_DOUBLE_EQ(PILELS, 2.5);
    EXPECT_DOUBLE_EQ(PILEAS, 0.4);

    // The bored list's "User Defined" stays user defined when the type turns driven: by its
    // number it would be an octagon, and the typed properties an octagon's.
    PTSECTION(1) = 2;
    LOADPILEINFO();
    choose(PropertyPanel, 1124, 1);
    choose(PropertyPanel, 1471, 3);
    SAVEPILEINFO();
    CLOSESECTIONPROPERTYDIALOG();
    EXPECT_EQ(STSECTION(1), 6);
    EXPECT_DOUBLE_EQ(PILEIXXSECTION(1), 0.002);
}

// The panel's store takes the single segment's EI from the model's modulus and inertia as they
// stand; its close reads the modulus field into the model and gives the segment the section's EI,
// leaving the model's single inertia as it was.
TEST_F(SectionInput, ThePanelsStoreReadsTheModelsStiffnessAndItsCloseSetsIt) {
    WDialogLoad(PropertyPanel);
    STSECTION(1) = 1;
    PTSECTION(1) = 1;
    P1SECTION(1) = 0.6;
    LOADPILEINFO();
    NONLINEARPILE = 0;
    PILESEGNUM = 1;
    PILEE = 2.0e7;
    PILEI = 0.01;
    type(PropertyPanel, 1079, "0.6");
    type(PropertyPanel, 1086, "3.0E+07");
    SAVEPILEINFO();
    EXPECT_DOUBLE_EQ(PILEESECTION(1), 3.0e7);
    EXPECT_DOUBLE_EQ(PILEE, 2.0e7);
    EXPECT_DOUBLE_EQ(PILEI, 0.01);
    EXPECT_DOUBLE_EQ(SECTIONYIELDMOMENT(1), 2.0e5);

    CLOSESECTIONPROPERTYDIALOG();
    const double Ixx = Pi * std::pow(0.6, 4) / 64;
    EXPECT_DOUBLE_EQ(PILEE, 3.0e7);
    EXPECT_DOUBLE_EQ(PILEI, 0.01);
    EXPECT_NEAR(SECTIONYIELDMOMENT(1), 3.0e7 * Ixx, 1e-6);
    EXPECT_EQ(trimmedText(PropertyPanel, 1086), "3.0E+07");

    // Nonlinear, or more than one segment: the segments are left alone.
    for (const auto& [nonlinear, segments] : {std::pair{1, 1}, std::pair{0, 2}}) {
        NONLINEARPILE = nonlinear;
        PILESEGNUM = segments;
        SECTIONYIELDMOMENT(1) = 7.0;
        SAVEPILEINFO();
        CLOSESECTIONPROPERTYDIALOG();
        EXPECT_EQ(SECTIONYIELDMOMENT(1), 7.0) << nonlinear << " " << segments;
    }
}

// The panel refuses an H section that cannot be as the "Define Section" dialog does, on Apply and
// on closing: nothing is stored and the panel keeps what was typed.
TEST_F(SectionInput, ThePropertyPanelRefusesAnHSectionThatCannotBe) {
    const auto values = [] {
        return std::array<double, 8>{double(STSECTION(1)), P1SECTION(1), P2SECTION(1), P3SECTION(1),
                                     P4SECTION(1), PILEASSECTION(1), PILEIXXSECTION(1), PILEESECTION(1)};
    };
    const struct {
        const char* how;
        void (*press)();
    } ways[] = {{"Apply", [] { sectionButton(PropertyPanel, 1272); }}, {"close", closeSectionPropertyPanel}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        PTSECTION(1) = 1;
        const double d[5] = {0.4, 0.7, 0.02, 0.03, 0};
        section::storeSectionShape(1, 4, d);
        show(PropertyPanel);
        LOADPILEINFO();
        const std::array<double, 8> before = values();
        type(PropertyPanel, 1081, "0.6");  // the web, thicker than the 0.4 m width
        harness::answers().answerMessageBox(1);
        way.press();
        EXPECT_EQ(values(), before);
        ASSERT_FALSE(harness::answers().asked().empty());
        EXPECT_EQ(harness::answers().asked().back().text.rfind(
                      "Section 1 is not stored: the web thickness 0.6 m is more than the width 0.4 m", 0),
                  0u)
            << harness::answers().asked().back().text;
        EXPECT_TRUE(findDialogById(PropertyPanel)->host->isVisible());
        EXPECT_DOUBLE_EQ(number(PropertyPanel, 1081), 0.6);
        // Mended, it is stored.
        type(PropertyPanel, 1081, "0.05");
        way.press();
        EXPECT_DOUBLE_EQ(P3SECTION(1), 0.05);
    }
}

// The panel shows the section its list names, dimensions included, so that its Apply, pressed
// without an edit, stores each section as it was: after the panel opens, after another section
// is chosen in its list, and after its Add.
TEST_F(SectionInput, ThePropertyPanelAppliedUneditedKeepsEverySection) {
    struct Case {
        int type, code;
        double d[5];
    };
    const Case cases[] = {
        {2, 1, {0.6, 0, 0, 0, 0}},        {1, 8, {0.4, 0.7, 0.02, 0.03, 0}}, {2, 7, {0.3, 0.8, 0, 0, 0}},
        {1, 6, {0.6, 2.0, 0.3, 0.004, 0.005}}, {1, 5, {0.9, 0.7, 0, 0, 0}},
    };
    const auto values = [](int n) {
        return std::array<double, 14>{double(PTSECTION(n)), double(STSECTION(n)), P1SECTION(n), P2SECTION(n),
                                      P3SECTION(n), P4SECTION(n), P5SECTION(n), PILEDXSECTION(n),
                                      PILEDZSECTION(n), PILEESECTION(n), PILEIXXSECTION(n), PILEIZZSECTION(n),
                                      PILELSSECTION(n), PILEASSECTION(n)};
    };
    const auto define = [](int n, const Case& c, double modulus) {
        PTSECTION(n) = c.type;
        section::storeSectionShape(n, c.code, c.d);
        PILEESECTION(n) = modulus;
    };
    show(PropertyPanel);
    sections(2, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.code);
        define(1, c, 2.5e7);
        define(2, cases[(i + 1) % std::size(cases)], 3.0e7);
        const std::array<double, 14> first = values(1), second = values(2);
        LOADPILEINFO();
        sectionButton(PropertyPanel, 1272);
        EXPECT_EQ(values(1), first);
        WDialogSelect(PropertyPanel);
        WDialogPutOption(1260, 2);
        panelSectionChosen();
        CURRENTITEMNUM = 1;
        sectionButton(PropertyPanel, 1272);
        EXPECT_EQ(values(2), second);
        EXPECT_EQ(CURRENTITEMNUM, 2);  // the section stored
        EXPECT_EQ(values(1), first);
    }
    // Add rebuilds the list of panel 223 only: the property panel keeps its list and the section
    // it shows, and its Apply keeps that section and the new copy.
    sectionButton(PropertyPanel, 1261);
    ASSERT_EQ(PILESECNUM, 3);
    EXPECT_EQ(fieldOf(PropertyPanel, 1260).options.size(), 2u);
    EXPECT_EQ(fieldOf(Panel, 1260).options.size(), 3u);
    const std::array<double, 14> last = values(2);
    sectionButton(PropertyPanel, 1272);
    EXPECT_EQ(values(2), last);
    EXPECT_EQ(values(3), last);
}

// After a Delete the property panel lists the sections anew: its old entry 2 would name the
// section that moved down into number 2 while it shows the deleted one, and its Apply would
// write that over it.
TEST_F(SectionInput, ThePropertyPanelFollowsADelete) {
    show(PropertyPanel);
    sections(3, 3);
    for (int k = 1; k <= 3; ++k) {
        P1SECTION(k) = 0.1 * (k + 3);
        section::storeSectionShape(k, 1, std::array<double, 5>{P1SECTION(k), 0, 0, 0, 0});
    }
    LOADPILEINFO();
    WDialogSelect(PropertyPanel);
    WDialogPutOption(1260, 2);
    panelSectionChosen();
    sectionButton(PropertyPanel, 1262);
    ASSERT_EQ(PILESECNUM, 2);
    EXPECT_EQ(fieldOf(PropertyPanel, 1260).options.size(), 2u);
    sectionButton(PropertyPanel, 1272);
    EXPECT_DOUBLE_EQ(P1SECTION(1), 0.4);
    EXPECT_DOUBLE_EQ(P1SECTION(2), 0.6);
}

}  // namespace
