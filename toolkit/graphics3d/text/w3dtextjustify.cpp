/*
 * Checks and stores the two settings independently, so an unusable value for one does not block
 * the other.
 */
#include "toolkit/graphics3d/text/w3dtextjustify.h"

#include "toolkit/graphics3d/model/model3d.h"

void W3dTextJustify(std::optional<int> horizontal, std::optional<int> number) {
    auto valid = [](std::optional<int> v) { return v && *v >= 0 && *v <= 2; };
    if (valid(horizontal)) Model3D.TextJustify = *horizontal;
    if (valid(number)) Model3D.TextNumberJustify = *number;
}
