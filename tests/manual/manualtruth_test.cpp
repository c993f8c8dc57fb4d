// The user manual says only what the program shows. The groff source marks what the program
// shows: \*[ui "Name"] a title, button, label or other text (\*[item "Name"] one in plain type);
// \*[menu "A > B" MENU] a menu path in the main menu or the menu named; \*[prompt "A" "Prompt"] a
// main-menu entry's status-bar prompt; \*[range KEY LOW HIGH] a field's range; \*[value KEY
// VALUE] a default or limit; \*[result KEY VALUE] a result of the new project's example
// (UX/L/N/S: its cap's UX with piles L m long in N elements under S times its loads); \*[see N
// "Heading"] a reference to a section. Each mark is read from the source and must appear in the
// built PDF's text as it is set, and what it names must be the program's: a name among the
// resources' texts (or a text the program's code puts on the screen), a path in its own menu, the
// prompts of the main menu (all of them), a range of a dialog field or p-y parameter row, a
// default of a new project, a capacity of the model, a zoom limit of the 3D view or how far a
// click on a plan picks a pile, a result of the example's analysis, run here. Beside the marks,
// the changes the manual says leave the results standing are made and checked, and the one
// button of the pile group results summary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/commands/view3dcamera.h"
#include "input/layout/pilenumberfromclick.h"
#include "input/pilefieldranges.h"
#include "input/section/sectionlist.h"
#include "model/analysisoptionranges.h"
#include "model/capacities.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/soilvalueranges.h"
#include "model/vellisontunit.h"
#include "resources/resources.h"
#include "results/report/reportwriter.h"
#include "results/report/savevellisontresultsintortf.h"
#include "solver/group/runtarnwik.h"
#include "tests/harness/outsidereaders.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// A menu or control text as shown: without the mnemonic's "&" and the accelerator hint.
std::string shownText(std::string_view text) {
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') break;
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        s += text[i];
    }
    return trimmed(s);
}

std::string blanksCollapsed(const std::string& text);

// The PDF's text with every run of white space one blank, and the typographic characters groff
// sets (quotes, dashes, ligatures) as the plain ones of the source.
std::string normalised(const std::string& text) {
    static const std::pair<const char*, const char*> plain[] = {
        {"\u2019", "'"}, {"\u2018", "'"}, {"\u201c", "\""}, {"\u201d", "\""}, {"\u2010", "-"}, {"\u2212", "-"},
        {"\u2013", "-"}, {"\ufb01", "fi"}, {"\ufb02", "fl"}, {"\ufb00", "ff"}, {"\ufb03", "ffi"}, {"\ufb04", "ffl"}};
    std::string s = text;
    for (const auto& [from, to] : plain)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + std::strlen(to)))
            s.replace(at, std::strlen(from), to);
    return blanksCollapsed(s);
}

// The PDF's text with every run of white space one blank, its characters as they are.
std::string blanksCollapsed(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::string withoutHyphens(std::string s) {
    std::erase(s, '-');
    return s;
}

// The text without the hyphens a line may break after, which pdftotext drops with the break; a
// minus sign, before a digit, stays.
std::string withoutWordHyphens(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != '-' || (i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) out += s[i];
    return out;
}

// A mark of the source: its kind, its arguments and its line.
struct Mark {
    std::string kind;
    std::vector<std::string> args;
    int line;
};

// The groff escapes a mark's arguments may hold, as the PDF shows them.
std::string setText(std::string s) {
    static const std::pair<const char*, const char*> escapes[] = {
        {"\\-", "-"}, {"\\(mi", "-"}, {"\\(aq", "'"}, {"\\[ti]", "~"}, {"\\&", ""}, {"\\%", ""}, {"\\|", ""}};
    for (const auto& [from, to] : escapes)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
            s.replace(at, std::strlen(from), to);
    return s;
}

std::vector<std::string> arguments(const std::string& text) {
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::string arg;
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            arg = text.substr(i + 1, end - i - 1);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            const std::size_t end = text.find(' ', i);
            arg = text.substr(i, end - i);
            i = end == std::string::npos ? text.size() : end;
        }
        args.push_back(setText(arg));
    }
    return args;
}

