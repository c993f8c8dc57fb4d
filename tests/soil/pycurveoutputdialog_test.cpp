// The p-y curve output's entry point: the pile comes from the "Pile Number" box of dialog 103
// and goes to CALCULATEPYDISPPU(PN), whose first debug line names it.
#include "soil/pycurveoutputdialog.h"

#include "model/clearmodel.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Stands in for the toolkit's dialog routines: answers the option it is given.
struct FakeDialog : PyCurveOutputDialog {
    int option = 0;
    int selected = 0, field = 0;
    void WDialogSelect(int dialog) override { selected = dialog; }
    void WDialogGetMenu(int f, int& o) override { field = f; o = option; }
};

// The first debug line of one call of the entry point.
std::string firstDebugLine() {
    char pattern[] = "/tmp/vl_pyoutput_XXXXXX";
    if (!mkdtemp(pattern)) return "no temporary folder";
    const std::filesystem::path dir = pattern;
    YYDebugFileName((dir / "debug").string());
    CALCULATEPYDISPPU();
    YYDebugFileName("");  // closes the file
    std::ifstream in(dir / "debug");
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::filesystem::remove_all(dir);
    return line;
}

TEST(PyCurveOutputEntry, ReadsThePileFromTheDialogAndKeepsCurvesWithoutOne) {
    clearModel();
    PYPUG(25, 1) = 7.0;
    FakeDialog dialog;
    dialog.option = 3;
    setPyCurveOutputDialog(&dialog);
    EXPECT_EQ(firstDebugLine(), "PN ==3");
    EXPECT_EQ(dialog.selected, 103);
    EXPECT_EQ(dialog.field, 1348);

    // No dialog bound: no pile is chosen and the curves stay (pile 3 is none of an empty model).
    setPyCurveOutputDialog(nullptr);
    EXPECT_EQ(firstDebugLine(), "PN ==0");
    EXPECT_EQ(PYPUG(25, 1), 7.0);
}

}  // namespace
