#pragma once
// Shows a soil layer in the soil layer dialog (120) and its pages "Basic" (121) and
// "Advanced" (122). The shell loads and shows the dialog, selects page 121 and sets its input
// step, then calls INITIALSOILINPUT; a layer number outside the layers in use shows nothing.

// Fills the whole dialog for layer SELECTEDLAYER: name, colour, layer list, buttons, both pages.
void INITIALSOILINPUT();
// Shows layer n on both pages; the list, the buttons and the selected page stay as they are.
void DISPLAYSOILLAYER(const int& n);
// Lays page 122 out again for the layer selected in the list, with the class the class menu
// shows and defaults from what page 121 shows now. The shell calls it when page 122 is chosen.
void UPDATEADVANTABINPUT();