// Every mark of the manual's source outside comments, and every hanging term (.TI "Name").
std::vector<Mark> marksOfSource() {
    std::vector<Mark> marks;
    std::istringstream in(fileText(VL_MANUAL_SOURCE));
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.rfind(".\\\"", 0) == 0) continue;
        for (std::size_t at = line.find("\\*["); at != std::string::npos; at = line.find("\\*[", at + 3)) {
            const std::size_t name = at + 3, blank = line.find(' ', name);
            if (blank == std::string::npos) break;
            // The closing bracket is the first one outside quotes.
            std::size_t end = blank;
            for (bool quoted = false; end < line.size() && (quoted || line[end] != ']'); ++end)
                if (line[end] == '"') quoted = !quoted;
            const std::string kind = line.substr(name, blank - name);
            // A name in plain type is checked as one in bold.
            if (kind == "ui" || kind == "item" || kind == "menu" || kind == "range" || kind == "value" || kind == "result" ||
                kind == "see" || kind == "prompt" || kind == "column")
                marks.push_back({kind == "item" ? "ui" : kind, arguments(line.substr(blank + 1, end - blank - 1)), n});
        }
        if (line.rfind(".TI \"", 0) == 0) marks.push_back({"ui", {arguments(line.substr(4)).front()}, n});
    }
    return marks;
}

// The texts of the source set in the typewriter face (\f[CR]...\f[R]): paths, file names and
// commands, each with its line.
std::vector<Mark> typewriterTextsOfSource() {
    std::vector<Mark> texts;
    std::istringstream in(fileText(VL_MANUAL_SOURCE));
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.rfind(".\\\"", 0) == 0 || line.rfind(".ds ", 0) == 0) continue;
        for (std::size_t at = line.find("\\f[CR]"); at != std::string::npos; at = line.find("\\f[CR]", at + 6)) {
            const std::size_t end = line.find("\\f[", at + 6);
            const std::size_t length = end == std::string::npos ? std::string::npos : end - at - 6;
            texts.push_back({"typewriter", {setText(line.substr(at + 6, length))}, n});
        }
    }
    return texts;
}

// The string literals of a C++ source, escapes left as they stand; comments skipped.
std::vector<std::string> stringLiterals(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text[i] == '\'') {
            i = text.find('\'', i + (text[i + 1] == '\\' ? 3 : 2));
            if (i == std::string::npos) break;
        } else if (text[i] == '"') {
            std::string s;
            for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) s += text[i++];
                s += text[i];
            }
            out.push_back(s);
        }
    }
    return out;
}

// What the program shows in words: dialog captions, control texts, the dialogs' extra data
// (list items, grid headings, tab names), menu entries, the string table, and the texts its code
// puts into fields and window titles (whole string literals of the program's own folders, the
// field labels that model/ keeps for the dialogs and the check before a run among them).
std::set<std::string> programNames() {
    std::set<std::string> names;
    const res::Catalogue& c = res::programCatalogue();
    for (const res::Dialog& d : c.dialogs) {
        if (d.caption) names.insert(shownText(d.caption));
        for (const res::Control& k : d.items())
            if (k.text) names.insert(shownText(k.text));
        std::istringstream extra(d.extraData ? d.extraData : "");
        for (std::string line; std::getline(extra, line);) {
            line = trimmed(line);
            names.insert(line);
            // "<id> <text>" lines: tab pages and the like.
            const std::size_t blank = line.find(' ');
            if (blank != std::string::npos && std::isdigit(static_cast<unsigned char>(line[0])))
                names.insert(trimmed(line.substr(blank + 1)));
        }
    }
    std::function<void(std::span<const res::MenuItem>)> menuTexts = [&](std::span<const res::MenuItem> items) {
        for (const res::MenuItem& i : items) {
            if (i.text) names.insert(shownText(i.text));
            menuTexts(i.items());
        }
    };
    for (const res::Menu& m : c.menus) menuTexts(m.items());
    for (const res::StringEntry& s : c.strings) names.insert(shownText(s.text));
    for (const char* folder : {"app", "input", "results", "view3d", "model"})
        for (const auto& f : std::filesystem::recursive_directory_iterator(std::string(VL_SOURCE_DIR) + "/" + folder)) {
            const std::string ext = f.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            for (const std::string& l : stringLiterals(fileText(f.path().string()))) names.insert(trimmed(l));
        }
    names.erase("");
    return names;
}

