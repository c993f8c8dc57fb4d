/*
 * Turns the global model into the bytes of a project file and puts them on the disk. One routine
 * writes the input for both the file and the input stamp, so the two cannot drift apart. A save
 * sets the date and time in the model, encodes it, decodes the bytes as a trial and only then
 * replaces the file. The loops trust the counts in memory, so these are checked before anything is
 * encoded.
 */
#include "model/saveinputbinaryfile.h"

#include "toolkit/base/atomicfile.h"
#include "model/inputpara.h"
#include "model/modelblocks.h"
#include "model/openinputbinaryfile.h"
#include "model/projectfile.h"
#include "model/vellisontunit.h"
#include "toolkit/base/datetime.h"

using namespace projectfile;

namespace {

// The writer takes its loop counts from memory; one beyond its capacity would read past an array.
FileStatus checkCounts() {
    struct Count {
        const char* name;
        int value, low, high;
    };
    // Elements stop one short of MAXNODES because a pile of NE elements has NE + 1 nodes: 100
    // elements use nodes 1 to 101.
    const Count counts[] = {
        {"number of piles", PILEN, 0, MAXPILES},
        {"number of sections", PILESECNUM, 0, MAXSECTIONS},
        {"number of soil layers", LAYERNO, 0, MAXLAYERS},
        {"number of load cases", LOADNUM, 0, MAXLOADCASES},
        {"number of p-y output nodes", PYPLOTNODENUM, 0, MAXPYPLOTNODES},
        {"number of pile elements", NE, 1, MAXNODES - 1},
    };
    for (const Count& c : counts)
        if (c.value < c.low || c.value > c.high)
            return FileStatus::failure("The " + std::string(c.name) + " " + std::to_string(c.value) + " is outside " +
                                       std::to_string(c.low) + " to " + std::to_string(c.high) + ".");
    return FileStatus::success();
}

// The results carry no counts of their own: their length follows from PILEN and NE in the input
// written before them. The order of the loops, and of the arrays in NODERESULTS and
// HEADCURVERESULTS, is the file's layout.
void writeResults(ByteWriter& w) {
    for (int k = 1; k <= 6; ++k) w.real(DISPTPILECAPGC(k));
    for (int i = 1; i <= PILEN; ++i)
        for (int k = 1; k <= 6; ++k) {
            w.real(DISPPILEGC(i, k));
            w.real(FORCEPILEGC(i, k));
        }
    for (int i = 1; i <= PILEN; ++i) {
        w.real(PYGC(i));
        for (int j = 1; j <= NE + 1; ++j)
            for (const auto* a : NODERESULTS) w.real((*a)(i, j));
    }
    for (int i = 1; i <= PILEN; ++i)
        for (int k = 1; k <= HEADCURVEPOINTS; ++k)
            for (const auto* a : HEADCURVERESULTS) w.real((*a)(i, k));
}

}  // namespace

