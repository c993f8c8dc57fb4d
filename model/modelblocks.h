#pragma once
// The parts of the model that both model files hold, as their readers take them before the model
// does (a file is read and checked whole first), and the one routine of each that puts a part into
// the model once the whole file has passed. The tables give the reals of a section and of a load
// case in the order of the project file, for its writer, reader and change check alike.
#include <array>

#include "model/inputpara.h"

struct OptionsBlock {
    int nload = 0, nstep = 0, ne = 0, unitType = 0;
    double maxDisp = 0, tol = 0, stinc = 0;
};

// Both the batters and their angles: each file holds one and the reader derives the other.
struct PileBlock {
    int section = 0;
    double x = 0, z = 0, xBatter = 0, zBatter = 0, alpha = 0, beta = 0, length = 0;
};

inline constexpr std::array<Array1<double, MAXSECTIONS>*, 10> SECTIONREALS = {
    &PILEDXSECTION, &PILEDZSECTION, &PILEIXXSECTION, &PILEIZZSECTION, &PILEESECTION,
    &P1SECTION,     &P2SECTION,     &P3SECTION,      &P4SECTION,      &P5SECTION};
inline constexpr const char* SECTIONREALNAMES[SECTIONREALS.size()] = {
    "width across x", "width across z", "second moment about x", "second moment about z", "Young's modulus",
    "dimension",      "dimension",      "dimension",             "dimension",             "dimension"};

struct SectionBlock {
    int installation = 0, shape = 0;
    double reals[SECTIONREALS.size()] = {};  // in the order of SECTIONREALS
};

struct LayerBlock {
    vl::FixedText<256> name;
    int water = 0, soilClass = 0;
    double thickness = 0;
    double pypara[PYPARAROWS] = {};
    int colour = 0, defaultStiffness = 0, defaultStrength = 0, defaultPypara = 0;
};

inline constexpr std::array<Array1<double, MAXLOADCASES>*, 8> LOADCASEREALS = {&FX, &FY, &FZ, &MX,
                                                                              &MY, &MZ, &XCOORD, &ZCOORD};

void applyOptions(const OptionsBlock& o);
void applyPile(int i, const PileBlock& p);
// The section's perimeter and area follow from its dimensions.
void applySection(int s, const SectionBlock& c);
void applyLayer(int l, const LayerBlock& y);
