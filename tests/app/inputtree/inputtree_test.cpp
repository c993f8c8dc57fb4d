// The input tree: the outline of the model, its units, formats and shape, rebuilt from the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/inputtree/loadvellisontinputtreeview.h"
#include "app/opendefaultwindowinput.h"
#include "model/inputpara.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

// A flat copy of one tree item, so a whole tree can be compared as a plain list. The defaulted
// equality covers identifier, parent and text but not the expanded state, which therefore needs
// checks of its own through expanded().
struct Item {
    int id, parent;
    std::string text;
    bool operator==(const Item&) const = default;
};

// A new project opened through the shell, whose opening builds the tree.
class InputTree : public Shell {
protected:
    // The tree under test comes from opening the project, so a test that changes the model must
    // rebuild it before reading. If the opening fails, the fatal assertion keeps the test body
    // from running on a missing tree.
    void SetUp() override {
        Shell::SetUp();
        start();
        ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    }

    // Looks the field up on each call and returns a reference to the live one, so a read after a
    // rebuild sees the new items.
    static const Field& tree() {
        Dialog* d = findDialogById(225);
        EXPECT_NE(d, nullptr);
        const Field* f = d->field(1556);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Every item, depth-first, with its parent's identifier (0 at the root).
    static std::vector<Item> items() {
        // The tree stores levels, not parents, so the parent is worked out from the order of the
        // items. Levels count from 1: a level of 0 would leave no last element to write.
        std::vector<Item> out;
        std::vector<int> parents;  // the last item seen at each level
        for (const TreeItem& t : tree().treeItems) {
            // Cuts the path back, or extends it, to the item's own level. Item 1000 at level 1
            // gives {1000} and parent 0; 1001 at level 2 gives {1000, 1001} and parent 1000; 2000
            // at level 1 then shrinks the path to {2000}, so nothing below it can still be put
            // under 1000.
            parents.resize(static_cast<std::size_t>(t.level));
            parents.back() = t.value;
            out.push_back({t.value, t.level > 1 ? parents[parents.size() - 2] : 0, t.text});
        }
        return out;
    }
    // The texts of the item's children, in order.
    static std::vector<std::string> children(int id) {
        // Only direct children count: for group 2000 that is one text for each section, without
        // the lines below them.
        std::vector<std::string> out;
        for (const Item& i : items())
            if (i.parent == id) out.push_back(i.text);
        return out;
    }
    static bool expanded(int id) {
        for (const TreeItem& t : tree().treeItems)
            if (t.value == id) return t.expanded;
        // An unknown identifier has to fail here, because the false returned below would satisfy a
        // caller that expects a collapsed item.
        ADD_FAILURE() << "no item " << id;
        return false;
    }
    static std::string text(int id) {
        for (const Item& i : items())
            if (i.id == id) return i.text;
        // A text no item is expected to have, so a missing identifier shows up as a readable
        // mismatch.
        return "(none)";
    }
};

TEST_F(InputTree, ANewSiProjectShowsEveryValueWithItsUnit) {
    // Identifier, parent and text; numbers worked by hand: a circle of 0.6 m has a perimeter of
    // 0.6 pi = 1.885, an area of 0.09 pi = 0.28274 and I = pi 0.6^4 / 64 = 6.36173E-03.
    const std::vector<Item> expected = {
        {1000, 0, "Analysis Option"},
        {1001, 1000, "Mesh Option: Manual"},
        {1002, 1000, "Element Number: 50"},
        {1003, 1000, "Maximum Load Steps: 100"},
        {1004, 1000, "Maximum Iteration Numbers: 50"},
        {1005, 1000, "Maximum Deflection (m): 1.200"},
        {1006, 1000, "Convergence Tolerance: 0.00001"},
        {1007, 1000, "Initial Load Step: 0.100"},
        {2000, 0, "Pile Sections"},
        {2001, 2000, "Section - 1"},
        {2002, 2001, "Section Type: Circular Section"},
        {2003, 2001, "Section Diameter (m): 0.600"},
        {2004, 2001, "Section Perimeter, Ls (m): 1.885"},
        {2005, 2001, "Section Area, As (m^2): 0.28274"},
        {2006, 2001, "Moment Inertia, Ix (m^4): 6.36173E-03"},
        {2007, 2001, "Moment Inertia, Izz (m^4): 6.36173E-03"},
        {2008, 2001, "Elastic Modulus (kPa): 3.50000E+07"},
        {30000, 0, "Soil Layers"},
        {30001, 30000, "Soil Layer - 1"},
        {30002, 30001, "Layer Name: New First Layer - Sand"},
        {30003, 30001, "P-Y Curve Model: Reese Sand"},
        {30004, 30001, "Layer Thickness (m): 5.000"},
        {30005, 30001, "Unit Weight (kN/m^3): 17.000"},
        {30006, 30001, "Effective Friction Angle (deg): 35.000"},
        {30007, 30001, "Ki (kN/m^3): 20373.186"},
        {30021, 30000, "Soil Layer - 2"},
        {30022, 30021, "Layer Name: New Second Layer - Clay"},
        {30023, 30021, "P-Y Curve Model: Stiff Clay without Water - Reese"},
        {30024, 30021, "Layer Thickness (m): 25.000"},
        {30025, 30021, "Unit Weight (kN/m^3): 18.000"},
        {30026, 30021, "Su (kPa): 30.000"},
        {30027, 30021, "Strength Increment (kPa/m): 0.000"},
        {30028, 30021, "Strain Factor, Eps50: 0.010"},
        {30029, 30021, "Empirical Constant, J: 0.250"},
        {5000, 0, "Pile Head Loads"},
        {5001, 5000, "Load No - 1"},
        {5002, 5001, "Name: Load Case 1"},
        {5003, 5001, "FY (kN): 0.000"},
        {5004, 5001, "FX (kN): 1500.000"},
        {5005, 5001, "MX (kN.m): 0.000"},
        {5006, 5001, "FZ (kN): 1000.000"},
        {5007, 5001, "MZ (kN.m): 0.000"},
        {5008, 5001, "MY (kN.m): 0.000"},
        {5009, 5001, "X Coord (m): 0.000"},
        {5010, 5001, "Z Coord (m): 0.000"},
    };
    const std::vector<Item> got = items();
    // The sizes must agree before the loop, which uses one index for both lists. Comparing item by
    // item names the first wrong line, where comparing whole lists would not show its text.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], expected[k]) << "item " << k << ": " << got[k].text;
}

TEST_F(InputTree, OnlyTheThreeGroupsAreExpandedAndASecondRebuildGivesTheSameTree) {
    EXPECT_FALSE(expanded(1000));
    for (int id : {2000, 30000, 5000}) EXPECT_TRUE(expanded(id)) << id;
    for (int id : {2001, 30001, 30021, 5001}) EXPECT_FALSE(expanded(id)) << id;
    // This comparison leaves out the expanded states, so the two groups whose state is changed
    // next are checked separately after the rebuild.
    const std::vector<Item> first = items();
    WDialogSetTreeviewState(1556, 1000, 2);
    WDialogSetTreeviewState(1556, 2000, 1);
    LOADVELLISONTINPUTTREEVIEW();
    EXPECT_EQ(items(), first);
    EXPECT_FALSE(expanded(1000));
    EXPECT_TRUE(expanded(2000));
    // The duplicate check is on again and dialog 225 is current.
    EXPECT_TRUE(TreeviewUniqueIds);
    EXPECT_EQ(DialogTable.currentDialogId, 225);
}

TEST_F(InputTree, OtherUnitSystemsChangeTheLabelsButNotTheValues) {
    for (int unitType : {2, 0}) {
        // Only the unit type is switched and the model's numbers are left alone, so 1.200 stays
        // 1.200 under a new label. Both values of the loop must give the same labels.
        UNITTYPE = unitType;
        LOADVELLISONTINPUTTREEVIEW();
        EXPECT_EQ(text(1005), "Maximum Deflection (ft): 1.200");
        EXPECT_EQ(text(2005), "Section Area, As (ft^2): 0.28274");
        EXPECT_EQ(text(2006), "Moment Inertia, Ix (ft^4): 6.36173E-03");
        EXPECT_EQ(text(2008), "Elastic Modulus (psf): 3.50000E+07");
        EXPECT_EQ(text(30004), "Layer Thickness (ft): 5.000");
        EXPECT_EQ(text(30007), "Ki (pcf): 20373.186");
        // The label is not the metric one with feet put in for metres: kPa/m becomes psf per foot,
        // which is pcf, the same unit as for Ki above.
        EXPECT_EQ(text(30027), "Strength Increment (pcf): 0.000");
        EXPECT_EQ(text(5004), "FX (lbf): 1500.000");
        EXPECT_EQ(text(5005), "MX (lbf.ft): 0.000");
    }
}

TEST_F(InputTree, EachShapeShowsItsOwnDimensions) {
    PILESECNUM = 4;
    // All four sections get the same numbers, so any difference between their items comes from the
    // shape code alone. The values differ from each other, so a swapped dimension would show.
    const double dims[4] = {0.3, 0.5, 0.02, 0.03};
    for (int s = 1; s <= 4; ++s) {
        P1SECTION(s) = dims[0]; P2SECTION(s) = dims[1]; P3SECTION(s) = dims[2]; P4SECTION(s) = dims[3];
    }
    STSECTION(1) = 4;   // H sections twice in a row
    STSECTION(2) = 8;
    STSECTION(3) = 5;   // a pipe: outside and inside diameter
    STSECTION(4) = 9;   // no shape of the program
    LOADVELLISONTINPUTTREEVIEW();
    // Section s has its node at 2000 + 20 * (s - 1) + 1, so the four sections are at 2001, 2021,
    // 2041 and 2061.
    for (int node : {2001, 2021}) {
        const std::vector<std::string> h = children(node);
        // Ten children are the type, four dimensions and five properties from the perimeter to the
        // elastic modulus. The check is fatal because the lines below index up to 9.
        ASSERT_EQ(h.size(), 10u) << node;
        EXPECT_EQ(h[1], "Flange Width (m): 0.300");
        EXPECT_EQ(h[2], "Web Height (m): 0.500");
        EXPECT_EQ(h[3], "Web Thickness (m): 0.020");
        EXPECT_EQ(h[4], "Flange Thickness (m): 0.030");
        // Searching backwards from position 0 can only match at the start, so this tests the label
        // and leaves the number open.
        EXPECT_EQ(h[5].rfind("Section Perimeter, Ls (m): ", 0), 0u);
        EXPECT_EQ(h[9].rfind("Elastic Modulus (kPa): ", 0), 0u);
    }
    EXPECT_EQ(children(2001)[0], "Section Type: I Beam Section (Strong)");
    EXPECT_EQ(children(2021)[0], "Section Type: I Beam Section (Weak)");
    const std::vector<std::string> pipe = children(2041);
    // The type, two dimensions and the same five properties make eight.
    ASSERT_EQ(pipe.size(), 8u);
    EXPECT_EQ(pipe[0], "Section Type: Pipe Section");
    EXPECT_EQ(pipe[1], "Section Width (m): 0.300");
    EXPECT_EQ(pipe[2], "Section Height (m): 0.500");
    // An unknown code is shown as its number, and comparing the whole list proves that no
    // dimension or property follows it.
    EXPECT_EQ(children(2061), std::vector<std::string>{"Section Type: 9"});
}

TEST_F(InputTree, EachSoilModelShowsItsOwnParameters) {
    struct Case {
        double code;
        std::vector<std::string> items;  // after the unit weight
    };
    // Each parameter row holds its own row number, so the printed value tells which row was read:
    // Su 2.000 comes from row 2, the strength increment 7.000 from row 7. The code 21.9 must be
    // cut to 21, not rounded to 22, which would name another model.
    const std::vector<Case> cases = {
        {11, {}},
        {12, {}},
        {21.9, {"Su (kPa): 2.000", "Strength Increment (kPa/m): 7.000", "Strain Factor, Eps50: 3.000",
                "Empirical Constant, J: **********"}},
        {41, {"UCS (kPa): 2.000", "Strength Increment (kPa/m): 7.000", "Strain Factor, Epsm: 3.00000000",
              "Initial Modulus, Eir (kPa): **********", "RQD: 5.000", "Modulus Increment, dEir (kPa/m): 8.000"}},
        {52, {"Modulus of Subgrade Reaction, Kh (kPa): **********", "Modulus Increment, dKh (kN/m^3): 8.000"}},
        {99, {}},
        // Reals no integer holds (a damaged file) count as no code.
        {std::numeric_limits<double>::quiet_NaN(), {}},
        {1.0e12, {}},
    };
    // Runs parallel to the cases above. A whole code without a model is shown as its number, while
    // the two that count as no code appear as 0.
    const std::vector<std::string> names = {"Null Material - No Water", "Null Material - Under Water", "API Soft Clay",
                                            "Weak Rock - Reese", "Elastic Model", "99", "0", "0"};
    LAYERNO = static_cast<int>(cases.size());
    for (int j = 1; j <= LAYERNO; ++j) {
        for (int r = 1; r <= 8; ++r) PYPARA(r, j) = r;
        // Rows 4 and 6 are overwritten after the loop, which fills all eight. Written with three
        // decimals, 2000000.000 needs eleven characters in a field of ten.
        PYPARA(4, j) = 2.0e6;  // does not fit (F10.3), whose largest value is 999999.999: asterisks
        PYPARA(6, j) = cases[static_cast<std::size_t>(j - 1)].code;
        LAYERTHK(j) = 1;
    }
    // 132 characters in all. The cut at 128 counts the two blanks, so 126 letters remain; trimming
    // first would leave 128.
    LAYERNAME(1) = "  " + std::string(130, 'N');
    LOADVELLISONTINPUTTREEVIEW();
    for (int j = 1; j <= LAYERNO; ++j) {
        const std::vector<std::string> got = children(30000 + 20 * (j - 1) + 1);
        // The name, model, thickness and unit weight come first for each layer. With fewer than
        // four children, the range that starts at begin() + 4 would be invalid.
        ASSERT_GE(got.size(), 4u) << j;
        EXPECT_EQ(got[1], "P-Y Curve Model: " + names[static_cast<std::size_t>(j - 1)]);
        EXPECT_EQ(got[3], "Unit Weight (kN/m^3): 1.000");
        EXPECT_EQ(std::vector<std::string>(got.begin() + 4, got.end()), cases[static_cast<std::size_t>(j - 1)].items)
            << "layer " << j;
    }
    // The name loses its leading blanks and is cut at 128 characters.
    EXPECT_EQ(children(30001)[0], "Layer Name: " + std::string(126, 'N'));
}

TEST_F(InputTree, EveryShapeAndModelHasItsName) {
    const std::vector<std::string> shapes = {
        "Circular Section", "Rectangular Section (Strong)", "Octagonal Section", "I Beam Section (Strong)",
        "Pipe Section", "User Defined Section", "Rectangular Section (Weak)", "I Beam Section (Weak)"};
    const std::vector<std::pair<int, std::string>> models = {
        {11, "Null Material - No Water"},
        {12, "Null Material - Under Water"},
        {21, "API Soft Clay"},
        {22, "Soft Clay - Matlock"},
        {23, "Stiff Clay without Water - Reese"},
        {24, "Stiff Clay with Initial Modulus"},
        {25, "Stiff Clay with Water - Reese"},
        {31, "API Sand"},
        {32, "Reese Sand"},
        {33, "Liquefied Sand"},
        {34, "Calcareous Soils"},
        {41, "Weak Rock - Reese"},
        {42, "Strong Rock"},
        {43, "Massive Rock"},
        {44, "Calcareous Rock - Fragio"},
        {51, "Elastic Plastic Model"},
        {52, "Elastic Model"}};
    PILESECNUM = static_cast<int>(shapes.size());
    for (int s = 1; s <= PILESECNUM; ++s) STSECTION(s) = s;
    LAYERNO = static_cast<int>(models.size());
    for (int j = 1; j <= LAYERNO; ++j) PYPARA(6, j) = models[static_cast<std::size_t>(j - 1)].first;
    LOADVELLISONTINPUTTREEVIEW();
    for (int s = 1; s <= PILESECNUM; ++s)
        EXPECT_EQ(children(2000 + 20 * (s - 1) + 1).at(0), "Section Type: " + shapes[static_cast<std::size_t>(s - 1)]);
    // Layers are numbered like sections, 20 apart: the ninth, code 32, is at 30161. A layer
    // missing from the tree makes at() throw, which fails the test instead of reading past the
    // end.
    for (int j = 1; j <= LAYERNO; ++j)
        EXPECT_EQ(children(30000 + 20 * (j - 1) + 1).at(1),
                  "P-Y Curve Model: " + models[static_cast<std::size_t>(j - 1)].second);
}

TEST_F(InputTree, AModelWithoutSectionsLayersOrLoadsGivesEmptyGroups) {
    PILESECNUM = LAYERNO = LOADNUM = 0;
    LOADVELLISONTINPUTTREEVIEW();
    const std::vector<Item> got = items();
    // Eight items of the analysis group, 1000 to 1007, and the three empty groups.
    ASSERT_EQ(got.size(), 11u);
    for (int id : {2000, 30000, 5000}) EXPECT_TRUE(children(id).empty()) << id;
    EXPECT_EQ(got.back(), (Item{5000, 0, "Pile Head Loads"}));
    // The groups that cannot be expanded are only noted in the debug file.
    const std::vector<std::string> lines = debugLines();
    // One line for each empty group; the analysis group still has children and adds none.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("1049") != std::string::npos; }),
              3);
}

