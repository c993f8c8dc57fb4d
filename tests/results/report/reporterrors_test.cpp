// What the report's conversions refuse: a section value too wide for its "(F15.4)" field is
// written as the overflow text and the conversion reports error 18.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/inputpara.h"
#include "tests/results/report/reportfixture.h"
#include "tests/toolkit_geometry/reportrecorder.h"

namespace {

using ReportErrors = ReportTest;

TEST_F(ReportErrors, ASectionValueTooWideIsWrittenAsAsterisksAndReported) {
    PILESECNUM = 1;
    STSECTION(1) = 1;
    P1SECTION(1) = 1.0e12;
    PILEDXSECTION(1) = PILEDZSECTION(1) = 0.6;
    const ReportRecorder recorder;
    const ComposedReport r = composed();
    EXPECT_GT(r.lineOf("Pile Diameter (m): **********"), 0);
    EXPECT_NE(std::find(recorder.reports.begin(), recorder.reports.end(), RecordedReport{18, "IDoubleToString"}),
              recorder.reports.end());
    EXPECT_GT(r.lineOf("Pile Width - x (m): 0.6000"), 0);
}

}  // namespace
