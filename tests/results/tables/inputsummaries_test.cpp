// The pile, load and soil layer input summaries: the texts of their rows by shape, connection
// and p-y model, their grids (headings, labels, colours), and the CSV file of a summary.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "results/tables/getpropertyvaltxt.h"
#include "results/tables/showloadinputsummary.h"
#include "results/tables/showpileinputsummary.h"
#include "results/tables/showsoillayerinputsummary.h"
#include "tests/harness/testfiles.h"
#include "tests/results/tables/tablesfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// The three summary dialogs hold their grids under the same field number, so a grid is identified
// only together with its dialog.
constexpr int PileSummary = 160, LoadSummary = 176, SoilSummary = 108, Grid = 1115;

template <std::size_t N>
std::string row(const std::array<inputsummary::SummaryText, N>& texts, int r) {
    // Rows count from 1 as in the grid, so row 5 is texts[4]. Leading blanks stay: the soil tests
    // expect texts such as " 17.0".
    return texts[static_cast<std::size_t>(r - 1)].trimmed();
}

// ---- pile summary ----

class PileRows : public Tables {
protected:
    // Pile 1 on section 1 of the shape, its dimensions 0.6, 0.5, 0.04, 0.03 m.
    static PileSummaryTexts pile(int shape) {
        // Pile 1 reaches its shape and dimensions through its section number, so everything below
        // is written to section 1.
        PILETYPEG(1) = 1;
        STSECTION(1) = shape;
        // Four different values, so that a dimension landing in the wrong row shows up as a wrong
        // text.
        P1SECTION(1) = 0.6, P2SECTION(1) = 0.5, P3SECTION(1) = 0.04, P4SECTION(1) = 0.03;
        PileSummaryTexts texts;
        GETPILEPROPERTYVALTXT(texts, 1);
        // The number formats pad on the left. Stripping both ends here lets the pile tests expect
        // "0.600", whereas the soil tests compare the padding too.
        for (auto& t : texts) t = std::string(vl::stripped(t.view()));
        return texts;
    }
};

// Takes each shape code from 1 to 8 and one beyond them. Shapes 2, 4, 7 and 8 fill their dimension
// rows from row 5 downwards, while the circular and pipe sections leave 5 to 8 as dashes and put
// P1 in row 9, the pipe also P2 in row 10. Codes 7 and 8 read like 2 and 4, and 9 gives dashes for
// the name and the dimensions.
TEST_F(PileRows, DimensionRowsFollowTheShape) {
    struct Case {
        int shape;
        const char* name;
        std::array<const char*, 6> rows5to10;
    };
    const Case cases[] = {
        {1, "Circular Section", {"-", "-", "-", "-", "0.600", "-"}},
        {2, "Rectangular Section", {"0.600", "0.500", "-", "-", "-", "-"}},
        {3, "Octagonal Section", {"0.600", "-", "-", "-", "-", "-"}},
        {4, "H Section", {"0.600", "0.500", "0.040", "0.030", "-", "-"}},
        {5, "Pipe Section", {"-", "-", "-", "-", "0.600", "0.500"}},
        {6, "User Defined Section", {"0.600", "-", "-", "-", "-", "-"}},
        {7, "Rectangular Section", {"0.600", "0.500", "-", "-", "-", "-"}},
        {8, "H Section", {"0.600", "0.500", "0.040", "0.030", "-", "-"}},
        {9, "-", {"-", "-", "-", "-", "-", "-"}},
    };
    // Set once before the loop, because pile() writes only the section number, the shape and P1 to
    // P4 and so leaves these values in place for every case.
    PILEDXSECTION(1) = 0.6, PILEESECTION(1) = 3.5e7, PILEIXXSECTION(1) = 0.0063617;
    PILELG(1) = 20;
    for (const Case& c : cases) {
        const PileSummaryTexts t = pile(c.shape);
        EXPECT_EQ(row(t, 2), c.name) << c.shape;
        // The expected array starts at row 5, so row 9 is compared with element 4.
        for (int r = 5; r <= 10; ++r) EXPECT_EQ(row(t, r), c.rows5to10[static_cast<std::size_t>(r - 5)]) << c.shape << " row " << r;
        EXPECT_EQ(row(t, 3), c.shape <= 8 ? "0.600" : "-") << c.shape;
        // Rows 11 to 22 stand for every code.
        EXPECT_EQ(row(t, 11), "20.000") << c.shape;
        EXPECT_EQ(row(t, 14), "0.00636170") << c.shape;
        EXPECT_EQ(row(t, 16), "3.500E+07") << c.shape;
    }
}

