#include "model/readcompanionfile.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/analysisoptionranges.h"
#include "model/capacities.h"
#include "model/codesets.h"
#include "model/keptitemsondisk.h"
#include "model/projectfile.h"
#include "model/saveinputtxtfile.h"
#include "model/textmodelfile.h"
#include "platform/letters/windows1252.h"
#include "toolkit/base/atomicfile.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"

using textmodel::TextReader;

namespace {

// A text field on a line of its own, as the companion writes it, at most `length` characters.
template <int N>
void textLine(TextReader& r, vl::FixedText<N>& text, const char* item) {
    const std::string_view line = r.wholeLine(item);
    if (!r.ok()) return;
    std::string plain;
    if (!textmodel::unescapedText(line, plain, N)) return r.fail("a backslash stands for no character");
    if (plain.size() > static_cast<std::size_t>(N)) return r.fail("it is longer than " + std::to_string(N) + " characters");
    text = plain;
}

int codeLine(TextReader& r, int width, const char* item, int low, int high, const char* set) {
    const int value = r.integerLine(width, item);
    if (r.ok() && (value < low || value > high)) r.fail(std::to_string(value) + " is not " + set);
    return value;
}

// The loads are held by node, and the table may name a node in two rows, which then show the
// same loads: the companion writes them alike. Rows that give one node other loads were not
// written by the program, and would leave one of them.
void checkRowOfItsNode(TextReader& r, const std::vector<KeptItems::Row>& before, const KeptItems::Row& row) {
    for (std::size_t m = 0; m < before.size(); ++m) {
        const KeptItems::Row& other = before[m];
        if (other.node == row.node && (other.shear != row.shear || other.moment != row.moment ||
                                       other.displacement != row.displacement))
            return r.failLine("node " + std::to_string(row.node) + " has other loads in row " +
                              std::to_string(m + 1));
    }
}

// Lines of what the project file holds, which an open takes from there: passed over.
void skipLines(TextReader& r, int count, const char* item) {
    for (int k = 0; k < count && r.ok(); ++k) r.skipLine(item);
}

void readStamp(TextReader& r, CompanionFileData& d) {
    const std::string_view line = r.wholeLine("stamp");
    if (!r.ok()) return;
    const auto result = std::from_chars(line.data(), line.data() + line.size(), d.stamp, 16);
    if (line.size() != 16 || result.ec != std::errc() || result.ptr != line.data() + line.size())
        r.fail("it is not 16 hexadecimal digits");
}

// The lines in the companion's order. What an open takes from it is checked item by item; of the
// rest, the counts and codes that decide which lines follow.
void readCompanion(TextReader& r, CompanionFileData& d) {
    KeptItems& k = d.kept;
    r.at("title block");
    r.keyword("Tarnwik 2015.06.22");
    r.keyword("Title");
    textLine(r, k.title, "project title");
    skipLines(r, 4, "title field");
    textLine(r, k.description, "description");

    r.at("analysis options");
    r.keyword("Option");
    skipLines(r, 5, "analysis option");
    d.elements = r.countLine(3, "number of pile elements", 1, MAXNODES - 1);
    r.skipLine("unit system");

    r.at("pile block");
    r.keyword("Pile");
    d.piles = r.countLine(3, "number of piles", 0, MAXPILES);
    d.sections = r.countLine(3, "number of sections", 0, MAXSECTIONS);
    skipLines(r, 12 * d.sections + 6 * d.piles + 1, "pile or section value");
    const int head = codeLine(r, 1, "connection code", PINNED, PARTIALLYRESTRAINED, "a connection code 0 to 2");
    if (r.ok() && head == PARTIALLYRESTRAINED) r.skipLine("rotational spring");

    r.at("soil block");
    r.keyword("Soil");
    d.layers = r.countLine(2, "number of layers", 0, MAXLAYERS);
    skipLines(r, 5 * d.layers, "layer value");

    r.at("load block");
    r.keyword("Load");
    const int loading = r.integerLine(1, "static or cyclic loading");
    if (r.ok() && loading != 1) r.skipLine("number of load cycles");
    skipLines(r, 1 + d.piles + 1, "p-multiplier or single-pile load");
    k.distributedOption = r.integerLine(2, "distributed-load option");
    if (r.ok() && k.distributedOption != 1) {
        const int rows = r.countLine(3, "number of distributed-load rows", 0, MAXDISTRILOADROWS);
        for (int m = 1; m <= rows && r.ok(); ++m) {
            r.at("distributed-load row", m);
            KeptItems::Row row;
            row.node = r.indexLine(4, "node", d.elements + 1, PILENODES);
            row.shear = r.real("shear");
            row.moment = r.real("moment");
            row.displacement = r.real("displacement");
            if (r.ok()) checkRowOfItsNode(r, k.rows, row);
            k.rows.push_back(row);
        }
    }
    r.at("load block");
    k.groupEffectsOption = r.integerLine(2, "group-effects option");
    if (r.ok() && k.groupEffectsOption != 1)
        for (int l = 1; l <= d.layers && r.ok(); ++l) {
            r.at("layer", l);
            const double multiplier = r.realLine("p-multiplier");
            if (r.ok() && !storableLayerPMultiplier(multiplier))
                r.fail(vl::shortestText(multiplier) + " is outside " + vl::shortestText(LAYERPMULTIPLIERRANGE.low) +
                       " to " + vl::shortestText(LAYERPMULTIPLIERRANGE.high) + ", and not the 0 of an emptied cell");
            k.layerPMultipliers.push_back(multiplier);
        }

    r.at("display block");
    r.keyword("GUI");
    skipLines(r, 2 * d.layers, "layer colour or flags");
    const int nodes = r.countLine(3, "number of p-y output nodes", 0, MAXPYPLOTNODES);
    skipLines(r, nodes, "p-y output node");
    // A companion of an older program ends here.
    if (!r.ok() || r.atEnd()) return;

    d.stamped = true;
    r.at("load case names");
    r.keyword("Names");
    const int cases = r.countLine(3, "number of load cases", 0, MAXLOADCASES);
    k.loadCaseNames.resize(static_cast<std::size_t>(r.ok() ? cases : 0));
    for (int c = 1; c <= cases && r.ok(); ++c) {
        r.at("load case", c);
        textLine(r, k.loadCaseNames[c - 1], "name");
    }
    r.at("stamp");
    r.keyword("Stamp");
    readStamp(r, d);
    if (r.ok() && !r.atEnd()) {
        r.at("end of the companion");
        r.nextLine("");
        r.fail("the file goes on after the stamp");
    }
}

// Names the companion not taken and what the engineer loses with it.
std::string notRead(std::string_view name, const std::string& why) {
    return "The companion file\r\n" + std::string(name) + "\r\nwas not read: " + why +
           "\r\nThe project opens without what only the companion keeps: " + std::string(KEPTITEMSWORDS) + ".";
}

// A project file keeps the first 64 bytes of the title and the description, cut at a whole
// letter; one that leaves no room for a further letter of its form (a byte of one-byte letters, up
// to four of UTF-8) may have gone on in the companion. Without a companion nothing else tells what
// it kept.
bool fillsItsField(std::string_view field) {
    const std::size_t room = field.size() - vl::trimmed(field).size();
    return field.size() >= static_cast<std::size_t>(projectfile::TITLEFIELDLENGTH) &&
           room < (holdsOneByteLetters(field) ? 1u : 4u);
}

// What is told when no companion lies beside the project file: nothing, unless the file shows
// that its companion kept more than it does.
std::string missing(std::string_view name, const ProjectIdentity& p) {
    const bool title = fillsItsField(p.title), description = fillsItsField(p.description);
    if (!title && !description) return {};
    const char* filled = title && description ? "title and the description in the project file fill all 64 "
                                                "characters it keeps of each"
                         : title ? "title in the project file fills all 64 characters it keeps"
                                 : "description in the project file fills all 64 characters it keeps";
    return notRead(name, std::string("there is none, and the ") + filled + ".");
}

// Where a companion that belongs to another save differs from the project file; empty when
// nothing does.
std::string mismatch(const CompanionFileData& d, const ProjectIdentity& p) {
    struct Count {
        const char* what;
        int companion, project;
    };
    const Count counts[] = {{"piles", d.piles, p.piles},
                            {"sections", d.sections, p.sections},
                            {"soil layers", d.layers, p.layers},
                            {"load cases", static_cast<int>(d.kept.loadCaseNames.size()), p.loadCases},
                            {"pile elements", d.elements, p.elements}};
    for (const Count& c : counts)
        if (c.companion != c.project)
            return "it has " + std::to_string(c.companion) + " " + c.what + ", the project file " +
                   std::to_string(c.project) + ".";
    if (d.kept.title.view().substr(0, p.title.size()) != p.title) return "its title is not the project file's.";
    if (d.kept.description.view().substr(0, p.description.size()) != p.description)
        return "its description is not the project file's.";
    return {};
}

}  // namespace

