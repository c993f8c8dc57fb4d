#pragma once
// "5.0 Pile Group Analysis Results" (depth, displacements, moments, shears, soil reactions and
// axial force at every node of every pile) and "6.0 Pile Group Head Analysis Results" (the six
// displacements and forces at every pile head). The report ends with them.
class ReportWriter;

void writeReportResults(ReportWriter& w);
