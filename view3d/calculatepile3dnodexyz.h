#pragma once
// The pile nodes and the size unit of the 3D scenes. Scene axes: x = model x, y = minus model z,
// z = the model's vertical y (a level, upwards), in metres.
#include <vector>

#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

// Values at every node of every pile, first index the pile (1..piles), second the node (1 the
// head, NE + 1 the toe); sized by the build that owns them.
template <class T>
class PileNodeValues {
public:
    void allocate(int piles, int nodes) {
        piles_ = piles > 0 ? piles : 0;
        nodes_ = nodes > 0 ? nodes : 0;
        values_.assign(static_cast<std::size_t>(piles_) * static_cast<std::size_t>(nodes_), T{});
    }
    T& operator()(int pile, int node) { return values_[index(pile, node)]; }
    T operator()(int pile, int node) const { return values_[index(pile, node)]; }
    void fill(T v) { values_.assign(values_.size(), v); }
    int piles() const { return piles_; }
    int nodes() const { return nodes_; }

private:
    std::size_t index(int pile, int node) const {
        vl::checkIndex(pile, 1, piles_);
        vl::checkIndex(node, 1, nodes_);
        return static_cast<std::size_t>(pile - 1) * static_cast<std::size_t>(nodes_) + static_cast<std::size_t>(node - 1);
    }
    std::vector<T> values_;
    int piles_ = 0, nodes_ = 0;
};
using PileNodeArray = PileNodeValues<double>;
using PileNodeIntArray = PileNodeValues<int>;

using PileValues = vl::Array1<double, MAXPILES>;

// The NE + 1 nodes of each of the NPILE piles, equally spaced along the pile from the head at
// (PILEXG, PILEZG, Y0): ALPHA = -PILEALPHAG and BETA = PILEBETAG turn the depth into runs in x
// and in the second coordinate. The builders pass the negated head z, so the nodes come out in
// scene axes. NODE3DX/Y/Z must hold NPILE x (NE + 1) values.
void CALCULATEPILE3DNODEXYZ(int NE, int NPILE, const PileValues& PILELG, const PileValues& PILEXG,
                            const PileValues& PILEZG, const PileValues& PILEALPHAG, const PileValues& PILEBETAG,
                            double Y0, PileNodeArray& NODE3DX, PileNodeArray& NODE3DY, PileNodeArray& NODE3DZ);

// The size unit of the load and moment symbols: three times the mean of all the section widths
// in x and in z. With no section it is 1 m, so the symbols keep a size.
extern double AVERAGEPILEDIAMETER;
void CALCULATINGAVERAGEPILEDIAMETER();
