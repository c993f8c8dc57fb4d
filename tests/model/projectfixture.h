#pragma once
// Shared by the project-file tests: a temporary folder, a fixed clock, raw file access, a model
// that fills every block of the project file with values that can be told apart, and a text model
// file of the reader layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/defaultnewinputfile.h"
#include "tests/harness/testfiles.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "toolkit/base/datetime.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"

namespace testproject {

// A folder of its own under TMPDIR (or /tmp), removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/vl-projfile-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have made files read-only; removal needs the folder writable only.
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Little-endian fields, written and patched independently of the code under test.
inline void appendInt(std::string& b, int v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
}
inline void appendReal(std::string& b, double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k) b.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}
inline void appendText(std::string& b, const std::string& t, std::size_t n) {
    b += t.substr(0, n);
    b.append(n - std::min(n, t.size()), ' ');
}
inline void putInt(std::string& b, std::size_t at, int v) {
    std::string f;
    appendInt(f, v);
    b.replace(at, 4, f);
}
inline void putReal(std::string& b, std::size_t at, double v) {
    std::string f;
    appendReal(f, v);
    b.replace(at, 8, f);
}
inline int intAt(const std::string& b, std::size_t at) {
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + k])) << (8 * k);
    return static_cast<int>(u);
}

// Test clock: 7 September 2021, 14:05:09.
inline void fixClock() {
    LocalDateTime t;
    t.year = 2021; t.month = 9; t.day = 7; t.hour = 14; t.minute = 5; t.second = 9;
    vl::setFixedClock(t);
}

// One change to the model and the change code it must give.
struct Mutation {
    const char* what;
    std::function<void()> change;
    int code;
};

// Message boxes shown during a test, answered with OK.
struct ShownBox {
    int buttonSet, icon;
    std::string text, title;
};

// Each test runs in its own temporary folder (the debug file goes to the current folder), with a
// fixed clock and message boxes recorded instead of shown.
class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixClock();
        oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        vl::setMessageBoxHandler([this](int buttonSet, int icon, int, std::string_view text, std::string_view title) {
            boxes.push_back({buttonSet, icon, std::string(text), std::string(title)});
            return 1;
        });
    }
    void TearDown() override {
        vl::setMessageBoxHandler(nullptr);
        YYDebugFileName("");  // closes the debug file of the test
        std::filesystem::current_path(oldCwd);
        vl::setFixedClock(std::nullopt);
    }

    TempDir dir;
    std::vector<ShownBox> boxes;

private:
    std::filesystem::path oldCwd;
};

// The filled model: 3 piles (connections pinned, partially restrained, rigid), 2 sections,
// 3 layers, cyclic loading, 2 load cases, user p-multipliers, 3 p-y output nodes, and results
// with NE = 4. Every value follows from its place, so a misplaced one shows.
constexpr int FILLEDPILES = 3, FILLEDSECTIONS = 2, FILLEDLAYERS = 3, FILLEDCASES = 2, FILLEDNODES = 3;
constexpr int FILLEDNE = 4;

inline double resultValue(int array, int i, int j) { return array * 1.0e4 + i * 100 + j + 0.25; }

template <class A>
void fillResult(A& a, int array, int columns) {
    for (int i = 1; i <= FILLEDPILES; ++i)
        for (int j = 1; j <= columns; ++j) a(i, j) = resultValue(array, i, j);
}