// The menus a mark names: the main menu unless its second argument names another.
const std::map<std::string, int> markedMenus = {{"main", 30001}, {"viewer", 30003}, {"3D", 30004}, {"curves", 30005}};

// The entry at the path "A > B > C" of a menu (texts as shown) and its 1-based positions, as the
// menu's companion records count them (separators included); nullptr when the menu has no such
// path.
const res::MenuItem* menuEntry(const res::Menu& m, const std::string& path, std::vector<int>& positions) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = path.find(" > ", start);
        parts.push_back(path.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 3;
    }
    positions.clear();
    std::span<const res::MenuItem> level = m.items();
    const res::MenuItem* found = nullptr;
    for (const std::string& part : parts) {
        found = nullptr;
        for (std::size_t k = 0; k < level.size() && !found; ++k)
            if (level[k].text && shownText(level[k].text) == part) {
                found = &level[k];
                positions.push_back(static_cast<int>(k) + 1);
            }
        if (!found) return nullptr;
        level = found->items();
    }
    return found;
}

// The command id of an entry: its own, or for a popup the one the menu's companion records give
// it (0 when none does).
int entryId(const res::Menu& m, const res::MenuItem& entry, const std::vector<int>& positions) {
    if (entry.kind != res::MenuItemKind::Popup) return entry.id;
    for (const res::MenuIdRecord& r : m.ids())
        if (std::vector<int>(r.positions().begin(), r.positions().end()) == positions) return r.id;
    return 0;
}

// The menu a mark names, by the second argument of its arguments (none: the main menu).
const res::Menu* markedMenu(const std::vector<std::string>& args) {
    const auto menu = markedMenus.find(args.size() > 1 ? args[1] : "main");
    return menu == markedMenus.end() ? nullptr : res::findMenu(menu->second);
}

struct Range {
    double low, high;
};

// A field's range: "D/F" the range of field (or grid column) F of dialog D, that of the pile and
// section values' home where the field takes one, else its [Ranges] line; "pyC/R" parameter row
// R of the advanced soil page of p-y model C.
std::optional<Range> programRange(const std::string& key) {
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const int row = std::atoi(key.c_str() + slash + 1);
    if (key.rfind("py", 0) == 0) {
        const PyModelFields* f = pyModelFields(std::atoi(key.c_str() + 2));
        if (!f || row < 1 || row > 3 || !f->rows[row - 1].range) return std::nullopt;
        return Range{f->rows[row - 1].range->low, f->rows[row - 1].range->high};
    }
    if (const PileValueRange* r = pileFieldRange(std::atoi(key.c_str()), row)) return Range{r->low, r->high};
    const res::Dialog* d = res::findDialog(std::atoi(key.c_str()));
    if (!d || !d->extraData) return std::nullopt;
    std::istringstream extra(d->extraData);
    bool inRanges = false;
    for (std::string line; std::getline(extra, line);) {
        line = trimmed(line);
        if (!line.empty() && line[0] == '[') {
            inRanges = line == "[Ranges]";
            continue;
        }
        std::istringstream words(line);
        int field = 0;
        Range r{};
        if (inRanges && words >> field >> r.low >> r.high && field == row) return r;
    }
    return std::nullopt;
}

// The entries of a popup found by its path, separators left out.
int menuEntryCount(const std::string& popup, const std::string& sub) {
    for (const res::Menu& m : res::programCatalogue().menus)
        for (const res::MenuItem& top : m.items())
            if (top.text && shownText(top.text) == popup)
                for (const res::MenuItem& i : top.items())
                    if (i.text && shownText(i.text) == sub) return i.childCount;
    return -1;
}

