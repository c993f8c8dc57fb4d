#pragma once
// What the project file's writer, reader and change check share: the version text, the block
// keywords, and the little-endian byte stream they move the fields through. The file is one flat
// stream of 4-byte integers, 8-byte reals, blank-padded texts and bare keywords, read in order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/base/filestatus.h"
#include "model/analysisoptionranges.h"
#include "model/indexproblem.h"
#include "model/vellisontunit.h"

namespace projectfile {

inline constexpr std::string_view VERSION = "Vellisont 2.2";
constexpr int VERSIONLENGTH = 256;
constexpr int TITLEFIELDLENGTH = 64;     // every title field, the long title and description too
constexpr int LAYERNAMELENGTH = 256;
constexpr int NODEVALUES = 19;           // values of one node of the results (18 in the older layout)
constexpr int HEADCURVEVALUES = 6;       // values of one head-curve point

// The result arrays in the order the file keeps the values of a node and of a head-curve point.
inline constexpr std::array<Array2<double, MAXPILES, MAXNODES>*, NODEVALUES> NODERESULTS = {
    &PUPXGC, &PURXGC, &YRXGC, &EDEPTHXGC, &PUPZGC, &PURZGC, &YRZGC, &EDEPTHZGC, &DISPUV, &ROTUV,
    &BMUV, &SFUV, &SRUV, &DISPUW, &ROTUW, &BMUW, &SFUW, &SRUW, &PAFORCE};
inline constexpr std::array<Array2<double, MAXPILES, HEADCURVEPOINTS>*, HEADCURVEVALUES> HEADCURVERESULTS = {
    &MODE3DISPCG, &MODE3FORCECG, &MODE3DISPTG, &MODE3FORCETG, &MODE4TWISTG, &MODE4TORQUEG};

// What an analysis stores, so that a results part holding more was never written by a run.
// A run goes on only while the cap's largest displacement or rotation stays below the allowable
// displacement (5 m at most by the options' range), and the step that converges adds a
// correction of a residual within the tolerance: a thousandfold margin holds every cap
// displacement (m) and rotation (rad) a run can give.
inline constexpr double MAXCAPDISPLACEMENT = 1000 * MAXDISPRANGE.high;
// Every other result (head and node displacements, forces, moments, soil resistances, head
// curves): the stiffest head the input ranges allow (E 9E+08 kPa, I 1000 m^4, a pile 0.5 m long)
// moved by that cap displacement at the farthest head (1E+05 m out) takes less than 1E+23 kN.
// 1E+30 leaves room, and keeps the plots' single-precision copies (to 3.4E+38, in mm) finite.
inline constexpr double MAXRESULTMAGNITUDE = 1.0E+30;

inline constexpr std::string_view TITLEKEYWORD = "Title";
inline constexpr std::string_view OPTIONKEYWORD = "Option";
inline constexpr std::string_view PILEKEYWORD = "Pile";
inline constexpr std::string_view SOILKEYWORD = "Soil";
inline constexpr std::string_view LOADKEYWORD = "Load";
inline constexpr std::string_view GUIKEYWORD = "GUI";

// Files larger than this cannot be project files: the largest model with results is about 17 MB.
constexpr std::size_t MAXFILESIZE = 64u << 20;

// True when the 256 bytes of a version field mark the current layout: "Vellisont 2.2" followed by
// blanks only. Any other version text is a file of the older layout.
bool isCurrentVersion(std::string_view field);

// The stamp of the input a project file holds: a digest of its bytes up to the results flag
// (`input`), leaving out the date and time, which every write stamps anew. The companion written
// with the file carries it, so that a companion of another save is known, while a run that
// rewrites the file with the same input keeps its companion.
std::uint64_t inputStamp(std::string_view input, bool currentLayout);

// The p-y model codes a soil layer can carry.
bool isPyModelCode(int code);
// A layer holds its model code as a real, which selects the model by truncation.
bool holdsPyModelCode(double value);

// A text as a field of `length` bytes holds it: cut at a whole letter of the text's form
// (wholeLetters), padded with blanks.
std::string textField(std::string_view value, int length);

// Appends fields to the file image.
class ByteWriter {
public:
    void integer(int value);
    void real(double value);
    // Exactly `length` bytes: textField.
    void text(std::string_view value, int length);
    void keyword(std::string_view word) { bytes.append(word); }

    std::string bytes;
};

// Reads fields from the file image in order. The first problem (a short item, a value the caller
// refuses) stops the reading: every later read returns 0 and changes nothing, so a caller may read
// on and test ok() where it must, and loops bounded by refused counts never run.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // Where the next items belong, for the message: at("pile", 3) gives "pile 3",
    // at("pile", 3, "node", 12) "pile 3, node 12", at("soil block") just the name.
    void at(const char* where, int index = 0, const char* part = nullptr, int partIndex = 0) {
        where_ = where;
        index_ = index;
        part_ = part;
        partIndex_ = partIndex;
    }

    int integer(const char* item);
    // A real that must be a finite number.
    double real(const char* item);
    // A real of the results, which no analysis gives beyond `limit` either way.
    double result(const char* item, double limit);
    // Reads `length` bytes into dest (which holds at least that many).
    void text(char* dest, int length, const char* item);
    // The bare keyword that must stand here.
    void keyword(std::string_view word);
    // An integer within low..high; 0 when it is not.
    int count(const char* item, int low, int high);
    // An integer naming an entry of a group the file counts `count` of (indexproblem.h); 0 when
    // it names none.
    int index(const char* item, int count, const CountedGroup& group);

    // Refuses the item read last, with what is wrong with it.
    void fail(const std::string& problem);
    // Passes over bytes whose content does not matter to the caller.
    void skip(std::size_t size, const char* item) { take(size, item); }
    // Refuses the file at the current position (used for bytes after the end).
    void failHere(const char* item, const std::string& problem);

    bool ok() const { return problem_.empty(); }
    bool atEnd() const { return position_ == bytes_.size(); }
    // An item was wanted past the last byte.
    bool ranOut() const { return ranOut_; }
    std::size_t position() const { return position_; }
    // "Pile 3, section number: 7 is not one of the sections 1 to 2 (byte 823)."
    const std::string& problem() const { return problem_; }

private:
    bool take(std::size_t size, const char* item);

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool ranOut_ = false;
    const char* where_ = "";
    int index_ = 0;
    const char* part_ = nullptr;
    int partIndex_ = 0;
    const char* item_ = "";
    std::size_t itemPosition_ = 0;
    std::string problem_;
};

// Reads a whole file through the toolkit's file routines. A file that cannot be opened or read, or
// that is too large to be a project file, gives a failure that names it; one that cannot be
// opened says "Could not open file:", its name and why, with the system's error in systemError.
// `opened` tells a file that could not be opened at all from one that could not be read.
FileStatus readWholeFile(std::string_view name, std::string& bytes, bool& opened);
// Reads at most `limit` bytes from a file's start; true when they are the whole file. `bytes` is
// left empty where the file is larger than a project file may be, or a read fails: the caller
// that needs more reads the whole file.
bool readFileStart(std::string_view name, std::size_t limit, std::string& bytes, bool& opened);

}  // namespace projectfile
