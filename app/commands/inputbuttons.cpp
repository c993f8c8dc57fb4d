/*
 * Answers button presses in the input dialogs and panels by table. inputDialogButton looks for the
 * row whose control and sending dialog both match the message, sets INPUTSTEP if the row has a
 * code, and runs the row's steps in their listed order. Most of the steps are thin templates that
 * bind a button number to the handler of its subject (soil, section, stiffness, layout), followed
 * by shared steps that refresh the views, the input tree or the change check. The colour buttons
 * take one more turn: their step calls chooseColour, which finds the colour to edit in a second
 * table.
 */
#include "app/commands/inputbuttons.h"

#include <optional>
#include <vector>

#include "app/commands/shellsteps.h"
#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayoutevents.h"
#include "input/load/distributedloadtable.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadids.h"
#include "input/load/loadoptions.h"
#include "input/section/bendingstiffnessdialog.h"
#include "input/section/sectionids.h"
#include "input/section/sectioninput.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/commondialogs/selectcolour.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/yydialogcolour.h"
#include "view3d/view3dids.h"

namespace {

// One button with what a press of it does. The control number alone does not identify a button;
// the dialog that sent the message must be listed in the row too.
struct InputButton {
    // Compared with value1 of the message.
    int control;
    // The dialogs and panels whose press this row accepts. A button that appears in two places,
    // such as Add Section in the list panel and in the property panel, lists both and shares its
    // steps.
    Senders from;
    int inputStep;  // the code the button sets first (0: it keeps the code)
    // Run from first to last, so a step that refreshes a picture or the tree belongs after the one
    // that stores the input it shows.
    std::vector<ShellStep> steps;
};

// A step is a plain function that takes only a dialog number, so the button number is bound as a
// template argument and each button gets a function of its own. The sender is dropped here because
// every soil row accepts a single dialog.
template <int Button>
void soilButton(int) {
    soilLayerButton(Button);
}
// Passes the sender on, because the Add and Delete section buttons are accepted from two panels
// and the handler gets only this number to tell them apart.
template <int Button>
void sectionStep(int dialog) {
    sectionButton(dialog, Button);
}
// The sender is not needed: each stiffness button is accepted from one dialog, either the option
// dialog or the input dialog.
template <int Button>
void bendingStep(int) {
    bendingStiffnessButton(Button);
}
// The sender matters here, since Add, Delete, Apply, OK and others are accepted both from the
// layout dialog and from a panel or the position dialog. Without it the handler could not know
// whose fields to read.
template <int Button>
void layoutStep(int dialog) {
    pileLayoutButton(dialog, Button);
}
// Serves the connection, layout table and wizard buttons. The sender goes along to the handler,
// although each row that uses this step accepts one dialog.
template <int Button>
void gridStep(int dialog) {
    pileGridButton(dialog, Button);
}
// Drops the sender because the row found in colourButtons names the dialog that holds the swatch.
template <int Button>
void colourStep(int) {
    chooseColour(Button);
}
// Dialog N loaded (or selected) and shown semi-modeless.
template <int N>
void showStep(int) {
    // Loading makes the dialog the current one. The show below names no dialog and relies on that,
    // as do the routines placed after this step in a row, which fill the dialog just shown.
    WDialogLoad(N);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

// The text in front of each step tells in words what the step runs, while the function after it
// does the work, so the two must be changed together. The order inside a row carries meaning. For
// the distributed loads' Define button, INPUTSTEP becomes 45, then table 131 is loaded and shown,
// then its rows are filled in, and last the loads are drawn. A new button needs a row here even
// when its handler already knows it, since a press without a matching row is reported as not
// handled.
const std::vector<InputButton> inputButtons = {
    // Soil layer dialog 120.
    {soillayer::AddButton,
     {soillayer::SoilLayerDialog},
     0,
     {{"SAVESOILPROPS; LAYERNO + 1; NEWSOILLAYER; UPDATELAYERLISTADD; DISPLAYSOILLAYER",
       soilButton<soillayer::AddButton>}}},
    {soillayer::InsertButton,
     {soillayer::SoilLayerDialog},
     0,
     {{"INSERTLAYERLIST; UPDATELAYERLISTINSERT; DISPLAYSOILLAYER", soilButton<soillayer::InsertButton>}}},
    {soillayer::DeleteButton,
     {soillayer::SoilLayerDialog},
     0,
     {{"DELETELAYERLIST; UPDATELAYERLISTDELETE; DISPLAYSOILLAYER", soilButton<soillayer::DeleteButton>}}},
    {soillayer::OkButton,
     {soillayer::SoilLayerDialog},
     0,
     {{"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU; hide 120", soilButton<soillayer::OkButton>},
      pane3DStep,
      undeformedViewStep,
      groundProfileStep,
      inputTreeStep}},
    {soillayer::ApplyButton,
     {soillayer::SoilLayerDialog},
     0,
     {{"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU", soilButton<soillayer::ApplyButton>}}},
    // Title 101 and analysis options 104.
    {projectdialogs::TitleOkButton,
     {projectdialogs::TitleDialog},
     0,
     {{"SAVETITLEINFO", routineStep<SAVETITLEINFO>, projectdialogs::TitleDialog},
      {"hide 101", hideStep<projectdialogs::TitleDialog>},
      changeCheckStep}},
    {projectdialogs::TitleApplyButton,
     {projectdialogs::TitleDialog},
     0,
     {{"SAVETITLEINFO", routineStep<SAVETITLEINFO>, projectdialogs::TitleDialog},
      {"LOADTITLEINFO", routineStep<LOADTITLEINFO>, projectdialogs::TitleDialog},
      changeCheckStep}},
    {projectdialogs::OptionsOkButton,
     {projectdialogs::OptionsDialog},
     0,
     {{"SAVEOPTIONINFO", routineStep<SAVEOPTIONINFO>, projectdialogs::OptionsDialog},
      {"hide 104", hideStep<projectdialogs::OptionsDialog>},
      inputTreeStep}},
    {projectdialogs::OptionsApplyButton,
     {projectdialogs::OptionsDialog},
     0,
     {{"SAVEOPTIONINFO", routineStep<SAVEOPTIONINFO>, projectdialogs::OptionsDialog},
      {"LOADOPTIONINFO", routineStep<LOADOPTIONINFO>, projectdialogs::OptionsDialog},
      changeCheckStep}},
    // Sections: panel 223, "Define Section" 183 and the property panel 124.
    {section::AddSectionButton,
     {section::SectionListPanel, section::SectionPropertyPanel},
     0,
     {{"ADDPILESECTION", sectionStep<section::AddSectionButton>}, inputTreeStep}},
    {section::DeleteSectionButton,
     {section::SectionListPanel, section::SectionPropertyPanel},
     0,
     {{"DELETEPILESECTION", sectionStep<section::DeleteSectionButton>}, inputTreeStep}},
    {section::PanelApplyButton,
     {section::SectionPropertyPanel},
     0,
     {{"SAVEPILEINFO; CLOSESECTIONPROPERTYDIALOG; APPLYPILEINFO; LOADSECTIONPROPDIALOG",
       sectionStep<section::PanelApplyButton>},
      changeCheckStep}},
    {section::EditButton,
     {section::SectionListPanel},
     0,
     {{"LOADPILESECTION", sectionStep<section::EditButton>}}},
    {section::OkButton,
     {section::DefineSectionDialog},
     0,
     {{"SAVEPILESECTION; hide 183", sectionStep<section::OkButton>}, inputTreeStep}},
    {section::ApplyButton,
     {section::DefineSectionDialog},
     0,
     {{"SAVEPILESECTION; DISPLAYPILESECTION", sectionStep<section::ApplyButton>}}},
    // Bending stiffness 134 and 137.
    {section::NonlinearEditButton,
     {section::BendingOptionDialog},
     26,
     {{"show 137; LOADBENDINGSTIFFNESSDIALOG; DRAWPILESEGMENT(0)", bendingStep<section::NonlinearEditButton>}}},
    {section::LinearEditButton,
     {section::BendingOptionDialog},
     26,
     {{"show 137; LOADBENDINGSTIFFNESSDIALOG; DRAWPILESEGMENT(0)", bendingStep<section::LinearEditButton>}}},
    {section::OptionOkButton,
     {section::BendingOptionDialog},
     0,
     {{"hide 134; NONLINEARPILE", bendingStep<section::OptionOkButton>}, changeCheckStep}},
    {section::AddSegmentButton,
     {section::BendingInputDialog},
     0,
     {{"ADDPILESEGMENT", bendingStep<section::AddSegmentButton>}}},
    {section::SaveSegmentButton,
     {section::BendingInputDialog},
     0,
     {{"SAVENONLINEARBENDINGPROPS; DRAWPILESEGMENT", bendingStep<section::SaveSegmentButton>}}},
    {section::DeleteSegmentButton,
     {section::BendingInputDialog},
     0,
     {{"DELETEPILESEGMENT", bendingStep<section::DeleteSegmentButton>}}},
    {section::DefaultStiffnessButton,
     {section::BendingInputDialog},
     0,
     {{"EI := PILEE x PILEI", bendingStep<section::DefaultStiffnessButton>}}},
    // Pile-to-cap connections 135.
    {pilelayout::ConnectionOkButton,
     {pilelayout::ConnectionDialog},
     0,
     {{"hide 135; SAVEPILETOPCONNECTIONINPUT", gridStep<pilelayout::ConnectionOkButton>}, groundProfileStep}},
    {pilelayout::ConnectionApplyButton,
     {pilelayout::ConnectionDialog},
     0,
     {{"SAVEPILETOPCONNECTIONINPUT; LOADPILETOPCONNECTIONINPUT", gridStep<pilelayout::ConnectionApplyButton>},
      groundProfileStep}},
    // Pile layout: panel 182, dialogs 184 and 133 (each acts on the dialog that sent it). The 3D
    // view is rebuilt after the panel's Add and Delete and when a dialog is left; Apply and the
    // table's Add, Delete and Save leave it until then.
    {pilelayout::AddButton,
     {pilelayout::PileLayoutDialog, pilelayout::PileListPanel},
     0,
     {{"ADDPILELENGTH", layoutStep<pilelayout::AddButton>}, currentViewStep}},
    {pilelayout::DeleteButton,
     {pilelayout::PileLayoutDialog, pilelayout::PileListPanel},
     0,
     {{"DELETEPILELENGTH", layoutStep<pilelayout::DeleteButton>}, currentViewStep}},
    {pilelayout::EditButton,
     {pilelayout::PileListPanel},
     0,
     {{"LOADPILEPOS", layoutStep<pilelayout::EditButton>}}},
    {pilelayout::ApplyButton,
     {pilelayout::PileLayoutDialog, pilelayout::PilePositionDialog},
     0,
     {{"SAVEPILEPOS; PLOTPILELAYOUT; DISPLAYPILEPOS", layoutStep<pilelayout::ApplyButton>}}},
    {pilelayout::OkButton,
     {pilelayout::PileLayoutDialog, pilelayout::PilePositionDialog},
     0,
     {{"SAVEPILEPOS; hide 184; PLOTPILELAYOUT", layoutStep<pilelayout::OkButton>}, currentViewStep}},
    {pilelayout::CoordinatesButton,
     {pilelayout::PileLayoutDialog, pilelayout::PilePositionDialog},
     27,
     {{"show 154 modeless with picture 2040", layoutStep<pilelayout::CoordinatesButton>}}},
    {pilelayout::DisplayButton,
     {pilelayout::PileListPanel, pilelayout::PilePositionDialog},
     0,
     {{"show 185 modeless; PLOTPILELAYOUT", layoutStep<pilelayout::DisplayButton>}}},
    // The layout table 166 and the wizard 186.
    {pilelayout::TableLayoutButton,
     {pilelayout::PileLayoutDialog},
     0,
     {{"LOADPILELAYOUTTABLEINPUT; show 166", gridStep<pilelayout::TableLayoutButton>}}},
    {pilelayout::TableButton,
     {pilelayout::PileListPanel},
     0,
     {{"LOADPILELAYOUTTABLEINPUT; show 166", gridStep<pilelayout::TableButton>}}},
    {pilelayout::WizardLayoutButton,
     {pilelayout::PileLayoutDialog},
     0,
     {{"LOADWIZARDPILELAYOUTINPUT; show 186", gridStep<pilelayout::WizardLayoutButton>}}},
    {pilelayout::TableAddButton,
     {pilelayout::LayoutTableDialog},
     0,
     {{"ADDPILELAYOUTTABLEINPUT", gridStep<pilelayout::TableAddButton>}}},
    {pilelayout::TableDeleteButton,
     {pilelayout::LayoutTableDialog},
     0,
     {{"DELETEPILELAYOUTTABLEINPUT", gridStep<pilelayout::TableDeleteButton>}}},
    {pilelayout::TableSaveButton,
     {pilelayout::LayoutTableDialog},
     0,
     {{"SAVEPILELAYOUTTABLEINPUT; LOADPILELAYOUTTABLEINPUT", gridStep<pilelayout::TableSaveButton>}}},
    {pilelayout::TableOkButton,
     {pilelayout::LayoutTableDialog},
     0,
     {{"hide 166; SAVEPILELAYOUTTABLEINPUT; LOADPILEPOSLIST", gridStep<pilelayout::TableOkButton>}, currentViewStep}},
    {pilelayout::FirstSpacingButton,
     {pilelayout::LayoutWizardDialog},
     0,
     {{"SPACINGEDITDIRECTION := 1; LOADPILELAYOUTSPACING; show 187", gridStep<pilelayout::FirstSpacingButton>}}},
    {pilelayout::SecondSpacingButton,
     {pilelayout::LayoutWizardDialog},
     0,
     {{"SPACINGEDITDIRECTION := 2; LOADPILELAYOUTSPACING; show 187", gridStep<pilelayout::SecondSpacingButton>}}},
    {pilelayout::WizardOkButton,
     {pilelayout::LayoutWizardDialog},
     0,
     {{"hide 186; SAVEWIZARDPILELAYOUTINPUT; LOADPILEPOSLIST", gridStep<pilelayout::WizardOkButton>},
      inputTreeStep,
      undeformedViewStep}},
    {pilelayout::WizardCancelButton,
     {pilelayout::LayoutWizardDialog},
     0,
     {{"hide 186", gridStep<pilelayout::WizardCancelButton>}}},
    // Load cases: page 126 and the table 163. The loads picture follows the stored loads.
    {loads::AddCase,
     {loads::LoadCasePage},
     0,
     {{"ADDVELLISONTLOADCASE", routineStep<ADDVELLISONTLOADCASE>, loads::LoadCasePage}}},
    {loads::DeleteCase,
     {loads::LoadCasePage},
     0,
     {{"DELETEVELLISONTLOADCASE", routineStep<DELETEVELLISONTLOADCASE>, loads::LoadCasePage}}},
    {loads::SaveCase,
     {loads::LoadCasePage},
     0,
     {{"SAVEVELLISONTLOADCASE", routineStep<SAVEVELLISONTLOADCASE>, loads::LoadCasePage},
      {"OPENPILELOADINFO", routineStep<OPENPILELOADINFO>, loads::LoadCasePage}}},
    {loads::OkCase,
     {loads::LoadCasePage},
     0,
     {{"hide 110", hideStep<loads::LoadsDialog>},
      // The picture after the store: the profile dialog may be up beside the Loads dialog.
      {"SAVEVELLISONTLOADCASE", routineStep<SAVEVELLISONTLOADCASE>, loads::LoadCasePage},
      groundProfileStep,
      // The input tree lists the cases with their loads: it would show those before the OK.
      inputTreeStep,
      changeCheckStep}},
    {loads::AddRow,
     {loads::LoadCaseTable},
     0,
     {{"ADDPILELOADTABLEINPUT", routineStep<ADDPILELOADTABLEINPUT>, loads::LoadCaseTable}}},
    {loads::DeleteRow,
     {loads::LoadCaseTable},
     0,
     {{"DELETEPILELOADTABLEINPUT", routineStep<DELETEPILELOADTABLEINPUT>, loads::LoadCaseTable}}},
    {loads::SaveTable,
     {loads::LoadCaseTable},
     0,
     {{"SAVEPILELOADTABLEINPUT", routineStep<SAVEPILELOADTABLEINPUT>, loads::LoadCaseTable},
      {"LOADPILELOADTABLEINPUT", routineStep<LOADPILELOADTABLEINPUT>, loads::LoadCaseTable}}},
    {loads::OkTable,
     {loads::LoadCaseTable},
     0,
     {{"hide 163", hideStep<loads::LoadCaseTable>},
      {"SAVEPILELOADTABLEINPUT", routineStep<SAVEPILELOADTABLEINPUT>, loads::LoadCaseTable},
      inputTreeStep,
      pane3DStep,
      undeformedViewStep}},
    // Load options: pages 125, 112 and 123 with the tables 131 and 127; group factors 151. A
    // page is not hidden alone: the OK of a page hides the Loads dialog that holds it.
    {loads::OkCyclic,
     {loads::CyclicPage},
     0,
     {{"SAVECYCLELOADPARA", routineStep<SAVECYCLELOADPARA>, loads::CyclicPage},
      {"hide 110", hideStep<loads::LoadsDialog>},
      groundProfileStep,
      changeCheckStep}},
    {loads::DefineDistributed,
     {loads::DistributedPage},
     45,
     {{"show 131", showStep<loads::DistributedTable>},
      {"LOADDISTRIBUTEDLOADSTABLE", routineStep<LOADDISTRIBUTEDLOADSTABLE>},
      {"DRAWDISTRIBUTEDLOADS", routineStep<DRAWDISTRIBUTEDLOADS>}}},
    // A refused table keeps the dialog up with what was typed.
    {loads::OkDistributed,
     {loads::DistributedPage},
     0,
     {{"SAVEDISTRIBUTEDLOADPARA; hide 110",
       [](int) {
           // Store and hide share one step because the hide depends on the result of the store.
           // Steps return nothing, so two separate entries could not pass a refusal from one to
           // the next.
           if (SAVEDISTRIBUTEDLOADPARA()) hideDialog(loads::LoadsDialog);
       }},
      changeCheckStep}},
    {loads::AddLoad,
     {loads::DistributedTable},
     0,
     {{"ADDDISTRIBUTEDLOADS", routineStep<ADDDISTRIBUTEDLOADS>, loads::DistributedTable}}},
    {loads::DeleteLoad,
     {loads::DistributedTable},
     0,
     {{"DELETEDISTRIBUTEDLOADS", routineStep<DELETEDISTRIBUTEDLOADS>, loads::DistributedTable}}},
    {loads::ApplyLoads,
     {loads::DistributedTable},
     0,
     {{"UPDATEDISTRILOADS", routineStep<UPDATEDISTRILOADS>, loads::DistributedTable}}},
    {loads::DefineGroup,
     {loads::GroupEffectPage},
     46,
     {{"show 127", showStep<loads::PMultiplierTable>}, {"LOADPMULTIPLIERTABLE", routineStep<LOADPMULTIPLIERTABLE>}}},
    {loads::OkGroup,
     {loads::GroupEffectPage},
     0,
     {{"hide 110", hideStep<loads::LoadsDialog>},
      {"SAVEPMGROUPPARA", routineStep<SAVEPMGROUPPARA>, loads::GroupEffectPage},
      changeCheckStep}},
    {groupfactors::OkButton,
     {groupfactors::GroupFactorsDialog},
     0,
     {{"hide 151", hideStep<groupfactors::GroupFactorsDialog>},
      {"SAVEVELLISONTOPTION", routineStep<SAVEVELLISONTOPTION>, groupfactors::GroupFactorsDialog}}},
    // Colours: the soil layer's and the 3D display options'.
    {soillayer::ColourButton,
     {soillayer::SoilLayerDialog},
     0,
     {{"colour choice", colourStep<soillayer::ColourButton>}}},
    {view3d::PileColourButton,
     {view3d::DisplayOptionsDialog},
     0,
     {{"colour choice", colourStep<view3d::PileColourButton>}}},
    {view3d::CapColourButton,
     {view3d::DisplayOptionsDialog},
     0,
     {{"colour choice", colourStep<view3d::CapColourButton>}}},
    {view3d::DisplacementColourButton,
     {view3d::DisplayOptionsDialog},
     0,
     {{"colour choice", colourStep<view3d::DisplacementColourButton>}}},
    {view3d::MomentColourButton,
     {view3d::DisplayOptionsDialog},
     0,
     {{"colour choice", colourStep<view3d::MomentColourButton>}}},
    {view3d::ShearColourButton,
     {view3d::DisplayOptionsDialog},
     0,
     {{"colour choice", colourStep<view3d::ShearColourButton>}}},
    {view3d::SoilReactionColourButton,
     {view3d::DisplayOptionsDialog},
     0,
     {{"colour choice", colourStep<view3d::SoilReactionColourButton>}}},
    {view3d::AxialColourButton,
     {view3d::DisplayOptionsDialog},
     0,
     {{"colour choice", colourStep<view3d::AxialColourButton>}}},
};

// A "Color" button: the colour it sets (for the layer colour, of the layer chosen in the list),
// the colour dialog's title, the dialog that holds it and its swatch.
struct ColourButton {
    // The key chooseColour searches by. The same control needs a row in inputButtons with
    // colourStep, or its press never gets here.
    int control;
    // Made current before the list is read and again before the swatch is painted.
    int dialog;
    int list;  // the layer list the colour's index comes from (0: none)
    // Gives a reference to the stored colour, looked up at the time of the press. One signature
    // serves both kinds of colour: the soil layer's uses the index, while the others ignore it and
    // return their single variable.
    int& (*colour)(int index);
    // The caption of the colour dialog, which tells the user which of the colours is being
    // changed.
    const char* title;
    // The field painted in the new colour, and only after the choice was accepted.
    int swatch;
};

// Returns a reference to the options held in VIEW3DSTATE and not a copy. The functions in the
// table below hand out references to its members, and a copy would leave them pointing at a value
// already gone.
DisplayOptions3D& display() { return VIEW3DSTATE.options; }

// The first row is the only one with a list: with the third layer chosen, its function gets 3 and
// returns LAYERCOLOR(3), so that layer's colour is edited. The display option rows have list 0,
// and their functions get an index of 0 that they do not use. Pile and cap colours are variables
// of their own, while the five result colours lie in the 3D view's options.
const ColourButton colourButtons[] = {
    {soillayer::ColourButton, soillayer::SoilLayerDialog, soillayer::LayerList,
     [](int n) -> int& { return LAYERCOLOR(n); }, "Soil Layer Color", soillayer::ColourSwatch},
    {view3d::PileColourButton, view3d::DisplayOptionsDialog, 0, [](int) -> int& { return PILECOLOR3D; }, "Pile Color",
     view3d::PileSwatch},
    {view3d::CapColourButton, view3d::DisplayOptionsDialog, 0, [](int) -> int& { return CAPCOLOR3D; }, "Pile Cap Color",
     view3d::CapSwatch},
    {view3d::DisplacementColourButton, view3d::DisplayOptionsDialog, 0,
     [](int) -> int& { return display().DISPCOLOR3D; }, "Displacement Color", view3d::DisplacementSwatch},
    {view3d::MomentColourButton, view3d::DisplayOptionsDialog, 0, [](int) -> int& { return display().BMCOLOR3D; },
     "Bending Moment Color", view3d::MomentSwatch},
    {view3d::ShearColourButton, view3d::DisplayOptionsDialog, 0, [](int) -> int& { return display().SFCOLOR3D; },
     "Shear Force Color", view3d::ShearSwatch},
    {view3d::SoilReactionColourButton, view3d::DisplayOptionsDialog, 0, [](int) -> int& { return display().SRCOLOR3D; },
     "Soil Reaction Color", view3d::SoilReactionSwatch},
    {view3d::AxialColourButton, view3d::DisplayOptionsDialog, 0, [](int) -> int& { return display().AXIALCOLOR3D; },
     "Axial Force Color", view3d::AxialSwatch},
};

}  // namespace

// Returns true once a row matched, whatever its steps achieved: a table refused by its save
// routine still counts as handled. False means that no row fits this control and sender, so the
// caller can look elsewhere.
bool inputDialogButton(MessageRecordType& record) {
    for (const InputButton& b : inputButtons) {
        // Both tests must hold. The layout table button of the pile list panel, for example, is
        // passed over when the message comes from another dialog, and the search goes on to the
        // later rows.
        if (b.control != record.value1 || !sentBy(b.from, record.win)) continue;
        // Set before the steps run, so the code already stands for the dialog they are about to
        // show, and a later close can read it. The rows with a code are those that open a further
        // dialog, such as 46 for the group multipliers; OK, Apply, Add and Delete rows have 0 and
        // keep the code in force.
        if (b.inputStep != 0) INPUTSTEP = b.inputStep;
        // The sender is handed on so that steps shared by several dialogs can act on the one where
        // the button was pressed.
        runShellSteps(b.steps, record.win);
        return true;
    }
    return false;
}

// Lets the user edit one stored colour in place. The colour dialog writes straight into the
// variable the row refers to, so the old value is kept aside and put back unless the choice was
// accepted. The swatch is repainted only for an accepted colour, which keeps it equal to the
// stored one. A button that is not in the table changes nothing.
void chooseColour(int button) {
    for (const ColourButton& c : colourButtons) {
        if (c.control != button) continue;
        // The list below is looked up by its field number alone, so the dialog that holds it has
        // to be the current one first.
        WDialogSelect(c.dialog);
        // Stays 0 for a row without a list, whose colour function ignores it.
        int NUM = 0;
        if (c.list != 0) {
            NUM = chosenItemNumber(c.list);
            // With no layer chosen there is no colour to edit. Leaving here keeps the 0 from being
            // used as a layer number, and the colour dialog does not open.
            if (NUM == 0) return;
        }
        // Has to be a reference: the assignment of the old value further down must reach the
        // stored colour and not a local copy.
        int& colour = c.colour(NUM);
        // A copy by value, taken before the colour dialog can overwrite the variable it came from.
        const int INICOLOR = colour;
        WSelectColour(colour, c.title);
        // The swatch number is only meaningful in the row's own dialog, so that dialog is made
        // current again once the colour dialog has closed.
        WDialogSelect(c.dialog);
        // An answer of 1 is an accepted choice. After any other answer the stored colour returns
        // to what it was, and the swatch, not yet touched, still matches it.
        if (WInfoDialog(InfoDialog::Answer) == 1)
            WDialogColour(c.swatch, -1, colour);
        else
            colour = INICOLOR;
        // One press edits one colour, so the search ends with the first matching row.
        return;
    }
}
