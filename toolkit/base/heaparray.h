#pragma once
// Arrays indexed from 1 whose size is chosen at run time, once, by the owner's initialisation
// (the 3D model's arrays are sized from the caller's limits). Indices are checked in the test
// build, as with the fixed-capacity arrays.
#include <memory>

#include "toolkit/base/fixedarray.h"

namespace vl {

template <class T>
class HeapArray1 {
public:
    // Releases the old storage and takes n value-initialised entries; n below 1 gives none.
    void allocate(int n) {
        size_ = n > 0 ? n : 0;
        data_ = size_ > 0 ? std::make_unique<T[]>(static_cast<std::size_t>(size_)) : nullptr;
    }
    int size() const { return size_; }
    T& operator()(int i) { checkIndex(i, 1, size_); return data_[i - 1]; }
    const T& operator()(int i) const { checkIndex(i, 1, size_); return data_[i - 1]; }
    void fill(const T& v) { for (int i = 0; i < size_; ++i) data_[i] = v; }

private:
    std::unique_ptr<T[]> data_;
    int size_ = 0;
};

}  // namespace vl
