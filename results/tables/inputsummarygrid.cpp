/*
 * Lays out an input summary in two steps. buildSummaryGrid loads the dialog, makes it current and
 * gives its grid rows, columns, headings and colours; the put functions then write row labels and
 * cell texts into whichever dialog is current. So the build has to come first. No state is kept
 * here between calls: the column list is passed in and the grid holds the result.
 */
#include "results/tables/inputsummarygrid.h"

#include <algorithm>
#include <array>
#include <vector>

#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace inputsummary {

namespace {

// Only trailing blanks are cut, so the padding of the format stays: with "(I2)", 3 becomes " 3"
// and 12 becomes "12", which keeps the numbers aligned.
std::string numberedHeading(std::string_view word, int number, std::string_view format) {
    std::array<char, 16> digits{};
    IntegerToString(number, digits, format);
    return std::string(word) + std::string(vl::trimmed(std::string_view(digits.data(), digits.size())));
}

}  // namespace

int summaryColour(int k) {
    static const std::array<int, 10> palette = {
        IGrRGB(224, 244, 246), IGrRGB(236, 232, 156), IGrRGB(97, 245, 139), IGrRGB(30, 228, 246),
        IGrRGB(242, 187, 100), IGrRGB(170, 170, 255), IGrRGB(244, 112, 72),  IGrRGB(203, 203, 152),
        IGrRGB(141, 90, 237),  IGrRGB(252, 90, 241)};
    // The remainder of a negative number is negative in C++. k = 11 gives 0, the first colour
    // again; k = 0 gives -1, which the next line turns into 9.
    const int m = (k - 1) % 10;
    return palette[static_cast<std::size_t>(m < 0 ? m + 10 : m)];
}

std::vector<SummaryColumn> itemColumns(int count, int width, std::string_view word, std::string_view format,
                                       int (*background)(int item)) {
    std::vector<SummaryColumn> columns;
    // A negative count would turn into a huge unsigned size; with 0 reserved the loop adds nothing
    // and the list stays empty.
    columns.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int j = 1; j <= count; ++j) columns.push_back({2, width, numberedHeading(word, j, format), background(j)});
    return columns;
}

void buildSummaryGrid(int dialog, int icon, int rows, std::span<const SummaryColumn> columns,
                      std::optional<std::string_view> labelHeading) {
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    WDialogTitle(std::nullopt, icon);
    WGridRows(Grid, rows);
    WGridColourLines(Grid, LightGrey);
    std::vector<int> ICOLS, WCOLS;
    for (const SummaryColumn& c : columns) {
        ICOLS.push_back(c.templateColumn);
        WCOLS.push_back(c.width);
    }
    WGridColumns(Grid, static_cast<int>(columns.size()), ICOLS, WCOLS);
    // Headings and backgrounds address columns by number, so they follow WGridColumns. The vector
    // counts from 0 and the grid from 1.
    for (std::size_t j = 0; j < columns.size(); ++j) WGridLabelColumn(Grid, static_cast<int>(j + 1), columns[j].heading);
    if (labelHeading) WGridLabelColumn(Grid, 0, *labelHeading);
    for (std::size_t j = 0; j < columns.size(); ++j)
        if (columns[j].background) WGridColourColumn(Grid, static_cast<int>(j + 1), -1, *columns[j].background);
}

void putRowLabels(std::span<const SummaryText> labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) WGridLabelRow(Grid, static_cast<int>(i + 1), labels[i].trimmed());
}

void putColumnTexts(int column, std::span<const SummaryText> texts, Blanks blanks) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string_view text = texts[i].view();
        WGridPutCellString(Grid, column, static_cast<int>(i + 1), blanks == Blanks::Strip ? vl::stripped(text) : vl::trimmed(text));
    }
}

}  // namespace inputsummary
