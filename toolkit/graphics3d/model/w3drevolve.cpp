/*
 * Turns a profile into rings of vertices around the y axis and joins neighbouring rings with bands
 * of facets. W3dRevolve prepares one Revolution and runs it once or twice over the profile; a pass
 * places the ring of a point, then the band back to the ring before it. Vertices are written
 * beyond VertexCount under a running number, and the count moves up only when the whole pass has
 * succeeded, while facets and list entries are wound back on failure.
 */
#include "toolkit/graphics3d/model/w3drevolve.h"

#include <cmath>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model/facetstore.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/solidpoints.h"

namespace {

constexpr const char* kName = "W3dRevolve";

// Holds what both passes share. The two tables of vertex numbers have nsteps + 1 entries, so step
// k + 1 exists even for the last step. The profile spans refer to the caller's arrays, which must
// outlive the object.
class Revolution {
public:
    Revolution(std::span<const float> radius, std::span<const float> height, int n, int nsteps,
               std::vector<bool> sharp, int passes)
        : radius_(radius), height_(height), n_(n), nsteps_(nsteps), sharp_(std::move(sharp)), passes_(passes),
          transform_(Model3D.CurrentTransform), cos_(static_cast<std::size_t>(nsteps)),
          sin_(static_cast<std::size_t>(nsteps)), previous_(static_cast<std::size_t>(nsteps + 1)),
          current_(static_cast<std::size_t>(nsteps + 1)) {
        // The step angles by repeated addition in single precision, as the rings have always
        // been placed.
        const float step = 6.2831855f / static_cast<float>(nsteps);
        float angle = 0.0f;
        // With nsteps = 4 the angles are about 0, 90, 180 and 270 degrees. The full turn is not
        // stored, as the last table entry repeats the first vertex.
        for (std::size_t k = 0; k < cos_.size(); ++k) {
            cos_[k] = static_cast<float>(std::cos(static_cast<double>(angle)));
            sin_[k] = static_cast<float>(std::sin(static_cast<double>(angle)));
            angle += step;
        }
    }

    // One pass; false after a reported error, with the pass's facets and list entries discarded.
    bool pass(int p) {
        Model3DType& m = Model3D;
        const int facetsBefore = m.FacetCount, listBefore = m.ListUsed;
        // Numbering starts after the committed vertices, so those of a failed pass stay above
        // VertexCount, where the next addition overwrites them.
        v_ = m.VertexCount;
        bool ok = ring(1, previous_);
        for (int i = 2; ok && i <= n_; ++i) {
            ok = ring(i, current_);
            // A sharp point between two bands gets a second ring in the same place, so that the
            // bands share no vertices there. The last point needs none, as no band follows it.
            const bool secondCopy = ok && sharp(i) && i < n_;
            if (secondCopy) ok = fullRing(i, nullptr);
            if (ok) ok = band(i, p);
            if (!ok) break;
            // The second copy is numbered exactly nsteps above the first: with nsteps = 8, a first
            // copy 9 to 16 has its second at 17 to 24, and the next band starts from those.
            previous_ = current_;
            if (secondCopy)
                for (int& e : previous_) e += nsteps_;
        }
        if (!ok) {
            m.FacetCount = facetsBefore;
            m.ListUsed = listBefore;
            return false;
        }
        m.VertexCount = v_;
        return true;
    }

private:
    bool sharp(int i) const { return sharp_[at(i)]; }
    bool onAxis(int i) const { return std::fabs(radius_[at(i)]) < 1e-5f; }
    static std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

    // The ring of point i into table: one vertex on the axis for a smooth point there, otherwise
    // nsteps vertices, entry nsteps + 1 repeating entry 1.
    bool ring(int i, std::vector<int>& table) {
        if (onAxis(i) && !sharp(i)) {
            if (v_ >= Model3D.MAXVERTEX) return fail(ToolkitError::VertexLimit);
            vl::placeVertex(transform_, ++v_, 0.0f, height_[at(i)], 0.0f);
            for (int& e : table) e = v_;
            return true;
        }
        return fullRing(i, &table);
    }

