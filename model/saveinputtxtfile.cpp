#include "model/saveinputtxtfile.h"

#include <cctype>
#include <initializer_list>
#include <optional>
#include <utility>

#include "toolkit/base/atomicfile.h"
#include "model/inputpara.h"
#include "model/readcompanionfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/textmodelfile.h"
#include "toolkit/base/numberformat.h"

namespace {

// A real as the companion shows it: "(ES24.14)", the 15 significant digits of every number typed.
std::string shownField(double value) { return vl::formatReal(value, "(ES24.14)").value_or(std::string(24, '*')); }

// A real on a line an open reads back (a distributed load, a layer's p-multiplier), in 24
// characters that read back as the very number: "(ES24.14)" where that does, as it does for
// every number typed with up to 15 digits, else the fewest more digits that do (17 significant
// digits give every double, such as 1/3 or 0.1 + 0.2). The change check compares these items
// exactly with what the companion gave.
std::string exactField(double value) {
    std::optional<std::string> field;
    for (const char* format : {"(ES24.14)", "(ES24.15)", "(ES24.16)"}) {
        field = vl::formatReal(value, format);
        double read = 0.0;
        if (field && textmodel::parseRealField(*field, textmodel::REALDECIMALS, read) && read == value) break;
    }
    return field.value_or(std::string(24, '*'));
}

// Lines of the companion, each ended by CR LF; every number goes through the edit-descriptor
// formatter.
class Lines {
public:
    void text(std::string_view s) {
        out_ += s;
        end();
    }
    // A text field of the model: its line breaks and backslashes written as pairs, so that it
    // stays one line and reads back as it was.
    void field(std::string_view s) { text(textmodel::escapedText(s)); }
    void integer(int value, const char* format) {
        field(value, format);
        end();
    }
    void real(double value) {
        field(value);
        end();
    }
    void reals(std::initializer_list<double> values) {
        for (double v : values) field(v);
        end();
    }
    void exactReal(double value) {
        exact(value);
        end();
    }
    void field(int value, const char* format) { out_ += vl::formatInteger(value, format).value_or("*"); }
    void field(double value) { out_ += shownField(value); }
    void exact(double value) { out_ += exactField(value); }
    void end() { out_ += "\r\n"; }
    std::string& content() { return out_; }

private:
    std::string out_;
};

// The loops run over counts in memory; one beyond its capacity would read past an array.
FileStatus checkCounts() {
    struct Count {
        const char* name;
        int value, high;
    };
    const Count counts[] = {{"number of piles", PILEN, MAXPILES},
                            {"number of sections", PILESECNUM, MAXSECTIONS},
                            {"number of soil layers", LAYERNO, MAXLAYERS},
                            {"number of p-y output nodes", PYPLOTNODENUM, MAXPYPLOTNODES},
                            {"number of load cases", LOADNUM, MAXLOADCASES},
                            {"number of distributed-load rows",
                             DEFAULTDISTRIBUTEDLOAD != 1 ? DISTRILOADNUM : 0, MAXDISTRILOADROWS}};
    for (const Count& c : counts)
        if (c.value > c.high)
            return FileStatus::failure("The " + std::string(c.name) + " " + std::to_string(c.value) +
                                       " is more than " + std::to_string(c.high) + ".");
    if (DEFAULTDISTRIBUTEDLOAD != 1)
        for (int m = 1; m <= DISTRILOADNUM; ++m)
            if (DISTRILOADNODEARRAY(m) < 1 || DISTRILOADNODEARRAY(m) > MAXDISTRILOADROWS)
                return FileStatus::failure("Distributed-load row " + std::to_string(m) + " names node " +
                                           std::to_string(DISTRILOADNODEARRAY(m)) + ", outside 1 to 301.");
    return FileStatus::success();
}

}  // namespace

std::string stampText(std::uint64_t stamp) {
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int k = 15; k >= 0; --k, stamp >>= 4) text[static_cast<std::size_t>(k)] = digits[stamp & 15];
    return text;
}

std::string companionFileName(std::string_view projectFileName, std::string_view extension) {
    std::string name(trimmedFileName(projectFileName));
    if (name.size() >= 4) {
        std::string extension = name.substr(name.size() - 4);
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".grp") name.resize(name.size() - 4);
    }
    return name + std::string(extension);
}

