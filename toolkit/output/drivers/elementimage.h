#pragma once
// The picture of an image-file element for the drivers that draw it pixel by pixel.
#include <vector>

// Element 38's picture from the image file the sender named (OutputName), ElementIX(2) by
// ElementIY(2) pixels, loaded silently: a failure leaves its number as the reply and as the
// last error, its system code in ElementCount; success puts the previous last error back.
bool loadElementImage(std::vector<int>& pixels, int width, int height);