// Covers the texts that depend on the pile itself and not on its section shape. The spring is 5000
// in every case but appears only for connection 2, and connection 3, which has no name, gives a
// dash for both the connection and the spring.
TEST_F(PileRows, TypeConnectionSpringAndCoordinates) {
    struct Case {
        int installation, connection;
        double spring, x, z;
        std::array<const char*, 6> rows;  // 1, 19, 20, 21, 22, 17
    };
    // The coordinates sit on both sides of the six-character limit: 999.00 fills it exactly, while
    // -100.00 needs seven. 12.345 shows the rounding to two decimals.
    const Case cases[] = {
        {1, 0, 5000, -1.8, 0, {"Driven Pile", "Pinned", "-", "-1.80", "0.00", "2.50"}},
        // Beyond "(F6.2)" a coordinate shows the conversion's overflow text.
        {2, 1, 5000, -100, 12.345, {"Bored Pile / Drilled Shaft", "Rigid", "-", "**********", "12.35", "2.50"}},
        {1, 2, 5000, -999, 999, {"Driven Pile", "Partially Restrained", "5000.00", "**********", "999.00", "2.50"}},
        {1, 3, 5000, 0, 0, {"Driven Pile", "-", "-", "0.00", "0.00", "2.50"}},
    };
    for (const Case& c : cases) {
        PTSECTION(1) = c.installation;
        BOUNDARYOPTIONARRAY(1) = c.connection;
        PILEHEADSPRINGARRAY(1) = c.spring;
        PILEXG(1) = c.x, PILEZG(1) = c.z, PILEALPHAG(1) = 2.5;
        // Called after the assignments above, since it builds the texts from the arrays as they
        // stand at that moment.
        const PileSummaryTexts t = pile(1);
        const std::array<int, 6> rows = {1, 19, 20, 21, 22, 17};
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(row(t, rows[i]), c.rows[i]) << "row " << rows[i];
    }
}

TEST_F(Tables, ThePileSummaryHasAColumnPerPileInThePaletteColours) {
    PILEN = 12;
    // All twelve piles share section 1. The X coordinate equals the pile number, so the 12.00
    // expected below in column 12 proves that the column belongs to pile 12.
    for (int j = 1; j <= 12; ++j) PILETYPEG(j) = 1, PILEXG(j) = j;
    SHOWPILEINPUTSUMMARY();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(columns(PileSummary, Grid), 12);
    EXPECT_EQ(rows(PileSummary, Grid), 22);
    // Column 0 is the heading above the row labels; the piles start at column 1.
    EXPECT_EQ(heading(PileSummary, Grid, 0), "Pile Parameters");
    EXPECT_EQ(heading(PileSummary, Grid, 1), "Pile No  1");
    EXPECT_EQ(heading(PileSummary, Grid, 12), "Pile No 12");
    EXPECT_EQ(rowLabel(PileSummary, Grid, 1), "Pile Type");
    EXPECT_EQ(rowLabel(PileSummary, Grid, 22), "Z Coord (m)");
    EXPECT_EQ(cell(PileSummary, Grid, 12, 21), "12.00");
    // The palette starts again after ten piles: column 11 has the colour of column 1, and column
    // 12 goes on with another one.
    EXPECT_EQ(background(PileSummary, Grid, 1, 5), IGrRGB(224, 244, 246));
    EXPECT_EQ(background(PileSummary, Grid, 10, 5), IGrRGB(252, 90, 241));
    EXPECT_EQ(background(PileSummary, Grid, 11, 5), IGrRGB(224, 244, 246));
    EXPECT_EQ(background(PileSummary, Grid, 12, 5), IGrRGB(236, 232, 156));
    const Dialog* d = findDialogById(PileSummary);
    EXPECT_EQ(d->record.bigIcon, 2044);
    // The routine leaves the dialog loaded, filled and current, but not shown.
    EXPECT_FALSE(d->record.shown);
    EXPECT_EQ(DialogTable.currentDialogId, PileSummary);
}

// ---- load summary ----

