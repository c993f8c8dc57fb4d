#pragma once
// A reader of any binary CGM (ISO 8632-3), for the tests: it walks the element headers, the
// long form and its partitions, and the padding to 16-bit boundaries, and lists the elements
// with their parameter bytes. It knows nothing of the toolkit's encoder.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct CgmElement {
    int elementClass = 0, id = 0;
    std::size_t offset = 0;           // of its header in the metafile
    bool longForm = false;
    std::vector<int> partitions;      // the length of each partition (one for a short element)
    std::vector<std::uint8_t> parameters;  // all partitions' data, padding left out

    // The signed 16-bit value at byte position k (from 0) of the parameters.
    int word(std::size_t k) const;
    std::string text(std::size_t k) const;  // the counted string at k
};

struct CgmWalk {
    std::vector<CgmElement> elements;
    std::string error;  // empty when the whole metafile walked from BEGIN to END METAFILE

    std::vector<const CgmElement*> all(int elementClass, int id) const;
    const CgmElement* first(int elementClass, int id) const;
    int count(int elementClass, int id) const { return static_cast<int>(all(elementClass, id).size()); }
};

CgmWalk walkCgm(std::span<const std::uint8_t> bytes);
