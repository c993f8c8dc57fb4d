/*
 * Defines the live 3D view settings and copies them, with the pile selection, to and from one
 * snapshot value.
 */
#include "model/view3dstate.h"

#include "model/inputpara.h"

VIEW3DSTATE_T VIEW3DSTATE;
int PILECOLOR;
int PILECAPCOLOR;
int VIEW3DQUANTITY;

DisplaySettings3D currentDisplaySettings3D() {
    DisplaySettings3D s;
    s.view = VIEW3DSTATE;
    s.pileColour = PILECOLOR;
    s.capColour = PILECAPCOLOR;
    s.quantity = VIEW3DQUANTITY;
    // The selection counts piles from 1, the snapshot from 0: pile 1 goes to shownPiles[0].
    for (int i = 1; i <= MAXPILES; ++i) s.shownPiles[i - 1] = PILE3DSELECT(i);
    return s;
}

void restoreDisplaySettings3D(const DisplaySettings3D& s) {
    VIEW3DSTATE = s.view;
    PILECOLOR = s.pileColour;
    PILECAPCOLOR = s.capColour;
    VIEW3DQUANTITY = s.quantity;
    for (int i = 1; i <= MAXPILES; ++i) PILE3DSELECT(i) = s.shownPiles[i - 1];
}