TEST_F(Tables, TheLoadSummaryWithoutCasesKeepsItsTwoLabelColumns) {
    LOADNUM = 0;
    SHOWLOADINPUTSUMMARY();
    EXPECT_EQ(WInfoError(1), 0);
    // The labels of this summary are ordinary cells in columns 1 and 2, so they count as columns
    // even without a load case. The assertion is fatal because the cell checks below need both.
    ASSERT_EQ(columns(LoadSummary, Grid), 2);
    EXPECT_EQ(rows(LoadSummary, Grid), 8);
    EXPECT_EQ(heading(LoadSummary, Grid, 1), "No");
    EXPECT_EQ(heading(LoadSummary, Grid, 2), "Load Input");
    const std::array<const char*, 8> labels = {
        "X Coord (m)", "Z Coord (m)", "Horizontal Force, Fx (kN)", "Vertical Force, Fy (kN)",
        "Horizontal Force, Fz (kN)", "Bending Moment, Mx (kN.m)", "Torsion, My (kN.m)", "Bending Moment, Mz (kN.m)"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(cell(LoadSummary, Grid, 1, i), std::to_string(i));
        EXPECT_EQ(cell(LoadSummary, Grid, 2, i), labels[static_cast<std::size_t>(i - 1)]);
    }
    EXPECT_EQ(findDialogById(LoadSummary)->record.bigIcon, 2050);
}

TEST_F(Tables, EachLoadCaseHasAColumnOfItsEightValues) {
    LOADNUM = 11;
    // Values differ by case, so a shifted column is noticed. For case 11, FX is 1100 and MY is
    // -1.375, which two decimals show as -1.38.
    for (int k = 1; k <= 11; ++k) FX(k) = 100.0 * k, MY(k) = -0.125 * k, XCOORD(k) = 0, ZCOORD(k) = 1.5;
    FX(1) = 1500;
    // One character too wide for "(F13.2)": the conversion's overflow text.
    FY(2) = 99999999999.0;
    SHOWLOADINPUTSUMMARY();
    // Eleven cases after two label columns make 13, so case k stands in column k + 2.
    ASSERT_EQ(columns(LoadSummary, Grid), 13);
    EXPECT_EQ(heading(LoadSummary, Grid, 3), "Load No 1");
    EXPECT_EQ(heading(LoadSummary, Grid, 13), "Load No11");
    EXPECT_EQ(cell(LoadSummary, Grid, 3, 3), "1500.00");
    EXPECT_EQ(cell(LoadSummary, Grid, 13, 3), "1100.00");
    EXPECT_EQ(cell(LoadSummary, Grid, 13, 2), "1.50");
    EXPECT_EQ(cell(LoadSummary, Grid, 13, 7), "-1.38");
    // Column 4 is case 2 and row 4 is the vertical force, the value set too wide above.
    EXPECT_EQ(cell(LoadSummary, Grid, 4, 4), "**********");
    // The palette counts load cases, not grid columns: columns 3 and 13 are cases 1 and 11 and
    // share the first colour, column 12 is case 10. The label column 1 has no colour of its own
    // and reads -1.
    EXPECT_EQ(background(LoadSummary, Grid, 3, 1), IGrRGB(224, 244, 246));
    EXPECT_EQ(background(LoadSummary, Grid, 13, 1), IGrRGB(224, 244, 246));
    EXPECT_EQ(background(LoadSummary, Grid, 12, 1), IGrRGB(252, 90, 241));
    EXPECT_EQ(background(LoadSummary, Grid, 1, 1), -1);
}

// ---- soil layer summary ----

class SoilRows : public Tables {
protected:
    // Layer 1 with the model and class; its parameters P(1..8) = 17, 25, 0.007, 0.5, 80, code,
    // 3, 12.5.
    static SoilSummaryTexts layer(int code, int soilClass) {
        LAYERTYPE(1) = soilClass;
        const std::array<double, 8> p = {17, 25, 0.007, 0.5, 80, static_cast<double>(code), 3, 12.5};
        // The parameter number comes first and the layer second; the local array counts from 0, so
        // parameter 6, the model code, is p[5].
        for (int k = 1; k <= 8; ++k) PYPARA(k, 1) = p[static_cast<std::size_t>(k - 1)];
        SoilSummaryTexts texts;
        GETPROPERTYVALTXT(texts, 1);
        return texts;
    }
};

