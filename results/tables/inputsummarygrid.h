#pragma once
// The pattern the pile, load and soil layer summaries share: a read-only grid 1115 rebuilt from
// the model on every call, with one column per pile, case or layer, filled from texts of 100
// characters that label and value routines write.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/base/fixedtext.h"
#include "results/tables/resulttablesids.h"

namespace inputsummary {

using SummaryText = vl::FixedText<100>;
inline constexpr int LightGrey = 12632256;  // grid lines, (192, 192, 192)

// Entry ((k - 1) mod 10) + 1 of the ten background colours of the summaries' columns.
int summaryColour(int k);

struct SummaryColumn {
    int templateColumn = 2;          // the column of the template dialog it is made from
    int width = 90;                  // dialog units
    std::string heading;
    std::optional<int> background;   // none: the grid's own colours
};

// One column per item 1 .. count, made from template column 2, headed by the word followed
// directly by the item's number in the format ("Pile No  1", "Layer No10"), in the item's
// background.
std::vector<SummaryColumn> itemColumns(int count, int width, std::string_view word, std::string_view format,
                                       int (*background)(int item));

// Loads and selects the dialog, gives it its icon and rebuilds grid 1115: the rows, the grey
// lines, the columns with their headings and backgrounds, and the heading of the row labels
// when one is given. Without columns the grid keeps none.
void buildSummaryGrid(int dialog, int icon, int rows, std::span<const SummaryColumn> columns,
                      std::optional<std::string_view> labelHeading);

// Row labels 1, 2 ... from the label texts, trailing blanks removed.
void putRowLabels(std::span<const SummaryText> labels);

// The texts of one column into its rows 1, 2 ..., without their trailing blanks and, unless
// the leading blanks of the number formats are to stay, without their leading ones.
enum class Blanks { Strip, KeepLeading };
void putColumnTexts(int column, std::span<const SummaryText> texts, Blanks blanks);

// The row labels from the label routine, then column j = 1 .. count from the value routine's
// texts of item j.
template <std::size_t Rows, class Labels, class Values>
void putLabelledColumns(int count, Labels labels, Values values, Blanks blanks) {
    std::array<SummaryText, Rows> PROPITEMTXT, PROPTXT;
    labels(PROPITEMTXT);
    putRowLabels(PROPITEMTXT);
    for (int j = 1; j <= count; ++j) {
        values(PROPTXT, j);
        putColumnTexts(j, PROPTXT, blanks);
    }
}

}  // namespace inputsummary
