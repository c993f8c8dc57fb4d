/*
 * Splits a binary metafile into elements in one forward pass, then answers lookups by class and
 * id. The walk stops at the first fault and returns the elements completed before it, so a caller
 * must check the error before taking the list as whole. The lookups return pointers into the
 * walk's own list, valid only while that list lives unchanged.
 */
#include "tests/toolkit_output/drivers/cgmwalker.h"

int CgmElement::word(std::size_t k) const {
    // The reply for a missing byte lies outside the signed 16-bit range, so no stored value can
    // equal it.
    if (k + 1 >= parameters.size()) return -99999;
    const int v = parameters[k] * 256 + parameters[k + 1];
    // Bytes 255, 254 make 65534, which becomes -2.
    return v >= 32768 ? v - 65536 : v;
}

std::string CgmElement::text(std::size_t k) const {
    if (k >= parameters.size()) return {};
    const std::size_t n = parameters[k];
    // A string cut short gives the same empty result as one of length 0.
    if (k + 1 + n > parameters.size()) return {};
    return std::string(parameters.begin() + static_cast<long>(k + 1), parameters.begin() + static_cast<long>(k + 1 + n));
}

std::vector<const CgmElement*> CgmWalk::all(int elementClass, int id) const {
    std::vector<const CgmElement*> found;
    for (const CgmElement& e : elements)
        if (e.elementClass == elementClass && e.id == id) found.push_back(&e);
    return found;
}

const CgmElement* CgmWalk::first(int elementClass, int id) const {
    const auto found = all(elementClass, id);
    return found.empty() ? nullptr : found.front();
}

CgmWalk walkCgm(std::span<const std::uint8_t> bytes) {
    CgmWalk walk;
    std::size_t at = 0;
    auto word = [&](std::size_t k) { return bytes[k] * 256 + bytes[k + 1]; };
    bool ended = false;
    while (at < bytes.size() && !ended) {
        if (at % 2 != 0) return walk.error = "element at odd offset " + std::to_string(at), walk;
        if (at + 2 > bytes.size()) return walk.error = "header cut at " + std::to_string(at), walk;
        CgmElement e;
        e.offset = at;
        const int h = word(at);
        at += 2;
        // Header 0x1022 gives class 1, id 129 & 127 = 1 and length 2.
        e.elementClass = h >> 12, e.id = (h >> 5) & 127;
        int length = h & 31;
        bool more = false;
        e.longForm = length == 31;
        // A short element passes once, since more stays false; a long one reads a new length for
        // each partition.
        do {
            if (e.longForm) {
                if (at + 2 > bytes.size()) return walk.error = "partition word cut at " + std::to_string(at), walk;
                const int p = word(at);
                at += 2;
                more = (p & 0x8000) != 0;
                length = p & 0x7FFF;
            }
            if (at + static_cast<std::size_t>(length) > bytes.size())
                return walk.error = "parameters cut at " + std::to_string(at), walk;
            e.partitions.push_back(length);
            e.parameters.insert(e.parameters.end(), bytes.begin() + static_cast<long>(at),
                                bytes.begin() + static_cast<long>(at) + length);
            at += static_cast<std::size_t>(length);
            if (length % 2 != 0) {  // a pad byte keeps the next word aligned
                if (at >= bytes.size()) return walk.error = "padding missing at " + std::to_string(at), walk;
                ++at;
            }
        } while (more);
        if (walk.elements.empty() && !(e.elementClass == 0 && e.id == 1))
            return walk.error = "no BEGIN METAFILE first", walk;
        // Ending the loop here leaves any trailing bytes for the check after it.
        ended = e.elementClass == 0 && e.id == 2;
        walk.elements.push_back(std::move(e));
    }
    if (!ended) walk.error = "no END METAFILE";
    else if (at != bytes.size()) walk.error = "bytes after END METAFILE";
    return walk;
}
