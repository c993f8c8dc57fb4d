#pragma once
// Solves the dense system A·x = b of order n by Gaussian elimination with partial pivoting.
// A is n × n with A(i, j) at A[(i-1) + (j-1)·n] (first index fastest); A and b are not changed.
// Returns false, leaving x unwritten, when n < 1 or a pivot is zero or not finite.
bool GAUSS_SOLVER(const double* A, const double* b, double* x, int n);
