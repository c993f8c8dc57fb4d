#include "model/openinputbinaryfile.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/base/atomicfile.h"
#include "model/calculatetotalvellisontforce.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "model/projectfile.h"
#include "model/readcompanionfile.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"

using namespace projectfile;

namespace {

const char* const PYPARANAMES[PYPARAROWS] = {"p-y parameter 1", "p-y parameter 2", "p-y parameter 3",
                                             "p-y parameter 4", "p-y parameter 5", "p-y model code",
                                             "p-y parameter 7", "p-y parameter 8"};

const char* const NODEVALUENAMES[NODEVALUES] = {
    "peak resistance in x", "residual resistance in x", "reference displacement in x",
    "equivalent depth in x", "peak resistance in z", "residual resistance in z",
    "reference displacement in z", "equivalent depth in z", "displacement UV", "rotation UV",
    "bending moment UV", "shear force UV", "soil reaction UV", "displacement UW", "rotation UW",
    "bending moment UW", "shear force UW", "soil reaction UW", "axial force"};

const char* const LOADCASEREALNAMES[LOADCASEREALS.size()] = {
    "force FX", "force FY", "force FZ", "moment MX", "moment MY", "moment MZ", "x of the point of application",
    "z of the point of application"};

const char* const HEADCURVENAMES[HEADCURVEVALUES] = {"settlement", "compression load", "uplift",
                                                     "tension load", "twist", "torque"};

// Reads an integer that must lie in low..high and names the set in the message.
int codeIn(ByteReader& r, const char* item, int low, int high, const char* set) {
    const int value = r.integer(item);
    if (r.ok() && (value < low || value > high)) r.fail(std::to_string(value) + " is not " + set);
    return value;
}

// Whether a version field starts with our program's name (or its predecessor's), whatever the
// letter case, blanks or NULs around it.
bool namesOurProgram(std::string_view version) {
    const std::size_t first = version.find_first_not_of(std::string_view(" \0", 2));
    if (first == std::string_view::npos) return false;
    std::string start;
    for (char c : version.substr(first, 9)) start += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return start.starts_with("vellisont") || start.starts_with("tarnwik");
}

// The first characters of a version field as a message can show them, quoted, up to its first
// line break (a text file's first line), and saying so; a byte that is not text shows as "?",
// and the message says what that stands for.
std::string shownVersion(std::string_view version) {
    version = version.substr(0, 40);
    const std::size_t lineBreak = version.find_first_of("\r\n");
    const std::string_view line = version.substr(0, lineBreak);
    std::string shown;
    bool replaced = false;
    for (char c : line.substr(0, line.find_last_not_of(std::string_view(" \0", 2)) + 1)) {
        const bool text = std::isprint(static_cast<unsigned char>(c));
        shown += text ? c : '?';
        replaced = replaced || !text;
    }
    std::string said = "\"" + shown + "\"";
    if (lineBreak != std::string_view::npos) said += " up to a line break";
    if (replaced) said += "; a \"?\" stands for a byte that is not text";
    return said;
}

void readText(ByteReader& r, vl::FixedText<64>& text, const char* item) {
    r.text(text.chars, TITLEFIELDLENGTH, item);
}

void readPiles(ByteReader& r, ProjectFileData& d) {
    r.at("pile block");
    r.keyword(PILEKEYWORD);
    const int piles = r.count("number of piles", 0, MAXPILES);
    const int sections = r.count("number of sections", 0, MAXSECTIONS);
    d.piles.resize(static_cast<std::size_t>(piles));
    for (int i = 1; i <= piles && r.ok(); ++i) {
        ProjectFileData::Pile& p = d.piles[i - 1];
        r.at("pile", i);
        p.section = r.index("section number", sections, SECTIONS);
        p.x = r.real("head x");
        p.z = r.real("head z");
        p.xBatter = r.real("batter in XY");
        p.zBatter = r.real("batter in ZY");
        p.alpha = batterAngle(p.xBatter);
        p.beta = batterAngle(p.zBatter);
        p.length = r.real("length");
    }
    r.at("pile block");
    d.pileTopLevel = r.real("pile-top level");
    d.sections.resize(static_cast<std::size_t>(sections));
    for (int s = 1; s <= sections && r.ok(); ++s) {
        SectionBlock& c = d.sections[s - 1];
        r.at("section", s);
        c.installation = codeIn(r, "installation type", DRIVENPILE, BOREDPILE, "1 (driven) or 2 (bored)");
        c.shape = codeIn(r, "shape", 1, 8, "a section shape 1 to 8");
        for (std::size_t k = 0; k < SECTIONREALS.size(); ++k) c.reals[k] = r.real(SECTIONREALNAMES[k]);
    }
    if (d.currentLayout) {
        for (int i = 1; i <= piles && r.ok(); ++i) {
            ProjectFileData::Pile& p = d.piles[i - 1];
            r.at("pile", i);
            p.connection = codeIn(r, "connection code", PINNED, PARTIALLYRESTRAINED, "a connection code 0 to 2");
            p.hasSpring = p.connection == PARTIALLYRESTRAINED;
            if (p.hasSpring) p.spring = r.real("rotational spring");
        }
    } else {
        r.at("pile block");
        d.boundaryOption = codeIn(r, "connection code", PINNED, PARTIALLYRESTRAINED, "a connection code 0 to 2");
        d.hasHeadSpring = d.boundaryOption == PARTIALLYRESTRAINED;
        if (d.hasHeadSpring) d.headSpring = r.real("rotational spring");
    }
}

void readSoil(ByteReader& r, ProjectFileData& d) {
    r.at("soil block");
    r.keyword(SOILKEYWORD);
    const int layers = r.count("number of layers", 0, MAXLAYERS);
    d.layers.resize(static_cast<std::size_t>(layers));
    for (int l = 1; l <= layers && r.ok(); ++l) {
        LayerBlock& y = d.layers[l - 1];
        r.at("layer", l);
        r.text(y.name.chars, LAYERNAMELENGTH, "name");
        y.water = codeIn(r, "water state", 0, 1, "0 (above the water table) or 1 (below)");
        y.thickness = r.real("thickness");
        y.soilClass = codeIn(r, "soil class", SOILNULL, ROCK, "a soil class 1 to 4");
        for (int k = 0; k < PYPARAROWS; ++k) {
            y.pypara[k] = r.real(PYPARANAMES[k]);
            if (k == 5 && r.ok() && !holdsPyModelCode(y.pypara[k]))
                r.fail(vl::shortestText(y.pypara[k]) + " is not a p-y model code");
        }
    }
}

void readLoads(ByteReader& r, ProjectFileData& d) {
    r.at("load block");
    r.keyword(LOADKEYWORD);
    d.cycleLoading = r.integer("static or cyclic loading");
    // Any value but 1 means cyclic loading, and only then the cycle count follows.
    d.hasCycles = r.ok() && d.cycleLoading != 1;
    // The cyclic curves take the logarithm of the count: fewer than one cycle has no meaning.
    if (d.hasCycles) {
        d.cycles = r.integer("number of load cycles");
        if (r.ok() && d.cycles < 1) r.fail(std::to_string(d.cycles) + " is not a number of load cycles (at least 1)");
    }
    const int cases = r.count("number of load cases", 0, MAXLOADCASES);
    d.loadCases.resize(static_cast<std::size_t>(cases));
    for (int c = 1; c <= cases && r.ok(); ++c) {
        ProjectFileData::LoadCase& q = d.loadCases[c - 1];
        r.at("load case", c);
        for (std::size_t k = 0; k < LOADCASEREALS.size(); ++k) q.reals[k] = r.real(LOADCASEREALNAMES[k]);
    }
    r.at("load block");
    d.pmOption = codeIn(r, "p-multiplier option", IGNOREGROUPEFFECTS, GENERATEDPMULTIPLIERS,
                        "a p-multiplier option 1 to 3");
    if (r.ok() && d.pmOption == USERPMULTIPLIERS)
        for (std::size_t i = 0; i < d.piles.size() && r.ok(); ++i) {
            r.at("pile", static_cast<int>(i + 1));
            d.piles[i].pmx = r.real("p-multiplier in x");
            d.piles[i].pmz = r.real("p-multiplier in z");
        }
}

void readDisplay(ByteReader& r, ProjectFileData& d) {
    r.at("display block");
    r.keyword(GUIKEYWORD);
    for (std::size_t l = 0; l < d.layers.size() && r.ok(); ++l) {
        LayerBlock& y = d.layers[l];
        r.at("layer", static_cast<int>(l + 1));
        y.colour = r.integer("colour");
        y.defaultStiffness = r.integer("default stiffness flag");
        y.defaultStrength = r.integer("default strength flag");
        y.defaultPypara = r.integer("default p-y parameter flag");
    }
    r.at("display block");
    const int nodes = r.count("number of p-y output nodes", 0, MAXPYPLOTNODES);
    d.pyPlotNodes.resize(static_cast<std::size_t>(nodes));
    for (int n = 1; n <= nodes && r.ok(); ++n) {
        r.at("p-y output node", n);
        d.pyPlotNodes[n - 1] = r.index("node number", d.options.ne + 1, PILENODES);
    }
}

void readResults(ByteReader& r, ProjectFileData& d) {
    r.at("results");
    d.resultsFlag = codeIn(r, "results flag", 0, 1, "0 (no results) or 1 (results follow)");
    if (!r.ok() || d.resultsFlag != 1) return;

    const int piles = static_cast<int>(d.piles.size());
    const int nodes = d.options.ne + 1;
    const int nodeValues = d.currentLayout ? NODEVALUES : NODEVALUES - 1;
    for (double& v : d.cap) v = r.result("cap displacement", MAXCAPDISPLACEMENT);
    d.pileTop.resize(static_cast<std::size_t>(piles) * 12);
    d.pyFactor.resize(static_cast<std::size_t>(piles));
    d.nodeValues.resize(static_cast<std::size_t>(piles) * nodes * NODEVALUES);
    d.headCurves.resize(static_cast<std::size_t>(piles) * HEADCURVEPOINTS * HEADCURVEVALUES);

    for (int i = 1; i <= piles && r.ok(); ++i) {
        r.at("pile", i);
        for (int k = 0; k < 12; ++k)
            d.pileTop[(i - 1) * 12 + k] =
                r.result(k % 2 == 0 ? "pile-top displacement" : "pile-top force", MAXRESULTMAGNITUDE);
    }
    double* node = d.nodeValues.data();
    for (int i = 1; i <= piles && r.ok(); ++i) {
        r.at("pile", i);
        d.pyFactor[i - 1] = r.result("p-y factor", MAXRESULTMAGNITUDE);
        for (int j = 1; j <= nodes && r.ok(); ++j, node += NODEVALUES) {
            r.at("pile", i, "node", j);
            for (int v = 0; v < nodeValues; ++v) node[v] = r.result(NODEVALUENAMES[v], MAXRESULTMAGNITUDE);
        }
    }
    double* point = d.headCurves.data();
    for (int i = 1; i <= piles && r.ok(); ++i)
        for (int k = 1; k <= HEADCURVEPOINTS && r.ok(); ++k, point += HEADCURVEVALUES) {
            r.at("pile", i, "head-curve point", k);
            for (int v = 0; v < HEADCURVEVALUES; ++v) point[v] = r.result(HEADCURVENAMES[v], MAXRESULTMAGNITUDE);
        }
}

ProjectIdentity projectIdentity(const ProjectFileData& d) {
    ProjectIdentity p;
    p.stamp = d.inputStamp;
    p.piles = static_cast<int>(d.piles.size());
    p.sections = static_cast<int>(d.sections.size());
    p.layers = static_cast<int>(d.layers.size());
    p.loadCases = static_cast<int>(d.loadCases.size());
    p.elements = d.options.ne;
    p.title = d.title.view();
    p.description = d.description.view();
    return p;
}

}  // namespace