FileStatus encodeCompanionFile(std::string& text) {
    FileStatus counts = checkCounts();
    const std::optional<std::uint64_t> stamp = modelInputStamp();
    if (counts.ok && !stamp) counts = FileStatus::failure("The project file's counts lie beyond their capacities.");
    if (!counts.ok) return counts;
    Lines w;
    w.text("Tarnwik 2015.06.22");
    w.text("Title");
    w.field(PROJECTTITLE.view());
    w.field(JOBNUMBER.view());
    w.field(DESIGNENGINEER.view());
    w.field(CLIENTNAME.view());
    w.field(PROJECTDATE.view());
    w.field(PROJECTDESCRIPTION.view());

    w.text("Option");
    w.integer(NLOAD, "(I3)");
    w.integer(NSTEP, "(I3)");
    w.real(MAXDISP);
    w.real(TOL);
    w.real(STINC);
    w.integer(NE, "(I3)");
    w.integer(UNITTYPE, "(I1)");

    w.text("Pile");
    w.integer(PILEN, "(I3)");
    w.integer(PILESECNUM, "(I3)");
    for (int s = 1; s <= PILESECNUM; ++s) {
        w.integer(PTSECTION(s), "(I2)");
        w.integer(STSECTION(s), "(I2)");
        for (double v : {PILEDXSECTION(s), PILEDZSECTION(s), PILEIXXSECTION(s), PILEIZZSECTION(s), PILEESECTION(s),
                         P1SECTION(s), P2SECTION(s), P3SECTION(s), P4SECTION(s), P5SECTION(s)})
            w.real(v);
    }
    for (int p = 1; p <= PILEN; ++p) {
        // One character: a section number of 10 or more is one asterisk (no open reads the line).
        w.integer(PILETYPEG(p), "(I1)");
        for (double v : {PILEXG(p), PILEZG(p), PILEALPHAG(p), PILEBETAG(p), PILELG(p)}) w.real(v);
    }
    w.real(PILETOPRL);
    w.integer(BOUNDARYOPTION, "(I1)");
    if (BOUNDARYOPTION == PARTIALLYRESTRAINED) w.real(PILEHEADSPRING);

    w.text("Soil");
    w.integer(LAYERNO, "(I2)");
    for (int l = 1; l <= LAYERNO; ++l) {
        w.field(LAYERNAME(l).view());
        w.integer(WATERTABLE(l), "(I2)");
        w.real(LAYERTHK(l));
        w.integer(LAYERTYPE(l), "(I2)");
        for (int r = 1; r <= PYPARAROWS; ++r) w.field(PYPARA(r, l));
        w.end();
    }

    w.text("Load");
    w.integer(DEFAULTCYCLELOADING, "(I1)");
    if (DEFAULTCYCLELOADING != 1) w.integer(CYCLELOADNUMBER, "(I5)");
    w.integer(PMOPTION, "(I1)");
    for (int p = 1; p <= PILEN; ++p) w.reals({PMXC(p), PMZC(p)});
    w.reals({LOADVER, LOADHOR, LOADBM});
    w.integer(DEFAULTDISTRIBUTEDLOAD, "(I2)");
    if (DEFAULTDISTRIBUTEDLOAD != 1) {
        w.integer(DISTRILOADNUM, "(I3)");
        for (int m = 1; m <= DISTRILOADNUM; ++m) {
            // The loads are held by node; the row names the node.
            const int n = DISTRILOADNODEARRAY(m);
            w.field(n, "(I4)");
            for (double v : {DISTRIHORLOADARRAY(n), DISTRIBMARRAY(n), DISTRIDISPARRAY(n)}) w.exact(v);
            w.end();
        }
    }
    w.integer(DEFAULTGROUPEFFECTS, "(I2)");
    if (DEFAULTGROUPEFFECTS != 1)
        for (int l = 1; l <= LAYERNO; ++l) w.exactReal(PMARRAY(l));

    w.text("GUI");
    for (int l = 1; l <= LAYERNO; ++l) {
        w.integer(LAYERCOLOR(l), "(I10)");
        w.field(DEFAULTSTIFFNESS(l), "(I3)");
        w.field(DEFAULTSTRENGTH(l), "(I3)");
        w.field(DEFAULTPYPARA(l), "(I3)");
        w.end();
    }
    w.integer(PYPLOTNODENUM, "(I3)");
    for (int k = 1; k <= PYPLOTNODENUM; ++k) w.integer(PYPLOTNODE(k), "(I3)");

    // What the project file cannot hold and nothing above gives: the load case names. Then the
    // stamp of the project file's input, by which an open knows this companion as its own.
    w.text("Names");
    w.integer(LOADNUM, "(I3)");
    for (int c = 1; c <= LOADNUM; ++c) w.field(LOADCASENAME(c).view());
    w.text("Stamp");
    w.text(stampText(*stamp));

    text = std::move(w.content());
    return FileStatus::success();
}

FileStatus SAVEINPUTTXTFILE(std::string_view INPUTFILENAME) {
    std::string text;
    FileStatus status = encodeCompanionFile(text);
    if (status.ok) {
        // Whatever is written must open again: checked as an open will check it, so that a save
        // never leaves a companion the next open drops.
        CompanionFileData check;
        if (const FileStatus read = decodeCompanionFile(text, check); !read.ok)
            status = FileStatus::failure("The project holds what a companion file cannot carry:\r\n" + read.message);
    }
    if (!status.ok)
        return FileStatus::failure(saveFailureText(INPUTFILENAME, status.message));
    return writeFileAtomically(INPUTFILENAME, text);
}
