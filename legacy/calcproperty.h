#pragma once
// The section properties of the older "Pile" dialog (119): the shape chosen in radio group
// 1013 (circle, rectangle, octagon, H section, pipe) and its dimensions give the perimeter
// (1083), area (1084) and second moment of area (1085). A shape outside the five writes nothing.
void CALCPROPERTY();