// How far beside pile 4's head of the new project, along X, a click on a plan still picks that
// pile, to the micrometre: found by halving between a click that picks it and one that does not.
double pickReachAcross() {
    const double x = PILEXG(4), y = -PILEZG(4);
    double picks = 0, misses = 1;
    for (int k = 0; k < 40; ++k) {
        const double beside = 0.5 * (picks + misses);
        int pile = 0;
        PILENUMBERFROMCLICK(static_cast<float>(x + beside), static_cast<float>(y), pile);
        (pile == 4 ? picks : misses) = beside;
    }
    return std::round(picks * 1e6) / 1e6;
}

// A default of a new project, a capacity of the model or of a dialog's list, the most nodes a
// pile has (one more than the elements the Analysis Option dialog takes), the eye distances the
// page keys and the wheel zoom the 3D view between, or how far across a click picks a pile of
// the new project on a plan, by its name.
std::optional<double> programValue(const std::string& key) {
    DEFAULTNEWINPUTFILE();
    const std::map<std::string, double> values = {
        {"NLOAD", NLOAD}, {"NSTEP", NSTEP}, {"MAXDISP", MAXDISP}, {"TOL", TOL}, {"STINC", STINC}, {"NE", NE},
        {"MAXPILES", MAXPILES}, {"MAXSECTIONS", MAXSECTIONS}, {"MAXLAYERS", MAXLAYERS},
        {"MAXLOADCASES", MAXLOADCASES}, {"MAXDISTRILOADROWS", MAXDISTRILOADROWS},
        {"MAXPYPLOTNODES", MAXPYPLOTNODES}, {"RECENTFILES", menuEntryCount("File", "Recent Files")},
        {"SECTIONLISTROOM", SECTIONLISTROOM}, {"PILENODES", ELEMENTSRANGE.high + 1},
        {"PAGEKEYNEAREST", kPageKeyZoomLimits.nearest}, {"PAGEKEYFARTHEST", kPageKeyZoomLimits.farthest},
        {"WHEELNEAREST", kWheelZoomLimits.nearest}, {"WHEELFARTHEST", kWheelZoomLimits.farthest},
        {"PICKACROSS", pickReachAcross()}};
    const auto v = values.find(key);
    if (v == values.end()) return std::nullopt;
    return v->second;
}

// The results of the new project's example as its tables show them: the cap in global axes
// (DISPTPILECAPGC: UX, UY, UZ, RX, RY, RZ), the pile heads' actions in local axes (FORCEPILEGC:
// Fy, Fz, Fx, My, Mz, Mx), the internal forces at pile 1's head (mm and kN.m), and the largest
// Mz along the piles with its depth. Empty when the analysis does not converge.
std::map<std::string, double> exampleResults() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vl_manual_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    DEFAULTNEWINPUTFILE();
    INPUTFILENAME = (dir / "example.grp").string();
    const bool converged = RUNTARNWIK().flag == FLAGCONVERGED;
    std::filesystem::remove_all(dir);
    if (!converged) return {};
    std::map<std::string, double> r = {
        {"CAPUX", DISPTPILECAPGC(1)}, {"CAPUY", DISPTPILECAPGC(2)}, {"CAPUZ", DISPTPILECAPGC(3)},
        {"CAPRX", DISPTPILECAPGC(4)}, {"CAPRZ", DISPTPILECAPGC(6)}, {"HEADFX", FORCEPILEGC(1, 3)},
        {"HEADFZ", FORCEPILEGC(1, 2)}, {"HEADMX", FORCEPILEGC(1, 6)}, {"HEADMZ", FORCEPILEGC(1, 5)},
        {"TABUX", 1000 * DISPUW(1, 1)}, {"TABUZ", 1000 * DISPUV(1, 1)}, {"TABMX", BMUV(1, 1)},
        {"TABMZ", BMUW(1, 1)}};
    for (int i = 1; i <= PILEN; ++i) r["HEADFY" + std::to_string(i)] = FORCEPILEGC(i, 1);
    int top = 1, node = 1;
    for (int i = 1; i <= PILEN; ++i)
        for (int k = 1; k <= NE + 1; ++k)
            if (BMUW(i, k) > BMUW(top, node)) top = i, node = k;
    r["MZMAX"] = BMUW(top, node);
    r["MZMAXDEPTH"] = (node - 1) * PILELG(top) / NE;
    return r;
}