// Each case lists only the rows its model fills. Every other row from 10 to 26 must be a dash, so
// a parameter shown for a model that should not have it fails just as a missing one does.
TEST_F(SoilRows, ParameterRowsFollowTheModelCode) {
    using Rows = std::map<int, std::string>;
    // The same parameter moves with the kind of soil: P(2) = 25 appears in row 10 for clay, 11 for
    // sand and 12 for rock.
    const Rows clay = {{10, " 25.0"}, {13, "  3.0"}, {14, "0.007"}, {15, "0.500"}};
    const Rows sand = {{11, " 25.0"}, {16, "     80.0"}};
    const Rows rock = {{12, " 25.0"}, {13, "  3.0"}};
    // Takes the base rows by value, so the shared maps stay unchanged. Map insertion keeps an
    // existing entry, so this can add rows but not replace one; a model that lacks a base row,
    // such as code 25 without row 15, is written out in full.
    const auto with = [](Rows rows, const Rows& more) {
        rows.insert(more.begin(), more.end());
        return rows;
    };
    // These three rows appear for code 51 in every class tested. The class then adds its own: clay
    // rows 10 and 13, sand row 11, rock rows 12 and 13.
    const Rows elastic = {{17, "      0.5"}, {18, "     12.5"}, {19, "     80.0"}};
    struct Case {
        int code, soilClass;
        const char* name;
        Rows rows;
    };
    // The format of a row can depend on the model, so the blanks and decimals matter: row 18 shows
    // 12.5 with one decimal for code 51 but as 12.50 for the rocks 41, 43 and 44. Code 52 puts the
    // same two values in rows 20 and 21 instead of 17 and 18, and the unknown code 99 gives only
    // dashes.
    const Case cases[] = {
        {11, 1, "Null Material - Air", {}},
        {12, 1, "Null Material - Water", {}},
        {21, 2, "API Soft Clay", clay},
        {22, 2, "Soft Clay - Matlock", clay},
        {23, 2, "Stiff Clay without Water - Reese", clay},
        {24, 2, "Stiff Clay with Initial Modulus", with(clay, {{16, "     80.0"}})},
        {25, 2, "Stiff Clay with Water - Reese", {{10, " 25.0"}, {13, "  3.0"}, {14, "0.007"}, {16, "     80.0"}}},
        {31, 3, "API Sand", sand},
        {32, 3, "Reese Sand", sand},
        {33, 3, "Liquefied Sand", {{11, " 25.0"}}},
        {41, 4, "Weak Rock - Reese", with(rock, {{22, "  0.00700"}, {23, "      0.5"}, {24, " 80.0"}, {18, "    12.50"}})},
        {42, 4, "Strong Rock", rock},
        {43, 4, "Massive Rock", with(rock, {{23, "      0.5"}, {25, "  0.0"}, {26, " 80.0"}, {18, "    12.50"}})},
        {44, 4, "Calcareous Rock - Fragio", with(rock, {{19, "    80.00"}, {23, "      0.5"}, {18, "    12.50"}})},
        {51, 1, "Elastic Plastic Model", elastic},
        {51, 2, "Elastic Plastic Model", with(elastic, {{10, " 25.0"}, {13, "  3.0"}})},
        {51, 3, "Elastic Plastic Model", with(elastic, {{11, " 25.0"}})},
        {51, 4, "Elastic Plastic Model", with(elastic, rock)},
        {52, 2, "Elastic", {{20, "      0.5"}, {21, "     12.5"}}},
        {99, 2, "-", {}},
    };
    // Indexed by the soil class itself; the empty first element makes class 1 land on its own
    // name.
    const std::array<const char*, 5> classNames = {"", "Null Material", "Cohesive Soil", "Cohesionless Soil", "Rock"};
    for (const Case& c : cases) {
        const SoilSummaryTexts t = layer(c.code, c.soilClass);
        EXPECT_EQ(row(t, 1), " " + std::to_string(c.soilClass)) << c.code;
        EXPECT_EQ(row(t, 2), classNames[static_cast<std::size_t>(c.soilClass)]) << c.code;
        EXPECT_EQ(row(t, 7), std::to_string(c.code)) << c.code;
        EXPECT_EQ(row(t, 8), c.name) << c.code;
        EXPECT_EQ(row(t, 9), " 17.0") << c.code;
        for (int r = 10; r <= 26; ++r) {
            const auto it = c.rows.find(r);
            EXPECT_EQ(row(t, r), it == c.rows.end() ? "-" : it->second) << c.code << " in class " << c.soilClass << ", row " << r;
        }
    }
}

