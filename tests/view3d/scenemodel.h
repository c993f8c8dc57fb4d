#pragma once
// Reading the 3D model a scene builder left: counts, vertices, polylines and facets by colour.
#include <array>
#include <string_view>
#include <vector>

struct Counts {
    int vertices = 0, facets = 0, lines = 0, materials = 0;
    bool operator==(const Counts&) const = default;
    Counts operator-(const Counts& o) const {
        return {vertices - o.vertices, facets - o.facets, lines - o.lines, materials - o.materials};
    }
    Counts operator+(const Counts& o) const {
        return {vertices + o.vertices, facets + o.facets, lines + o.lines, materials + o.materials};
    }
};
// Vertices, facets, polylines and defined materials of the model now.
Counts modelCounts();
// What a text in font 301 adds to a model (measured in a model of its own).
Counts textAdds(std::string_view text);

struct Point {
    float x = 0, y = 0, z = 0;
};
Point vertexAt(int n);
std::vector<Point> lineVertices(int line);
std::vector<Point> facetVertices(int facet);
int lineColour(int line);
int lineWidth(int line);
int facetColour(int facet);
// The polylines (facets) whose material has the colour, in model order.
std::vector<int> linesOfColour(int colour);
std::vector<int> facetsOfColour(int colour);

// The direction (end less start) of each two-point line of the colour that starts at `from`.
std::vector<Point> linesFrom(int colour, const Point& from);
// A pile's axes u, v, w by hand from its batters, in scene axes (x, -z, level): u along
// (Xb, -1, Zb) of global x, y (up), z, towards the toe; w = (-u_y, u_x, 0); v = w x u; each
// of unit length.
std::array<Point, 3> pileAxes(double Xb, double Zb);

// Four piles of four batters, then four without a z batter (the vertical pile among them), as
// (Xb, Zb) of piles 1 to 4: the sets the local axes are checked with.
extern const double kLocalAxesBatterSets[2][4][2];
// Expects each of piles 1 to 4 to have its local axes u, v, w (green, blue, red) drawn from its
// head at the level `level`, one metre long, as pileAxes gives them for its batters.
void expectLocalAxesAtTheHeads(const double (&batters)[4][2], float level);
