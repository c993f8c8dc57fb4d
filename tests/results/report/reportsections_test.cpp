// The report's pile sections, pile layout and result tables, and where every section starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "tests/results/report/reportfixture.h"

namespace {

using ReportSections = ReportTest;

// The column counts from 0 and the length covers the value's own characters, not the blank after
// it: in "Pile Section No: 1" the value has column 17 and length 1.
ReportRange valueRange(int L, int column, int length) {
    return {L, RangeShape::Value, column, length, RangeFormat::Value};
}

// Fills section s with matching figures for a round pile of 0.6 m diameter: perimeter 0.6 * pi =
// 1.885, area pi * 0.36 / 4 = 0.2827 and inertia pi * 0.6^4 / 64 = 0.00636. Tests that need
// another shape change STSECTION afterwards.
void circularSection(int s) {
    STSECTION(s) = 1;
    P1SECTION(s) = 0.6;
    PILEDXSECTION(s) = PILEDZSECTION(s) = 0.6;
    PILEESECTION(s) = 3.5e7;
    PILEIXXSECTION(s) = PILEIZZSECTION(s) = 0.0063617251;
    PILELSSECTION(s) = 1.8849556;
    PILEASSECTION(s) = 0.28274334;
}

TEST_F(ReportSections, SectionStartsFollowTheCountsOfEveryPart) {
    LAYERNO = 2;
    PYPARA(6, 1) = 41;
    LAYERTYPE(1) = 4;
    PYPARA(6, 2) = 51;
    LAYERTYPE(2) = 3;
    PILESECNUM = 3;
    // Shape code 4 takes 14 lines, code 0 takes 2 and code 5 takes 12; these are the three terms
    // after the heading and its blank line in s4.
    STSECTION(1) = 4;
    STSECTION(2) = 0;
    STSECTION(3) = 5;
    PILEN = 2;
    NE = 25;
    const ComposedReport r = composed();
    // By hand: P = 6 and 4, Q = 13, 1 and 11, 26 nodes per pile.
    const int s2 = 13 + 2, s3 = s2 + 2 + (5 + 6) + (5 + 4), s4 = s3 + 2 + 14 + 2 + 12, s5 = s4 + 4 + 2,
              s6 = s5 + 8 + 3 * 2 * 26;
    EXPECT_EQ(r.lineOf("2.0 Detailed p-y curve parameters"), s2);
    EXPECT_EQ(r.lineOf("3.0 Pile Sections"), s3);
    EXPECT_EQ(r.lineOf("4.0 Pile Group Layout"), s4);
    EXPECT_EQ(r.lineOf("5.0 Pile Group Analysis Results"), s5);
    EXPECT_EQ(r.lineOf("6.0 Pile Group Head Analysis Results"), s6);
    // The report ends on the last row of the head forces, without a blank line.
    EXPECT_EQ(r.lines.size(), static_cast<std::size_t>(s6 + 4 + 2 * 2));
    EXPECT_EQ(r.line(s6 + 4 + 2 * 2).substr(0, 4), "2  \t");
}

TEST_F(ReportSections, ACircularSectionIsListedWithItsValuesAndRanges) {
    PILESECNUM = 1;
    circularSection(1);
    const ComposedReport r = composed();
    const int s3 = 15, b = s3 + 2;
    const std::vector<std::string> block = {"Pile Section No: 1",
                                            "Section Type: Circular Section",
                                            "Pile Diameter (m): 0.6000",
                                            "Pile Width - x (m): 0.6000",
                                            "Pile Width - z (m): 0.6000",
                                            "Pile Material Stiffness (kPa): 3.5000E+07",
                                            "Moment of Inertia, Ixx (m^4): 6.3617E-03",
                                            "Moment of Inertia, Izz (m^4): 6.3617E-03",
                                            "Section Perimeter (m): 1.8850E+00",
                                            "Gross Section Area (m^2): 2.8274E-01",
                                            "",
                                            "4.0 Pile Group Layout"};
    for (std::size_t k = 0; k < block.size(); ++k) EXPECT_EQ(r.line(b + static_cast<int>(k)), block[k]);
    EXPECT_EQ(r.rangesOn(s3), (std::vector<ReportRange>{{s3, RangeShape::Heading, 0, 17, RangeFormat::Bold}}));
    EXPECT_EQ(r.rangesOn(b), std::vector<ReportRange>{valueRange(b, 17, 1)});
    EXPECT_EQ(r.rangesOn(b + 1), std::vector<ReportRange>{valueRange(b + 1, 14, 16)});
    EXPECT_EQ(r.rangesOn(b + 2), std::vector<ReportRange>{valueRange(b + 2, 19, 6)});
    // The modulus: from column 31, its 10 characters and the blank after them.
    EXPECT_EQ(r.rangesOn(b + 5), std::vector<ReportRange>{valueRange(b + 5, 31, 10)});
    EXPECT_EQ(r.rangesOn(b + 9), std::vector<ReportRange>{valueRange(b + 9, 26, 10)});
    EXPECT_TRUE(r.rangesOn(b + 10).empty());
}

TEST_F(ReportSections, LinesPerBlockByShapeCode) {
    // Pairs of shape code and block length, the closing blank line included: a circular section
    // has ten lines of text and so counts 11. Codes outside 1 to 8 leave just the number line and
    // the blank.
    const std::pair<int, int> cases[] = {{1, 11}, {2, 12}, {3, 11}, {4, 14}, {5, 12}, {6, 11},
                                         {7, 12}, {8, 14}, {0, 2},  {9, 2},  {-3, 2}};
    for (const auto& [code, lines] : cases) {
        PILESECNUM = 1;
        STSECTION(1) = code;
        const ComposedReport r = composed();
        // The extra 2 is the heading 3.0 and the blank line under it, which stand before the
        // block.
        EXPECT_EQ(r.lineOf("4.0 Pile Group Layout") - r.lineOf("3.0 Pile Sections"), 2 + lines) << code;
    }
}

TEST_F(ReportSections, TurnedShapesListTheSameMembersUnderTheSameLabels) {
    // Four different sizes, so that a turned shape listing two members in swapped order would not
    // compare equal to the upright one.
    PILESECNUM = 1;
    P1SECTION(1) = 0.9;
    P2SECTION(1) = 0.4;
    P3SECTION(1) = 0.02;
    P4SECTION(1) = 0.035;
    for (const auto& [upright, turned] : {std::pair{2, 7}, std::pair{4, 8}}) {
        STSECTION(1) = upright;
        const ComposedReport a = composed();
        STSECTION(1) = turned;
        const ComposedReport b = composed();
        ASSERT_EQ(a.lines.size(), b.lines.size());
        for (int L = 1; L <= static_cast<int>(a.lines.size()); ++L) {
            if (L == 18) {
                EXPECT_EQ(b.line(L).substr(b.line(L).size() - 11), "Direction 2");
                EXPECT_EQ(a.line(L).substr(0, a.line(L).size() - 1), b.line(L).substr(0, b.line(L).size() - 1));
            } else {
                EXPECT_EQ(a.lines[static_cast<std::size_t>(L - 1)], b.lines[static_cast<std::size_t>(L - 1)]) << L;
            }
        }
    }
    EXPECT_EQ(composed().line(22), "Flange Thickness (m): 0.0350");
}

TEST_F(ReportSections, AShapeOutsideTheCodesIsItsNumberLineAlone) {
    PILESECNUM = 4;
    for (int s = 1; s <= 4; ++s) circularSection(s);
    // The section keeps its stiffness and areas, so the missing lines come from the shape code and
    // not from empty values.
    STSECTION(3) = 0;
    const ComposedReport r = composed();
    const int b3 = 17 + 11 + 11;
    EXPECT_EQ(r.line(b3), "Pile Section No: 3");
    EXPECT_EQ(r.line(b3 + 1), "");
    EXPECT_EQ(r.rangesOn(b3), std::vector<ReportRange>{valueRange(b3, 17, 1)});
    EXPECT_EQ(r.line(b3 + 2), "Pile Section No: 4");
    EXPECT_EQ(r.rangesOn(b3 + 2), std::vector<ReportRange>{valueRange(b3 + 2, 17, 1)});
    EXPECT_EQ(r.rangesOn(b3 + 3), std::vector<ReportRange>{valueRange(b3 + 3, 14, 16)});
}

TEST_F(ReportSections, SectionNumberAndNegativeModulusTakeTheirLengths) {
    PILESECNUM = 100;
    STSECTION(100) = 1;
    PILEESECTION(100) = -3.5e7;
    const ComposedReport r = composed();
    const int b = 17 + 99 * 2;
    EXPECT_EQ(r.line(b), "Pile Section No: 100");
    EXPECT_EQ(r.rangesOn(b), std::vector<ReportRange>{valueRange(b, 17, 3)});
    EXPECT_EQ(r.line(b + 5), "Pile Material Stiffness (kPa): -3.5000E+07");
    // The minus sign makes the number 11 characters long instead of 10, and the range has to grow
    // with it or the last digit would lose its style.
    EXPECT_EQ(r.rangesOn(b + 5), std::vector<ReportRange>{valueRange(b + 5, 31, 11)});
}

TEST_F(ReportSections, TheLayoutTable) {
    PILEN = 1;
    PILEXG(1) = 1.8;
    PILEZG(1) = -3.6;
    PILELG(1) = 25;
    PILEALPHAG(1) = 5;
    PILETYPEG(1) = 1;
    const ComposedReport r = composed();
    // Without layers or sections the headings 2.0, 3.0 and 4.0 follow one another at two-line
    // steps: 13, 15, 17.
    const int s4 = 17;
    ASSERT_EQ(r.line(s4), "4.0 Pile Group Layout");
    // The index is 0-based, so s4 + 1 is line s4 + 2. The raw line is taken because line() would
    // drop the trailing blanks that the column widths are checked on.
    const std::string header = r.lines[s4 + 1];
    EXPECT_EQ(header.substr(0, 64), "No  \tX Pos(m) \tZ Pos(m) \tL (m)___ \tXb______ \tXz______ \tType     ");
    // The underline covers the header's first 60 characters, "No" to "Type" and the blank after it.
    EXPECT_EQ(header.substr(55, 5), "Type ");
    EXPECT_EQ(r.rangesOn(s4 + 2), (std::vector<ReportRange>{{s4 + 2, RangeShape::Label, 0, 60, RangeFormat::Underlined}}));
    EXPECT_EQ(r.rangesOn(s4), (std::vector<ReportRange>{{s4, RangeShape::Heading, 0, 21, RangeFormat::Bold}}));
    // A negative number uses the place of the blank before the tab, so "-3.60E+00" keeps the
    // columns aligned with "1.80E+00 ".
    EXPECT_EQ(r.lines[s4 + 2].substr(0, 64),
              "1   \t1.80E+00 \t-3.60E+00\t2.50E+01 \t5.00E+00 \t0.00E+00 \t1        ");
    EXPECT_TRUE(r.rangesOn(s4 + 3).empty());
    EXPECT_EQ(r.line(s4 + 4), "");
    EXPECT_EQ(r.lineOf("5.0 Pile Group Analysis Results"), s4 + 4 + 1);
}

TEST_F(ReportSections, ResultTablesRunOverEveryNodeOfEveryPile) {
    PILEN = 1;
    NE = 50;
    PILELG(1) = 25;
    DISPUW(1, 2) = 0.0123;
    DISPUV(1, 2) = -0.5;
    BMUV(1, 2) = 150;
    SFUW(1, 51) = 12;
    SRUV(1, 51) = -7.25;
    PAFORCE(1, 1) = -600;
    for (int k = 1; k <= 6; ++k) {
        // Each component carries its own index, so the digits in a row of the head tables show
        // which component stands in which column.
        DISPPILEGC(1, k) = k;
        FORCEPILEGC(1, k) = 10 * k;
    }
    const ComposedReport r = composed();
    const int s5 = 17 + 4 + 1, rows = 51;
    ASSERT_EQ(r.line(s5), "5.0 Pile Group Analysis Results");
    EXPECT_EQ(r.line(s5 + 2), "Pile \tNode \tDepth (m) \tUx (m)    \tUz (m)    \tMx (kN.m) \tMz (kN.m)");
    for (int j = 1; j <= rows; ++j) {
        // 25 m over 50 elements gives 0.5 m per element: node 1 is at 0 and node 51 at 25 m.
        const double depth = 0.5 * (j - 1);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%-10.4f", depth);
        // Index s5 + 2 + j - 1 is line s5 + 2 + j, the row of node j. The depth starts at
        // character 12, after two columns of five characters and a tab each.
        EXPECT_EQ(r.lines[static_cast<std::size_t>(s5 + 2 + j - 1)].substr(12, 10), expected) << j;
    }
    EXPECT_EQ(r.line(s5 + 3 + 1), "1    \t2    \t0.5000    \t1.230E-02 \t-5.000E-01\t1.500E+02 \t0.000E+00");
    EXPECT_EQ(r.line(s5 + 3 + rows), "");
    const int b5 = s5 + 4 + rows;
    EXPECT_EQ(r.line(b5), "Pile \tNode \tDepth (m) \tQx (kN)   \tQz (kN)   \tSRx (kN/m)\tSRz (kN/m)");
    EXPECT_EQ(r.line(b5 + rows), "1    \t51   \t25.0000   \t1.200E+01 \t0.000E+00 \t0.000E+00 \t-7.250E+00");
    const int c5 = s5 + 6 + 2 * rows;
    EXPECT_EQ(r.line(c5), "Pile \tNode \tDepth (m) \tFy (kN)");
    EXPECT_EQ(r.line(c5 + 1), "1    \t1    \t0.0000    \t-6.000E+02");
    EXPECT_EQ(r.line(c5 + 1 + rows), "");
    const int s6 = s5 + 8 + 3 * rows;
    EXPECT_EQ(r.line(s6), "6.0 Pile Group Head Analysis Results");
    EXPECT_EQ(r.line(s6 + 2), "No \tUx (m)    \tUy (m)    \tUz (m)    \tRot-x(rad)\tRot-y(rad)\tRot-z(rad)");
    // The head displacements in the order 3, 1, 2, 6, 4, 5, the forces 1, 3, 2, 4, 6, 5.
    EXPECT_EQ(r.line(s6 + 3), "1  \t3.000E+00 \t1.000E+00 \t2.000E+00 \t6.000E+00 \t4.000E+00 \t5.000E+00");
    EXPECT_EQ(r.line(s6 + 4), "");
    EXPECT_EQ(r.lines[s6 + 5 - 1].substr(0, 69),
              "No \tFy (kN)___\tFx (kN)___\tFz (kN)___\tMy (kN.m) \tMx (kN.m) \tMz (kN.m) ");
    EXPECT_EQ(r.line(s6 + 6), "1  \t1.000E+01 \t3.000E+01 \t2.000E+01 \t4.000E+01 \t6.000E+01 \t5.000E+01");
    EXPECT_EQ(r.lines.size(), static_cast<std::size_t>(s6 + 6));
    // Only the headings and header rows are styled.
    int styled = 0;
    // The comparison adds 1 for each range from heading 5.0 on. Seven are two headings, three
    // header rows in 5.0 and two in 6.0.
    for (const ReportRange& range : r.ranges) styled += range.line >= s5;
    EXPECT_EQ(styled, 7);
}

// Results kept with no elements along the pile: the one node is the head, at depth 0 (not the
// 0 / 0 of the depth formula).
TEST_F(ReportSections, WithoutElementsTheHeadNodeStandsAtDepthZero) {
    PILEN = 1;
    NE = 0;
    PILELG(1) = 25;
    const ComposedReport r = composed();
    const int s5 = 17 + 4 + 1;
    ASSERT_EQ(r.line(s5), "5.0 Pile Group Analysis Results");
    EXPECT_EQ(r.line(s5 + 3), "1    \t1    \t0.0000    \t0.000E+00 \t0.000E+00 \t0.000E+00 \t0.000E+00");
    EXPECT_EQ(r.line(s5 + 4), "");
    // The second table's only row: its header is on s5 + 5, after the blank line that closes the
    // first table.
    EXPECT_EQ(r.line(s5 + 6), "1    \t1    \t0.0000    \t0.000E+00 \t0.000E+00 \t0.000E+00 \t0.000E+00");
}

TEST_F(ReportSections, WithoutPilesTheResultSectionsKeepTheirHeadersAndStyles) {
    const ComposedReport r = composed();
    const int s5 = 17 + 4, s6 = s5 + 8;
    EXPECT_EQ(r.line(s5), "5.0 Pile Group Analysis Results");
    EXPECT_EQ(r.line(s6), "6.0 Pile Group Head Analysis Results");
    EXPECT_EQ(r.lines.size(), static_cast<std::size_t>(s6 + 4));
    const auto label = [](int L, int n) { return ReportRange{L, RangeShape::Label, 0, n, RangeFormat::Underlined}; };
    const auto heading = [](int L, int n) { return ReportRange{L, RangeShape::Heading, 0, n, RangeFormat::Bold}; };
    // Each underline covers its header row's stated width, the blanks after the last title too:
    // 66, 66 and 33 characters in 5.0, 71 (the row's 69 and two blanks) in 6.0.
    const std::vector<ReportRange> expected = {heading(s5, 31), label(s5 + 2, 66), label(s5 + 4, 66), label(s5 + 6, 33),
                                               heading(s6, 36), label(s6 + 2, 71), label(s6 + 4, 71)};
    // The ranges of earlier sections come first in the list, so the last seven belong to 5.0 and
    // 6.0; the comparison also fixes their order.
    EXPECT_EQ(std::vector<ReportRange>(r.ranges.end() - 7, r.ranges.end()), expected);
    for (int L : {s5 + 1, s5 + 3, s5 + 5, s5 + 7, s6 + 1, s6 + 3}) EXPECT_EQ(r.line(L), "") << L;
}

}  // namespace

