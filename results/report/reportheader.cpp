/*
 * Composes the report's opening line by line in the writer: the text of a line first, then its
 * styling, then the end of the line. The values come from the global project and layer inputs, and
 * the order of the calls is the order in the report.
 */
#include "results/report/reportheader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/inputpara.h"
#include "results/report/reportwriter.h"
#include "toolkit/base/stringutils.h"

namespace {

constexpr int DescriptionLength = 240;

// A labelled line of the title block, its label bold over `styled` characters.
void titleLine(ReportWriter& w, std::string_view label, int styled, std::string_view field) {
    w.text(label);
    w.text(vl::stripped(field));
    // Styled before endLine, while the line is still the current one. The count decides whether
    // the colon is bold too: 10 stops before it in "Job Number:", 7 includes it in "Client:".
    w.label(styled, RangeFormat::Bold);
    w.endLine();
}

}  // namespace

void writeReportHeader(ReportWriter& w) {
    w.text(std::string(76, '='));
    w.endLine();
    titleLine(w, "Job Number: ", 10, JOBNUMBER.view());
    titleLine(w, "Designed by: ", 11, DESIGNENGINEER.view());
    w.text("Date: ");
    w.text(vl::stripped(PROJECTDATE.view()));
    w.text(" ");
    w.text(vl::stripped(PROJECTTIME.view()));
    w.label(5, RangeFormat::Bold);
    w.endLine();
    titleLine(w, "Client: ", 7, CLIENTNAME.view());
    titleLine(w, "Analysis File Name: ", 19, PROJECTTITLE.view());
    // The description comes from a multi-line field: its line breaks would split line 7 in the
    // editor and move every styled range below it.
    std::string description = reportLetters(PROJECTDESCRIPTION.view(), DescriptionLength);
    // Each break character becomes one blank, so the text keeps its length and a CR LF pair leaves
    // two blanks.
    std::replace_if(description.begin(), description.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    titleLine(w, "Description: ", 12, description);
    w.blankLine();

    w.text("1.0 Soil Layers");
    w.label(15, RangeFormat::Bold);
    w.endLine();
    w.blankLine();
    w.column("No", 5);
    w.tab();
    w.column("Thickness (m)", 15);
    w.tab();
    w.column("Layer Name   ", 50);
    w.label(80, RangeFormat::Underlined);
    w.endLine();
    // A negative count gives a table with its header only, and one too large stops at the last
    // layer the arrays hold.
    const int layers = std::clamp(LAYERNO, 0, MAXLAYERS);
    for (int i = 1; i <= layers; ++i) {
        w.integer(i, "(I5)", 5, false);
        w.tab();
        w.real(LAYERTHK(i), "(F15.3)", 15, false);
        w.tab();
        const std::string_view name = vl::trimmed(LAYERNAME(i).view());
        // The name is limited to 50 letters, the width of its column.
        w.column(vl::stripped(reportLetters(name, 50)), 50);
        w.endLine();
    }
    w.blankLine();
}
