// Numbers as texts: written by a format, cut after their last character and justified in that
// length by the number justification.
#include <array>
#include <string>

#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// Also the upper limit for a caller's integer width, so that the written number stays within the
// buffer.
constexpr int kNumberField = 100;

void drawField(std::optional<float> x, std::optional<float> y, std::array<char, kNumberField>& field) {
    // Only trailing blanks are cut. Leading ones stay in the length and give the justification its
    // room: 42 written with "(I11)" keeps 11 characters, so a left-justified number still counts
    // 11 for the text alignment.
    int length = kNumberField;
    while (length > 0 && field[static_cast<std::size_t>(length - 1)] == ' ') --length;
    // Indexed by the number justification, which must be 0, 1 or 2.
    static constexpr const char* justification[] = {"L", "C", "R"};
    IStringJustify(std::span<char>(field.data(), static_cast<std::size_t>(length)),
                   justification[TextState.justification]);
    IGrTextOut(x, y, std::string_view(field.data(), static_cast<std::size_t>(length)));
}

}  // namespace

void IGrTextReal(std::optional<float> x, std::optional<float> y, float value, std::optional<std::string_view> format) {
    std::array<char, kNumberField> field{};
    IRealToString(value, field, format.value_or("(G15.5E2)"));
    drawField(x, y, field);
}

void IGrTextInteger(std::optional<float> x, std::optional<float> y, int value, std::optional<int> width) {
    std::string format = "(I11)";
    if (width) {
        std::array<char, 3> digits{};
        // The width is written with leading zeros to fill its three digits: 7 becomes "007" and
        // the format "(I007)". The cap of 100 keeps it to three digits.
        IntegerToString(std::min(*width, kNumberField), digits, "(I3.3)");
        format = "(I" + std::string(digits.data(), digits.size()) + ")";
    }
    std::array<char, kNumberField> field{};
    IntegerToString(value, field, format);
    drawField(x, y, field);
}