namespace {

// Counts past the arrays' capacities list what the arrays hold, and a model code that is no
// number names no model: the report never reads outside its arrays.
TEST_F(ReportSections, CountsPastTheArraysListWhatTheArraysHold) {
    LAYERNO = MAXLAYERS + 10;
    // NaN equals no model code and has no valid integer value, so it must be caught before it is
    // used to pick a model.
    PYPARA(6, 1) = std::numeric_limits<double>::quiet_NaN();
    PILESECNUM = MAXSECTIONS + 20;
    PILEN = 1;
    NE = MAXNODES + 50;
    ComposedReport r = composed();
    // Holds r by reference, so after r is composed again below it counts in the new report.
    const auto starting = [&r](std::string_view text) {
        return std::count_if(r.lines.begin(), r.lines.end(), [&](const std::string& l) { return l.starts_with(text); });
    };
    EXPECT_EQ(starting("Soil Layer No: "), MAXLAYERS);
    EXPECT_EQ(r.line(13 + MAXLAYERS + 2 + 2), "p-y curve model:");
    EXPECT_EQ(starting("Pile Section No: "), MAXSECTIONS);
    EXPECT_EQ(starting("1    \t201  \t"), 3);  // the last node the arrays hold, in each table along the pile
    EXPECT_EQ(starting("1    \t202  \t"), 0);

    PILEN = MAXPILES + 100;
    // Fewer nodes for the run with many piles: 25 elements make node 26 the last one of each pile.
    NE = 25;
    r = composed();
    EXPECT_EQ(starting("500  \t26   \t"), 3);
    EXPECT_EQ(starting("501  \t"), 0);
    // The head tables have a pile column of three characters, so 500 fills it and the tab follows
    // at once. The tables along the pile pad to five and do not match this text.
    EXPECT_EQ(starting("500\t"), 2);  // the head tables
}

}  // namespace
