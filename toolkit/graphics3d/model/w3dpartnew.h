#pragma once
// Begins a new part of the 3D model and returns its number in `part` (0 and error TooManyParts when
// the model holds MAXPART parts). New facets and polylines can use only the new part's vertices.
void W3dPartNew(int& part);