FileStatus decodeProjectFile(std::string_view bytes, ProjectFileData& d) {
    d = ProjectFileData{};
    ByteReader r(bytes);

    r.at("version field");
    char version[VERSIONLENGTH];
    r.text(version, VERSIONLENGTH, "version text");
    d.currentLayout = r.ok() && isCurrentVersion(std::string_view(version, VERSIONLENGTH));

    r.at("title block");
    r.keyword(TITLEKEYWORD);
    readText(r, d.title, "project title");
    readText(r, d.jobNumber, "job number");
    readText(r, d.designEngineer, "design engineer");
    readText(r, d.clientName, "client");
    readText(r, d.date, "date");
    if (d.currentLayout) readText(r, d.time, "time");
    readText(r, d.description, "description");

    r.at("analysis options");
    r.keyword(OPTIONKEYWORD);
    d.options.nload = r.integer("maximum number of load steps");
    d.options.nstep = r.integer("maximum number of iterations");
    d.options.maxDisp = r.real("maximum displacement at the pile head");
    d.options.tol = r.real("convergence tolerance");
    d.options.stinc = r.real("initial load step");
    d.options.ne = r.count("number of pile elements", 1, MAXNODES - 1);
    d.options.unitType = r.integer("unit system");

    readPiles(r, d);
    readSoil(r, d);
    readLoads(r, d);
    readDisplay(r, d);
    if (r.ok()) d.inputStamp = inputStamp(bytes.substr(0, r.position()), d.currentLayout);
    readResults(r, d);

    if (r.ok() && !r.atEnd()) {
        r.at("end of the project");
        r.failHere("", "the file goes on for " + std::to_string(bytes.size() - r.position()) + " more bytes");
    }
    if (r.ok()) return FileStatus::success();
    // Any version text but ours is read as the older layout; when that fails too and the text is
    // none of our program's, the file was never a project file of ours.
    if (!d.currentLayout && bytes.size() >= VERSIONLENGTH && !namesOurProgram(bytes.substr(0, VERSIONLENGTH)))
        return FileStatus::failure("It is not a project file of a known version: its version text reads " +
                                   shownVersion(bytes.substr(0, VERSIONLENGTH)) + ".");
    return FileStatus::failure(r.problem());
}

