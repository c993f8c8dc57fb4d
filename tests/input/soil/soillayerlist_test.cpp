// The layer list of the soil layer dialog driven through its Add, Insert and Delete buttons:
// whole layers move with their p-multipliers, the list is rebuilt with the right entry chosen,
// colours come from the ten-colour cycle, and the buttons refuse past the limits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerlist.h"
#include "model/inputpara.h"
#include "tests/input/soildialogfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int Add = 1099, Insert = 1100, Delete = 1101;

class SoilLayerList : public SoilDialog {
protected:
    // Layers named A, B, C, ... each with its own thickness, colour and p-multiplier.
    static void profile(int n) {
        LAYERNO = n;
        for (int k = 1; k <= n; ++k) {
            LAYERNAME(k) = std::string(1, static_cast<char>('A' + k - 1));
            LAYERTHK(k) = k;
            LAYERCOLOR(k) = 100 + k;
            PMARRAY(k) = 0.1 * k;
        }
    }
    static std::string names() {
        std::string s;
        for (int k = 1; k <= LAYERNO; ++k) s += LAYERNAME(k).trimmed() + ",";
        return s;
    }
    static void press(int button, int selected) {
        choose(120, 1005, selected);
        soilLayerButton(button);
    }
    static int state(int id) { return fieldOf(120, id).record.state; }
    static void close() {
        WDialogSelect(120);
        WDialogUnload();
    }
};

TEST_F(SoilLayerList, InsertMovesWholeLayersDownAndChoosesTheNewOne) {
    struct Case {
        int at;
        const char* names;
        std::vector<double> pm;
    };
    for (const Case& c : {Case{1, "New Layer,A,B,C,", {1.0, 0.1, 0.2, 0.3}},
                          Case{3, "A,B,New Layer,C,", {0.1, 0.2, 1.0, 0.3}}}) {
        SCOPED_TRACE(c.at);
        profile(3);
        open(c.at);
        type(120, 1019, "Typed but not applied");
        press(Insert, c.at);
        EXPECT_EQ(names(), c.names);
        for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(PMARRAY(k), c.pm[static_cast<std::size_t>(k - 1)]) << k;
        // The layer that moved took its thickness and colour along.
        EXPECT_EQ(LAYERTHK(4), 3.0);
        EXPECT_EQ(LAYERCOLOR(4), 103);
        // The new layer: sand of 25 m in the first colour, chosen and shown.
        EXPECT_EQ(LAYERTYPE(c.at), 3);
        EXPECT_EQ(LAYERTHK(c.at), 25.0);
        EXPECT_EQ(PYPARA(5, c.at), 3000.0);
        EXPECT_EQ(PYPARA(6, c.at), 32.0);
        EXPECT_EQ(LAYERCOLOR(c.at), IGrRGB(224, 244, 246));
        EXPECT_EQ(MATERIAL(c.at).trimmed(), "Sand");
        EXPECT_EQ(SELECTEDLAYER, c.at);
        EXPECT_EQ(fieldOf(120, 1005).current, c.at);
        EXPECT_EQ(fieldOf(120, 1005).options.size(), 4u);
        EXPECT_EQ(trimmedText(120, 1019), "New Layer");
        close();
    }
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SoilLayerList, DeleteMovesTheLayersBelowUpAndChoosesTheNextOrTheNewBottom) {
    struct Case {
        int at;
        const char* names;
        int chosen;
        const char* shown;
        std::vector<double> pm;
    };
    for (const Case& c : {Case{1, "B,C,", 1, "B", {0.2, 0.3, 1.0}}, Case{3, "A,B,", 2, "B", {0.1, 0.2, 1.0}}}) {
        SCOPED_TRACE(c.at);
        profile(3);
        open(c.at);
        press(Delete, c.at);
        EXPECT_EQ(names(), c.names);
        for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(PMARRAY(k), c.pm[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(SELECTEDLAYER, c.chosen);
        EXPECT_EQ(fieldOf(120, 1005).current, c.chosen);
        EXPECT_EQ(trimmedText(120, 1019), c.shown);
        close();
    }
}

TEST_F(SoilLayerList, AddKeepsTheShownEditsAndAppendsAClayInTheColourOfItsNumber) {
    profile(9);
    MATERIAL(10) = "Left in the slot";
    open(2);
    type(120, 1019, "Edited");
    press(Add, 2);
    EXPECT_EQ(LAYERNAME(2).trimmed(), "Edited");
    ASSERT_EQ(LAYERNO, 10);
    EXPECT_EQ(LAYERNAME(10).trimmed(), "New Layer");
    EXPECT_EQ(LAYERTYPE(10), 2);
    EXPECT_EQ(LAYERTHK(10), 10.0);
    EXPECT_EQ(PYPARA(2, 10), 35.0);
    EXPECT_EQ(PYPARA(3, 10), 0.01);
    EXPECT_EQ(PYPARA(6, 10), 21.0);
    EXPECT_EQ(LAYERCOLOR(10), IGrRGB(252, 90, 241));
    EXPECT_EQ(MATERIAL(10).trimmed(), "Left in the slot");  // not a member Add gives a value
    EXPECT_EQ(SELECTEDLAYER, 10);
    // Layers 1 to 9 line their names up with 10 on: one digit and five blanks, two and three.
    const std::vector<std::string>& entries = fieldOf(120, 1005).options;
    EXPECT_EQ(entries.at(8), "9     I");
    EXPECT_EQ(entries.at(9), "10   New Layer");
    press(Add, 10);
    EXPECT_EQ(LAYERCOLOR(11), IGrRGB(224, 244, 246));
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SoilLayerList, ALongNameIsCutInTheListButKeptWhole) {
    profile(10);
    const std::string name(256, 'x');
    LAYERNAME(1) = name;
    LAYERNAME(10) = name;
    open(1);
    UPDATELAYERLISTCLICKMENU(1);
    const std::vector<std::string>& entries = fieldOf(120, 1005).options;
    EXPECT_EQ(entries.at(0), "1     " + std::string(250, 'x'));
    EXPECT_EQ(entries.at(9), "10   " + std::string(251, 'x'));
    EXPECT_EQ(LAYERNAME(1).trimmed(), name);
}

TEST_F(SoilLayerList, TheButtonsFollowTheCountAndTheRoutinesRefusePastTheLimits) {
    profile(49);
    open(1);
    press(Add, 1);
    EXPECT_EQ(LAYERNO, 50);
    EXPECT_EQ(state(Add), 0);
    EXPECT_EQ(state(Insert), 0);
    EXPECT_EQ(state(Delete), 1);
    // Past the greyed buttons: neither a 51st layer nor a move.
    press(Add, 50);
    press(Insert, 3);
    EXPECT_EQ(LAYERNO, 50);
    EXPECT_EQ(LAYERNAME(3).trimmed(), "C");
    EXPECT_EQ(LAYERNAME(50).trimmed(), "New Layer");
    press(Delete, 50);
    EXPECT_EQ(LAYERNO, 49);
    EXPECT_EQ(state(Add), 1);
    EXPECT_EQ(state(Insert), 1);
    close();

    profile(1);
    open(1);
    EXPECT_EQ(state(Delete), 0);
    press(Delete, 1);
    EXPECT_EQ(LAYERNO, 1);
    EXPECT_EQ(LAYERNAME(1).trimmed(), "A");
    // Without a chosen entry Insert and Delete have no position.
    profile(3);
    press(Insert, 0);
    press(Delete, 0);
    EXPECT_EQ(names(), "A,B,C,");
}

}  // namespace
