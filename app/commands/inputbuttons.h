#pragma once
// The push buttons of the input dialogs: title, analysis options, soil layers, sections and
// bending stiffness, pile layout, pile-to-cap connections, loads, load options and group
// effects, and the colour buttons. A button is known by its control id and the dialogs that hold
// it: the same id in another dialog is another button. The dialogs that share a button (the pile
// and section panels and dialogs) get the sender passed on, so each acts on its own fields. Each
// stored change is followed by the refreshes it calls for.
struct MessageRecordType;

// Runs the handler of the record's control id; false when the id has none here.
bool inputDialogButton(MessageRecordType& record);

// The colour dialog for the colour behind a "Color" button (1007, 1367, 1368, 1456 to 1459,
// 1514): OK stores the colour at once and paints the button's swatch; any other answer keeps
// the old colour. The layer colour (1007) needs a layer chosen in the list; without one nothing
// opens.
void chooseColour(int button);
