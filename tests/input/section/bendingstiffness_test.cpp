// The bending stiffness dialogs: the option of dialog 134, the segment list of dialog 137, its
// store and the segmented pile picture.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/section/bendingstiffnessdialog.h"
#include "input/section/drawpilesegment.h"
#include "input/section/pilesegments.h"
#include "model/inputpara.h"
#include "tests/harness/programtoolkit.h"
#include "tests/input/sectionfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"

namespace {

constexpr int Input = 137, Option = 134, List = 1147, Picture = 1164;
constexpr int Add = 1165, Delete = 1162, Save = 1145, Default = 1215;
constexpr int Length = 1211, Stiffness = 1213, Moment = 1219;

class BendingStiffness : public SectionDialogs {
protected:
    // Segments of these lengths, segment k holding the value 1000 k.
    static void segments(std::initializer_list<double> lengths) {
        PILESEGNUM = 0;
        for (double l : lengths) {
            ++PILESEGNUM;
            PILESEGLENGTH(PILESEGNUM) = l;
            SECTIONYIELDMOMENT(PILESEGNUM) = 1000.0 * PILESEGNUM;
        }
    }
    void open() {
        bendingStiffnessButton(1161);
        ASSERT_EQ(WInfoError(1), 0);
    }
    static int state(int id) { return fieldOf(Input, id).record.state; }
    static int chosen() { return fieldOf(Input, List).current; }
    static double shownNumber(int id) { return std::stod(fieldOf(Input, id).text); }
};

TEST_F(BendingStiffness, ANewModelHasOneElasticSegmentThatCannotBeDeleted) {
    open();
    EXPECT_EQ(PILESEGNUM, 1);
    EXPECT_EQ(fieldOf(Input, List).options, (std::vector<std::string>{" 1"}));
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(state(Delete), 2);
    EXPECT_EQ(state(Add), 1);
    EXPECT_DOUBLE_EQ(shownNumber(Length), 25.0);
    EXPECT_NEAR(shownNumber(Stiffness), SECTIONYIELDMOMENT(1), 0.05);
    // Delete refuses the only segment whatever the button says.
    bendingStiffnessButton(Delete);
    EXPECT_EQ(PILESEGNUM, 1);
}

// The length of the segment shown reads with two decimals.
TEST_F(BendingStiffness, TheSegmentLengthShowsWithTwoDecimals) {
    segments({12.5, 2});
    open();
    EXPECT_EQ(trimmedText(Input, Length), "12.50");
    WDialogPutOption(List, 2);
    bendingStiffnessFieldChanged(List);
    EXPECT_EQ(trimmedText(Input, Length), "2.00");
}

// A field left blank stores nothing: the segment keeps its length and value, and PL its sum.
TEST_F(BendingStiffness, ABlankFieldStoresNothing) {
    segments({4, 5});
    open();
    type(Input, Length, "");
    type(Input, Stiffness, "");
    bendingStiffnessButton(Save);
    EXPECT_DOUBLE_EQ(PILESEGLENGTH(1), 4);
    EXPECT_DOUBLE_EQ(SECTIONYIELDMOMENT(1), 1000);
    EXPECT_DOUBLE_EQ(PL, 9);
    // Nor does a list without a choice: there is no segment 0.
    WDialogPutOption(List, 0);
    type(Input, Length, "6.0");
    bendingStiffnessButton(Save);
    EXPECT_DOUBLE_EQ(PILESEGLENGTH(1), 4);
    EXPECT_DOUBLE_EQ(PILESEGLENGTH(2), 5);
    EXPECT_DOUBLE_EQ(PL, 9);
    // Nor is a segment 0 shown: what was typed stays in view.
    bendingStiffnessFieldChanged(List);
    EXPECT_DOUBLE_EQ(shownNumber(Length), 6.0);
}

// Without dialog 137 the pile is drawn nowhere: the failed selection would leave the current
// window to draw on.
TEST_F(BendingStiffness, WithoutItsDialogThePileIsDrawnNowhere) {
    ASSERT_EQ(findDialogById(Input), nullptr);
    show(223);
    ElementRecorder::start();
    DRAWPILESEGMENT(0);
    const int drawn = drawnElementCount();
    ElementRecorder::stop();
    EXPECT_EQ(drawn, 0);
}

TEST_F(BendingStiffness, AddCopiesTheLastSegmentUpToTen) {
    segments({5, 7});
    open();
    bendingStiffnessButton(Add);
    EXPECT_EQ(PILESEGNUM, 3);
    EXPECT_EQ(chosen(), 3);
    EXPECT_DOUBLE_EQ(PILESEGLENGTH(3), 7);
    EXPECT_DOUBLE_EQ(SECTIONYIELDMOMENT(3), 2000);
    EXPECT_DOUBLE_EQ(shownNumber(Length), 7);
    EXPECT_EQ(state(Delete), 1);
    for (int n = 4; n <= 10; ++n) bendingStiffnessButton(Add);
    EXPECT_EQ(PILESEGNUM, 10);
    EXPECT_EQ(fieldOf(Input, List).options.back(), "10");
    EXPECT_EQ(state(Add), 2);
    bendingStiffnessButton(Add);
    EXPECT_EQ(PILESEGNUM, 10);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(BendingStiffness, DeleteMovesTheSegmentsBelowUp) {
    struct Case {
        int deleted;
        int shown;
        double lengths[2];
    };
    for (const Case c : {Case{3, 2, {4, 5}}, Case{1, 1, {5, 6}}, Case{2, 2, {4, 6}}}) {
        SCOPED_TRACE(c.deleted);
        segments({4, 5, 6});
        open();
        choose(Input, List, c.deleted);
        bendingStiffnessButton(Delete);
        EXPECT_EQ(PILESEGNUM, 2);
        EXPECT_DOUBLE_EQ(PILESEGLENGTH(1), c.lengths[0]);
        EXPECT_DOUBLE_EQ(PILESEGLENGTH(2), c.lengths[1]);
        EXPECT_EQ(chosen(), c.shown);
        EXPECT_DOUBLE_EQ(shownNumber(Length), PILESEGLENGTH(c.shown));
        EXPECT_EQ(fieldOf(Input, List).options.size(), 2u);
    }
    // A number outside the segments deletes nothing.
    DELETEPILESEGMENT(3);
    DELETEPILESEGMENT(0);
    EXPECT_EQ(PILESEGNUM, 2);
}

TEST_F(BendingStiffness, ANewSelectionDiscardsTypedValues) {
    segments({4, 5});
    open();
    type(Input, Length, "9.0");
    choose(Input, List, 2);
    bendingStiffnessFieldChanged(List);
    EXPECT_DOUBLE_EQ(PILESEGLENGTH(1), 4);
    EXPECT_DOUBLE_EQ(shownNumber(Length), 5);
    choose(Input, List, 1);
    bendingStiffnessFieldChanged(List);
    EXPECT_DOUBLE_EQ(shownNumber(Length), 4);
}

TEST_F(BendingStiffness, TheOptionDecidesCaptionsRowsAndWhatSaveStores) {
    struct Case {
        int option;
        const char* caption;
        int valueField, hiddenField;
    };
    for (const Case c : {Case{0, "Elastic Bending Stiffness", Stiffness, Moment},
                         Case{1, "Nonlinear Bending Stiffness", Moment, Stiffness}}) {
        SCOPED_TRACE(c.option);
        NONLINEARPILE = c.option;
        segments({4, 5, 6});
        open();
        shot(Input, std::string("bending-input-") + std::to_string(c.option));
        EXPECT_EQ(trimmedText(Input, 1209), c.caption);
        EXPECT_EQ(state(c.valueField), 1);
        EXPECT_EQ(state(c.hiddenField), 3);
        EXPECT_DOUBLE_EQ(shownNumber(c.valueField), 1000);
        if (c.option == 0) {
            EXPECT_EQ(trimmedText(Input, 1214), "(kN.m^2)");
            EXPECT_EQ(state(Default), 1);
            for (int id : {1216, 1217, 1218, 1220}) EXPECT_EQ(state(id), 3) << id;
        } else {
            EXPECT_EQ(state(Default), 3);
            EXPECT_EQ(state(1216), 1);
            EXPECT_EQ(state(1220), 1);
            EXPECT_EQ(state(1217), 2);
            EXPECT_EQ(state(1218), 2);
        }
        choose(Input, List, 2);
        type(Input, Length, "12.5");
        type(Input, c.valueField, "4321.0");
        type(Input, c.hiddenField, "99.0");
        bendingStiffnessButton(Save);
        EXPECT_DOUBLE_EQ(PILESEGLENGTH(2), 12.5);
        EXPECT_DOUBLE_EQ(SECTIONYIELDMOMENT(2), 4321.0);
        EXPECT_DOUBLE_EQ(PL, 4 + 12.5 + 6);
        EXPECT_DOUBLE_EQ(PILESEGLENGTH(1), 4);
    }
}

TEST_F(BendingStiffness, ClosingStoresTheChosenSegmentAndDefaultOnlyShowsEI) {
    segments({4, 5});
    PILEE = 3.5e7;
    PILEI = 0.0063617;
    open();
    bendingStiffnessButton(Default);
    EXPECT_NEAR(shownNumber(Stiffness), PILEE * PILEI, 0.01);
    EXPECT_DOUBLE_EQ(SECTIONYIELDMOMENT(1), 1000);
    type(Input, Length, "3.0");
    closeBendingStiffnessInput();
    EXPECT_FALSE(findDialogById(Input)->record.shown);
    EXPECT_DOUBLE_EQ(PILESEGLENGTH(1), 3);
    EXPECT_NEAR(SECTIONYIELDMOMENT(1), PILEE * PILEI, 0.01);
    EXPECT_DOUBLE_EQ(PL, 8);
}

// A segment value its field does not take (an EI of 0 while the section's inertia is unknown)
// shows as stored, not as the number the field held before, and closing keeps it.
TEST_F(BendingStiffness, AValueItsFieldDoesNotTakeShowsAndStaysAsStored) {
    segments({4, 0.5});
    SECTIONYIELDMOMENT(1) = 0;
    open();
    EXPECT_EQ(shownNumber(Stiffness), 0.0);
    WDialogPutOption(List, 2);
    bendingStiffnessFieldChanged(List);
    EXPECT_EQ(shownNumber(Length), 0.5);
    closeBendingStiffnessInput();
    EXPECT_EQ(PILESEGLENGTH(2), 0.5);
    EXPECT_EQ(SECTIONYIELDMOMENT(1), 0.0);
}

TEST_F(BendingStiffness, TheOptionDialogSetsTheOption) {
    showBendingStiffnessOption();
    shot(Option, "bending-option");
    EXPECT_EQ(fieldOf(Option, 1077).check, 1);
    WDialogPutRadioButton(1088);
    bendingStiffnessButton(1252);
    EXPECT_EQ(NONLINEARPILE, 1);
    showBendingStiffnessOption();
    EXPECT_EQ(fieldOf(Option, 1088).check, 1);
    WDialogPutRadioButton(1077);
    closeBendingStiffnessOption();
    EXPECT_EQ(NONLINEARPILE, 0);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(BendingStiffness, SegmentTextsNameNumberMeaningAndValue) {
    segments({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    SECTIONYIELDMOMENT(1) = 2500.0;
    SECTIONYIELDMOMENT(10) = 1.0e13;
    NONLINEARPILE = 0;
    EXPECT_EQ(pileSegmentText(1), "No  1\rBending Stiffness\r2500.0 (kN.m^2)");
    NONLINEARPILE = 1;
    EXPECT_EQ(pileSegmentText(1), "No  1\rMoment Capacity\r2500.0 (kN.m)");
    EXPECT_EQ(pileSegmentText(10), "No 10\rMoment Capacity\r********** (kN.m)");
    WInfoError(1);
}

// The picture: the whole pile 20 units long from y = 10 down to -10, segment by segment.
TEST_F(BendingStiffness, SegmentsFillThePictureInTheirColours) {
    struct Case {
        std::initializer_list<double> lengths;
        float y;
        int segment;
    };
    const Case cases[] = {{{25}, 9.6f, 1}, {{25}, -9.6f, 1}, {{5, 15}, 9.6f, 1}, {{5, 15}, 5.4f, 1},
                          {{5, 15}, 4.6f, 2}, {{5, 15}, -9.6f, 2}};
    for (const Case& c : cases) {
        segments(c.lengths);
        open();
        const std::unique_ptr<plat::Surface> s = render(Input);
        EXPECT_EQ(pixelAt(*s, Input, Picture, 0, c.y), pileSegmentColour(c.segment)) << c.y;
        EXPECT_NE(pixelAt(*s, Input, Picture, 0, 10.3f), pileSegmentColour(1));
        EXPECT_NE(pixelAt(*s, Input, Picture, 0, -10.3f), pileSegmentColour(c.segment));
    }
    EXPECT_EQ(pileSegmentColour(1), rgb(97, 245, 139));
    EXPECT_EQ(pileSegmentColour(10), rgb(212, 212, 212));
}

// Each segment's length stands beside its dimension line, the pile's length on the left: the
// "(F6.1)" text with its leading blanks, then " m", written upward and centred on its point.
TEST_F(BendingStiffness, TheLengthLabelsStandBesideTheirDimensionLines) {
    segments({5, 15});
    open();
    ElementRecorder::start();
    DRAWPILESEGMENT(0);
    struct Label {
        std::string text;
        float x;
    };
    std::vector<Label> labels;
    for (const RecordedElement& e : ElementRecorder::elements())
        if (e.channel == ElementRecorder::Screen && e.code == 22 && e.text.text.ends_with(" m"))
            labels.push_back({e.text.text, e.text.x});
    ElementRecorder::stop();
    struct Expected {
        const char* text;
        float x, y;  // the anchor in the picture's units
    };
    const Expected expected[] = {{"   5.0 m", 1.0f, 7.5f}, {"  15.0 m", 1.0f, -2.5f}, {"Pile Length,L=  20.0 m", -2.5f, 0}};
    ASSERT_EQ(labels.size(), std::size(expected));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text);
        int px = 0, py = 0;
        IGrUnitsToPixels(expected[i].x, expected[i].y, px, py, 1);
        // Written upward: its mid-height runs through the anchor.
        EXPECT_NEAR(labels[i].x, static_cast<float>(px), 2.0f) << labels[i].text;
    }
}

TEST_F(BendingStiffness, TheHighlightedSegmentIsHalfToned) {
    segments({5, 5, 5, 5});
    open();
    DRAWPILESEGMENT(3);
    shot(Input, "bending-stiffness");
    const std::unique_ptr<plat::Surface> s = render(Input);
    // Count the segment's own colour over a stretch of its middle column and of segment 2's.
    auto own = [&](int segment, float top) {
        int n = 0;
        for (int i = 0; i < 20; ++i)
            n += pixelAt(*s, Input, Picture, 0, top - 0.5f - 0.2f * static_cast<float>(i)) == pileSegmentColour(segment);
        return n;
    };
    EXPECT_EQ(own(2, 5), 20);
    const int third = own(3, 0);
    EXPECT_GT(third, 0);
    EXPECT_LT(third, 20);
}

// The labels are drawn in the text size mode the picture finds in force, which it leaves so:
// letters stretched to the font's cell (mode 0) draw another picture than letters in the face's
// own shape (mode 3).
TEST_F(BendingStiffness, TheLabelsTakeTheTextSizeModeInForce) {
    segments({5, 15});
    open();
    std::vector<std::vector<int>> pictures;
    for (const int mode : {0, 3}) {
        IGrTextOption(TextOption::SizeMode, mode);
        DRAWPILESEGMENT(0);
        EXPECT_EQ(WInfoGraphics(103), mode);
        const std::unique_ptr<plat::Surface> s = render(Input);
        std::vector<int>& pixels = pictures.emplace_back();
        for (int y = 0; y < s->height(); ++y)
            for (int x = 0; x < s->width(); ++x) pixels.push_back(s->pixel(x, y));
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

TEST_F(BendingStiffness, ANonPositiveTotalDrawsTheFrameAlone) {
    segments({0});
    bendingStiffnessButton(1161);
    WInfoError(1);  // the length field refuses 0
    const std::unique_ptr<plat::Surface> s = render(Input);
    EXPECT_EQ(pixelAt(*s, Input, Picture, 0, 0), rgb(240, 240, 240));
}

}  // namespace
