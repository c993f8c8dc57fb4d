// The engineer choosing static or cyclic loading: a click on a radio button chooses it wherever
// in the button's field it lands, beside its short label as well.
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

FLOW(CyclicLoading, AClickOnCyclicLoadChoosesItAndShowsTheCycles) {
    flows::newProject(p);
    p.menu({"Define", "Cyclic Loading Option"});
    ASSERT_TRUE(p.dialogShown(loads::CyclicPage));
    EXPECT_EQ(p.fieldText(loads::CyclicPage, loads::StaticRadio), "1");

    // The field's centre lies right of the label "Cyclic load".
    p.click(loads::CyclicPage, loads::CyclicRadio);
    EXPECT_EQ(p.fieldText(loads::CyclicPage, loads::CyclicRadio), "1");
    EXPECT_EQ(p.fieldText(loads::CyclicPage, loads::StaticRadio), "0");
    EXPECT_EQ(p.read([] { return DEFAULTCYCLELOADING; }), 0);
    EXPECT_EQ(p.fieldText(loads::CyclicPage, loads::CycleField), "2");
    p.type(loads::CyclicPage, loads::CycleField, "50");
    p.click(loads::CyclicPage, loads::OkCyclic);
    EXPECT_EQ(p.read([] { return CYCLELOADNUMBER; }), 50);

    // And back: static loading stores no cycles.
    p.menu({"Define", "Cyclic Loading Option"});
    EXPECT_EQ(p.fieldText(loads::CyclicPage, loads::CycleField), "50");
    p.click(loads::CyclicPage, loads::StaticRadio);
    EXPECT_EQ(p.fieldText(loads::CyclicPage, loads::StaticRadio), "1");
    p.click(loads::CyclicPage, loads::OkCyclic);
    EXPECT_EQ(p.read([] { return DEFAULTCYCLELOADING; }), 1);
    EXPECT_EQ(p.read([] { return CYCLELOADNUMBER; }), 0);
}
