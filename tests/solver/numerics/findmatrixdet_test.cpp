#include "solver/numerics/findmatrixdet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Matrices are written here row by row and stored first index fastest.
std::vector<double> byRows(int n, std::vector<double> rows) {
    std::vector<double> a(rows.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[i + j * n] = rows[i * n + j];
    return a;
}

TEST(MatrixDeterminant, SmallMatrices) {
    struct Case {
        int n;
        std::vector<double> rows;
        double det;
    };
    const Case cases[] = {
        {1, {-4.5}, -4.5},
        {2, {2, 1, 1, 3}, 5},
        {2, {0, 1, 1, 0}, -1},                      // one exchange
        {2, {3, 0, 0, 0}, 0},                       // zero last pivot
        {2, {0, 2, 3, 4}, -6},
        {2, {1e-20, 1, 1, 1}, -1},                  // tiny pivot used as it is
        {3, {0, 1, 2, 0, 3, 4, 5, 6, 7}, -10},
        {3, {0, 1, 2, 0, 3, 4, 0, 6, 7}, 0},        // zero column
        {3, {0, 1, 2, 4, 3, 4, 5, 6, 7}, 10},
        {3, {1, 2, 3, 2, 4, 6, 1, 1, 1}, 0},        // exchange at step 2, zero last pivot
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 10}, -3},
        {4, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 5}, 120},
    };
    for (const Case& c : cases) {
        std::vector<double> a = byRows(c.n, c.rows);
        double det = 99.0;
        FINDMATRIXDET(a.data(), c.n, det);
        EXPECT_NEAR(det, c.det, 1e-12) << "order " << c.n << ", first row " << c.rows[0];
    }
}

// The exchange takes the first row with a non-zero element, not the largest one, and the
// matrix is left reduced in place (the column below a pivot is not cleared).
TEST(MatrixDeterminant, WorksInPlace) {
    std::vector<double> a = byRows(3, {0, 1, 2, 4, 3, 4, 5, 6, 7});
    double det = 0;
    FINDMATRIXDET(a.data(), 3, det);
    const std::vector<double> want = byRows(3, {4, 3, 4, 0, 1, 2, 5, 2.25, -2.5});
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], want[k], 1e-12) << k;

    std::vector<double> zeroColumn = byRows(3, {0, 1, 2, 0, 3, 4, 0, 6, 7});
    const std::vector<double> before = zeroColumn;
    FINDMATRIXDET(zeroColumn.data(), 3, det);
    EXPECT_EQ(det, 0.0);
    EXPECT_EQ(zeroColumn, before);

    std::vector<double> b = byRows(3, {0, 1, 2, 0, 3, 4, 5, 6, 7});
    FINDMATRIXDET(b.data(), 3, det);
    const std::vector<double> wantB = byRows(3, {5, 6, 7, 0, 3, 4, 0, 1, 2.0 / 3.0});
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(b[k], wantB[k], 1e-12) << k;
}

}  // namespace