// A result "UX/L/N" or "UX/L/N/S": the cap's UX in mm of the example with its piles L m long in N
// elements, under its loads times S (1 when not given). Empty when the key is not of that form or
// the analysis does not converge.
std::optional<double> variedExampleUx(const std::string& key) {
    double length = 0, share = 1;
    int elements = 0;
    char slash = 0;
    std::istringstream in(key.rfind("UX/", 0) == 0 ? key.substr(3) : "");
    if (!(in >> length >> slash >> elements) || slash != '/') return std::nullopt;
    if (in >> slash && !(slash == '/' && in >> share)) return std::nullopt;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vl_manual_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    DEFAULTNEWINPUTFILE();
    INPUTFILENAME = (dir / "varied.grp").string();
    NE = elements;
    for (int i = 1; i <= PILEN; ++i) PILELG(i) = length;
    for (int c = 1; c <= LOADNUM; ++c) {
        FX(c) *= share;
        FZ(c) *= share;
    }
    const bool converged = RUNTARNWIK().flag == FLAGCONVERGED;
    std::filesystem::remove_all(dir);
    if (!converged) return std::nullopt;
    return 1000 * DISPTPILECAPGC(1);
}

// The results report of the new project's example, as the Report Generator writes it.
std::string exampleReport() {
    if (exampleResults().empty()) return {};
    ReportWriter w;
    composeReport(w);
    return w.content();
}

// Half a unit of the last digit a number is written with: 0.02032 holds to 0.000005.
double writtenPrecision(const std::string& text) {
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// A number as the manual writes it, thin spaces of thousands left out.
std::optional<double> manualNumber(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != ' ') s += c;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0') return std::nullopt;
    return v;
}

bool same(double manual, double program) { return std::fabs(manual - program) <= 1e-9 * std::fabs(program); }

class ManualTruth : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        marks_ = new std::vector<Mark>(marksOfSource());
        // The running head and the page number are cropped away (A4, the body between 50 and
        // 810 pt from the top), so that a page break inside a name does not hide it.
        const harness::CommandResult r = harness::commandResult("pdftotext -enc UTF-8 -x 0 -y 50 -W 595 -H 760 '" +
                                                                std::string(VL_MANUAL_FILE) + "' -");
        pdfText_ = new std::string(r.status == 0 ? normalised(r.output) : "");
        pdfWords_ = new std::string(withoutHyphens(*pdfText_));
        pdfPlain_ = new std::string(withoutWordHyphens(blanksCollapsed(r.status == 0 ? r.output : "")));
    }
    static void TearDownTestSuite() {
        delete marks_;
        delete pdfText_;
        delete pdfWords_;
        delete pdfPlain_;
    }
    static std::vector<Mark> marksOf(const std::string& kind) {
        std::vector<Mark> out;
        for (const Mark& m : *marks_)
            if (m.kind == kind) out.push_back(m);
        return out;
    }
    // The mark as set must be in the PDF: the built manual is the source's. Hyphens are left out
    // of the comparison, as a line may break after one and pdftotext then drops it.
    static void expectSet(const Mark& m, const std::string& text) {
        EXPECT_NE(pdfWords_->find(withoutHyphens(normalised(text))), std::string::npos)
            << "manual.ms:" << m.line << ": \"" << text << "\" is not in the built manual's text";
    }
    static std::vector<Mark>* marks_;
    static std::string* pdfText_;
    static std::string* pdfWords_;
    static std::string* pdfPlain_;
};
std::vector<Mark>* ManualTruth::marks_ = nullptr;
std::string* ManualTruth::pdfText_ = nullptr;
std::string* ManualTruth::pdfWords_ = nullptr;
std::string* ManualTruth::pdfPlain_ = nullptr;

