#pragma once
// Fixed-capacity arrays indexed from 1, as the model and the toolkit tables are designed.
// Two-dimensional arrays store the first index fastest, so A(1,1), A(2,1), ... lie next
// to each other, as the project file and the solver expect. Indices are checked in the
// test build (VL_BOUNDS_CHECK); in the Release build they cost nothing.
#include <cstddef>

namespace vl {

// Reports an index outside an array's capacity and aborts: reaching past a capacity is a
// programming fault, never a user error, and the test build must stop at it.
[[noreturn]] void indexOutOfRange(long index, long low, long high);

#ifdef VL_BOUNDS_CHECK
inline void checkIndex(long index, long low, long high) {
    if (index < low || index > high) indexOutOfRange(index, low, high);
}
#else
inline void checkIndex(long, long, long) {}
#endif

template <class T, int N>
struct Array1 {
    static constexpr int capacity = N;
    T data[N]{};

    T& operator()(int i) { checkIndex(i, 1, N); return data[i - 1]; }
    const T& operator()(int i) const { checkIndex(i, 1, N); return data[i - 1]; }
    // The address of element i, for routines that take a whole column or an array start.
    T* at(int i) { checkIndex(i, 1, N); return data + (i - 1); }
    const T* at(int i) const { checkIndex(i, 1, N); return data + (i - 1); }
    void fill(const T& v) { for (auto& x : data) x = v; }
    T* begin() { return data; }
    T* end() { return data + N; }
    const T* begin() const { return data; }
    const T* end() const { return data + N; }
};

template <class T, int N1, int N2>
struct Array2 {
    static constexpr int rows = N1;
    static constexpr int columns = N2;
    T data[N1 * N2]{};

    T& operator()(int i, int j) {
        checkIndex(i, 1, N1); checkIndex(j, 1, N2);
        return data[(i - 1) + static_cast<std::size_t>(j - 1) * N1];
    }
    const T& operator()(int i, int j) const {
        checkIndex(i, 1, N1); checkIndex(j, 1, N2);
        return data[(i - 1) + static_cast<std::size_t>(j - 1) * N1];
    }
    // Column j as a contiguous run of N1 values (the first index runs fastest).
    T* column(int j) { checkIndex(j, 1, N2); return data + static_cast<std::size_t>(j - 1) * N1; }
    const T* column(int j) const { checkIndex(j, 1, N2); return data + static_cast<std::size_t>(j - 1) * N1; }
    void fill(const T& v) { for (auto& x : data) x = v; }
};

}  // namespace vl
