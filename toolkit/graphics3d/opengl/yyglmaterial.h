#pragma once
// Applies material m to what follows in a display list being compiled: its colour (white when
// undefined), and in the lit styles (3 and above) its shininess and specular reflectance.
void YYGlMaterial(int style, int material);