TEST_F(ManualTruth, TheBuiltManualIsReadAndMarksItsNames) {
    ASSERT_FALSE(pdfText_->empty()) << "pdftotext could not read " << VL_MANUAL_FILE;
    EXPECT_GT(marksOf("ui").size(), 100u);
    for (const char* kind : {"menu", "range", "value", "result", "see", "prompt", "column"})
        EXPECT_FALSE(marksOf(kind).empty()) << kind;
}

TEST_F(ManualTruth, EveryNameIsOneTheProgramShows) {
    const std::set<std::string> names = programNames();
    for (const Mark& m : marksOf("ui")) {
        ASSERT_EQ(m.args.size(), 1u) << "manual.ms:" << m.line;
        EXPECT_TRUE(names.count(m.args[0])) << "manual.ms:" << m.line << ": the program shows no \"" << m.args[0] << "\"";
        expectSet(m, m.args[0]);
    }
}

// A menu path is one of the menu it names: the main menu's, the bitmap viewer's, a context menu's
// own entries as that menu shows them.
TEST_F(ManualTruth, EveryMenuPathIsInItsMenu) {
    for (const Mark& m : marksOf("menu")) {
        ASSERT_GE(m.args.size(), 1u) << "manual.ms:" << m.line;
        ASSERT_LE(m.args.size(), 2u) << "manual.ms:" << m.line;
        const res::Menu* menu = markedMenu(m.args);
        ASSERT_NE(menu, nullptr) << "manual.ms:" << m.line << ": no menu " << m.args[1];
        std::vector<int> positions;
        EXPECT_NE(menuEntry(*menu, m.args[0], positions), nullptr)
            << "manual.ms:" << m.line << ": menu " << menu->id << " has no \"" << m.args[0] << "\"";
        expectSet(m, m.args[0]);
    }
}

// The status-bar prompts the manual gives are the main menu's, and it gives every one of them.
TEST_F(ManualTruth, ThePromptsAreTheMainMenusAllOfThem) {
    const res::Menu* menu = res::findMenu(30001);
    ASSERT_NE(menu, nullptr);
    std::set<int> given;
    for (const Mark& m : marksOf("prompt")) {
        ASSERT_EQ(m.args.size(), 2u) << "manual.ms:" << m.line;
        std::vector<int> positions;
        const res::MenuItem* entry = menuEntry(*menu, m.args[0], positions);
        ASSERT_NE(entry, nullptr) << "manual.ms:" << m.line << ": the main menu has no \"" << m.args[0] << "\"";
        const int id = entryId(*menu, *entry, positions);
        std::string prompt = "(none)";
        for (const res::MenuPrompt& p : menu->menuPrompts())
            if (p.id == id) prompt = p.text;
        EXPECT_EQ(prompt, m.args[1]) << "manual.ms:" << m.line << ": the prompt of \"" << m.args[0] << "\"";
        given.insert(id);
        expectSet(m, m.args[1]);
    }
    for (const res::MenuPrompt& p : menu->menuPrompts())
        EXPECT_TRUE(given.count(p.id)) << "the manual does not give the prompt \"" << p.text << "\"";
}

TEST_F(ManualTruth, EveryRangeIsTheFieldsRange) {
    for (const Mark& m : marksOf("range")) {
        ASSERT_EQ(m.args.size(), 3u) << "manual.ms:" << m.line;
        const std::optional<Range> r = programRange(m.args[0]);
        const std::optional<double> low = manualNumber(m.args[1]), high = manualNumber(m.args[2]);
        ASSERT_TRUE(r) << "manual.ms:" << m.line << ": no range " << m.args[0];
        ASSERT_TRUE(low && high) << "manual.ms:" << m.line;
        EXPECT_TRUE(same(*low, r->low) && same(*high, r->high))
            << "manual.ms:" << m.line << ": " << m.args[0] << " is " << r->low << " to " << r->high << ", the manual says "
            << m.args[1] << " to " << m.args[2];
        expectSet(m, m.args[1] + " to " + m.args[2]);
    }
}

