/*
 * Fills the model's global arrays with a synthetic pile group, so no input file is needed. A group
 * starts from the default model, then gets its sections, piles, soil layers and loads, and the
 * load resultant is updated last because it follows from them. The layer step also works alone
 * with another profile. Writing a project builds the same group, saves it and resets the model.
 */
#include "benchmodel.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "model/calculatetotalvellisontforce.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "model/saveinputbinaryfile.h"

namespace {

// Sands over soft and stiff clays over weak and massive rock; the unit weights are total ones.
const BenchLayer kLayers[] = {
    {1.5, GRANULARSOIL, 0, {18.0, 34.0, 0, 0, 24000.0, 31, 0, 0}},          // API sand, dry
    {2.0, GRANULARSOIL, 1, {19.0, 32.0, 0, 0, 16300.0, 32, 0, 0}},          // Reese sand
    {2.5, COHESIVESOIL, 1, {17.0, 20.0, 0.02, 0.5, 0, 22, 1.5, 0}},         // Matlock soft clay
    {2.5, COHESIVESOIL, 1, {17.5, 30.0, 0.01, 0.5, 0, 21, 2.0, 0}},         // API soft clay
    {3.0, COHESIVESOIL, 1, {19.0, 80.0, 0.005, 0, 135000.0, 25, 2.0, 0}},   // stiff clay with water
    {3.0, COHESIVESOIL, 1, {18.0, 60.0, 0.007, 30000.0, 0.45, 51, 0, 2000}},  // elastic-plastic clay
    {3.0, COHESIVESOIL, 1, {19.5, 100.0, 0.005, 0.25, 270000.0, 24, 0, 0}},   // stiff clay, initial modulus
    {3.0, GRANULARSOIL, 1, {20.0, 38.0, 0, 0, 33000.0, 31, 0, 0}},          // API sand, dense
    {4.0, ROCK, 1, {22.0, 2.0, 0.0005, 50000.0, 60.0, 41, 0.1, 1000.0}},    // weak rock
    {15.0, ROCK, 1, {23.0, 20.0, 10.0, 961000.0, 50.0, 43, 0, 0}},          // massive rock
};

void setSection(int s, int installation, int shape, double P1, double P2, double E) {
    PTSECTION(s) = installation;
    STSECTION(s) = shape;
    P1SECTION(s) = P1;
    P2SECTION(s) = P2;
    P3SECTION(s) = P4SECTION(s) = P5SECTION(s) = 0.0;
    double perimeter = 0, area = 0, netArea = 0, Ixx = 0, Izz = 0;
    // The results come back through the reference arguments, and the net area is not stored. For
    // the pipe, P1 and P2 are the outer and inner diameters: (0.6 - 0.568) / 2 gives the 0.016 m
    // wall.
    PILESECTIONPROPERTIES(shape, P1, P2, 0.0, 0.0, 0.0, perimeter, area, netArea, Ixx, Izz);
    PILELSSECTION(s) = perimeter;
    PILEASSECTION(s) = area;
    // P1 serves as the width in both directions, which suits the round sections used here.
    PILEDXSECTION(s) = PILEDZSECTION(s) = P1;
    PILEESECTION(s) = E;
    PILEIXXSECTION(s) = Ixx;
    PILEIZZSECTION(s) = Izz;
}

// Outer two rows raked outwards: 10° at the edge, 5° next to it, vertical inside.
double rakeDegrees(int index, int count) {
    // With fewer than four rows the two edge pairs would overlap, so the piles stay vertical; four
    // rows give -10, -5, 5 and 10.
    if (count < 4) return 0.0;
    if (index == 0) return -10.0;
    if (index == 1) return -5.0;
    if (index == count - 2) return 5.0;
    if (index == count - 1) return 10.0;
    return 0.0;
}

}  // namespace

void setSoilLayers(std::span<const BenchLayer> layers) {
    // The model's arrays count from 1 and the span from 0, hence k - 1 and r - 1. Entries beyond
    // LAYERNO are not touched and keep what they held.
    LAYERNO = static_cast<int>(layers.size());
    for (int k = 1; k <= LAYERNO; ++k) {
        const BenchLayer& l = layers[k - 1];
        LAYERTHK(k) = l.thickness;
        LAYERTYPE(k) = l.soilClass;
        WATERTABLE(k) = l.water;
        for (int r = 1; r <= PYPARAROWS; ++r) PYPARA(r, k) = l.pypara[r - 1];
    }
}

void makeBenchmarkModel(int nx, int nz, int NE_) {
    DEFAULTNEWINPUTFILE();
    NE = NE_;

    const double D = 0.6, spacing = 3.0 * D;
    PILESECNUM = 2;
    setSection(1, BOREDPILE, 1, D, 0.0, 3.0e7);    // concrete, circular
    setSection(2, DRIVENPILE, 5, D, 0.568, 2.0e8);  // steel pipe, 16 mm wall

    PILEN = nx * nz;
    const double lengths[3] = {22.0, 24.0, 26.0};
    const int connections[3] = {PINNED, RIGID, PARTIALLYRESTRAINED};
    for (int iz = 0; iz < nz; ++iz) {
        for (int ix = 0; ix < nx; ++ix) {
            const int i = 1 + ix + iz * nx;
            // The layout is centred on the origin: 20 piles at 1.8 m run from -17.1 m to 17.1 m.
            PILEXG(i) = (ix - 0.5 * (nx - 1)) * spacing;
            PILEZG(i) = (iz - 0.5 * (nz - 1)) * spacing;
            PILETYPEG(i) = 1 + ix % 2;
            PILELG(i) = lengths[iz % 3];
            // The rake is stored as a slope, about 0.176 for 10°, and the angles below are derived
            // from the stored slopes, so these come first.
            PILEXBG(i) = std::tan(rakeDegrees(ix, nx) * std::numbers::pi / 180.0);
            PILEZBG(i) = std::tan(rakeDegrees(iz, nz) * std::numbers::pi / 180.0);
            PILEALPHAG(i) = batterAngle(PILEXBG(i));
            PILEBETAG(i) = batterAngle(PILEZBG(i));
            BOUNDARYOPTIONARRAY(i) = connections[(ix + iz) % 3];
            PILEHEADSPRINGARRAY(i) = 2.0e5;
            PMXC(i) = PMZC(i) = 1.0;
        }
    }

    setSoilLayers(kLayers);

    PMOPTION = GENERATEDPMULTIPLIERS;

    // Per pile: 600 kN down, 60 kN and 40 kN across, and the cap's moments.
    const double n = PILEN;
    LOADNUM = 1;
    FX(1) = 60.0 * n;
    FY(1) = -600.0 * n;
    FZ(1) = -40.0 * n;
    MX(1) = 200.0 * n;
    MY(1) = 60.0 * n;
    MZ(1) = -300.0 * n;
    XCOORD(1) = 0.5;
    ZCOORD(1) = -0.5;
    updateLoadResultant();
}

std::filesystem::path writeBenchmarkProject(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const std::filesystem::path project = dir / "benchmark.grp";
    makeBenchmarkModel();
    if (!SAVEINPUTBINARYFILE(project.string()).ok) throw std::runtime_error("cannot write " + project.string());
    // Reached only after a successful save; when the save throws, the benchmark group stays in the
    // model.
    DEFAULTNEWINPUTFILE();
    return project;
}
