/*
 * Formats an integer through a Fortran-style edit descriptor built here, aligns the digits and
 * passes the field to W3dText.
 */
#include "toolkit/graphics3d/text/w3dtextinteger.h"

#include <algorithm>
#include <array>
#include <span>

#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/text/w3dtext.h"

void W3dTextInteger(int value, std::optional<int> width) {
    // The default "(I11)" fills five of the six characters.
    std::array<char, 6> format{'(', 'I', '1', '1', ')', ' '};
    std::size_t formatLength = 5;
    if (width && *width >= 1) {
        std::array<char, 3> digits{};
        // Width 7 gives "(I007)"; the limit of 100 matches the buffer.
        IntegerToString(std::min(*width, 100), digits, "(I3.3)");
        format = {'(', 'I', digits[0], digits[1], digits[2], ')'};
        formatLength = 6;
    }
    std::array<char, 100> buffer;
    buffer.fill(' ');
    IntegerToString(value, buffer, std::string_view(format.data(), formatLength));

    // Cuts the unused end of the buffer; the blanks before the digits stay, as they belong to the
    // field.
    int n = static_cast<int>(buffer.size());
    while (n > 0 && buffer[static_cast<std::size_t>(n - 1)] == ' ') --n;
    static constexpr const char* letters[] = {"L", "C", "R"};
    // Clamped because it indexes the three letters.
    const int justify = std::clamp(Model3D.TextNumberJustify, 0, 2);
    IStringJustify(std::span<char>(buffer.data(), static_cast<std::size_t>(n)), letters[justify]);
    W3dText(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
}
