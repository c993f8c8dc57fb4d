#include "results/tables/getpropertyvaltxt.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"

namespace {

// A row of the summary filled from PYPARA(p) with a format.
struct ParameterRow {
    int row = 0;  // 0 ends a model's list
    int p = 0;
    std::string_view format;
};

struct ModelRows {
    int code;
    std::string_view name;
    std::array<ParameterRow, 6> rows;
};

constexpr std::array<ParameterRow, 6> clayRows = {{{10, 2, "(F5.1)"}, {13, 7, "(F5.1)"}, {14, 3, "(F5.3)"}, {15, 4, "(F5.3)"}}};
constexpr std::array<ParameterRow, 6> sandRows = {{{11, 2, "(F5.1)"}, {16, 5, "(F9.1)"}}};

// The names are this table's own, unlike those of the soil input; like every display text they
// spell the calcareous rock model's author "Fragio" and the word "Plastic" right.
constexpr std::array<ModelRows, 16> Models = {{
    {11, "Null Material - Air", {}},
    {12, "Null Material - Water", {}},
    {21, "API Soft Clay", clayRows},
    {22, "Soft Clay - Matlock", clayRows},
    {23, "Stiff Clay without Water - Reese", clayRows},
    {24, "Stiff Clay with Initial Modulus", {{{10, 2, "(F5.1)"}, {13, 7, "(F5.1)"}, {14, 3, "(F5.3)"}, {15, 4, "(F5.3)"}, {16, 5, "(F9.1)"}}}},
    {25, "Stiff Clay with Water - Reese", {{{10, 2, "(F5.1)"}, {13, 7, "(F5.1)"}, {14, 3, "(F5.3)"}, {16, 5, "(F9.1)"}}}},
    {31, "API Sand", sandRows},
    {32, "Reese Sand", sandRows},
    {33, "Liquefied Sand", {{{11, 2, "(F5.1)"}}}},
    {41, "Weak Rock - Reese", {{{12, 2, "(F5.1)"}, {13, 7, "(F5.1)"}, {22, 3, "(F9.5)"}, {23, 4, "(F9.1)"}, {24, 5, "(F5.1)"}, {18, 8, "(F9.2)"}}}},
    {42, "Strong Rock", {{{12, 2, "(F5.1)"}, {13, 7, "(F5.1)"}}}},
    {43, "Massive Rock", {{{12, 2, "(F5.1)"}, {13, 7, "(F5.1)"}, {23, 4, "(F9.1)"}, {25, 3, "(F5.1)"}, {26, 5, "(F5.1)"}, {18, 8, "(F9.2)"}}}},
    {44, "Calcareous Rock - Fragio", {{{12, 2, "(F5.1)"}, {13, 7, "(F5.1)"}, {19, 5, "(F9.2)"}, {23, 4, "(F9.1)"}, {18, 8, "(F9.2)"}}}},
    {51, "Elastic Plastic Model", {{{17, 4, "(F9.1)"}, {18, 8, "(F9.1)"}, {19, 5, "(F9.1)"}}}},
    {52, "Elastic", {{{20, 4, "(F9.1)"}, {21, 8, "(F9.1)"}}}},
}};

// The elastic-plastic model's strength rows by soil class: cohesive, granular, rock.
constexpr std::array<std::array<ParameterRow, 6>, 3> ElasticPlasticStrength = {{
    {{{10, 2, "(F5.1)"}, {13, 7, "(F5.1)"}}},
    {{{11, 2, "(F5.1)"}}},
    {{{12, 2, "(F5.1)"}, {13, 7, "(F5.1)"}}},
}};

// A number written into a text as wide as its format; one too wide shows the conversion's
// overflow text.
template <class Value, class Convert>
void putNumber(inputsummary::SummaryText& text, Value value, std::string_view format, Convert convert) {
    int width = 0;
    const std::size_t digit = format.find_first_of("0123456789");
    std::from_chars(format.data() + digit, format.data() + format.size(), width);
    text = "";
    convert(value, std::span<char>(text.chars, static_cast<std::size_t>(width)), format);
}
void putDouble(inputsummary::SummaryText& text, double value, std::string_view format) {
    putNumber(text, value, format, IDoubleToString);
}
void putInteger(inputsummary::SummaryText& text, int value, std::string_view format) {
    putNumber(text, value, format, IntegerToString);
}

void putRows(SoilSummaryTexts& texts, const std::array<ParameterRow, 6>& rows, int layer) {
    for (const ParameterRow& r : rows)
        if (r.row > 0) putDouble(texts[static_cast<std::size_t>(r.row - 1)], PYPARA(r.p, layer), r.format);
}

// The model code is held as a real; what no integer holds is no code.
int modelCodeOf(double stored) { return std::isfinite(stored) && std::fabs(stored) < 1.0e9 ? static_cast<int>(stored) : 0; }

}  // namespace

void GETPROPERTYVALTXT(SoilSummaryTexts& texts, int layer) {
    texts.fill(inputsummary::SummaryText("-"));
    if (layer < 1 || layer > MAXLAYERS) return;
    const int soilClass = LAYERTYPE(layer);
    const int code = modelCodeOf(PYPARA(6, layer));
    putInteger(texts[0], soilClass, "(I2)");
    constexpr std::array<std::string_view, 4> classNames = {"Null Material", "Cohesive Soil", "Cohesionless Soil", "Rock"};
    texts[1] = classNames[static_cast<std::size_t>(soilClass >= 1 && soilClass <= 3 ? soilClass - 1 : 3)];
    putInteger(texts[2], LAYERCOLOR(layer), "(I10)");
    texts[3] = LAYERNAME(layer).trimmed();
    putDouble(texts[4], LAYERTHK(layer), "(F5.1)");
    putInteger(texts[5], WATERTABLE(layer), "(I2)");
    putInteger(texts[6], code, "(I2)");
    putDouble(texts[8], PYPARA(1, layer), "(F5.1)");
    for (const ModelRows& m : Models) {
        if (m.code != code) continue;
        texts[7] = m.name;
        if (code == 51 && soilClass >= 2 && soilClass <= 4)
            putRows(texts, ElasticPlasticStrength[static_cast<std::size_t>(soilClass - 2)], layer);
        putRows(texts, m.rows, layer);
    }
}
