/*
 * Fills a polygon whose colour is blended between its vertices. The vertices live in shared
 * arrays: integer points and packed colours in ShadedPolygon, float points for the triangulation
 * in PolygonWork, all under the same index. A caller sizes them with allocate, stores the vertices
 * and calls the fill, which merges repeated points, cuts the polygon into triangles and either
 * hands these to a driver or scans them into pixels. Merging edits the arrays and the count in
 * place, so the vertices must be stored again before another fill.
 */
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "toolkit/geometry/triangulatepolygon.h"
#include "toolkit/graphics/state/graphicsstate.h"

ShadedPolygonType ShadedPolygon;

// The arrays only grow here. PolygonWork is checked by itself because other shapes use and release
// it, so its size can differ from that of the other arrays.
void ShadedPolygonType::allocate(int n) {
    const std::size_t size = static_cast<std::size_t>(std::max(0, n));
    if (PointsIX.size() < size) PointsIX.resize(size), PointsIY.resize(size), PointsColour.resize(size);
    if (PolygonWork.x.size() < size) PolygonWork.x.resize(size), PolygonWork.y.resize(size);
    ShadedPointCount = n;
}

namespace {

using Channels = std::array<int, 3>;

// The first channel is the lowest byte: 66051 splits into 3, 2 and 1, and pack returns 3 + 512 +
// 65536 = 66051.
Channels split(int colour) { return {colour & 255, (colour >> 8) & 255, (colour >> 16) & 255}; }
int pack(const Channels& c) { return c[0] + 256 * c[1] + 65536 * c[2]; }

// Removes vertex k (0-based) from every vertex array.
void removeVertex(int k, int n) {
    ShadedPolygonType& s = ShadedPolygon;
    for (int i = k; i + 1 < n; ++i) {
        const std::size_t a = static_cast<std::size_t>(i), b = a + 1;
        PolygonWork.x[a] = PolygonWork.x[b], PolygonWork.y[a] = PolygonWork.y[b];
        s.PointsIX[a] = s.PointsIX[b], s.PointsIY[a] = s.PointsIY[b], s.PointsColour[a] = s.PointsColour[b];
    }
}

bool samePoint(int a, int b) {
    const ShadedPolygonType& s = ShadedPolygon;
    return s.PointsIX[static_cast<std::size_t>(a)] == s.PointsIX[static_cast<std::size_t>(b)] &&
           s.PointsIY[static_cast<std::size_t>(a)] == s.PointsIY[static_cast<std::size_t>(b)];
}

// Merges runs of equal consecutive vertices into their first, with the run's mean colour; false
// when a three-vertex polygon turns out degenerate.
bool mergeRepeats(int& n) {
    ShadedPolygonType& s = ShadedPolygon;
    // The run's channel sums are kept until it ends, so each merged vertex weighs the same:
    // channel values 10, 20 and 60 give 30, where averaging pair by pair would give 37.
    Channels sums{};
    int run = 1;
    auto close = [&](int i) {
        if (run > 1) {
            Channels mean{};
            for (int c = 0; c < 3; ++c) mean[static_cast<std::size_t>(c)] = sums[static_cast<std::size_t>(c)] / run;
            s.PointsColour[static_cast<std::size_t>(i)] = pack(mean);
        }
        run = 1;
    };
    int i = 0;
    while (i < n - 1) {
        if (samePoint(i, i + 1)) {
            if (n == 3) return false;
            if (run == 1) sums = split(s.PointsColour[static_cast<std::size_t>(i)]);
            const Channels next = split(s.PointsColour[static_cast<std::size_t>(i + 1)]);
            for (int c = 0; c < 3; ++c) sums[static_cast<std::size_t>(c)] += next[static_cast<std::size_t>(c)];
            ++run;
            // i stays put after a removal, so the vertex that moves up is compared with the same
            // first one.
            removeVertex(i + 1, n);
            --n;
        } else {
            close(i);
            ++i;
        }
    }
    // A run that reaches the last vertex ends the loop before its mean has been stored.
    if (n >= 1) close(i);
    return true;
}

struct Crossing {
    int x;
    std::array<float, 3> colour;
};

}  // namespace

