#pragma once
// The normal (a, b, c) of facet f of a model from its first three corners, (p2 - p1) x (p3 - p2): not
// normalised (its length is twice the triangle's area), pointing to the side from which the
// corners run counter-clockwise.
#include "toolkit/base/heaparray.h"
#include "toolkit/graphics3d/model/model3d.h"

void YYFacetPlane(int facet, const vl::HeapArray1<float>& x, const vl::HeapArray1<float>& y,
                  const vl::HeapArray1<float>& z, float& a, float& b, float& c, const Model3DType& m = Model3D);
