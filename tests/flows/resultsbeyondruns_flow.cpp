// Project files whose results no analysis can give: refused from File > Open and from the command
// line, naming the value and saying only what is true of the project in memory; and the largest
// results a file may hold read as finite numbers in the results plot.
#include <cstring>
#include <stdexcept>
#include <string>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "tests/harness/testfiles.h"

namespace {

constexpr int kStartDialog = 139;
constexpr int kResultsPlot = 140, kMinField = 1258, kMaxField = 1259;

// The new project with results, the moment UV at pile 2, node 7 made 1E+308 in the file's bytes
// (the writer refuses to write a value no analysis gives). Returns the name.
std::string hostileProject(const std::string& name) {
    DEFAULTNEWINPUTFILE();
    RESULTSFLAG = 1;
    const double marker = 12345.678;
    BMUV(2, 7) = marker;
    if (!SAVEINPUTBINARYFILE(name).ok) throw std::runtime_error("cannot write " + name);
    RESULTSFLAG = 0;
    std::string bytes = harness::fileBytes(name);
    char from[8], to[8];
    const double hostile = 1.0E+308;
    std::memcpy(from, &marker, 8);
    std::memcpy(to, &hostile, 8);
    const std::size_t at = bytes.find(std::string(from, 8));
    if (at == std::string::npos) throw std::runtime_error("no marker in " + name);
    bytes.replace(at, 8, std::string(to, 8));
    harness::writeFileBytes(name, bytes);
    return name;
}

const std::string kNamed =
    "Pile 2, node 7, bending moment UV: 1e+308 is beyond what an analysis can give (at most 1e+30 either way)";
const std::string kKept = "The project in memory has not been changed.";

}  // namespace

// Opened over a project, the file is refused naming the value; the project stays, and the
// message says so.
FLOW_ARGS(ResultsBeyondRuns, AFileWithAResultNoRunGivesIsRefusedFromOpen,
          (hostileProject("hostile.grp"), flows::projectsBeforeStart({{"quay.grp", nullptr}}))) {
    const std::string title = p.windowTitle();
    ASSERT_EQ(title, "Vellisont 2  -  [" + p.path("quay.grp") + "]");
    p.answers().answerFile(p.path("hostile.grp"));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Open"});
    ASSERT_FALSE(p.messages().empty());
    const std::string message = p.messages().back();
    EXPECT_NE(message.find(kNamed), std::string::npos) << message;
    EXPECT_NE(message.find(kKept), std::string::npos) << message;
    EXPECT_EQ(p.windowTitle(), title);
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
}

// Named on the command line, no project is open yet: the refusal names the value and says
// nothing of a project in memory, and the start dialog follows.
FLOW_ARGS(ResultsBeyondRuns, AFileWithAResultNoRunGivesIsRefusedFromTheCommandLine,
          (harness::answers().answerMessageBox(plat::ButtonOk), hostileProject("hostile.grp"))) {
    ASSERT_EQ(p.messages().size(), 1u);
    const std::string message = p.messages().front();
    EXPECT_NE(message.find(kNamed), std::string::npos) << message;
    EXPECT_EQ(message.find("project in memory"), std::string::npos) << message;
    EXPECT_TRUE(p.dialogShown(kStartDialog));
}

// The largest moments a file takes, 1E+30 kN.m in both planes at one node: the results plot of
// the resultant Mxz reads its Max as a finite number, the largest value the plot draws.
FLOW_ARGS(ResultsBeyondRuns, TheLargestResultsAFileTakesReadAsNumbersInThePlot,
          flows::projectsBeforeStart({{"largest.grp", [] {
              RESULTSFLAG = 1;
              BMUV(2, 7) = BMUW(2, 7) = 1.0E+30;
          }}})) {
    ASSERT_TRUE(p.messages().empty());
    p.menu({"Result Graph", "Bending Moment Mxz vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResultsPlot));
    EXPECT_EQ(p.fieldText(kResultsPlot, kMaxField), "0.14142E+31");
    EXPECT_EQ(p.fieldText(kResultsPlot, kMinField), "0.0000");
}