// Checks the fields that do not depend on the model, then what happens at the limits: a name that
// is too long, a number that is too wide, an empty name and a class above 4.
TEST_F(SoilRows, LayerFieldsAndNumbersThatDoNotFit) {
    LAYERCOLOR(1) = IGrRGB(10, 20, 30);
    LAYERTHK(1) = 2.5;
    WATERTABLE(1) = 1;
    LAYERNAME(1) = std::string(120, 'n');
    SoilSummaryTexts t = layer(21, 2);
    // The colour is shown as its plain number: 10 + 20 * 256 + 30 * 65536 = 1971210, right-aligned
    // in ten characters.
    EXPECT_EQ(row(t, 3), "   1971210");
    // Of the 120 characters only the first 100 are kept.
    EXPECT_EQ(row(t, 4), std::string(100, 'n'));
    EXPECT_EQ(row(t, 5), "  2.5");
    EXPECT_EQ(row(t, 6), " 1");
    // A number too wide for its format shows the conversion's overflow text, which reports it.
    PYPARA(2, 1) = 1000;
    GETPROPERTYVALTXT(t, 1);
    EXPECT_EQ(row(t, 10), "*****");
    EXPECT_EQ(WInfoError(1), 18);
    LAYERNAME(1) = "";
    LAYERTYPE(1) = 7;
    GETPROPERTYVALTXT(t, 1);
    EXPECT_EQ(row(t, 4), "");
    // Class 7 gets the same name as class 4.
    EXPECT_EQ(row(t, 2), "Rock");
}

TEST_F(Tables, TheSoilSummaryHasAColumnPerLayerInItsColour) {
    LAYERNO = 12;
    for (int i = 1; i <= 12; ++i) {
        // Each layer has its own red value, so the colour of column 12, with red 112, can only
        // come from layer 12. Unlike piles and loads, layers are coloured by their own setting and
        // not from the palette.
        LAYERTYPE(i) = 2, PYPARA(6, i) = 21, PYPARA(1, i) = 17, LAYERCOLOR(i) = IGrRGB(100 + i, 150, 200);
        LAYERNAME(i) = "  Clay " + std::to_string(i);
    }
    SHOWSOILLAYERINPUTSUMMARY();
    EXPECT_EQ(columns(SoilSummary, Grid), 12);
    EXPECT_EQ(rows(SoilSummary, Grid), 26);
    EXPECT_EQ(heading(SoilSummary, Grid, 0), "Layer Parameters");
    EXPECT_EQ(heading(SoilSummary, Grid, 1), "Layer No 1");
    EXPECT_EQ(heading(SoilSummary, Grid, 10), "Layer No10");
    EXPECT_EQ(heading(SoilSummary, Grid, 12), "Layer No12");
    EXPECT_EQ(rowLabel(SoilSummary, Grid, 9), "Total Unit Weight (kN/m^3)");
    EXPECT_EQ(rowLabel(SoilSummary, Grid, 26), "GSI");
    EXPECT_EQ(cell(SoilSummary, Grid, 12, 9), " 17.0") << "the format's leading blank stays";
    // The blanks at the front of a layer name are kept as well.
    EXPECT_EQ(cell(SoilSummary, Grid, 12, 4), "  Clay 12");
    EXPECT_EQ(background(SoilSummary, Grid, 12, 20), IGrRGB(112, 150, 200));
    EXPECT_EQ(findDialogById(SoilSummary)->record.bigIcon, 2043);

    // One layer less: a column less, none of the former call's left.
    LAYERNO = 11;
    SHOWSOILLAYERINPUTSUMMARY();
    EXPECT_EQ(columns(SoilSummary, Grid), 11);
    // With no layers the columns go, yet the row labels and the corner heading remain, because
    // here the labels are not cells of a column as in the load summary.
    LAYERNO = 0;
    SHOWSOILLAYERINPUTSUMMARY();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(columns(SoilSummary, Grid), 0);
    EXPECT_EQ(rowLabel(SoilSummary, Grid, 1), "Layer Type Parameter");
    EXPECT_EQ(heading(SoilSummary, Grid, 0), "Layer Parameters");
}

// ---- the CSV file of a summary, as the shell writes it ----