namespace {

// The order of these calls is the file format, so a field moved or added here must be matched in
// the reader. The counts must have passed checkCounts first.
void writeInput(ByteWriter& w) {

    w.text(VERSION, VERSIONLENGTH);
    w.keyword(TITLEKEYWORD);
    w.text(PROJECTTITLE.view(), TITLEFIELDLENGTH);
    w.text(JOBNUMBER.view(), TITLEFIELDLENGTH);
    w.text(DESIGNENGINEER.view(), TITLEFIELDLENGTH);
    w.text(CLIENTNAME.view(), TITLEFIELDLENGTH);
    w.text(PROJECTDATE.view(), TITLEFIELDLENGTH);
    w.text(PROJECTTIME.view(), TITLEFIELDLENGTH);
    w.text(PROJECTDESCRIPTION.view(), TITLEFIELDLENGTH);

    w.keyword(OPTIONKEYWORD);
    w.integer(NLOAD);
    w.integer(NSTEP);
    w.real(MAXDISP);
    w.real(TOL);
    w.real(STINC);
    w.integer(NE);
    w.integer(UNITTYPE);

    w.keyword(PILEKEYWORD);
    w.integer(PILEN);
    w.integer(PILESECNUM);
    for (int i = 1; i <= PILEN; ++i) {
        w.integer(PILETYPEG(i));
        w.real(PILEXG(i));
        w.real(PILEZG(i));
        w.real(PILEXBG(i));
        w.real(PILEZBG(i));
        w.real(PILELG(i));
    }
    w.real(PILETOPRL);
    for (int s = 1; s <= PILESECNUM; ++s) {
        w.integer(PTSECTION(s));
        w.integer(STSECTION(s));
        // The order of the arrays in SECTIONREALS fixes the order of the reals in the file.
        for (const auto* a : SECTIONREALS) w.real((*a)(s));
    }
    for (int i = 1; i <= PILEN; ++i) {
        w.integer(BOUNDARYOPTIONARRAY(i));
        // The spring is present only for a partially restrained head, so the option has to come
        // before it to tell whether a real follows.
        if (BOUNDARYOPTIONARRAY(i) == PARTIALLYRESTRAINED) w.real(PILEHEADSPRINGARRAY(i));
    }

    w.keyword(SOILKEYWORD);
    w.integer(LAYERNO);
    for (int l = 1; l <= LAYERNO; ++l) {
        w.text(LAYERNAME(l).view(), LAYERNAMELENGTH);
        w.integer(WATERTABLE(l));
        w.real(LAYERTHK(l));
        w.integer(LAYERTYPE(l));
        for (int r = 1; r <= PYPARAROWS; ++r) w.real(PYPARA(r, l));
    }

    w.keyword(LOADKEYWORD);
    w.integer(DEFAULTCYCLELOADING);
    // With a value of 1 the cycle number is left out and the load case count follows at once.
    if (DEFAULTCYCLELOADING != 1) w.integer(CYCLELOADNUMBER);
    w.integer(LOADNUM);
    for (int c = 1; c <= LOADNUM; ++c)
        for (const auto* a : LOADCASEREALS) w.real((*a)(c));
    w.integer(PMOPTION);
    if (PMOPTION == USERPMULTIPLIERS)
        for (int i = 1; i <= PILEN; ++i) {
            w.real(PMXC(i));
            w.real(PMZC(i));
        }

    w.keyword(GUIKEYWORD);
    // No layer count is repeated here; the one in the soil part governs these rows too.
    for (int l = 1; l <= LAYERNO; ++l) {
        w.integer(LAYERCOLOR(l));
        w.integer(DEFAULTSTIFFNESS(l));
        w.integer(DEFAULTSTRENGTH(l));
        w.integer(DEFAULTPYPARA(l));
    }
    w.integer(PYPLOTNODENUM);
    for (int n = 1; n <= PYPLOTNODENUM; ++n) w.integer(PYPLOTNODE(n));
}

}  // namespace

FileStatus encodeProjectFile(std::string& bytes) {
    if (FileStatus counts = checkCounts(); !counts.ok) return counts;
    ByteWriter w;
    // Only a size estimate to spare reallocations: 4 piles of 100 elements with results reserve
    // 4096 + 4 * 101 * 160 + 4 * 2500 = 78736 bytes. The count check above keeps a negative PILEN
    // from becoming a huge unsigned size.
    w.bytes.reserve(4096 + (RESULTSFLAG == 1 ? static_cast<std::size_t>(PILEN) * (NE + 1) * 160 + PILEN * 2500u : 0));
    writeInput(w);
    // Written without results as well, since it marks whether any follow.
    w.integer(RESULTSFLAG);
    if (RESULTSFLAG == 1) writeResults(w);
    bytes = std::move(w.bytes);
    return FileStatus::success();
}

// Encodes the input alone, without the results flag or the results, so a change in results leaves
// the stamp as it was.
std::optional<std::uint64_t> modelInputStamp() {
    if (!checkCounts().ok) return std::nullopt;
    ByteWriter w;
    writeInput(w);
    return inputStamp(w.bytes, true);
}

namespace {

// The encoded model, checked as the reader will check it, written whole or not at all.
FileStatus saveStamped(std::string_view INPUTFILENAME) {
    std::string bytes;
    FileStatus status = encodeProjectFile(bytes);
    if (status.ok) {
        // Whatever is written must open again: check it as the reader will.
        ProjectFileData check;
        status = decodeProjectFile(bytes, check);
    }
    if (!status.ok)
        return FileStatus::failure(saveFailureText(
            INPUTFILENAME, "The project holds a value that a project file cannot carry:\r\n" + status.message));
    return writeFileAtomically(INPUTFILENAME, bytes);
}

}  // namespace

FileStatus SAVEINPUTBINARYFILE(std::string_view INPUTFILENAME) {
    // The file carries the date and time of the save; the model takes them only once the file is
    // written, so a failed save leaves the project as it was.
    const vl::FixedText<64> oldDate = PROJECTDATE, oldTime = PROJECTTIME;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string text;
    IOsDateGet(year, month, day);
    IDateToString(text, year, month, day);
    // Set in the model before encoding, because writeInput takes the date and time from there.
    PROJECTDATE = text;
    IOsTimeGet(hour, minute, second);
    ITimeToString(text, hour, minute, second);
    PROJECTTIME = text;
    FileStatus status = saveStamped(INPUTFILENAME);
    // Covers a bad count, a refused trial decode and a failed write alike.
    if (!status.ok) {
        PROJECTDATE = oldDate;
        PROJECTTIME = oldTime;
    }
    return status;
}

