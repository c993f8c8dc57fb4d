#pragma once
// "3.0 Pile Sections": per cross-section its number, shape, dimensions, widths and properties,
// every value styled underlined and brown.
class ReportWriter;

void writeReportPileSections(ReportWriter& w);
