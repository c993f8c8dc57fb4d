// The engineer opens each section of the "Section" page in "Define Section" and leaves it with
// OK, and then with Apply and the close box, without an edit: every section keeps what the file
// holds, so that Exit has nothing to ask and the file stays as it was.
#include <array>
#include <string>

#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "tests/harness/guiharness.h"

namespace {

constexpr int kInputTabs = 224, kTabs = 1555;

struct Kind {
    int type, code;
    double d[5];
};
// Every shape of a driven pile, turned ones included, and the shapes of a bored pile; dimensions
// that are no shape's defaults. A user-defined section's values 2 to 5 are its properties.
constexpr Kind kinds[] = {
    {1, 1, {0.45, 0, 0, 0, 0}},          {1, 2, {0.35, 0.55, 0, 0, 0}},        {1, 3, {0.7, 0, 0, 0, 0}},
    {1, 4, {0.4, 0.65, 0.02, 0.03, 0}},  {1, 5, {0.8, 0.7, 0, 0, 0}},          {1, 6, {0.6, 2.1, 0.31, 0.004, 0.005}},
    {1, 7, {0.35, 0.55, 0, 0, 0}},       {1, 8, {0.4, 0.65, 0.02, 0.03, 0}},   {2, 7, {0.9, 1.2, 0, 0, 0}},
    {2, 6, {1.1, 3.3, 0.9, 0.06, 0.07}},
};
constexpr int kCount = static_cast<int>(std::size(kinds));

std::size_t messageBoxesShown() {
    std::size_t n = 0;
    for (const auto& q : harness::answers().asked()) n += q.kind == plat::ScriptedAnswers::Kind::MessageBox ? 1 : 0;
    return n;
}

}  // namespace

FLOW_ARGS(UneditedSections, EverySectionOpenedAndLeftUneditedStaysAsItWas,
          flows::projectsBeforeStart({{"sections.grp", [] {
              PILESECNUM = kCount;
              for (int n = 1; n <= kCount; ++n) {
                  PTSECTION(n) = kinds[n - 1].type;
                  section::storeSectionShape(n, kinds[n - 1].code, kinds[n - 1].d);
                  PILEESECTION(n) = 2.0e7 + 1.0e6 * n;
              }
          }}})) {
    using namespace section;
    const std::string file = p.path("sections.grp");
    const std::string bytes = flows::fileBytes(file);
    const auto members = [&p](int n) {
        return p.read([n] {
            return std::array<double, 14>{double(PTSECTION(n)), double(STSECTION(n)), P1SECTION(n), P2SECTION(n),
                                          P3SECTION(n), P4SECTION(n), P5SECTION(n), PILEDXSECTION(n),
                                          PILEDZSECTION(n), PILEESECTION(n), PILEIXXSECTION(n), PILEIZZSECTION(n),
                                          PILELSSECTION(n), PILEASSECTION(n)};
        });
    };
    p.clickItem(kInputTabs, kTabs, "Section");
    for (int n = 1; n <= kCount; ++n) {
        SCOPED_TRACE(n);
        const std::array<double, 14> before = members(n);
        p.clickItem(SectionListPanel, SectionList, "Section    " + std::to_string(n));
        p.click(SectionListPanel, EditButton);
        ASSERT_TRUE(p.dialogShown(DefineSectionDialog));
        p.click(DefineSectionDialog, OkButton);
        EXPECT_EQ(members(n), before) << "OK";
        p.click(SectionListPanel, EditButton);
        p.click(DefineSectionDialog, ApplyButton);
        p.closeDialog(DefineSectionDialog);
        EXPECT_EQ(members(n), before) << "Apply and the close box";
    }

    const std::size_t asked = messageBoxesShown();
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxesShown(), asked);
    EXPECT_EQ(flows::fileBytes(file), bytes);
}

// A file may hold a dimension or modulus its field does not take: "Define Section" shows it as
// the file has it, not the number the field showed for the section before, and OK keeps it.
FLOW_ARGS(UneditedSections, AValueItsFieldDoesNotTakeIsShownAndKept, flows::projectsBeforeStart({{"odd.grp", [] {
              PILESECNUM = 2;
              const double wide[5] = {6.0, 0, 0, 0, 0};
              PTSECTION(2) = PTSECTION(1);
              section::storeSectionShape(2, 1, wide);
              PILEESECTION(2) = 50.0;
          }}})) {
    using namespace section;
    p.clickItem(kInputTabs, kTabs, "Section");
    p.clickItem(SectionListPanel, SectionList, "Section    1");
    p.click(SectionListPanel, EditButton);
    p.click(DefineSectionDialog, OkButton);
    p.clickItem(SectionListPanel, SectionList, "Section    2");
    p.click(SectionListPanel, EditButton);
    EXPECT_EQ(p.fieldText(DefineSectionDialog, 1079), "6.0000");
    p.click(DefineSectionDialog, OkButton);
    EXPECT_EQ(p.read([] { return P1SECTION(2); }), 6.0);
    EXPECT_EQ(p.read([] { return PILEESECTION(2); }), 50.0);
}
