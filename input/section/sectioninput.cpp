#include "input/section/sectioninput.h"

#include "input/section/loadpilesection.h"
#include "input/section/savepilesection.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "input/section/sectionlist.h"
#include "input/section/sectionpropertypanel.h"
#include "input/section/sectionreactions.h"
#include "input/section/sectionsketches.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace section;

namespace {

// Both panels list the same sections: after a Delete the property panel, when it is loaded,
// lists them anew with panel 223's choice and shows that section. Its old list would name the
// sections that moved down by their old numbers, and its Apply store what it shows over them.
void followSectionList() {
    const int chosen = chosenSection(SectionListPanel);
    showPanelSection(chosen == 0 ? 1 : chosen);
}

}  // namespace

bool sectionButton(int dialog, int button) {
    switch (button) {
        case AddSectionButton:
            ADDPILESECTION();
            return true;
        case DeleteSectionButton:
            // The section chosen in the list beside the button that was pressed.
            DELETEPILESECTION(chosenSection(dialog == SectionPropertyPanel ? SectionPropertyPanel : SectionListPanel));
            followSectionList();
            return true;
        case EditButton: LOADPILESECTION(); return true;
        case OkButton: closeDefineSection(); return true;
        case ApplyButton:
            // A refused store leaves what was typed in view to be mended.
            if (SAVEPILESECTION()) DISPLAYPILESECTION();
            return true;
        case PanelApplyButton:
            if (!SAVEPILEINFO()) return true;  // what was typed stays in view to be mended
            CLOSESECTIONPROPERTYDIALOG();
            APPLYPILEINFO();
            LOADSECTIONPROPDIALOG();
            return true;
        default: return false;
    }
}

bool sectionFieldChanged(int field) {
    switch (field) {
        case TypeMenu: CLICKPILETYPE(); return true;
        case ShapeMenu: CLICKPILESECTIONOPTION(); return true;
        case Dir1Radio:
        case Dir2Radio: clickSectionDirection(); return true;
        default: return false;
    }
}

void panelSectionChosen() { showPanelSection(chosenSection(SectionPropertyPanel)); }

void closeDefineSection() {
    if (!SAVEPILESECTION() || !isLoaded(DefineSectionDialog)) return;
    WDialogSelect(DefineSectionDialog);
    WDialogHide();
}

void closeSectionPropertyPanel() {
    if (!isLoaded(SectionPropertyPanel)) return;
    // Refused dimensions keep the panel up with what was typed.
    if (!SAVEPILEINFO()) return;
    WDialogSelect(SectionPropertyPanel);
    WDialogHide();
    CLOSESECTIONPROPERTYDIALOG();
}

void redrawSectionPropertyPicture() {
    if (const int n = chosenSection(SectionPropertyPanel)) drawSectionSketch(STSECTION(n));
}
