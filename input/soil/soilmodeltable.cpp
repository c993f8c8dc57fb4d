/*
 * Ties the menu entries of the soil layer dialog to soil classes and p-y model codes, and builds
 * the notes for a code. A code below 50 has the class as its tens digit and the menu entry as its
 * units; 51 and 52 are shared by three classes and take the last two entries of each menu. The
 * lists, the counts in ClassMenus and pyModelCode therefore have to agree in length and order. The
 * menus are built once, on first use, and handed out by reference or pointer.
 */
#include "input/soil/soilmodeltable.h"

#include <string_view>

#include "model/inputpara.h"

namespace {

// Cuts or fills each text to exactly `length` characters, the fixed length the menus are offered
// with.
std::vector<std::string> padded(std::initializer_list<std::string_view> texts, std::size_t length) {
    std::vector<std::string> out;
    for (std::string_view t : texts) {
        std::string s(t.substr(0, length));
        s.resize(length, ' ');
        out.push_back(std::move(s));
    }
    return out;
}

struct ClassModels {
    int soilClass;
    int count;       // entries of the menu; the last two are models 51 and 52
};
// Each count equals the length of that class's list below. The null class has no row, so
// entryCount gives 0 and no model is found for it.
constexpr ClassModels ClassMenus[] = {{CohesiveSoil, 7}, {GranularSoil, 5}, {RockSoil, 6}};

int entryCount(int soilClass) {
    for (const ClassModels& c : ClassMenus)
        if (c.soilClass == soilClass) return c.count;
    return 0;
}

const std::vector<std::string>& clayList() {
    static const auto l = padded({"Soft Clay (API)", "Soft Clay (Matlock)", "Stiff Clay without Water (Reese)",
                                  "Stiff Clay with Initial Modulus", "Stiff Clay with Water (Reese)",
                                  "Elastic-Plastic", "Elastic"}, 35);
    return l;
}
// Differs from clayList in the words of entry 4 alone; the order is the same, so a chosen entry
// means the same code under both.
const std::vector<std::string>& elasticClayList() {
    static const auto l = padded({"Soft Clay (API)", "Soft Clay (Matlock)", "Stiff Clay without Water (Reese)",
                                  "Modified Stiff Clay without Water", "Stiff Clay with Water (Reese)",
                                  "Elastic-Plastic", "Elastic"}, 35);
    return l;
}
const std::vector<std::string>& sandList() {
    static const auto l = padded({"Sand (API)", "Sand (Reese)", "Liquefied Sand", "Elastic-Plastic", "Elastic"}, 20);
    return l;
}
const std::vector<std::string>& rockList() {
    static const auto l = padded({"Weak Rock - Reese", "Strong Rock", "Massive Rock", "Weak Rock - Fragio",
                                  "Elastic-Plastic", "Elastic"}, 20);
    return l;
}

// A null symbol marks a line of plain text, written without the TAB.
struct NoteLine {
    const char* symbol;
    const char* explanation;
};
constexpr NoteLine Eps50{"Eps50", "is a strain factor which refers to strain value at 50% of the maximum stress for clays."};
constexpr NoteLine J{"J", "is a constant with the range from 0.25 to 0.5 for most clays."};
constexpr NoteLine Kic{"Kic", "is a coefficient used to estimate the initial slope of the p-y curve for clays."};
constexpr NoteLine Kis{"Kis", "is a coefficient used to estimate the initial slope of the p-y curve for Sand."};
constexpr NoteLine EpsRm{"Eps-rm", "is a constant for Weak Rock (Reese) with the range from 0.00005 to 0.0005."};
constexpr NoteLine Em41{"Em", "is the initial rock mass modulus for Weak Rock (Reese)."};
constexpr NoteLine Rqd{"RQD", "is the rock quality designation."};
constexpr NoteLine Em43{"Em", "is the rock mass modulus."};
constexpr NoteLine Mi{"Mi", "is the material constant for the intact rock and depends on the rock type."};
constexpr NoteLine Gsi{"GSI", "is the geological strength index."};
constexpr NoteLine Em44{"Em", "is the Rock Mass Modulus."};
constexpr NoteLine Mur{"Mur", "is the Poisson's Ratio of Rock Mass."};
constexpr NoteLine Es{"Es", "is the Young's Modulus of soils."};
constexpr NoteLine Mu{"mu", "is the Poisson's ratio of soils."};
constexpr NoteLine Kh{"Kh", "is the horizontal subgrade modulus."};
// A line of plain text.
constexpr NoteLine text(const char* s) { return {nullptr, s}; }

struct ModelNotes {
    int code;
    std::vector<NoteLine> lines;
};

}  // namespace

