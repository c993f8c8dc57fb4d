// The engineer giving a pile a rotational head spring: the spring column of Pile to Cap
// Connection takes only a positive stiffness, as the group's own spring field does, and a
// refused spring leaves the stored one.
#include <string>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kConnection = 135, kGrid = 1510, kSpringColumn = 5, kOk = 1253;

void replaceSpring(flows::Program& p, int row, const std::string& text) {
    p.clickCell(kConnection, kGrid, row, kSpringColumn);
    p.key(flows::End);
    for (int i = 0; i < 16; ++i) p.key(flows::Backspace);
    p.typeText(text);
}

}  // namespace

FLOW_ARGS(HeadSpring, ANegativeOrZeroSpringIsRefused, flows::projectsBeforeStart({{"spring.grp", [] {
              for (int pile : {1, 2}) BOUNDARYOPTIONARRAY(pile) = 2;  // partially restrained, 5000
          }}})) {
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    replaceSpring(p, 1, "-500");
    p.key(flows::Down);
    EXPECT_EQ(p.toolTipText(), "Enter a number from 0.1 to 1.79E+308");
    replaceSpring(p, 2, "0");
    p.key(flows::Up);
    EXPECT_EQ(p.toolTipText(), "Enter a number from 0.1 to 1.79E+308");
    p.click(kConnection, kOk);
    EXPECT_EQ(p.read([] { return PILEHEADSPRINGARRAY(1); }), 5000.0);
    EXPECT_EQ(p.read([] { return PILEHEADSPRINGARRAY(2); }), 5000.0);
}