void applyProjectFile(const ProjectFileData& d) {
    // The file's members replace the model's; what it does not hold keeps its value, but for what
    // would carry the project open before into this one's files and views (each said below).
    PROJECTTITLE = d.title.view();
    JOBNUMBER = d.jobNumber;
    DESIGNENGINEER = d.designEngineer;
    CLIENTNAME = d.clientName;
    PROJECTDATE = d.date;
    // An older file has no time: the time of the project before is no save of this one.
    PROJECTTIME = d.currentLayout ? d.time : vl::FixedText<64>();
    PROJECTDESCRIPTION = d.description.view();

    applyOptions(d.options);

    PILEN = static_cast<int>(d.piles.size());
    for (int i = 1; i <= PILEN; ++i) applyPile(i, d.piles[i - 1]);
    PILETOPRL = d.pileTopLevel;
    // The pile length the depths along a pile are shown by is the longest pile's, as the ground
    // profile takes it: not the length of a project open before.
    for (int i = 1; i <= PILEN; ++i) PL = i == 1 ? PILELG(i) : std::max(PL, PILELG(i));
    // The file's inertias stand.
    PILESECNUM = static_cast<int>(d.sections.size());
    for (int s = 1; s <= PILESECNUM; ++s) applySection(s, d.sections[s - 1]);

    if (d.currentLayout) {
        for (int i = 1; i <= PILEN; ++i) {
            BOUNDARYOPTIONARRAY(i) = d.piles[i - 1].connection;
            if (d.piles[i - 1].hasSpring) PILEHEADSPRINGARRAY(i) = d.piles[i - 1].spring;
        }
        // The single head condition is no longer in the file, but the connection dialog shows it
        // and the companion writes it: a new project's, not the project open before.
        BOUNDARYOPTION = RIGID;
        PILEHEADSPRING = NEWPROJECTHEADSPRING;
    } else {
        BOUNDARYOPTION = d.boundaryOption;
        if (d.hasHeadSpring) PILEHEADSPRING = d.headSpring;
        BOUNDARYOPTIONARRAY.fill(BOUNDARYOPTION);
        PILEHEADSPRINGARRAY.fill(PILEHEADSPRING);
    }

    LAYERNO = static_cast<int>(d.layers.size());
    for (int l = 1; l <= LAYERNO; ++l) applyLayer(l, d.layers[l - 1]);

    DEFAULTCYCLELOADING = d.cycleLoading;
    if (d.hasCycles) CYCLELOADNUMBER = d.cycles;
    LOADNUM = static_cast<int>(d.loadCases.size());
    for (int c = 1; c <= LOADNUM; ++c)
        for (std::size_t k = 0; k < LOADCASEREALS.size(); ++k) (*LOADCASEREALS[k])(c) = d.loadCases[c - 1].reals[k];
    updateLoadResultant();
    PMOPTION = d.pmOption;
    if (PMOPTION == USERPMULTIPLIERS) {
        for (int i = 1; i <= PILEN; ++i) {
            PMXC(i) = d.piles[i - 1].pmx;
            PMZC(i) = d.piles[i - 1].pmz;
        }
    } else {
        // The companion writes every pile's multipliers whatever the option: 1.0, not those of
        // the project open before.
        PMXC.fill(1.0);
        PMZC.fill(1.0);
    }

    PYPLOTNODENUM = static_cast<int>(d.pyPlotNodes.size());
    for (int n = 1; n <= PYPLOTNODENUM; ++n) PYPLOTNODE(n) = d.pyPlotNodes[n - 1];

    // What only the companion keeps: its items when it belongs to the file, else a new project's.
    applyKeptItems(d.kept ? *d.kept : keptItemsOfNewProject(d.title.view(), d.description.view(), MAXLOADCASES));

    // The pile picked in the project before may be past this one's piles, and the results plot
    // would open on it.
    CAPRESULTPILESELECTED = 0;

    RESULTSFLAG = d.resultsFlag;
    if (RESULTSFLAG != 1) {
        // The results in memory are another project's: the view shows the model.
        RESULTSDISPLAY = 0;
        return;
    }
    RESULTSDISPLAY = 1;
    VIEW3DQUANTITY = 10;
    for (int k = 1; k <= 6; ++k) DISPTPILECAPGC(k) = d.cap[k - 1];
    for (int i = 1; i <= PILEN; ++i)
        for (int k = 1; k <= 6; ++k) {
            DISPPILEGC(i, k) = d.pileTop[(i - 1) * 12 + 2 * (k - 1)];
            FORCEPILEGC(i, k) = d.pileTop[(i - 1) * 12 + 2 * (k - 1) + 1];
        }
    const double* node = d.nodeValues.data();
    for (int i = 1; i <= PILEN; ++i) {
        PYGC(i) = d.pyFactor[i - 1];
        for (int j = 1; j <= NE + 1; ++j, node += NODEVALUES) {
            int v = 0;
            for (auto* a : NODERESULTS) (*a)(i, j) = node[v++];
        }
    }
    const double* point = d.headCurves.data();
    for (int i = 1; i <= PILEN; ++i)
        for (int k = 1; k <= HEADCURVEPOINTS; ++k, point += HEADCURVEVALUES) {
            int v = 0;
            for (auto* a : HEADCURVERESULTS) (*a)(i, k) = point[v++];
        }
}