bool isLayerInUse(int n) { return n >= 1 && n <= LAYERNO; }

const std::vector<std::string>& soilClassMenu() {
    static const auto menu = padded({"Null", "Cohesive Soils", "Granular Soils", "Rocks"}, 20);
    return menu;
}

// Counts the two shared models from the end of the menu: for sand, with five entries, 3 gives 33,
// 4 gives 51 and 5 gives 52.
int pyModelCode(int soilClass, int entry) {
    const int n = entryCount(soilClass);
    if (entry < 1 || entry > n) return 0;
    if (entry == n - 1) return 51;
    if (entry == n) return 52;
    return 10 * soilClass + entry;
}

// Inverts pyModelCode by trying the entries in turn, so the two cannot drift apart: 51 is entry 6
// for clay, 4 for sand and 5 for rock.
int pyModelEntry(int soilClass, int code) {
    for (int e = 1; e <= entryCount(soilClass); ++e)
        if (pyModelCode(soilClass, e) == code) return e;
    return 0;
}

const std::vector<std::string>* pyModelMenu(int code, int soilClass) {
    // Has to come before the split by tens digit, where 5 matches no class.
    if (code == 51 || code == 52) {
        switch (soilClass) {
            case CohesiveSoil: return &elasticClayList();
            case GranularSoil: return &sandList();
            case RockSoil: return &rockList();
            default: return nullptr;
        }
    }
    // The tens digit is the class, so soilClass is not looked at here: 24 gives 2, CohesiveSoil.
    switch (code / 10) {
        case CohesiveSoil: return &clayList();
        case GranularSoil: return &sandList();
        case RockSoil: return &rockList();
        default: return nullptr;
    }
}

std::string pyModelNotes(int code) {
    static const ModelNotes Notes[] = {
        {21, {Eps50, J}}, {22, {Eps50, J}}, {23, {Eps50, J}}, {24, {Eps50, J, Kic}}, {25, {Eps50, Kic}},
        {31, {Kis}}, {32, {Kis}},
        {33, {text("No additional parameters are required for Liquefied Sand Model.")}},
        {41, {EpsRm, Em41, Rqd}},
        {42, {text("No additional parameters are required for Strong Rock Model.")}},
        {43, {Em43, Mi, Gsi}}, {44, {Em44, Mur}},
        {51, {Es, Mu, text(""),
              text("Noted that subgrade modulus of soils is estimated with the approach of Vesic (1961) for this model.")}},
        {52, {Kh, text(""), text("Noted that Kh is the ratio of the force per meter over the displacement.")}},
    };
    for (const ModelNotes& m : Notes) {
        if (m.code != code) continue;
        std::string s;
        for (const NoteLine& line : m.lines) {
            // The address tells the first line from the rest, so separators stand between lines
            // and none trails; an empty text gives a blank line.
            if (&line != &m.lines.front()) s += "\r\n";
            if (line.symbol) s += std::string(line.symbol) + "\t";
            s += line.explanation;
        }
        // The buffer the text is built in holds 256 characters; the put drops trailing blanks.
        if (s.size() > 256) s.resize(256);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    return {};
}
