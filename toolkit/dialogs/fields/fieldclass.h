#pragma once
// Field classes: what a field of a dialog is, decided by the control class its template names
// (the window class of the field), and the field-kind codes the field information query answers.
#include "resources/resourcedata.h"

enum class FieldClass {
    Edit, IntegerEdit, IntegerSpin, RealEdit, RealSpin, DoubleEdit, DoubleSpin,
    Button, Static, ListBox, ComboBox, Trackbar, Progress, UpDown, TreeView, Tab, Header,
    ScrollBar, Grid,
};

FieldClass fieldClassOf(res::ControlClass c);

// The six numeric classes of the toolkit's own and their spin variants.
bool isNumericClass(FieldClass c);
bool isSpinClass(FieldClass c);

// Field-kind codes 0 to 17: 1 text label, 2 other static, 3 group box, 4 edit, 5-7 integer,
// real and double fields, 8 push button, 9 check box, 10 radio button, 11 combo box, 12 list
// box, 13 tab control, 14 progress bar, 15 grid, 16 trackbar, 17 tree view, 0 anything else.
int fieldKindCode(FieldClass c, const res::StyleSet& style);