inline void fillEveryBlock() {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = "Quay wall, berth 4";
    JOBNUMBER = "J-2021-17";
    DESIGNENGINEER = "A. Engineer";
    CLIENTNAME = "Harbour Board";
    PROJECTDESCRIPTION = "Piled quay on soft ground";

    NLOAD = 120; NSTEP = 60; MAXDISP = 0.25; TOL = 2.0E-05; STINC = 0.05; NE = FILLEDNE; UNITTYPE = 1;

    PILEN = FILLEDPILES;
    PILESECNUM = FILLEDSECTIONS;
    for (int i = 1; i <= PILEN; ++i) {
        PILETYPEG(i) = i == 1 ? 1 : 2;
        PILEXG(i) = 1.5 * i;
        PILEZG(i) = -0.5 * i;
        PILEXBG(i) = 0.1 * i;
        PILEZBG(i) = -0.2;
        PILELG(i) = 20.0 + i;
        PMXC(i) = 0.8 - 0.1 * i;
        PMZC(i) = 0.9;
    }
    PILETOPRL = -1.25;
    PTSECTION(1) = 1; STSECTION(1) = 5;
    PTSECTION(2) = 2; STSECTION(2) = 2;
    for (int s = 1; s <= PILESECNUM; ++s) {
        PILEDXSECTION(s) = 0.9 + s; PILEDZSECTION(s) = 0.8 + s;
        PILEIXXSECTION(s) = 0.01 * s; PILEIZZSECTION(s) = 0.02 * s;
        PILEESECTION(s) = 2.0E+08 / s;
        P1SECTION(s) = 0.9; P2SECTION(s) = 0.02 * s; P3SECTION(s) = 0.3 * s; P4SECTION(s) = 0.4 * s;
        P5SECTION(s) = 0.5 * s;
    }
    BOUNDARYOPTIONARRAY(1) = PINNED;
    BOUNDARYOPTIONARRAY(2) = PARTIALLYRESTRAINED;
    PILEHEADSPRINGARRAY(2) = 7500.0;
    BOUNDARYOPTIONARRAY(3) = RIGID;

    LAYERNO = FILLEDLAYERS;
    const char* names[] = {"Fill", "Dense sand", "Soft clay"};
    const int classes[] = {SOILNULL, GRANULARSOIL, COHESIVESOIL};
    const double codes[] = {11, 32, 21};
    for (int l = 1; l <= LAYERNO; ++l) {
        LAYERNAME(l) = names[l - 1];
        WATERTABLE(l) = l == 1 ? 0 : 1;
        LAYERTHK(l) = 2.0 * l;
        LAYERTYPE(l) = classes[l - 1];
        for (int r = 1; r <= PYPARAROWS; ++r) PYPARA(r, l) = r == 6 ? codes[l - 1] : 10.0 * l + r;
        LAYERCOLOR(l) = 0x102030 * l;
        DEFAULTSTIFFNESS(l) = l % 2;
        DEFAULTSTRENGTH(l) = 1 - l % 2;
        DEFAULTPYPARA(l) = 1;
    }

    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 20;
    LOADNUM = FILLEDCASES;
    for (int c = 1; c <= LOADNUM; ++c) {
        FX(c) = 100.0 * c; FY(c) = -2000.0 * c; FZ(c) = 50.0 * c;
        MX(c) = 10.0 * c; MY(c) = -5.0 * c; MZ(c) = 7.0 * c;
        XCOORD(c) = 0.5 * c; ZCOORD(c) = -0.25 * c;
    }
    PMOPTION = USERPMULTIPLIERS;

    PYPLOTNODENUM = FILLEDNODES;
    PYPLOTNODE(1) = 1; PYPLOTNODE(2) = 3; PYPLOTNODE(3) = 5;

    RESULTSFLAG = 1;
    for (int k = 1; k <= 6; ++k) DISPTPILECAPGC(k) = 0.001 * k;
    fillResult(DISPPILEGC, 1, 6);
    fillResult(FORCEPILEGC, 2, 6);
    for (int i = 1; i <= FILLEDPILES; ++i) PYGC(i) = 0.7 + 0.01 * i;
    int a = 3;
    for (auto* r : {&PUPXGC, &PURXGC, &YRXGC, &EDEPTHXGC, &PUPZGC, &PURZGC, &YRZGC, &EDEPTHZGC, &DISPUV, &ROTUV,
                    &BMUV, &SFUV, &SRUV, &DISPUW, &ROTUW, &BMUW, &SFUW, &SRUW, &PAFORCE})
        fillResult(*r, a++, FILLEDNE + 1);
    for (auto* r : {&MODE3DISPCG, &MODE3FORCECG, &MODE3DISPTG, &MODE3FORCETG, &MODE4TWISTG, &MODE4TORQUEG})
        fillResult(*r, a++, HEADCURVEPOINTS);
}

// ES24.14 (or more decimals) by the C library, independent of the program's formatter (two-digit
// exponents only).
inline std::string es(double v, int decimals = 14) {
    char b[40];
    std::snprintf(b, sizeof b, "%24.*E", decimals, v);
    return b;
}

// A text model file of the reader layout, line by line.
inline std::vector<std::string> readerLayout() {
    std::vector<std::string> l = {"Tarnwik 2013", "Title", "Old quay", "J-7", "Engineer", "Client", "01 Jan 2013",
                                  "Notes", "Option", " 90", " 40", es(0.5), es(1.0E-04), es(0.2), " 10", "1", "Pile",
                                  "  2", "  1",
                                  // one section: installation, shape, width, inertia, modulus, P1 to P4
                                  " 1", " 1", es(0.8), es(0.02), es(3.0E+07), es(0.8), es(0.0), es(0.0), es(0.0)};
    for (int i = 1; i <= 2; ++i) {
        l.push_back("1");
        for (double v : {2.0 * i, -1.0, i == 1 ? -45.0 : 0.0, 0.0, 15.0}) l.push_back(es(v));
    }
    l.push_back(es(3.0));
    l.insert(l.end(), {"Soil", " 1", "Sand", " 1", es(20.0), " 3",
                       es(18.0) + es(33.0) + es(0.0) + es(0.0) + es(15000.0) + es(31.0) + es(0.0) + es(0.0),
                       "Load", "0", "   12", es(5.0) + es(60.0) + es(-8.0), " 0", "  1", "   3" + es(7.0) + es(2.0) + es(0.1),
                       " 0", es(0.6), "GUI", "    255", "  1  0  1", "  2", "  1", "  9"});
    return l;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines) s += line + "\r\n";
    return s;
}

}  // namespace testproject
