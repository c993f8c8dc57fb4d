#pragma once
// The layout wizard (dialog 186) and its spacing table (dialog 187): the layout type, the two
// counts with the spacing of every row or ring, one section and one length; its OK replaces the
// whole layout through the generator. Both dialogs keep what the user left in them.

// Loads (or selects) dialog 186 and fills the section menu, with the section of pile
// CURRENTITEMNUM chosen (pile 1 while it is 0), and the two counts. Leaves 186 current. What the
// wizard then shows is kept, for wizardEdited.
void LOADWIZARDPILELAYOUTINPUT();
// Whether the user changed anything in the wizard (its fields, or the spacings stored from
// dialog 187) since LOADWIZARDPILELAYOUTINPUT filled it.
bool wizardEdited();
// The type menu changed: the count labels follow the type; the second "Edit Spacing" button is
// hidden for rings, whose piles are spread by angle.
void CLICKPILELAYOUTTYPEMENU();
// Stores the counts, then fills dialog 187 with the spacings of DIRECTION (1 the X rows or the
// rings, 2 the Z rows) under its title. Leaves 187 current.
void LOADPILELAYOUTSPACING(const int& DIRECTION);
// Stores the counts and the spacings dialog 187 shows for SPACINGDIRECTION.
void SAVEPILELAYOUTSPACING();
// Stores the counts and generates the layout of the chosen type, section and length; more than
// 500 piles, or no length, are refused with a message and change nothing else.
void SAVEWIZARDPILELAYOUTINPUT();
