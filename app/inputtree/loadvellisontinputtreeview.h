#pragma once
// The input tree: a read-only outline of the model in field 1556 of dialog 225, the lower part
// of the input pane. Four groups (analysis options, pile sections, soil layers, pile-head load
// cases) with every value and its unit label.

// Empties the tree and builds it again from the model; dialog 225 is the current dialog
// afterwards. Values are shown as stored, only the unit labels follow UNITTYPE. The groups
// "Pile Sections", "Soil Layers" and "Pile Head Loads" come back expanded, everything else
// collapsed. A failing tree operation is reported by the toolkit and the rebuild goes on.
void LOADVELLISONTINPUTTREEVIEW();
