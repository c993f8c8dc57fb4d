#include "model/checkinputbinaryfilechange.h"

#include <string>

#include "model/changerules.h"
#include "model/inputpara.h"
#include "model/keptitems.h"
#include "model/keptitemsondisk.h"
#include "model/modelblocks.h"
#include "model/projectfile.h"
#include "model/readcompanionfile.h"
#include "model/saveprojectfiles.h"
#include "model/vellisontunit.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"

using namespace projectfile;

namespace {

// Items of the byte layout: integers and reals in turn, texts of fixed length, bare keywords.
class Comparison : public changerules::FirstDifference<ByteReader> {
public:
    using FirstDifference::FirstDifference;

    // Reals must be the model's very numbers: the file holds them exactly.
    void real(double model, int itemCode) { FirstDifference::real(model, itemCode, changerules::differsFromExact); }

    // Integers must be equal.
    void integer(int model, int itemCode) {
        if (changed()) return;
        const int file = r.integer("");
        if (!r.ok() || file != model) code = itemCode;
    }
    void skip(std::size_t size) { r.skip(size, ""); }

    bool currentLayout = true;
    std::size_t inputEnd = 0;  // where the results flag stands, once the input compared equal
    // Diagnostic lines of the second shape dimension, the file's value and the model's, written
    // before the two are compared.
    void debugP2(double model) {
        if (changed()) return;
        ByteReader peek = r;
        const double file = peek.real("");
        if (!peek.ok()) return;
        WDebugDouble("P2SectionB(i) ", file);
        WDebugDouble("P2Section(i) ", model);
    }
};
static_assert(FILEUNCHANGED == 0 && LAYERNAMELENGTH <= Comparison::MAXTEXTLENGTH);

void compareModel(Comparison& c) {
    const bool currentLayout = c.currentLayout;
    c.keyword(TITLEKEYWORD);
    // The file keeps 64 characters of each field; the companion keeps the rest of the title and
    // the description, compared after the file.
    c.text(PROJECTTITLE.view(), TITLEFIELDLENGTH, 11);
    c.text(JOBNUMBER.view(), TITLEFIELDLENGTH, 12);
    c.text(DESIGNENGINEER.view(), TITLEFIELDLENGTH, 13);
    c.text(CLIENTNAME.view(), TITLEFIELDLENGTH, 14);
    c.skip(currentLayout ? 2 * TITLEFIELDLENGTH : TITLEFIELDLENGTH);  // date and time: stamps of the save
    c.text(PROJECTDESCRIPTION.view(), TITLEFIELDLENGTH, 15);

    c.keyword(OPTIONKEYWORD);
    c.integer(NLOAD, 21);
    c.integer(NSTEP, 22);
    c.real(MAXDISP, 23);
    c.real(TOL, 24);
    c.real(STINC, 25);
    c.integer(NE, 26);
    c.integer(UNITTYPE, 27);

    // From here on every count has been found equal to the model's before its loop runs, so the
    // loops run over the model's own counts.
    c.keyword(PILEKEYWORD);
    c.integer(PILEN, 28);
    c.integer(PILESECNUM, 29);
    if (c.changed()) return;
    for (int i = 1; i <= PILEN && !c.changed(); ++i) {
        c.integer(PILETYPEG(i), 30);
        c.real(PILEXG(i), 31);
        c.real(PILEZG(i), 32);
        c.real(PILEXBG(i), 33);
        c.real(PILEZBG(i), 34);
        c.real(PILELG(i), 35);
    }
    c.real(PILETOPRL, 36);
    for (int s = 1; s <= PILESECNUM && !c.changed(); ++s) {
        c.integer(PTSECTION(s), 37);
        c.integer(STSECTION(s), 38);
        // Codes 39 to 48 in file order.
        for (std::size_t k = 0; k < SECTIONREALS.size(); ++k) {
            if (SECTIONREALS[k] == &P2SECTION) c.debugP2(P2SECTION(s));
            c.real((*SECTIONREALS[k])(s), 39 + static_cast<int>(k));
        }
    }
    if (currentLayout) {
        for (int i = 1; i <= PILEN && !c.changed(); ++i) {
            c.integer(BOUNDARYOPTIONARRAY(i), 49);
            if (BOUNDARYOPTIONARRAY(i) == PARTIALLYRESTRAINED) c.real(PILEHEADSPRINGARRAY(i), 50);
        }
    } else {
        c.integer(BOUNDARYOPTION, 49);
        if (BOUNDARYOPTION == PARTIALLYRESTRAINED) c.real(PILEHEADSPRING, 50);
    }

    c.keyword(SOILKEYWORD);
    c.integer(LAYERNO, 51);
    if (c.changed()) return;
    for (int l = 1; l <= LAYERNO && !c.changed(); ++l) {
        c.text(LAYERNAME(l).view(), LAYERNAMELENGTH, 52);
        c.integer(WATERTABLE(l), 53);
        c.real(LAYERTHK(l), 54);
        c.integer(LAYERTYPE(l), 55);
        for (int k = 1; k <= PYPARAROWS; ++k) c.real(PYPARA(k, l), 56);
    }

    c.keyword(LOADKEYWORD);
    c.integer(DEFAULTCYCLELOADING, 57);
    if (DEFAULTCYCLELOADING != 1) c.integer(CYCLELOADNUMBER, 58);
    c.integer(LOADNUM, 59);
    if (c.changed()) return;
    // Codes 60 to 67 in file order.
    for (int n = 1; n <= LOADNUM && !c.changed(); ++n)
        for (std::size_t k = 0; k < LOADCASEREALS.size(); ++k)
            c.real((*LOADCASEREALS[k])(n), 60 + static_cast<int>(k));
    c.integer(PMOPTION, 68);
    if (PMOPTION == USERPMULTIPLIERS)
        for (int i = 1; i <= PILEN && !c.changed(); ++i) {
            c.real(PMXC(i), 69);
            c.real(PMZC(i), 70);
        }
    if (c.changed()) return;

    // The display block and the results flag: not input, but the file keeps them, so a change of
    // them is lost unless it is saved.
    c.keyword(GUIKEYWORD);
    for (int l = 1; l <= LAYERNO && !c.changed(); ++l) {
        c.integer(LAYERCOLOR(l), 71);
        c.integer(DEFAULTSTIFFNESS(l), 72);
        c.integer(DEFAULTSTRENGTH(l), 73);
        c.integer(DEFAULTPYPARA(l), 74);
    }
    c.integer(PYPLOTNODENUM, 75);
    if (c.changed()) return;
    for (int n = 1; n <= PYPLOTNODENUM && !c.changed(); ++n) c.integer(PYPLOTNODE(n), 76);
    if (!c.changed()) c.inputEnd = c.r.position();
    c.integer(RESULTSFLAG, RESULTSFLAGCHANGE);
}

// The model's counts are compared with the file's before their loops, but a count beyond its
// capacity in memory must not drive a loop over the arrays at all.
bool countsWithinCapacity() {
    return PILEN >= 0 && PILEN <= MAXPILES && PILESECNUM >= 0 && PILESECNUM <= MAXSECTIONS && LAYERNO >= 0 &&
           LAYERNO <= MAXLAYERS && LOADNUM >= 0 && LOADNUM <= MAXLOADCASES && PYPLOTNODENUM >= 0 &&
           PYPLOTNODENUM <= MAXPYPLOTNODES;
}

void reportMissingFile(std::string_view INPUTFILENAME) {
    const std::string text =
        "Vellisont\r\n"
        "The project file of this model is missing or cannot be read.\r\n" +
        std::string(55, '_') +
        "\r\n \r\n"
        "         Input file cannot be accessed by the users\r\n"
        " \r\n"
        "For any question regarding Vellisont, please contact\r\n"
        "the Vellisont support team by e-mail: support@vellisont.example\r\n"
        "or on the web: https://www.vellisont.example/support";
    WMessageBox(0, 3, 1, text, "Vellisont");
    if (WInfoDialog(InfoDialog::Answer) != 1) return;
    const ProjectFilesSaved saved = saveProjectFiles(INPUTFILENAME);
    if (!saved.message.empty()) WMessageBox(0, 1, 1, saved.message, "Vellisont");
}

// The model compared with the bytes of its file; the reader tells whether it ran out of them.
Comparison compared(std::string_view bytes) {
    Comparison c(bytes);
    char version[VERSIONLENGTH];
    c.r.text(version, VERSIONLENGTH, "");
    c.currentLayout = c.r.ok() && isCurrentVersion(std::string_view(version, VERSIONLENGTH));
    if (countsWithinCapacity()) compareModel(c);
    else c.code = 28;
    return c;
}

// The input lies at the file's start, the results after it (megabytes of them): the first
// megabyte settles the comparison unless it wants more. Once an item differs, nothing read after
// it changes the answer.
constexpr std::size_t InputPartBytes = std::size_t{1} << 20;

// What the project keeps beyond its file, against what an open would take: the companion's items
// when it belongs to the file, a new project's otherwise. Remembered since the files were last
// read or written; read again only when the project file was written elsewhere since. The model
// equals the file here, so it stands for the file's counts and title.
int keptItemsCode(std::string_view INPUTFILENAME, std::string_view input, bool currentLayout) {
    const std::uint64_t stamp = inputStamp(input, currentLayout);
    const KeptItemsOnDisk* files = keptItemsOnDisk(INPUTFILENAME, stamp);
    if (files == nullptr) {
        ProjectIdentity project;
        project.stamp = stamp;
        project.piles = PILEN;
        project.sections = PILESECNUM;
        project.layers = LAYERNO;
        project.loadCases = LOADNUM;
        project.elements = NE;
        const std::string title = textField(PROJECTTITLE.view(), TITLEFIELDLENGTH),
                          description = textField(PROJECTDESCRIPTION.view(), TITLEFIELDLENGTH);
        project.title = title;
        project.description = description;
        (void)readCompanionFile(INPUTFILENAME, project);
        files = keptItemsOnDisk(INPUTFILENAME, stamp);
    }
    if (files == nullptr || !files->kept) return COMPANIONNOTWRITTEN;
    return firstKeptDifference(keptItemsOfModel(), *files->kept);
}

}  // namespace

void CHECKINPUTBINARYFILECHANGE(std::string_view INPUTFILENAME, int& code) {
    code = FILEUNCHANGED;
    std::string bytes;
    bool opened = false;
    const bool whole = readFileStart(INPUTFILENAME, InputPartBytes, bytes, opened);
    if (opened) {
        Comparison c = compared(bytes);
        if (!whole && c.r.ranOut()) {
            (void)readWholeFile(INPUTFILENAME, bytes, opened);
            if (opened) c = compared(bytes);
        }
        code = c.code;
        if (opened && code == FILEUNCHANGED)
            code = keptItemsCode(INPUTFILENAME, std::string_view(bytes).substr(0, c.inputEnd), c.currentLayout);
    }
    if (!opened) {
        // The results cannot belong to a file that is not there; the file written now holds none.
        RESULTSFLAG = 0;
        reportMissingFile(INPUTFILENAME);
        code = FILENOTOPENED;
        return;
    }
    if (isInputChange(code)) RESULTSFLAG = 0;
}