TEST_F(ManualTruth, EveryDefaultAndLimitIsTheProgramsNumber) {
    for (const Mark& m : marksOf("value")) {
        ASSERT_EQ(m.args.size(), 2u) << "manual.ms:" << m.line;
        const std::optional<double> program = programValue(m.args[0]), manual = manualNumber(m.args[1]);
        ASSERT_TRUE(program) << "manual.ms:" << m.line << ": no value " << m.args[0];
        ASSERT_TRUE(manual) << "manual.ms:" << m.line;
        EXPECT_TRUE(same(*manual, *program))
            << "manual.ms:" << m.line << ": " << m.args[0] << " is " << *program << ", the manual says " << m.args[1];
        expectSet(m, m.args[1]);
    }
}

// The example's numbers are the analysis's, to the digits the manual shows.
TEST_F(ManualTruth, TheExampleResultsAreTheAnalysis) {
    const std::map<std::string, double> results = exampleResults();
    ASSERT_FALSE(results.empty()) << "the new project's example does not converge";
    for (const Mark& m : marksOf("result")) {
        ASSERT_EQ(m.args.size(), 2u) << "manual.ms:" << m.line;
        const auto found = results.find(m.args[0]);
        const std::optional<double> program =
            found != results.end() ? std::optional<double>(found->second) : variedExampleUx(m.args[0]);
        const std::optional<double> manual = manualNumber(m.args[1]);
        ASSERT_TRUE(program) << "manual.ms:" << m.line << ": no result " << m.args[0];
        ASSERT_TRUE(manual) << "manual.ms:" << m.line;
        EXPECT_NEAR(*manual, *program, writtenPrecision(m.args[1]) * (1 + 1e-9))
            << "manual.ms:" << m.line << ": " << m.args[0] << " is " << *program << ", the manual says " << m.args[1];
        expectSet(m, m.args[1]);
    }
}

// A column header the manual gives is one the report writes, units included.
TEST_F(ManualTruth, EveryReportColumnIsOneTheReportWrites) {
    const std::string report = exampleReport();
    ASSERT_FALSE(report.empty()) << "the new project's example does not converge";
    for (const Mark& m : marksOf("column")) {
        ASSERT_EQ(m.args.size(), 1u) << "manual.ms:" << m.line;
        EXPECT_NE(report.find(m.args[0]), std::string::npos)
            << "manual.ms:" << m.line << ": the report has no column \"" << m.args[0] << "\"";
        expectSet(m, m.args[0]);
    }
}

// The changes the manual names as leaving the results standing do so, and those it names as
// withdrawing them though no result depends on them withdraw them: each made to the example after
// its run, and the project file then compared with the model as after every stored change. The
// run has written the project file, so that right after it nothing is left to save.
TEST_F(ManualTruth, OnlyTheChangesTheManualNamesLeaveTheResultsStanding) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vl_manual_changes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    DEFAULTNEWINPUTFILE();
    INPUTFILENAME = (dir / "changes.grp").string();
    ASSERT_EQ(RUNTARNWIK().flag, FLAGCONVERGED);
    ASSERT_EQ(RESULTSFLAG, 1);
    // The run itself wrote the project: nothing is left to save.
    int afterRun = FILENOTOPENED;
    CHECKINPUTBINARYFILECHANGE(INPUTFILENAME.trimmed(), afterRun);
    EXPECT_EQ(afterRun, FILEUNCHANGED) << "the run left the project to be saved";
    struct Change {
        const char* what;
        std::function<void()> make, undo;
        bool resultsStand;
    };
    const auto title = PROJECTTITLE;
    const auto layerName = LAYERNAME(1);
    const double step = STINC;
    const int colour = LAYERCOLOR(1), stiffnessTick = DEFAULTSTIFFNESS(1), nodes = PYPLOTNODENUM,
              distributed = DEFAULTDISTRIBUTEDLOAD;
    const auto caseName = LOADCASENAME(1);
    const Change changes[] = {
        {"a soil layer's colour", [] { LAYERCOLOR(1) += 1; }, [&] { LAYERCOLOR(1) = colour; }, true},
        {"a default tick leaving the numbers", [&] { DEFAULTSTIFFNESS(1) = 1 - stiffnessTick; },
         [&] { DEFAULTSTIFFNESS(1) = stiffnessTick; }, true},
        {"a node for p-y output", [&] { PYPLOTNODENUM = nodes + 1, PYPLOTNODE(nodes + 1) = 7; },
         [&] { PYPLOTNODENUM = nodes; }, true},
        {"the distributed loads", [&] { DEFAULTDISTRIBUTEDLOAD = 1 - distributed; },
         [&] { DEFAULTDISTRIBUTEDLOAD = distributed; }, true},
        {"a load case's name", [] { LOADCASENAME(1) = "Wind X"; }, [&] { LOADCASENAME(1) = caseName; }, true},
        {"the project title", [] { PROJECTTITLE = "Another title"; }, [&] { PROJECTTITLE = title; }, false},
        {"a soil layer's name", [] { LAYERNAME(1) = "Another layer"; }, [&] { LAYERNAME(1) = layerName; }, false},
        {"the initial load step", [&] { STINC = step + 0.05; }, [&] { STINC = step; }, false},
    };
    for (const Change& c : changes) {
        c.make();
        int code = FILEUNCHANGED;
        CHECKINPUTBINARYFILECHANGE(INPUTFILENAME.trimmed(), code);
        EXPECT_NE(code, FILEUNCHANGED) << c.what << " is no change to save";
        EXPECT_EQ(RESULTSFLAG == 1, c.resultsStand) << c.what;
        c.undo();
        RESULTSFLAG = 1;
    }
    std::filesystem::remove_all(dir);
}

