#pragma once
// How the older single-pile listings name a section shape and its dimension lines: a label and
// the single-pile value it shows, up to four per shape.
#include <array>
#include <string_view>

struct SectionDimension {
    std::string_view label;
    const double* value = nullptr;
};
struct SectionShape {
    std::string_view name;
    std::array<SectionDimension, 4> dimensions;
};