void YYShadedPolygonFill(int device, int xmin, int ymin, int xmax, int ymax, const ShadedPixelHandler& pixel,
                         const ShadedTriangleHandler& triangles) {
    ShadedPolygonType& s = ShadedPolygon;
    int n = s.ShadedPointCount;
    if (n >= 2) {
        const bool drawable = mergeRepeats(n);
        s.ShadedPointCount = n;
        if (!drawable) return;
    }
    // A polygon given with its first point repeated at the end loses that last vertex, since
    // merging looks only at neighbours in the list. The two colours are averaged into the first.
    if (n >= 2 && samePoint(0, n - 1)) {
        if (n == 3) return;
        const Channels a = split(s.PointsColour[0]), b = split(s.PointsColour[static_cast<std::size_t>(n - 1)]);
        s.PointsColour[0] = pack({(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2});
        s.ShadedPointCount = --n;
    }
    if (n < 3) return;
    // A simple polygon of n vertices yields n - 2 triangles of three vertex numbers each, so five
    // vertices need nine places. The numbers count from 1.
    std::vector<int> list(static_cast<std::size_t>(3 * (n - 2)));
    int count = 0;
    if (n == 3) {
        list = {1, 2, 3};
        count = 1;
    } else {
        YYTriangulatePolygon(std::span<const float>(PolygonWork.x.data(), static_cast<std::size_t>(n)),
                             std::span<const float>(PolygonWork.y.data(), static_cast<std::size_t>(n)), n, list, count);
        if (count == 0) return;
    }
    if (device == 2 && triangles) {
        // Only a handler that sets done to 0 ends the fill here; left at 1, the triangles are
        // scanned below as well.
        int done = 1;
        triangles(list, n, count, done);
        if (done == 0) return;
    }
    for (int k = 0; k < count; ++k) YYShadedTriangleScan(&list[static_cast<std::size_t>(3 * k)], xmin, ymin, xmax, ymax, pixel);
}

// Walks the rows of one triangle inside the clip rectangle, finds where its edges cross each row
// and blends the colour between the leftmost and rightmost crossing. The vertex numbers start at
// 1, hence the subtraction.
void YYShadedTriangleScan(const int* triangle, int xmin, int ymin, int xmax, int ymax, const ShadedPixelHandler& pixel) {
    const ShadedPolygonType& s = ShadedPolygon;
    std::array<int, 3> vx{}, vy{};
    std::array<std::array<float, 3>, 3> vc{};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t v = static_cast<std::size_t>(triangle[k] - 1);
        vx[k] = s.PointsIX[v], vy[k] = s.PointsIY[v];
        const Channels c = split(s.PointsColour[v]);
        for (std::size_t j = 0; j < 3; ++j) vc[k][j] = static_cast<float>(c[j]) / 255.0f;
    }
    const int ylo = std::min({vy[0], vy[1], vy[2]}), yhi = std::max({vy[0], vy[1], vy[2]});
    if (ylo > ymax || yhi < ymin) return;
    // Edges C->A, A->B, B->C.
    constexpr std::array<std::array<std::size_t, 2>, 3> edges{{{2, 0}, {0, 1}, {1, 2}}};
    for (int y = std::max(ylo, ymin); y <= std::min(yhi, ymax); ++y) {
        // Both start just outside the clip rectangle on the opposite side, so a row without a
        // usable crossing fails the test after the loop.
        Crossing left{xmax + 1, {}}, right{xmin - 1, {}};
        for (const auto& e : edges) {
            const int ya = vy[e[0]], yb = vy[e[1]];
            // A horizontal edge is skipped, which also avoids a division by zero; its end points
            // are found through the other two edges.
            if (ya == yb || y < std::min(ya, yb) || y > std::max(ya, yb)) continue;
            const float t = static_cast<float>(y - ya) / static_cast<float>(yb - ya);
            // Adding 0.5 rounds to the nearest pixel for positions from zero up: on an edge from
            // (10,0) to (20,4), row 1 has t = 0.25 and x = 12.5, which becomes 13.
            const int x = static_cast<int>(std::trunc(static_cast<float>(vx[e[0]]) * (1 - t) + static_cast<float>(vx[e[1]]) * t + 0.5f));
            Crossing c{x, {}};
            for (std::size_t j = 0; j < 3; ++j) c.colour[j] = vc[e[0]][j] * (1 - t) + vc[e[1]][j] * t;
            if (x < left.x) left = c;
            if (x > right.x) right = c;
        }
        if (left.x > xmax || right.x < xmin) continue;
        std::array<float, 3> step{}, colour{};
        const int first = std::max(left.x, xmin), last = std::min(right.x, xmax);
        for (std::size_t j = 0; j < 3; ++j) {
            if (right.x > left.x) step[j] = (right.colour[j] - left.colour[j]) / static_cast<float>(right.x - left.x);
            // When the left end is clipped, the colour is moved on by the pixels left out, so
            // clipping does not shift the blend. A span of one pixel keeps a zero step.
            colour[j] = left.colour[j] + static_cast<float>(first - left.x) * step[j];
        }
        for (int x = first; x <= last; ++x) {
            // A full channel of 1.0 gives 255; a factor of 256 would carry it into the next
            // channel.
            const int packed = static_cast<int>(colour[0] * 255.99f) + 256 * static_cast<int>(colour[1] * 255.99f) +
                               65536 * static_cast<int>(colour[2] * 255.99f);
            pixel(x, y, packed);
            for (std::size_t j = 0; j < 3; ++j) colour[j] += step[j];
        }
    }
}