FileStatus decodeCompanionFile(std::string_view bytes, CompanionFileData& data) {
    data = CompanionFileData{};
    TextReader r(bytes);
    readCompanion(r, data);
    if (!r.ok()) return FileStatus::failure(r.problem());
    return FileStatus::success();
}

namespace {

CompanionReading readCompanion(std::string_view projectPath, const ProjectIdentity& project) {
    CompanionReading reading;
    const std::string name = companionFileName(projectPath);
    // Anything of that name is told, a folder too: the next save could not write over it.
    std::error_code error;
    if (std::filesystem::symlink_status(name, error).type() == std::filesystem::file_type::not_found) {
        reading.message = missing(name, project);
        return reading;
    }
    // Megabytes that no companion holds are not read at all.
    if (const std::uintmax_t size = std::filesystem::file_size(name, error); !error && size > MAXCOMPANIONSIZE) {
        reading.message = notRead(name, "it holds " + std::to_string(size) + " bytes, more than any companion (" +
                                            std::to_string(MAXCOMPANIONSIZE) + " at most).");
        return reading;
    }
    std::string bytes;
    bool opened = false;
    const FileStatus read = projectfile::readWholeFile(name, bytes, opened);
    if (!read.ok) {
        reading.message = notRead(name, "it cannot be opened.\r\n" + read.message);
        return reading;
    }
    CompanionFileData data;
    const FileStatus decoded = decodeCompanionFile(bytes, data);
    if (!decoded.ok) {
        reading.message = notRead(name, "it is damaged.\r\n" + decoded.message);
        return reading;
    }
    if (!data.stamped) {
        // An older program's companion has no stamp and names no load cases: its counts and the
        // beginnings of its texts are all that can tie it to the project file, and the load cases
        // keep a new project's names.
        data.kept.loadCaseNames = keptItemsOfNewProject("", "", project.loadCases).loadCaseNames;
    } else if (data.stamp != project.stamp) {
        // A companion of another save is said only when it keeps something the project now opens
        // without.
        if (keepMoreThanANewProject(data.kept))
            reading.message = notRead(name, "it belongs to another save of the project, made with other input "
                                            "than the project file holds.");
        return reading;
    }
    if (const std::string why = mismatch(data, project); !why.empty()) {
        if (keepMoreThanANewProject(data.kept)) reading.message = notRead(name, why);
        return reading;
    }
    reading.kept = std::move(data.kept);
    return reading;
}

}  // namespace

CompanionReading readCompanionFile(std::string_view projectPath, const ProjectIdentity& project) {
    CompanionReading reading = readCompanion(projectPath, project);
    rememberKeptItemsOnDisk({std::string(projectPath), project.stamp,
                             reading.kept ? *reading.kept
                                          : keptItemsOfNewProject(project.title, project.description, project.loadCases)});
    return reading;
}
