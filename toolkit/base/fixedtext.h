#pragma once
// Fixed-length texts of N single-byte characters, padded on the right with blanks, as
// the model holds them and the project file stores them. A new text is all blanks.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace vl {

template <int N>
struct FixedText {
    static constexpr int length = N;
    char chars[N];

    FixedText() { std::memset(chars, ' ', N); }
    FixedText(std::string_view s) { assign(s); }  // NOLINT: texts convert like the designed assignments
    FixedText& operator=(std::string_view s) { assign(s); return *this; }
    template <int M>
    FixedText& operator=(const FixedText<M>& other) { assign(other.view()); return *this; }

    // Longer values are cut at N characters; shorter ones are padded with blanks.
    void assign(std::string_view s) {
        const std::size_t n = std::min<std::size_t>(s.size(), N);
        std::memcpy(chars, s.data(), n);
        std::memset(chars + n, ' ', N - n);
    }
    std::string_view view() const { return std::string_view(chars, N); }
    // The text without its trailing blanks.
    std::string trimmed() const {
        std::size_t n = N;
        while (n > 0 && (chars[n - 1] == ' ' || chars[n - 1] == '\0')) --n;
        return std::string(chars, n);
    }
    bool operator==(const FixedText& o) const { return std::memcmp(chars, o.chars, N) == 0; }
};

}  // namespace vl
