// However small, an edit is a change: the project file holds every number exactly as the model
// does, so a load changed by 0.9 N, a p-multiplier of 0.8 made 0.8005, an allowed displacement of
// 1.2 m made 1.2005 or an inertia of 0.001 made 0.0015 m4 takes away the results made before it
// and makes Exit ask, while a dialog confirmed without an edit leaves the results standing and
// Exit asks nothing.
#include <functional>
#include <string>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "input/load/loadids.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

using flows::Program;
constexpr int kInputTabs = 224, kTabs = 1555;

// The message boxes asked so far (readable after the program has ended).
std::size_t messageBoxes(Program& p) {
    std::size_t n = 0;
    for (const auto& asked : p.answers().asked()) n += asked.kind == plat::ScriptedAnswers::Kind::MessageBox;
    return n;
}

bool resultsOffered(Program& p) { return p.menuEnabled({"Result Graph", "Pile Top Results"}); }

void run(Program& p) {
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    ASSERT_TRUE(resultsOffered(p));
}

// Exit asks before the change is lost; Cancel keeps the program going.
void expectExitAsks(Program& p, const char* what) {
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "Exit"});
    ASSERT_FALSE(p.ended()) << what;
    ASSERT_FALSE(p.messages().empty()) << what;
    EXPECT_EQ(p.messages().back().rfind("Save changes to ", 0), 0u) << what << ": " << p.messages().back();
}

void loadCase(Program& p, const char* fx) {
    using namespace loads;
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "General Loads");
    if (fx) p.type(LoadCasePage, CaseInputs[1], fx);
    p.click(LoadCasePage, OkCase);
}

void groupFactors(Program& p, const std::function<void()>& typing) {
    using namespace groupfactors;
    p.menu({"Define", "Pile Group Effects"});
    if (typing) typing();
    p.click(GroupFactorsDialog, OkButton);
}

void analysisOption(Program& p, const char* displacement) {
    using namespace projectdialogs;
    p.menu({"Define", "Analysis Option"});
    if (displacement) p.type(OptionsDialog, DisplacementField, displacement);
    p.click(OptionsDialog, OptionsOkButton);
}

struct SmallEdit {
    const char* what;
    std::function<void(Program&)> unedited;  // the dialog confirmed as it stands
    std::function<void(Program&)> edit;      // the small edit, confirmed
    std::function<bool()> stored;            // read on the program's thread
};

}  // namespace

FLOW(SmallEdits, EachWithdrawsTheResultsAndMakesExitAsk) {
    using namespace groupfactors;
    flows::newProject(p);
    // Typed p-multipliers of 0.8, for the edit of one of them.
    groupFactors(p, [&p] {
        p.click(GroupFactorsDialog, UserRadio);
        for (int pile = 1; pile <= 4; ++pile)
            for (int column : {4, 5}) p.typeCell(GroupFactorsDialog, LateralGrid, pile, column, "0.8");
    });
    ASSERT_EQ(p.read([] { return PMXC(2); }), 0.8);

    const SmallEdit edits[] = {
        {"a load by 0.9 N", [](Program& q) { loadCase(q, nullptr); }, [](Program& q) { loadCase(q, "1500.0009"); },
         [] { return FX(1) == 1500.0009; }},
        {"a p-multiplier from 0.8 to 0.8005", [](Program& q) { groupFactors(q, nullptr); },
         [](Program& q) {
             groupFactors(q, [&q] { q.typeCell(GroupFactorsDialog, LateralGrid, 2, 4, "0.8005"); });
         },
         [] { return PMXC(2) == 0.8005 && PMXC(1) == 0.8; }},
        {"the allowed displacement by half a millimetre", [](Program& q) { analysisOption(q, nullptr); },
         [](Program& q) { analysisOption(q, "1.2005"); }, [] { return MAXDISP == 1.2005; }},
    };
    for (const SmallEdit& e : edits) {
        SCOPED_TRACE(e.what);
        // The run writes the project file: the model and the file agree, and results stand.
        run(p);
        e.unedited(p);
        EXPECT_TRUE(resultsOffered(p)) << "unedited";
        EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 1) << "unedited";
        e.edit(p);
        ASSERT_TRUE(p.read(e.stored));
        EXPECT_FALSE(resultsOffered(p));
        EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
        expectExitAsks(p, e.what);
    }

    // Analysed as it now stands, every dialog confirmed unedited: the results stand and Exit
    // asks nothing.
    run(p);
    for (const SmallEdit& e : edits) e.unedited(p);
    EXPECT_TRUE(resultsOffered(p));
    const std::size_t asked = messageBoxes(p);
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxes(p), asked);
}

// Sections are locked while results stand; a second moment of area of 0.001 m4 made 0.0015 (a
// pile half as stiff again) is a change to save, which the saved project keeps.
FLOW_ARGS(SmallEdits, ASectionInertiaEditIsAChangeToSave, flows::projectsBeforeStart({{"section.grp", [] {
              const double d[5] = {0.6, 1.9, 0.28, 0.001, 0.001};
              section::storeSectionShape(1, 6, d);
          }}})) {
    using namespace section;
    ASSERT_EQ(p.read([] { return PILEIXXSECTION(1); }), 0.001);
    const auto editSection = [&p](const char* inertia) {
        p.clickItem(kInputTabs, kTabs, "Section");
        p.clickItem(SectionListPanel, SectionList, "Section    1");
        p.click(SectionListPanel, EditButton);
        ASSERT_TRUE(p.dialogShown(DefineSectionDialog));
        if (inertia) {
            p.type(DefineSectionDialog, IxxField, inertia);
            p.type(DefineSectionDialog, IzzField, inertia);
        }
        p.click(DefineSectionDialog, OkButton);
    };
    // Unedited, New has nothing to ask; the project is opened again from the start dialog.
    editSection(nullptr);
    const std::size_t asked = messageBoxes(p);
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(IDD_START));
    EXPECT_EQ(messageBoxes(p), asked);
    p.answers().answerFile(p.path("section.grp"));
    p.click(IDD_START, IDC_STARTOPEN);

    editSection("0.0015");
    ASSERT_EQ(p.read([] { return PILEIXXSECTION(1); }), 0.0015);
    ASSERT_EQ(p.read([] { return PILEIZZSECTION(1); }), 0.0015);
    expectExitAsks(p, "inertia");
    p.menu({"File", "Save"});
    p.menu({"File", "New"});
    p.answers().answerFile(p.path("section.grp"));
    p.click(IDD_START, IDC_STARTOPEN);
    EXPECT_EQ(p.read([] { return PILEIXXSECTION(1); }), 0.0015);
    EXPECT_EQ(p.read([] { return PILEIZZSECTION(1); }), 0.0015);
}
