#include "app/commands/inputbuttons.h"

#include <optional>
#include <vector>

#include "app/commands/shellsteps.h"
#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayoutevents.h"
#include "input/load/distributedloadtable.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadoptions.h"
#include "input/section/bendingstiffnessdialog.h"
#include "input/section/sectioninput.h"
#include "input/soil/soillayerdialog.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/selectcolour.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

namespace {

// The Loads dialog, whose pages 126, 125, 112 and 123 hold the load buttons: "OK" on a page
// hides the dialog that shows it.
constexpr int LoadsDialog = 110;

struct InputButton {
    int control;
    int inputStep;  // the code the button sets first (0: it keeps the code)
    std::vector<ShellStep> steps;
};

template <int Button>
void soilButton(int) {
    soilLayerButton(Button);
}
template <int Button>
void sectionStep(int) {
    sectionButton(Button);
}
template <int Button>
void bendingStep(int) {
    bendingStiffnessButton(Button);
}
template <int Button>
void layoutStep(int dialog) {
    pileLayoutButton(dialog, Button);
}
template <int Button>
void gridStep(int dialog) {
    pileGridButton(dialog, Button);
}
template <int Button>
void colourStep(int) {
    chooseColour(Button);
}
// Dialog N loaded (or selected) and shown semi-modeless.
template <int N>
void showStep(int) {
    WDialogLoad(N);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

const std::vector<InputButton> inputButtons = {
    // Soil layer dialog 120.
    {1099, 0, {{"SAVESOILPROPS; LAYERNO + 1; NEWSOILLAYER; UPDATELAYERLISTADD; DISPLAYSOILLAYER", soilButton<1099>}}},
    {1100, 0, {{"INSERTLAYERLIST; UPDATELAYERLISTINSERT; DISPLAYSOILLAYER", soilButton<1100>}}},
    {1101, 0, {{"DELETELAYERLIST; UPDATELAYERLISTDELETE; DISPLAYSOILLAYER", soilButton<1101>}}},
    {1097,
     0,
     {{"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU; hide 120", soilButton<1097>},
      pane3DStep,
      undeformedViewStep,
      groundProfileStep,
      inputTreeStep}},
    {1353, 0, {{"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU", soilButton<1353>}}},
    // Title 101 and analysis options 104.
    {1356, 0, {{"SAVETITLEINFO", routineStep<SAVETITLEINFO>, 101}, {"hide 101", hideStep<101>}, changeCheckStep}},
    {1357,
     0,
     {{"SAVETITLEINFO", routineStep<SAVETITLEINFO>, 101}, {"LOADTITLEINFO", routineStep<LOADTITLEINFO>, 101},
      changeCheckStep}},
    {1248, 0, {{"SAVEOPTIONINFO", routineStep<SAVEOPTIONINFO>, 104}, {"hide 104", hideStep<104>}, inputTreeStep}},
    {1354,
     0,
     {{"SAVEOPTIONINFO", routineStep<SAVEOPTIONINFO>, 104}, {"LOADOPTIONINFO", routineStep<LOADOPTIONINFO>, 104},
      changeCheckStep}},
    // Sections: panel 223, "Define Section" 183 and the property panel 124.
    {1261, 0, {{"ADDPILESECTION", sectionStep<1261>}, inputTreeStep}},
    {1262, 0, {{"DELETEPILESECTION", sectionStep<1262>}, inputTreeStep}},
    {1272,
     0,
     {{"SAVEPILEINFO; CLOSESECTIONPROPERTYDIALOG; APPLYPILEINFO; LOADSECTIONPROPDIALOG", sectionStep<1272>},
      changeCheckStep}},
    {1522, 0, {{"LOADPILESECTION", sectionStep<1522>}}},
    {1520, 0, {{"SAVEPILESECTION; hide 183", sectionStep<1520>}, inputTreeStep}},
    {1521, 0, {{"SAVEPILESECTION; DISPLAYPILESECTION", sectionStep<1521>}}},
    // Bending stiffness 134 and 137.
    {1034, 26, {{"show 137; LOADBENDINGSTIFFNESSDIALOG; DRAWPILESEGMENT(0)", bendingStep<1034>}}},
    {1161, 26, {{"show 137; LOADBENDINGSTIFFNESSDIALOG; DRAWPILESEGMENT(0)", bendingStep<1161>}}},
    {1252, 0, {{"hide 134; NONLINEARPILE", bendingStep<1252>}, changeCheckStep}},
    {1165, 0, {{"ADDPILESEGMENT", bendingStep<1165>}}},
    {1145, 0, {{"SAVENONLINEARBENDINGPROPS; DRAWPILESEGMENT", bendingStep<1145>}}},
    {1162, 0, {{"DELETEPILESEGMENT", bendingStep<1162>}}},
    {1215, 0, {{"EI := PILEE x PILEI", bendingStep<1215>}}},
    // Pile-to-cap connections 135.
    {1253, 0, {{"hide 135; SAVEPILETOPCONNECTIONINPUT", gridStep<1253>}, groundProfileStep}},
    {1355, 0, {{"SAVEPILETOPCONNECTIONINPUT; LOADPILETOPCONNECTIONINPUT", gridStep<1355>}, groundProfileStep}},
    // Pile layout: panel 182, dialogs 184 and 133 (each acts on the dialog that sent it).
    {1202, 0, {{"ADDPILELENGTH", layoutStep<1202>}, currentViewStep}},
    {1192, 0, {{"DELETEPILELENGTH", layoutStep<1192>}, currentViewStep}},
    {1519, 0, {{"LOADPILEPOS", layoutStep<1519>}}},
    {1274, 0, {{"SAVEPILEPOS; PLOTPILELAYOUT; DISPLAYPILEPOS", layoutStep<1274>}}},
    {1247, 0, {{"SAVEPILEPOS; hide 184; PLOTPILELAYOUT", layoutStep<1247>}, currentViewStep}},
    {1339, 27, {{"show 154 modeless with picture 2040", layoutStep<1339>}}},
    {1524, 0, {{"show 185 modeless; PLOTPILELAYOUT", layoutStep<1524>}}},
    // The layout table 166 and the wizard 186.
    {1483, 0, {{"LOADPILELAYOUTTABLEINPUT; show 166", gridStep<1483>}}},
    {1525, 0, {{"LOADPILELAYOUTTABLEINPUT; show 166", gridStep<1525>}}},
    {1505, 0, {{"LOADWIZARDPILELAYOUTINPUT; show 186", gridStep<1505>}}},
    {1488, 0, {{"ADDPILELAYOUTTABLEINPUT", gridStep<1488>}}},
    {1489, 0, {{"DELETEPILELAYOUTTABLEINPUT", gridStep<1489>}}},
    {1490, 0, {{"SAVEPILELAYOUTTABLEINPUT; LOADPILELAYOUTTABLEINPUT", gridStep<1490>}}},
    {1491, 0, {{"hide 166; SAVEPILELAYOUTTABLEINPUT; LOADPILEPOSLIST", gridStep<1491>}, currentViewStep}},
    {1540, 0, {{"SPACINGEDITDIRECTION := 1; LOADPILELAYOUTSPACING; show 187", gridStep<1540>}}},
    {1541, 0, {{"SPACINGEDITDIRECTION := 2; LOADPILELAYOUTSPACING; show 187", gridStep<1541>}}},
    {1537,
     0,
     {{"hide 186; SAVEWIZARDPILELAYOUTINPUT; LOADPILEPOSLIST", gridStep<1537>}, inputTreeStep, undeformedViewStep}},
    {1538, 0, {{"hide 186", gridStep<1538>}}},
    // Load cases: page 126 and the table 163. The loads picture follows the stored loads.
    {1288, 0, {{"ADDVELLISONTLOADCASE", routineStep<ADDVELLISONTLOADCASE>, 126}}},
    {1286, 0, {{"DELETEVELLISONTLOADCASE", routineStep<DELETEVELLISONTLOADCASE>, 126}}},
    {1287,
     0,
     {{"SAVEVELLISONTLOADCASE", routineStep<SAVEVELLISONTLOADCASE>, 126},
      {"OPENPILELOADINFO", routineStep<OPENPILELOADINFO>, 126}}},
    {1244,
     0,
     {{"hide 110", hideStep<LoadsDialog>},
      {"SAVEVELLISONTLOADCASE", routineStep<SAVEVELLISONTLOADCASE>, 126},
      groundProfileStep,
      changeCheckStep}},
    {1493, 0, {{"ADDPILELOADTABLEINPUT", routineStep<ADDPILELOADTABLEINPUT>, 163}}},
    {1494, 0, {{"DELETEPILELOADTABLEINPUT", routineStep<DELETEPILELOADTABLEINPUT>, 163}}},
    {1495,
     0,
     {{"SAVEPILELOADTABLEINPUT", routineStep<SAVEPILELOADTABLEINPUT>, 163},
      {"LOADPILELOADTABLEINPUT", routineStep<LOADPILELOADTABLEINPUT>, 163}}},
    {1496,
     0,
     {{"hide 163", hideStep<163>},
      {"SAVEPILELOADTABLEINPUT", routineStep<SAVEPILELOADTABLEINPUT>, 163},
      inputTreeStep,
      pane3DStep,
      undeformedViewStep}},
    // Load options: pages 125, 112 and 123 with the tables 131 and 127; group factors 151.
    {1249,
     0,
     {{"SAVECYCLELOADPARA", routineStep<SAVECYCLELOADPARA>, 125},
      {"hide 110", hideStep<LoadsDialog>},
      groundProfileStep,
      changeCheckStep}},
    {1112,
     45,
     {{"show 131", showStep<131>},
      {"LOADDISTRIBUTEDLOADSTABLE", routineStep<LOADDISTRIBUTEDLOADSTABLE>},
      {"DRAWDISTRIBUTEDLOADS", routineStep<DRAWDISTRIBUTEDLOADS>}}},
    {1250,
     0,
     {{"SAVEDISTRIBUTEDLOADPARA", routineStep<SAVEDISTRIBUTEDLOADPARA>, 112},
      {"hide 110", hideStep<LoadsDialog>},
      changeCheckStep}},
    {1166, 0, {{"ADDDISTRIBUTEDLOADS", routineStep<ADDDISTRIBUTEDLOADS>, 131}}},
    {1167, 0, {{"DELETEDISTRIBUTEDLOADS", routineStep<DELETEDISTRIBUTEDLOADS>, 131}}},
    {1168, 0, {{"UPDATEDISTRILOADS", routineStep<UPDATEDISTRILOADS>, 131}}},
    {1111, 46, {{"show 127", showStep<127>}, {"LOADPMULTIPLIERTABLE", routineStep<LOADPMULTIPLIERTABLE>}}},
    {1251,
     0,
     {{"hide 110", hideStep<LoadsDialog>},
      {"SAVEPMGROUPPARA", routineStep<SAVEPMGROUPPARA>, 123},
      changeCheckStep}},
    {1337, 0, {{"hide 151", hideStep<151>}, {"SAVEVELLISONTOPTION", routineStep<SAVEVELLISONTOPTION>, 151}}},
    // Colours: the soil layer's and the 3D display options'.
    {1007, 0, {{"colour choice", colourStep<1007>}}},
    {1367, 0, {{"colour choice", colourStep<1367>}}},
    {1368, 0, {{"colour choice", colourStep<1368>}}},
    {1456, 0, {{"colour choice", colourStep<1456>}}},
    {1457, 0, {{"colour choice", colourStep<1457>}}},
    {1458, 0, {{"colour choice", colourStep<1458>}}},
    {1459, 0, {{"colour choice", colourStep<1459>}}},
    {1514, 0, {{"colour choice", colourStep<1514>}}},
};

// A "Color" button: the colour it sets (for the layer colour, of the layer chosen in the list),
// the colour dialog's title, the dialog that holds it and its swatch.
struct ColourButton {
    int control;
    int dialog;
    int list;  // the layer list the colour's index comes from (0: none)
    int& (*colour)(int index);
    const char* title;
    int swatch;
};

DisplayOptions3D& display() { return VIEW3DSTATE.options; }

const ColourButton colourButtons[] = {
    {1007, 120, 1005, [](int n) -> int& { return LAYERCOLOR(n); }, "Soil Layer Color", 1020},
    {1367, 161, 0, [](int) -> int& { return PILECOLOR3D; }, "Pile Color", 1365},
    {1368, 161, 0, [](int) -> int& { return CAPCOLOR3D; }, "Pile Cap Color", 1366},
    {1456, 161, 0, [](int) -> int& { return display().DISPCOLOR3D; }, "Displacement Color", 1450},
    {1457, 161, 0, [](int) -> int& { return display().BMCOLOR3D; }, "Bending Moment Color", 1451},
    {1458, 161, 0, [](int) -> int& { return display().SFCOLOR3D; }, "Shear Force Color", 1452},
    {1459, 161, 0, [](int) -> int& { return display().SRCOLOR3D; }, "Soil Reaction Color", 1453},
    {1514, 161, 0, [](int) -> int& { return display().AXIALCOLOR3D; }, "Axial Force Color", 1513},
};

}  // namespace

bool inputDialogButton(MessageRecordType& record) {
    for (const InputButton& b : inputButtons) {
        if (b.control != record.value1) continue;
        if (b.inputStep != 0) INPUTSTEP = b.inputStep;
        runShellSteps(b.steps, record.win);
        return true;
    }
    return false;
}

void chooseColour(int button) {
    for (const ColourButton& c : colourButtons) {
        if (c.control != button) continue;
        WDialogSelect(c.dialog);
        int NUM = 0;
        if (c.list != 0) {
            NUM = chosenItemNumber(c.list);
            if (NUM == 0) return;
        }
        int& colour = c.colour(NUM);
        const int INICOLOR = colour;
        WSelectColour(colour, c.title);
        WDialogSelect(c.dialog);
        if (WInfoDialog(4) == 1)
            WDialogColour(c.swatch, -1, colour);
        else
            colour = INICOLOR;
        return;
    }
}
