#pragma once
// "4.0 Pile Group Layout": one row per pile with its head position, length, batter angles and
// section number.
class ReportWriter;

void writeReportPileLayout(ReportWriter& w);