// The fields of a comma-separated file, quotes removed and doubled quotes made single.
std::vector<std::vector<std::string>> readCsv(const std::string& path) {
    const std::string text = harness::fileBytes(path);
    // Starts with one line holding one empty field, so there is a last field to append to from the
    // first character on.
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Inside quotes, commas and line breaks are part of the text; only a quote has a meaning
        // there.
        if (quoted) {
            // A doubled quote gives one quote and skips its second half, so the field written as
            // "Sand, ""dense""" reads back as Sand, "dense".
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') lines.back().back() += '"', ++i;
            else if (ch == '"') quoted = false;
            else lines.back().back() += ch;
        } else if (ch == '"') quoted = true;
        else if (ch == ',') lines.back().emplace_back();
        else if (ch == '\n') lines.emplace_back(1);
        else if (ch != '\r') lines.back().back() += ch;
    }
    // The line break at the end of the file has opened one more line with a single empty field,
    // which is no row. An empty file thus gives no lines at all.
    if (lines.back().size() == 1 && lines.back()[0].empty()) lines.pop_back();
    return lines;
}

class SummaryFiles : public Tables {
protected:
    // The file holds the headings, then per row its label and cells, as the grid shows them.
    static void expectCsvOfGrid(int dialog, const std::string& path, int rowCount, int columnCount) {
        // Compares with the grid as it stands now, so the summary must not be filled again between
        // saving and this call.
        const auto lines = readCsv(path);
        // One line more than the rows, for the headings. The size checks are fatal since the loops
        // below index by these counts.
        ASSERT_EQ(static_cast<int>(lines.size()), rowCount + 1);
        ASSERT_EQ(static_cast<int>(lines[0].size()), columnCount + 1);
        for (int c = 0; c <= columnCount; ++c) EXPECT_EQ(lines[0][static_cast<std::size_t>(c)], heading(dialog, Grid, c));
        for (int r = 1; r <= rowCount; ++r) {
            const auto& line = lines[static_cast<std::size_t>(r)];
            ASSERT_EQ(static_cast<int>(line.size()), columnCount + 1) << "row " << r;
            EXPECT_EQ(line[0], rowLabel(dialog, Grid, r));
            for (int c = 1; c <= columnCount; ++c)
                EXPECT_EQ(line[static_cast<std::size_t>(c)], cell(dialog, Grid, c, r)) << r << ", " << c;
        }
    }
};

TEST_F(SummaryFiles, TheSummariesSavedAsCsvReadBackCellForCell) {
    PILEN = 3;
    // Coordinates of -100, -200 and -300 are all one character too wide for their row, so overflow
    // texts are part of what is saved.
    for (int j = 1; j <= 3; ++j) PILETYPEG(j) = 1, PILEXG(j) = -100.0 * j;
    STSECTION(1) = 1, P1SECTION(1) = 0.6;
    SHOWPILEINPUTSUMMARY();
    // The save names only the grid number, which the summaries share, so the current dialog
    // decides which of them is written.
    WDialogSelect(PileSummary);
    WGridSave(Grid, "piles.csv", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    expectCsvOfGrid(PileSummary, "piles.csv", 22, 3);
    const auto piles = readCsv("piles.csv");
    EXPECT_EQ(piles[0][1], "Pile No  1");
    EXPECT_EQ(piles[9][1], "0.600");
    // A coordinate too wide for its format goes into the file as the grid shows it.
    EXPECT_EQ(piles[21][3], "**********");
    // The 18 comes from the wide coordinates; the soil summary that follows must end without an
    // error.
    EXPECT_EQ(WInfoError(1), 18);

    LAYERNO = 2;
    // Code 31 shows parameter 2 in row 11, so layer 2 with 30 + 2 is expected there as 32.0.
    for (int i = 1; i <= 2; ++i) LAYERTYPE(i) = 3, PYPARA(6, i) = 31, PYPARA(2, i) = 30 + i;
    // A comma and quotes within one name make the file use both quoting rules that readCsv undoes.
    LAYERNAME(1) = "Sand, \"dense\"";
    SHOWSOILLAYERINPUTSUMMARY();
    WDialogSelect(SoilSummary);
    WGridSave(Grid, "soil.csv", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    EXPECT_EQ(WInfoError(1), 0);
    expectCsvOfGrid(SoilSummary, "soil.csv", 26, 2);
    const auto soil = readCsv("soil.csv");
    EXPECT_EQ(soil[4][1], "Sand, \"dense\"");
    EXPECT_EQ(soil[11][2], " 32.0");
    EXPECT_EQ(soil[9][0], "Total Unit Weight (kN/m^3)");
}

}  // namespace
