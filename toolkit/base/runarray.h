#pragma once
// Arrays sized for one run (piles, nodes, sections of the model at hand), indexed from 1 with the
// first index fastest like the fixed-capacity arrays. They are allocated once when a run starts
// and never resized inside it.
#include <cstddef>
#include <vector>

#include "toolkit/base/fixedarray.h"

namespace vl {

template <class T>
class RunArray1 {
public:
    RunArray1() = default;
    explicit RunArray1(int n, T value = T{}) { resize(n, value); }
    void resize(int n, T value = T{}) { n_ = n < 0 ? 0 : n; v_.assign(static_cast<std::size_t>(n_), value); }
    T& operator()(int i) { checkIndex(i, 1, n_); return v_[i - 1]; }
    const T& operator()(int i) const { checkIndex(i, 1, n_); return v_[i - 1]; }
    int size() const { return n_; }
    // The first element, for routines that take the whole array.
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    void fill(T value) { for (auto& x : v_) x = value; }

private:
    int n_ = 0;
    std::vector<T> v_;
};

template <class T>
class RunArray2 {
public:
    RunArray2() = default;
    RunArray2(int n1, int n2, T value = T{}) { resize(n1, n2, value); }
    void resize(int n1, int n2, T value = T{}) {
        n1_ = n1 < 0 ? 0 : n1;
        n2_ = n2 < 0 ? 0 : n2;
        v_.assign(static_cast<std::size_t>(n1_) * n2_, value);
    }
    T& operator()(int i, int j) {
        checkIndex(i, 1, n1_); checkIndex(j, 1, n2_);
        return v_[(i - 1) + static_cast<std::size_t>(j - 1) * n1_];
    }
    const T& operator()(int i, int j) const {
        checkIndex(i, 1, n1_); checkIndex(j, 1, n2_);
        return v_[(i - 1) + static_cast<std::size_t>(j - 1) * n1_];
    }
    int rows() const { return n1_; }
    int columns() const { return n2_; }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    void fill(T value) { for (auto& x : v_) x = value; }

private:
    int n1_ = 0, n2_ = 0;
    std::vector<T> v_;
};

}  // namespace vl