    bool fullRing(int i, std::vector<int>* table) {
        if (v_ + nsteps_ > Model3D.MAXVERTEX) return fail(ToolkitError::VertexLimit);
        const float r = radius_[at(i)], h = height_[at(i)];
        for (int k = 1; k <= nsteps_; ++k) {
            // The negative sine makes a ring of positive radius run from +x towards -z, the
            // right-hand sense about y.
            vl::placeVertex(transform_, v_ + k, cos_[at(k)] * r, h, -sin_[at(k)] * r);
            if (table) (*table)[at(k)] = v_ + k;
        }
        if (table) (*table)[at(nsteps_ + 1)] = (*table)[0];
        v_ += nsteps_;
        return true;
    }

    // The facets between the previous point's ring P and point i's ring Q.
    bool band(int i, int p) {
        const bool pOnAxis = onAxis(i - 1), qOnAxis = onAxis(i);
        if (pOnAxis && qOnAxis) return true;
        // The choice rests on position, not on vertex numbers: a sharp axis point has nsteps
        // coincident vertices and still yields triangles.
        const int corners = pOnAxis || qOnAxis ? 3 : 4;
        Model3DType& m = Model3D;
        // Room for the whole band is checked before its first facet: with nsteps = 12,
        // four-cornered facets need 12 facets and 48 list entries.
        if (m.FacetCount + nsteps_ > m.MAXFACET) return fail(ToolkitError::FacetLimit);
        if (m.ListUsed + corners * nsteps_ > m.ListCapacity) return fail(ToolkitError::VertexLimit);
        const int side = passes_ == 2 ? p : 1;
        auto P = [&](int k) { return previous_[at(k)]; };
        auto Q = [&](int k) { return current_[at(k)]; };
        for (int k = 1; k <= nsteps_; ++k) {
            if (corners == 4) {
                // f2 is f1 backwards, which turns the facets of the second pass the other way.
                // With positive radii and rising heights, the corners of f1 run counter-clockwise
                // seen from outside, before the transformation.
                const int f1[4] = {P(k + 1), Q(k + 1), Q(k), P(k)};
                const int f2[4] = {P(k), Q(k), Q(k + 1), P(k + 1)};
                vl::storeWholeFacet(p == 1 ? f1 : f2, side, 0);
            } else if (pOnAxis) {
                const int f1[3] = {Q(k + 1), Q(k), P(k)};
                const int f2[3] = {P(k), Q(k), Q(k + 1)};
                vl::storeWholeFacet(p == 1 ? f1 : f2, side, 0);
            } else {
                const int f1[3] = {P(k + 1), Q(k), P(k)};
                const int f2[3] = {P(k), Q(k), P(k + 1)};
                vl::storeWholeFacet(p == 1 ? f1 : f2, side, 0);
            }
        }
        return true;
    }

    static bool fail(int number) {
        YYErrorReport(number, kName);
        return false;
    }

    std::span<const float> radius_, height_;
    int n_, nsteps_;
    std::vector<bool> sharp_;
    int passes_;
    std::array<float, 16> transform_;
    std::vector<float> cos_, sin_;
    std::vector<int> previous_, current_;
    int v_ = 0;  // the running vertex number of the pass
};

}  // namespace

void W3dRevolve(std::span<const float> radius, std::span<const float> height, int n, int nsteps,
                std::optional<int> flags, std::optional<std::span<const bool>> smooth) {
    // Has to precede the constructor, which divides by nsteps and sizes its tables from it. A
    // profile of one point goes through and adds its ring without facets.
    if (n < 1 || nsteps < 1) return;
    const int passes = flags && (*flags & 1) != 0 ? 2 : 1;
    Revolution revolution(radius, height, n, nsteps, vl::sharpPoints(n, flags, smooth), passes);
    for (int p = 1; p <= passes; ++p) {
        if (!revolution.pass(p)) {
            // A completed first pass stays in the model and must reach the display list.
            if (p == 2) Model3D.PartChanged(Model3D.PartCount) = true;
            return;
        }
    }
    Model3D.PartChanged(Model3D.PartCount) = true;
}
