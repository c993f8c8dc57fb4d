// Menu fields: combo boxes and lists filled from arrays of fixed-length texts, chosen and read
// back by option number.
#include <gtest/gtest.h>

#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

class MenuFields : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(120);
        ASSERT_EQ(WInfoError(1), 0);
    }
    const std::vector<std::string> soils{"Sand     ", "Clay", "CLAY", "   "};
};

// Field 30 drop-down list, 31 editable drop-down, 32 simple combo box, 33 list of one choice.
TEST_F(MenuFields, FillingSetsTheChoiceOrReportsItOutOfRange) {
    struct Case {
        int field, count, selection, error, current;
    } cases[] = {
        {30, 0, 0, 1011, 0},   // an empty drop-down list with no choice
        {30, 3, 2, 0, 2},
        {30, 3, 0, 1011, 0},   // a drop-down list must be given a choice
        {30, 3, 4, 1011, 0},
        {31, 3, -1, 0, 0},     // -1 takes the choice away from a combo box
        {33, 3, 3, 0, 3},
        {33, 3, -1, 1011, 0},  // but not from a list
        {31, 9, 1, 0, 1},      // never more options than the array holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " selection " << c.selection);
        WDialogPutMenu(c.field, soils, c.count, c.selection);
        EXPECT_EQ(WInfoError(1), c.error);
        const Field& f = field(c.field);
        EXPECT_EQ(static_cast<int>(f.options.size()), std::min(c.count, 4));
        EXPECT_EQ(f.current, c.current);
    }
    // Trailing blanks never reach the options; a blank element is an empty option.
    EXPECT_EQ(field(31).options, (std::vector<std::string>{"Sand", "Clay", "CLAY", ""}));
}

// What a typed text names: the option equal to it, case and outer blanks aside, or the option
// reading as the same number.
TEST_F(MenuFields, ATypedTextNamesTheOptionItEqualsOrReadsAs) {
    const std::vector<std::string> options{"  1", "  2", " 10", "Sand", "Stiff Clay"};
    WDialogPutMenu(31, options, 5, 1);
    const struct {
        const char* typed;
        int named;
    } cases[] = {{"2", 2}, {" 02 ", 2}, {"2.0", 2}, {"1E1", 3}, {"10", 3}, {"sAND", 4}, {"stiff clay", 5},
                 {"7", 0}, {"2 x", 0}, {"Stiff", 0}, {"", 0}, {"1,0", 0}};
    for (const auto& c : cases) EXPECT_EQ(menuOptionNamed(field(31), c.typed), c.named) << '"' << c.typed << '"';
}

TEST_F(MenuFields, ATypedTextChoosesTheOptionEqualToItCaseAside) {
    const std::vector<std::string> clay{"SAND", "CLAY"};
    WDialogPutMenu(31, clay, 2, 0, std::string_view("Clay  "));
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(field(31).current, 2);
    EXPECT_EQ(field(31).text, "CLAY");
    WDialogPutMenu(31, clay, 2, 0, std::string_view("Silt"));
    EXPECT_EQ(field(31).current, 0);
    EXPECT_EQ(field(31).text, "Silt");
    // Read back: no option has the text, so number 0 without an error.
    int selection = -5;
    char text[8];
    std::span<char> out(text);
    WDialogGetMenu(31, selection, &out);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(std::string(text, 8), "Silt    ");
    // Typed by the user as an option's text in another case: that option's number.
    field(31).text = "sand";
    WDialogGetMenu(31, selection);
    EXPECT_EQ(selection, 1);
}

TEST_F(MenuFields, NothingChosenAndNothingTypedIsUndefined) {
    WUndefinedValues(-777);
    WDialogPutMenu(31, soils, 3, -1);
    int selection = 0;
    WDialogGetMenu(31, selection);
    EXPECT_EQ(WInfoError(1), 1010);
    EXPECT_EQ(selection, -777);
    // A list with nothing chosen leaves the text alone.
    WDialogPutMenu(33, soils, 3, 0);
    WInfoError(1);
    char text[4] = {'x', 'x', 'x', 'x'};
    std::span<char> out(text);
    WDialogGetMenu(33, selection, &out);
    EXPECT_EQ(WInfoError(1), 1010);
    EXPECT_EQ(std::string(text, 4), "xxxx");
    WDialogPutOption(33, 2);
    WDialogGetMenu(33, selection, &out);
    EXPECT_EQ(selection, 2);
    EXPECT_EQ(std::string(text, 4), "Clay");
    WUndefinedValues(-999);
}

TEST_F(MenuFields, ReplacingOneOption) {
    WDialogPutMenu(33, soils, 3, 3);
    WDialogPutMenuItem(33, 2, "Silt  ");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(field(33).options, (std::vector<std::string>{"Sand", "Silt", "CLAY"}));
    EXPECT_EQ(field(33).current, 3);
    WDialogPutMenuItem(33, 4, "Rock");
    EXPECT_EQ(WInfoError(1), 1011);
    EXPECT_EQ(field(33).options.size(), 3u);
    // The chosen option replaced is no longer chosen: the choice is not restored.
    WDialogPutMenuItem(33, 3, "Rock");
    EXPECT_EQ(field(33).options, (std::vector<std::string>{"Sand", "Silt", "Rock"}));
    EXPECT_EQ(field(33).current, 0);
    // Option 0 of an editable combo box is its edit text; a list of several choices takes texts.
    WDialogPutMenuItem(31, 0, "Peat ");
    EXPECT_EQ(field(31).text, "Peat");
    WDialogPutMenu(34, soils, 2, 1);
    EXPECT_EQ(WInfoError(1), 1006);
    YYMenuAddOption(34, "Sand");
    WDialogPutMenuItem(34, 1, "Gravel");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(field(34).options, (std::vector<std::string>{"Gravel"}));
}

TEST_F(MenuFields, ListsOfSeveralChoicesAndRefusedFields) {
    int selection = 0;
    for (int id : {34, 10, 99}) {
        WDialogGetMenu(id, selection);
        EXPECT_EQ(WInfoError(1), 1006) << id;
        WDialogPutOption(id, 1);
        EXPECT_EQ(WInfoError(1), 1006) << id;
    }
    for (const char* s : {"A", "B", "C", "D"}) YYMenuAddOption(34, s);
    EXPECT_EQ(YYMenuChooseRange(34, 2, 3, 1), 0);
    EXPECT_EQ(field(34).chosen, (std::vector<int>{0, 1, 1, 0}));
    int chosen = -1;
    YYMenuOptionChosen(34, 3, chosen);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(YYMenuDeleteOption(34, 2), 0);
    EXPECT_EQ(field(34).chosen, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(YYMenuChooseRange(34, 2, 9, 1), 1011);
    EXPECT_EQ(YYMenuOptionChosen(33, 1, chosen), 1006);
    // One option chosen or not, an option's text, and the first option shown.
    EXPECT_EQ(YYMenuChooseOption(34, 2, 0), 0);
    EXPECT_EQ(field(34).chosen, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(YYMenuChooseOption(34, 4, 1), 1011);
    std::string text;
    EXPECT_EQ(YYMenuOptionText(34, 3, text), 0);
    EXPECT_EQ(text, "D");
    EXPECT_EQ(YYMenuOptionText(34, 4, text), 1011);
    EXPECT_EQ(YYMenuSetFirstVisible(34, 3), 0);
    int first = 0;
    YYMenuFirstVisible(34, first);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(YYMenuSetFirstVisible(34, 0), 1011);
    WDialogUnload();
    WDialogPutOption(33, 1);
    EXPECT_EQ(WInfoError(1), 1005);
}

}  // namespace
