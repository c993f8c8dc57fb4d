/*
 * Records OpenGL calls as a flat run of 32-bit words and plays them back. Each writing method
 * appends an operation code and its arguments through put, and issue walks the words in the same
 * order. The number of words a method writes must equal the number its case steps over, or the
 * rest of the record is misread.
 */
#include "toolkit/graphics3d/opengl/glcommands.h"

#include <GL/gl.h>

#include <bit>

namespace vl {

namespace {

// A new operation needs a code here, a writing method and a case in issue. Without the case, its
// arguments would be taken for codes.
enum Op : std::uint32_t {
    Begin,
    End,
    Vertex,
    Normal,
    EdgeFlag,
    Colour,
    Material,
    Material4,
    LineWidth,
    PolygonMode,
    Enable,
    Disable,
    DepthFunc,
};

// Keeps the bit pattern, so 1.0f is stored as 0x3F800000; a plain conversion would drop the
// fraction.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }
float real(std::uint32_t w) { return std::bit_cast<float>(w); }

}  // namespace

// Converts each argument by value, so a float has to pass through bits first; 0.5f given directly
// would be stored as 0.
template <class... Words>
void GlCommands::put(Words... words) {
    const std::uint32_t w[] = {static_cast<std::uint32_t>(words)...};
    words_.insert(words_.end(), std::begin(w), std::end(w));
}

void GlCommands::begin(unsigned mode) { put(Begin, mode); }
void GlCommands::end() { put(End); }
// Appends four words, the code and three coordinates, which is why the matching case steps on by 3
// after the code.
void GlCommands::vertex(float x, float y, float z) { put(Vertex, bits(x), bits(y), bits(z)); }
void GlCommands::normal(float a, float b, float c) { put(Normal, bits(a), bits(b), bits(c)); }
void GlCommands::edgeFlag(bool visible) { put(EdgeFlag, visible ? 1u : 0u); }
void GlCommands::colour(float r, float g, float b) { put(Colour, bits(r), bits(g), bits(b)); }
void GlCommands::material(unsigned face, unsigned name, float value) { put(Material, face, name, bits(value)); }
void GlCommands::material(unsigned face, unsigned name, const float (&v)[4]) {
    put(Material4, face, name, bits(v[0]), bits(v[1]), bits(v[2]), bits(v[3]));
}
void GlCommands::lineWidth(float width) { put(LineWidth, bits(width)); }
void GlCommands::polygonMode(unsigned face, unsigned mode) { put(PolygonMode, face, mode); }
void GlCommands::enable(unsigned capability) { put(Enable, capability); }
void GlCommands::disable(unsigned capability) { put(Disable, capability); }
void GlCommands::depthFunc(unsigned function) { put(DepthFunc, function); }

void GlCommands::issue() const {
    const std::uint32_t* w = words_.data();
    const std::uint32_t* const last = w + words_.size();
    // Each case takes its arguments and steps past them.
    while (w < last) {
        // The increment passes the code first, so w[0] is the first argument in each case.
        switch (*w++) {
            case Begin: glBegin(w[0]); w += 1; break;
            case End: glEnd(); break;
            case Vertex: glVertex3f(real(w[0]), real(w[1]), real(w[2])); w += 3; break;
            case Normal: glNormal3f(real(w[0]), real(w[1]), real(w[2])); w += 3; break;
            case EdgeFlag: glEdgeFlag(w[0] ? GL_TRUE : GL_FALSE); w += 1; break;
            case Colour: glColor3f(real(w[0]), real(w[1]), real(w[2])); w += 3; break;
            case Material: glMaterialf(w[0], w[1], real(w[2])); w += 3; break;
            case Material4: {
                // glMaterialfv wants four floats in a row, so the words are turned back into a
                // local array. The step of 6 covers face, name and these four values.
                const float v[4] = {real(w[2]), real(w[3]), real(w[4]), real(w[5])};
                glMaterialfv(w[0], w[1], v);
                w += 6;
                break;
            }
            case LineWidth: glLineWidth(real(w[0])); w += 1; break;
            case PolygonMode: glPolygonMode(w[0], w[1]); w += 2; break;
            case Enable: glEnable(w[0]); w += 1; break;
            case Disable: glDisable(w[0]); w += 1; break;
            case DepthFunc: glDepthFunc(w[0]); w += 1; break;
        }
    }
}

}  // namespace vl
