#pragma once
// The report's first lines: the title block (job, engineer, date and time, client, title,
// description) and "1.0 Soil Layers", the table of the layers with thickness and name.
class ReportWriter;

void writeReportHeader(ReportWriter& w);
