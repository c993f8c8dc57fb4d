#pragma once
// What the tables along the piles and at the pile heads share: the list of the piles marked for
// display, the two band colours, and the result cells of one node.
#include <array>
#include <span>

#include "model/capacities.h"

namespace resulttables {

inline constexpr int LightGrey = 12632256;   // grid lines, (192, 192, 192)
inline constexpr int OddBand = 16769476;     // 1st, 3rd ... pile or row, (196, 225, 255)
inline constexpr int EvenBand = 14674687;    // 2nd, 4th ..., (255, 234, 223)
inline constexpr char CellFormat[] = "(F14.3)";

// The band of the k-th pile (or row) of a table, counted from 1.
constexpr int bandColour(int k) { return k % 2 == 1 ? OddBand : EvenBand; }

// The piles 1..PILEN whose PILE3DSELECT is 1 or more, in pile order.
struct PileList {
    std::array<int, MAXPILES> PILENO{};
    int PILENUM = 0;
};
PileList markedPiles();

// Nodes of a pile, NE + 1; 0 when NE lies outside what the result arrays hold.
int nodesPerPile();

// The cells of the result quantities (RESULTQUANTITY codes, in order) of one node, from
// `firstColumn` on, each written with CellFormat.
void putResultCells(int grid, int row, int firstColumn, int pile, int node, std::span<const int> quantities);

// A table without a marked pile: one row with every cell empty and uncoloured.
void showNoPile(int grid);

}  // namespace resulttables