FileStatus readProjectFile(std::string_view INPUTFILENAME, ProjectFileData& data) {
    std::string bytes;
    bool opened = false;
    FileStatus status = readWholeFile(INPUTFILENAME, bytes, opened);
    if (status.ok) {
        status = decodeProjectFile(bytes, data);
        if (status.ok) {
            CompanionReading companion = readCompanionFile(INPUTFILENAME, projectIdentity(data));
            data.kept = std::move(companion.kept);
            if (!companion.message.empty()) WMessageBox(0, 3, 1, companion.message, "Vellisont");
            return status;
        }
        status.message = "The file was not opened: it is not a Vellisont project, or it is damaged.\r\n" +
                         std::string(trimmedFileName(INPUTFILENAME)) + "\r\n" + status.message;
        // Before the first project is open (the command line, the start dialog) there is none to keep.
        if (!::INPUTFILENAME.trimmed().empty()) status.message += "\r\nThe project in memory has not been changed.";
    }
    WMessageBox(0, 1, 1, status.message, "Vellisont");
    return status;
}

FileStatus OPENINPUTBINARYFILE(std::string_view INPUTFILENAME) {
    ProjectFileData data;
    FileStatus status = readProjectFile(INPUTFILENAME, data);
    if (status.ok) applyProjectFile(data);
    return status;
}