// The pile group results summary has one button, the one that saves its pile grid.
TEST_F(ManualTruth, ThePileGroupResultsSummarysOnlyButtonSavesItsPileGrid) {
    const res::Dialog* summary = res::findDialog(147);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(shownText(summary->caption), "Pile Group Results Summary");
    std::vector<std::string> buttons;
    for (const res::Control& k : summary->items())
        if (k.cls == res::ControlClass::Button && !k.style.has(res::Style::GroupBox) && !k.style.has(res::Style::Check) &&
            !k.style.has(res::Style::AutoCheck) && !k.style.has(res::Style::Radio) && !k.style.has(res::Style::AutoRadio))
            buttons.push_back(shownText(k.text));
    EXPECT_EQ(buttons, std::vector<std::string>{"Save Results to CSV File"});
}

// A reference names the heading it means, so that a section moved or renumbered is found.
TEST_F(ManualTruth, EveryReferenceNamesItsSection) {
    for (const Mark& m : marksOf("see")) {
        ASSERT_EQ(m.args.size(), 2u) << "manual.ms:" << m.line;
        EXPECT_NE(pdfWords_->find(withoutHyphens(normalised(m.args[0] + " " + m.args[1]))), std::string::npos)
            << "manual.ms:" << m.line << ": the manual has no section " << m.args[0] << " \"" << m.args[1] << "\"";
        expectSet(m, "section " + m.args[0]);
    }
}

// What an engineer may type or copy from the manual comes out of the PDF as he would type it:
// names, menu paths, numbers (a minus sign as "-"), paths and file names ("~", not a
// raised tilde; "'", not a typographic apostrophe).
TEST_F(ManualTruth, WhatMayBeTypedOrCopiedIsPlainText) {
    std::vector<Mark> texts = typewriterTextsOfSource();
    EXPECT_FALSE(texts.empty());
    for (const Mark& m : *marks_) {
        if (m.kind == "ui" || m.kind == "menu" || m.kind == "column") texts.push_back({m.kind, {m.args[0]}, m.line});
        if ((m.kind == "value" || m.kind == "result") && m.args.size() == 2)
            texts.push_back({m.kind, {m.args[1]}, m.line});
        if (m.kind == "range" && m.args.size() == 3) texts.push_back({m.kind, {m.args[1] + " to " + m.args[2]}, m.line});
    }
    for (const Mark& t : texts)
        EXPECT_NE(pdfPlain_->find(withoutWordHyphens(blanksCollapsed(t.args[0]))), std::string::npos)
            << "manual.ms:" << t.line << ": \"" << t.args[0] << "\" is not in the built manual's text as typed";
}

}  // namespace
