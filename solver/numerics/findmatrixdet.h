#pragma once
// The determinant of the n x n matrix MATRIX (element (i, j) at MATRIX[(i - 1) + (j - 1) n],
// first index fastest) by Gaussian elimination in place: rows are exchanged only for a pivot
// that is exactly zero. The matrix is overwritten; pass a copy when it is still needed.
void FINDMATRIXDET(double* MATRIX, int n, double& DET);
