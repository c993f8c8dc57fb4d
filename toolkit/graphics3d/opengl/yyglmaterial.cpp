/*
 * Records a model material in a display list: the packed colour is split and scaled to 0..1, and
 * the lit styles add front-face shininess and specular.
 */
#include "toolkit/graphics3d/opengl/yyglmaterial.h"

#include <GL/gl.h>

#include "toolkit/base/colour.h"

void YYGlMaterial(vl::GlCommands& list, int style, int material, const Model3DType& m) {
    int r = 0, g = 0, b = 0;
    YYRGBSplit(m.MaterialColour(material), &r, &g, &b);
    list.colour(r / 255.0f, g / 255.0f, b / 255.0f);
    if (style < 3) return;
    // Shininess 0..1 spans the exponents 128/15..128.
    list.material(GL_FRONT, GL_SHININESS, (1.0f + 14.0f * m.MaterialShininess(material)) * 128.0f / 15.0f);
    // One value serves red, green and blue, so the highlight is grey, whatever the material's
    // colour.
    const float t = m.MaterialSpecular(material);
    const float specular[4] = {t, t, t, 1.0f};
    list.material(GL_FRONT, GL_SPECULAR, specular);
}
