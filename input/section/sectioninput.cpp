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

bool sectionButton(int button) {
    switch (button) {
        case AddSectionButton: ADDPILESECTION(); return true;
        case DeleteSectionButton: DELETEPILESECTION(chosenSection(SectionListPanel)); return true;
        case EditButton: LOADPILESECTION(); return true;
        case OkButton: closeDefineSection(); return true;
        case ApplyButton:
            SAVEPILESECTION();
            DISPLAYPILESECTION();
            return true;
        case PanelApplyButton:
            SAVEPILEINFO();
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

void closeDefineSection() {
    SAVEPILESECTION();
    if (!isLoaded(DefineSectionDialog)) return;
    WDialogSelect(DefineSectionDialog);
    WDialogHide();
}

void closeSectionPropertyPanel() {
    if (!isLoaded(SectionPropertyPanel)) return;
    WDialogSelect(SectionPropertyPanel);
    WDialogHide();
    SAVEPILEINFO();
    CLOSESECTIONPROPERTYDIALOG();
}

void redrawSectionPropertyPicture() {
    if (const int n = chosenSection(SectionPropertyPanel)) drawSectionSketch(STSECTION(n));
}
