#pragma once
// The OpenGL commands of a display list, written down before they are made: the renderer writes
// a part's list here, and the platform compiles them only where the same commands were not
// compiled in its context before (plat::GlContext::keptList). Arguments are kept bit for bit,
// so equal records make the same calls.
#include <cstdint>
#include <span>
#include <vector>

namespace vl {

class GlCommands {
public:
    void clear() { words_.clear(); }
    void begin(unsigned mode);
    void end();
    void vertex(float x, float y, float z);
    void normal(float a, float b, float c);
    void edgeFlag(bool visible);
    void colour(float r, float g, float b);
    void material(unsigned face, unsigned name, float value);
    void material(unsigned face, unsigned name, const float (&values)[4]);
    void lineWidth(float width);
    void polygonMode(unsigned face, unsigned mode);
    void enable(unsigned capability);
    void disable(unsigned capability);
    void depthFunc(unsigned function);

    std::span<const std::uint32_t> words() const { return words_; }
    // Makes the calls written down, in their order, in the current context.
    void issue() const;

private:
    template <class... Words>
    void put(Words... words);
    std::vector<std::uint32_t> words_;  // an operation code, then its arguments
};

}  // namespace vl
