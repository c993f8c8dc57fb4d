// The "Advanced" page laid out per model: menus, the default box, rows with their states,
// ranges, formats and units, the increment row and the notes, as the page is left behind.
#include <gtest/gtest.h>

#include "input/soil/advantablayout.h"
#include "tests/input/soildialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"

namespace {

class PageLayout : public SoilDialog {
protected:
    void SetUp() override {
        SoilDialog::SetUp();
        open(1);
    }
    static std::string text(int id) { return trimmedText(122, id); }
    // Numbers may stand behind leading blanks, which are cut off here. The field must hold some
    // text: on an empty one find_first_not_of gives npos and substr throws std::out_of_range.
    static std::string value(int id) {
        std::string s = text(id);
        return s.substr(s.find_first_not_of(' '));
    }
    // The tests expect 1 for a row that can be edited, 2 for one shown read-only and 3 for one the
    // model does not use.
    static int state(int id) { return fieldOf(122, id).record.state; }
};

TEST_F(PageLayout, ANewLayersPageShowsTheSoftClayDefaultsReadOnly) {
    ADVANTABLAYOUTMODEL21(1, 0.01, 0.25, 0.01, 0.25);
    const Field& menu = fieldOf(122, 1102);
    ASSERT_EQ(menu.options.size(), 7u);
    // The current entry counts from 1, the options from 0.
    EXPECT_EQ(menu.options[menu.current - 1], "Soft Clay (API)");
    EXPECT_EQ(fieldOf(122, 1016).check, 1);
    EXPECT_EQ(state(1016), 1);
    EXPECT_EQ(state(1022), 2);
    EXPECT_EQ(value(1022), "0.010");
    EXPECT_EQ(state(1023), 2);
    EXPECT_EQ(value(1023), "0.25");
    EXPECT_EQ(text(1004), "Strain Factor, Eps50");
    for (int id : {1010, 1025, 1026, 1039, 1009, 1028, 1053, 1030}) EXPECT_EQ(state(id), 3) << id;
    EXPECT_EQ(text(1254),
              "Eps50\tis a strain factor which refers to strain value at 50% of the maximum stress for clays.\r\n"
              "J\tis a constant with the range from 0.25 to 0.5 for most clays.");
}

TEST_F(PageLayout, AFlagOtherThanOneShowsTheLayerValuesEditable) {
    for (int flag : {0, 2}) {
        // The defaults 0.01 and 0.25 differ from the layer's 0.007 and 0.5, so the text tells
        // which pair was taken. Trying 2 as well as 0 catches a flag tested merely for being
        // non-zero.
        ADVANTABLAYOUTMODEL23(flag, 0.01, 0.25, 0.007, 0.5);
        EXPECT_EQ(fieldOf(122, 1016).check, 0);
        EXPECT_EQ(state(1022), 1);
        EXPECT_EQ(value(1022), "0.007");
        EXPECT_EQ(value(1023), "0.50");
    }
}

TEST_F(PageLayout, AClayPageAfterASandPageTakesItsOwnUnitsAndRanges) {
    // The sand page comes first to leave its unit and ranges in the shared fields, which the clay
    // page then has to replace. Here the unit text is emptied while its field keeps state 1.
    ADVANTABLAYOUTMODEL31(1, 25000.0, 25000.0);
    EXPECT_EQ(text(1020), "(kN/m^3)");
    ADVANTABLAYOUTMODEL22(0, 0.01, 0.25, 0.02, 0.5);
    EXPECT_EQ(text(1020), "");
    EXPECT_EQ(state(1020), 1);
    ADVANTABLAYOUTMODEL31(1, 25000.0, 25000.0);
    ADVANTABLAYOUTMODEL24(1, 0.005, 0.25, 135700.0, 0, 0, 0);
    // The limits are now the clay's own, and 0.005 lies between them, so it is shown as given.
    EXPECT_EQ(fieldOf(122, 1022).record.minimum, 0.001);
    EXPECT_EQ(fieldOf(122, 1022).record.maximum, 0.05);
    EXPECT_EQ(value(1022), "0.005");
    EXPECT_EQ(value(1025), "135700.0");
    EXPECT_EQ(text(1026), "(kN/m^3)");
    EXPECT_EQ(WInfoError(1), 0);
}

// A stored increment the field's range does not take (a project file may hold one) shows as
// stored, not as the number the field showed before, and reads back unchanged; the range stays
// for what is typed.
TEST_F(PageLayout, TheIncrementRowFollowsTheStiffnessFlagAndShowsWhatItsRangeDoesNotTake) {
    // With the box in 1009 ticked, the 12.5 passed in is shown as 0.00 and read-only; the next
    // call clears the box and the same 12.5 appears, editable, as 12.50.
    ADVANTABLAYOUTMODEL41(1, 1, 5e-5, 430000.0, 50.0, 5e-5, 430000.0, 50.0, 12.5);
    EXPECT_EQ(fieldOf(122, 1009).check, 1);
    EXPECT_EQ(state(1030), 2);
    EXPECT_EQ(value(1030), "0.00");
    EXPECT_EQ(text(1028), "Rock Mass Modulus Increment with Layer Depth, Em-inc");
    ADVANTABLAYOUTMODEL41(0, 0, 5e-5, 430000.0, 50.0, 5e-5, 430000.0, 50.0, 12.5);
    EXPECT_EQ(fieldOf(122, 1009).check, 0);
    EXPECT_EQ(state(1030), 1);
    EXPECT_EQ(value(1030), "12.50");
    // The result is dropped: the call only clears an earlier error, so that the next check speaks
    // for the following layout alone.
    WInfoError(1);
    ADVANTABLAYOUTMODEL41(0, 0, 5e-5, 430000.0, 50.0, 5e-5, 430000.0, 50.0, 100000.0);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(value(1030), "100000.00");
    EXPECT_EQ(fieldOf(122, 1030).record.maximum, 99999.0);
    double read = 0;
    // Reads the number rather than the text: 100000.0 comes back although it is one above the
    // maximum, so it was not cut to 99999.
    WDialogGetDouble(1030, read);
    EXPECT_EQ(read, 100000.0);
}

// A modulus too wide for its format's decimals shows as the number with fewer, never asterisks.
TEST_F(PageLayout, AModulusTooWideForItsFormatShowsWithFewerDecimals) {
    ADVANTABLAYOUTMODEL43(0, 1, 430000.0, 20.0, 50.0, 1.0e8, 20.0, 50.0, 0.0);
    // Compared with its blanks, unlike the value below: ten characters with the point kept and no
    // decimal left. The same 1.0e8 in field 1023 of model 41 still has one decimal.
    EXPECT_EQ(text(1022), "100000000.");
    EXPECT_EQ(state(1020), 1);
    EXPECT_EQ(state(1024), 3);  // Mi and GSI have no unit
    ADVANTABLAYOUTMODEL41(0, 1, 5e-5, 430000.0, 50.0, 5e-5, 1.0e8, 50.0, 0.0);
    EXPECT_EQ(value(1023), "100000000.0");
}

TEST_F(PageLayout, ElasticModelsTakeTheMenuOfTheClass) {
    struct Case {
        int code, soilClass;
        std::size_t entries;
        int selected;
        const char* selectedText;
    };
    // Model 51 selects the last entry but one and model 52 the last, whatever the length of the
    // class's menu: 4 of 5, 7 of 7, 5 of 6. Keep the class 4 case at the end, because the check
    // after the loop counts on the menu it leaves.
    for (const Case& c : {Case{51, 3, 5, 4, "Elastic-Plastic"}, Case{52, 2, 7, 7, "Elastic"},
                          Case{51, 4, 6, 5, "Elastic-Plastic"}}) {
        if (c.code == 51) ADVANTABLAYOUTMODEL51(0, c.soilClass, 20000.0, 0.3, 4.0);
        else ADVANTABLAYOUTMODEL52(0, c.soilClass, 20000.0, 4.0);
        const Field& menu = fieldOf(122, 1102);
        ASSERT_EQ(menu.options.size(), c.entries) << c.code << " in class " << c.soilClass;
        EXPECT_EQ(menu.current, c.selected);
        EXPECT_EQ(menu.options[menu.current - 1], c.selectedText);
        EXPECT_EQ(state(1016), 3);
        EXPECT_EQ(state(1022), 1);
        if (c.soilClass == 2) {
            EXPECT_EQ(menu.options[3], "Modified Stiff Clay without Water");
        }
    }
    // A class without these models keeps the menu as it was.
    ADVANTABLAYOUTMODEL51(0, 1, 20000.0, 0.3, 4.0);
    // Still the 6 entries with the fifth selected from the loop's last case, class 4.
    EXPECT_EQ(fieldOf(122, 1102).options.size(), 6u);
    EXPECT_EQ(fieldOf(122, 1102).current, 5);
}

// Each model with an increment row: its increment label and its notes, a symbol and a tab
// before each explanation, the lines parted by CR LF.
TEST_F(PageLayout, TheRockAndElasticModelsShowTheirIncrementLabelAndNotes) {
    struct Case {
        int code;
        // The models take different numbers of arguments, so each call is wrapped in a lambda
        // without captures, which converts to this plain function pointer.
        void (*layOut)();
        const char* increment;
        const char* notes;
    };
    const char* const rockModulus = "Rock Mass Modulus Increment with Layer Depth, Em-inc";
    const Case cases[] = {
        {41, [] { ADVANTABLAYOUTMODEL41(0, 0, 5e-5, 430000.0, 50.0, 5e-5, 430000.0, 50.0, 0.0); }, rockModulus,
         "Eps-rm\tis a constant for Weak Rock (Reese) with the range from 0.00005 to 0.0005.\r\n"
         "Em\tis the initial rock mass modulus for Weak Rock (Reese).\r\n"
         "RQD\tis the rock quality designation."},
        {43, [] { ADVANTABLAYOUTMODEL43(0, 0, 430000.0, 20.0, 50.0, 430000.0, 20.0, 50.0, 0.0); }, rockModulus,
         "Em\tis the rock mass modulus.\r\n"
         "Mi\tis the material constant for the intact rock and depends on the rock type.\r\n"
         "GSI\tis the geological strength index."},
        {44, [] { ADVANTABLAYOUTMODEL44(0, 0, 430000.0, 0.3, 430000.0, 0.3, 0.0); }, rockModulus,
         "Em\tis the Rock Mass Modulus.\r\n"
         "Mur\tis the Poisson's Ratio of Rock Mass."},
        {51, [] { ADVANTABLAYOUTMODEL51(0, 2, 20000.0, 0.3, 0.0); }, "Stiffness Increment with Layer Depth, E-inc",
         "Es\tis the Young's Modulus of soils.\r\n"
         "mu\tis the Poisson's ratio of soils.\r\n"
         "\r\n"
         "Noted that subgrade modulus of soils is estimated with the approach of Vesic (1961) for this model."},
        {52, [] { ADVANTABLAYOUTMODEL52(0, 3, 20000.0, 0.0); }, "Subgrade Modulus Increment with Layer Depth, Kh-inc",
         "Kh\tis the horizontal subgrade modulus.\r\n"
         "\r\n"
         "Noted that Kh is the ratio of the force per meter over the displacement."},
    };
    for (const Case& c : cases) {
        // Each model is laid out over the page of the one before, so its label and notes must
        // replace the earlier ones completely; a leftover line would break the exact comparison.
        c.layOut();
        EXPECT_EQ(state(1028), 1) << c.code;
        EXPECT_EQ(text(1028), c.increment) << c.code;
        EXPECT_EQ(text(1254), c.notes) << c.code;
    }
}

TEST_F(PageLayout, ModelsWithoutParametersLeaveOnlyTheMenuAndTheNotes) {
    for (int code : {33, 42}) {
        if (code == 33) ADVANTABLAYOUTMODEL33();
        else ADVANTABLAYOUTMODEL42();
        // The menu 1102 and the notes 1254 are missing from this list because they are what stays
        // on the page.
        for (int id : {1016, 1037, 1004, 1022, 1020, 1018, 1023, 1024, 1010, 1025, 1026, 1039, 1009, 1028, 1053, 1030})
            EXPECT_EQ(state(id), 3) << code << ": " << id;
    }
    // Read after the loop, so this is the text left by model 42, which was laid out last.
    EXPECT_EQ(text(1254), "No additional parameters are required for Strong Rock Model.");
}

}  // namespace