// Counts past the model's capacities (a damaged model) list what the arrays hold and no more.
TEST_F(InputTree, CountsBeyondTheCapacitiesListTheCapacitiesOnly) {
    PILESECNUM = MAXSECTIONS + 3;
    LAYERNO = MAXLAYERS + 3;
    LOADNUM = MAXLOADCASES + 3;
    LOADVELLISONTINPUTTREEVIEW();
    // The groups' direct children are the sections, layers and load cases themselves, so their
    // number is how many entries the rebuild listed.
    EXPECT_EQ(children(2000).size(), static_cast<std::size_t>(MAXSECTIONS));
    EXPECT_EQ(children(30000).size(), static_cast<std::size_t>(MAXLAYERS));
    EXPECT_EQ(children(5000).size(), static_cast<std::size_t>(MAXLOADCASES));
}

TEST_F(InputTree, LongLoadCaseNamesAreShownWhole) {
    // The last letter differs from the rest, so a name cut anywhere would fail. Load case names
    // are thus not held to the 128 characters of layer names.
    LOADCASENAME(1) = std::string(200, 'L') + "X";
    LOADVELLISONTINPUTTREEVIEW();
    EXPECT_EQ(text(5002), "Name: " + std::string(200, 'L') + "X");
}

}  // namespace
