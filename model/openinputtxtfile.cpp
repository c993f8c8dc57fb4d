/*
 * Loads a text model in two stages, so that a bad file leaves the model in memory as it was.
 * readModel walks the lines in layout order through a TextReader and fills a TextModel held apart
 * from the global arrays. decodeTextModel then looks at the reader once: a recorded problem goes
 * back as a failure, otherwise applyModel copies the staged values into the globals.
 * OPENINPUTTXTFILE wraps this with the file access and with the message box for a refused file.
 */
#include "model/openinputtxtfile.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/base/atomicfile.h"
#include "model/inputpara.h"
#include "model/modelblocks.h"
#include "model/projectfile.h"
#include "model/resetdistributedloads.h"
#include "model/textmodelfile.h"
#include "model/vellisontunit.h"
#include "toolkit/base/messagebox.h"

using textmodel::TextReader;

namespace {

// What the file holds, read and checked before anything of the model is touched.
struct TextModel {
    // The sizes of these texts stand again as bare numbers in readModel's text calls; change both
    // together, or a read could run past its buffer.
    vl::FixedText<256> title;
    vl::FixedText<64> jobNumber, designEngineer, clientName, date;
    vl::FixedText<1280> description;
    OptionsBlock options;
    // The layout holds seven of a section's reals: no width across z, second moment about z or
    // fifth dimension, which keep what the model holds.
    std::vector<SectionBlock> sections;
    std::vector<PileBlock> piles;
    double pileTopLevel = 0;
    struct Layer : LayerBlock {
        // Stays at 1.0 when the group-effects switch is 1, since the file then carries no
        // multiplier lines.
        double pMultiplier = 1.0;
    };
    std::vector<Layer> layers;
    int cycleLoading = 0, cycles = 0;
    // Tells a count that was read from the 0 that cycles starts with, so that applyModel does not
    // store that 0.
    bool hasCycles = false;
    double loadVer = 0, loadHor = 0, loadBm = 0;
    int distributedSwitch = 0;
    struct Row {
        int node = 0;
        double shear = 0, moment = 0, displacement = 0;
    };
    std::vector<Row> rows;
    int groupEffectsSwitch = 0;
    std::vector<int> pyPlotNodes;
};

// Where the reals the layout holds stand among a section's reals.
enum SectionReal { WIDTHX, WIDTHZ, IXX, IZZ, YOUNG, P1, P2, P3, P4, P5 };
// The enum values index both SectionBlock's reals and SECTIONREALS, so the two orders must agree.
// Places 1, 4 and 9 are pinned here, and a member inserted or removed before one of them stops the
// build.
static_assert(SECTIONREALS[WIDTHZ] == &PILEDZSECTION && SECTIONREALS[YOUNG] == &PILEESECTION &&
              SECTIONREALS[P5] == &P5SECTION);


// A batter angle on its line, refused there (the message names its line) when the pile would lie
// flat: its batter would be infinite.
double batterAngleLine(TextReader& r, const char* item) {
    // The limits themselves are refused: 89.9 passes, 90 and -90 do not. The angle is returned
    // even after a failure, which is harmless because a failed reader keeps the staged model from
    // being applied.
    const double angle = r.realLine(item);
    if (r.ok() && std::fabs(angle) >= 90.0) r.fail("a batter angle must lie within -90 and 90 degrees");
    return angle;
}

// The order of the calls is the layout itself: one call added, dropped or moved shifts every later
// item to the wrong line. Failures are not returned from here but stay in the reader, so the loops
// test r.ok() to stop early. The at calls set the place that a message names.
void readModel(TextReader& r, TextModel& m) {
    // The keyword lines are passed over by their place alone, whatever they hold.
    r.at("title block");
    r.skipLine("version line");
    r.skipLine("keyword");
    r.text(m.title.chars, 256, "project title");
    r.text(m.jobNumber.chars, 64, "job number");
    r.text(m.designEngineer.chars, 64, "design engineer");
    r.text(m.clientName.chars, 64, "client");
    r.text(m.date.chars, 64, "date");
    r.text(m.description.chars, 1280, "description");

    r.at("analysis options");
    r.skipLine("keyword");
    m.options.nload = r.integerLine(3, "maximum number of load steps");
    m.options.nstep = r.integerLine(3, "maximum number of iterations");
    m.options.maxDisp = r.realLine("maximum displacement at the pile head");
    m.options.tol = r.realLine("convergence tolerance");
    m.options.stinc = r.realLine("initial load step");
    // A pile of ne elements has ne + 1 nodes, hence the limit of MAXNODES - 1. The count must be
    // read before any node number, as those are checked against it: with 50 elements the highest
    // node accepted is 51.
    m.options.ne = r.countLine(3, "number of pile elements", 1, MAXNODES - 1);
    m.options.unitType = r.integerLine(1, "unit system");

    r.at("pile block");
    r.skipLine("keyword");
    // The pile count comes first in the file, but the section records stand before the pile
    // records. Both counts are therefore read here, and the section count later bounds the section
    // number of a pile.
    const int piles = r.countLine(3, "number of piles", 0, MAXPILES);
    const int sections = r.countLine(3, "number of sections", 0, MAXSECTIONS);
    m.sections.resize(static_cast<std::size_t>(sections));
    for (int s = 1; s <= sections && r.ok(); ++s) {
        SectionBlock& c = m.sections[s - 1];
        r.at("section", s);
        // Codes are taken as they stand: every reader of a code says what one outside its set does.
        c.installation = r.integerLine(2, "installation type");
        c.shape = r.integerLine(2, "shape");
        c.reals[WIDTHX] = r.realLine("width");
        c.reals[IXX] = r.realLine("second moment of area");
        c.reals[YOUNG] = r.realLine("Young's modulus");
        // Counts on P1 to P4 being consecutive in SectionReal, places 5 to 8.
        for (int k = P1; k <= P4; ++k) c.reals[k] = r.realLine("dimension");
    }
    m.piles.resize(static_cast<std::size_t>(piles));
    for (int i = 1; i <= piles && r.ok(); ++i) {
        PileBlock& p = m.piles[i - 1];
        r.at("pile", i);
        p.section = r.indexLine(1, "section number", sections, SECTIONS);
        p.x = r.realLine("head x");
        p.z = r.realLine("head z");
        p.alpha = batterAngleLine(r, "batter angle in XY");
        p.beta = batterAngleLine(r, "batter angle in ZY");
        // The file carries the angles; the batters follow from them.
        p.xBatter = batterOfAngle(p.alpha);
        p.zBatter = batterOfAngle(p.beta);
        p.length = r.realLine("length");
    }
    // Sets the place back to the block, else a bad pile-top level would be reported under the last
    // pile.
    r.at("pile block");
    m.pileTopLevel = r.realLine("pile-top level");

    r.at("soil block");
    r.skipLine("keyword");
    const int layers = r.countLine(2, "number of layers", 0, MAXLAYERS);
    m.layers.resize(static_cast<std::size_t>(layers));
    for (int l = 1; l <= layers && r.ok(); ++l) {
        TextModel::Layer& y = m.layers[l - 1];
        r.at("layer", l);
        r.text(y.name.chars, 256, "name");
        y.water = r.integerLine(2, "water state");
        y.thickness = r.realLine("thickness");
        y.soilClass = r.integerLine(2, "soil class");
        r.nextLine("p-y parameters");
        for (double& v : y.pypara) v = r.real("p-y parameters");
    }

    r.at("load block");
    r.skipLine("keyword");
    m.cycleLoading = r.integerLine(1, "static or cyclic loading");
    // Code 1 has no count line, so the next line is already the loads; with any other code the
    // count stands between. The r.ok() test keeps a value from a failed read from deciding this.
    m.hasCycles = r.ok() && m.cycleLoading != 1;
    // The cyclic curves take the logarithm of the count: fewer than one cycle has no meaning.
    if (m.hasCycles) m.cycles = r.integerLine(5, "number of load cycles");
    r.nextLine("single-pile loads");
    m.loadVer = r.real("vertical load");
    m.loadHor = r.real("horizontal load");
    m.loadBm = r.real("moment");
    m.distributedSwitch = r.integerLine(2, "distributed-load switch");
    if (r.ok() && m.distributedSwitch != 1) {
        const int rows = r.countLine(3, "number of distributed-load rows", 0, MAXDISTRILOADROWS);
        m.rows.resize(static_cast<std::size_t>(rows));
        for (int k = 1; k <= rows && r.ok(); ++k) {
            TextModel::Row& w = m.rows[k - 1];
            r.at("distributed-load row", k);
            r.nextLine("node");
            w.node = r.index(4, "node", m.options.ne + 1, PILENODES);
            w.shear = r.real("shear load");
            w.moment = r.real("moment");
            w.displacement = r.real("displacement");
        }
    }
    r.at("load block");
    m.groupEffectsSwitch = r.integerLine(2, "group-effects switch");
    // A second pass over the layers: the multipliers stand together after the loads, not with the
    // soil records, and are missing altogether when the switch is 1.
    if (r.ok() && m.groupEffectsSwitch != 1)
        for (int l = 1; l <= layers && r.ok(); ++l) {
            r.at("layer", l);
            m.layers[l - 1].pMultiplier = r.realLine("p-multiplier");
        }

    r.at("display block");
    r.skipLine("keyword");
    // Completes the layer entries begun in the soil block, matched by their order alone.
    for (int l = 1; l <= layers && r.ok(); ++l) {
        TextModel::Layer& y = m.layers[l - 1];
        r.at("layer", l);
        y.colour = r.integerLine(10, "colour");
        r.nextLine("default flags");
        y.defaultStiffness = r.integer(3, "default stiffness flag");
        y.defaultStrength = r.integer(3, "default strength flag");
        y.defaultPypara = r.integer(3, "default p-y parameter flag");
    }
    r.at("display block");
    const int nodes = r.countLine(3, "number of p-y output nodes", 0, MAXPYPLOTNODES);
    m.pyPlotNodes.resize(static_cast<std::size_t>(nodes));
    for (int n = 1; n <= nodes && r.ok(); ++n) {
        r.at("p-y output node", n);
        m.pyPlotNodes[n - 1] = r.indexLine(3, "node number", m.options.ne + 1, PILENODES);
    }
    // The layout ends here: whatever follows is not read.
    r.checkLineEnd();
}

// Has no way to report a failure, so it must be given a fully checked TextModel. The staged
// vectors count from 0 and the model's arrays from 1, hence the index - 1 throughout.
void applyModel(const TextModel& m) {
    PROJECTTITLE = m.title;
    JOBNUMBER = m.jobNumber;
    DESIGNENGINEER = m.designEngineer;
    CLIENTNAME = m.clientName;
    PROJECTDATE = m.date;
    PROJECTDESCRIPTION = m.description;
    applyOptions(m.options);

    PILESECNUM = static_cast<int>(m.sections.size());
    for (int s = 1; s <= PILESECNUM; ++s) {
        SectionBlock c = m.sections[s - 1];
        // Works on a copy of the block and fills the three places the file lacks from the section
        // now in memory under the same number. This must come before applySection, which would
        // otherwise be handed their unread values.
        for (int k : {WIDTHZ, IZZ, P5}) c.reals[k] = (*SECTIONREALS[k])(s);
        applySection(s, c);
    }
    PILEN = static_cast<int>(m.piles.size());
    for (int i = 1; i <= PILEN; ++i) applyPile(i, m.piles[i - 1]);
    PILETOPRL = m.pileTopLevel;

    LAYERNO = static_cast<int>(m.layers.size());
    for (int l = 1; l <= LAYERNO; ++l) applyLayer(l, m.layers[l - 1]);

    DEFAULTCYCLELOADING = m.cycleLoading;
    if (m.hasCycles) CYCLELOADNUMBER = m.cycles;
    LOADVER = m.loadVer;
    LOADHOR = m.loadHor;
    LOADBM = m.loadBm;

    DEFAULTDISTRIBUTEDLOAD = m.distributedSwitch;
    // Runs whatever the switch says, and before the rows are stored, so that it cannot undo them.
    resetDistributedLoads();
    if (DEFAULTDISTRIBUTEDLOAD != 1) {
        // The model holds the loads by node; each row names its node.
        DISTRILOADNUM = static_cast<int>(m.rows.size());
        // When two rows name the same node, the later one wins: shears of 10 and then 20 at node 5
        // leave 20 there, while the node list still holds 5 twice and the count includes both.
        for (int k = 1; k <= DISTRILOADNUM; ++k) {
            const TextModel::Row& w = m.rows[k - 1];
            DISTRILOADNODEARRAY(k) = w.node;
            DISTRIHORLOADARRAY(w.node) = w.shear;
            DISTRIBMARRAY(w.node) = w.moment;
            DISTRIDISPARRAY(w.node) = w.displacement;
        }
    }
    DEFAULTGROUPEFFECTS = m.groupEffectsSwitch;
    // Without group effects the whole array becomes 1.0; otherwise the entries up to LAYERNO are
    // set and those beyond keep their values.
    if (DEFAULTGROUPEFFECTS == 1) PMARRAY.fill(1.0);
    else
        for (int l = 1; l <= LAYERNO; ++l) PMARRAY(l) = m.layers[l - 1].pMultiplier;

    PYPLOTNODENUM = static_cast<int>(m.pyPlotNodes.size());
    for (int n = 1; n <= PYPLOTNODENUM; ++n) PYPLOTNODE(n) = m.pyPlotNodes[n - 1];

    // Results of an analysis describe the model they were computed for, not this one.
    RESULTSFLAG = 0;
}

}  // namespace

FileStatus decodeTextModel(std::string_view bytes) {
    TextReader reader(bytes);
    auto model = std::make_unique<TextModel>();
    readModel(reader, *model);
    // Returning before applyModel is what makes good the promise that a refused file changes
    // nothing.
    if (!reader.ok()) return FileStatus::failure(reader.problem());
    applyModel(*model);
    return FileStatus::success();
}

FileStatus OPENINPUTTXTFILE(std::string_view INPUTFILENAME) {
    std::string bytes;
    bool opened = false;
    FileStatus status = projectfile::readWholeFile(INPUTFILENAME, bytes, opened);
    if (!status.ok) return status;

    status = decodeTextModel(bytes);
    if (status.ok) return status;
    // Puts the file name around the reader's own text, which names the line and item; the caller
    // gets the same message that the box shows.
    status = FileStatus::failure("The text model file was not read: it is damaged or of another layout.\r\n" +
                                 std::string(trimmedFileName(INPUTFILENAME)) + "\r\n" + status.message +
                                 "\r\nThe model in memory has not been changed.");
    WMessageBox(0, 1, 1, status.message, "Vellisont");
    return status;
}
