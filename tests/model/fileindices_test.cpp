// Every number a file holds that names an entry of a group the same file counts (a pile's
// section, a p-y output node, a distributed-load row's node) is held to that count, in the project
// file, its companion and the text model alike: one past the last, or 0, is refused naming the
// field and where it stands; the last is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/openinputbinaryfile.h"
#include "model/openinputtxtfile.h"
#include "model/readcompanionfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "projectfixture.h"

using namespace testproject;

namespace {

// The filled model without results: the project file ends with its p-y output nodes and the
// results flag. Its pile has FILLEDNE + 1 = 5 nodes; rows of the distributed loads at nodes 2, 5.
void fillWithRows() {
    fillEveryBlock();
    RESULTSFLAG = 0;
    DEFAULTDISTRIBUTEDLOAD = 0;
    DISTRILOADNUM = 2;
    DISTRILOADNODEARRAY(1) = 2;
    DISTRILOADNODEARRAY(2) = 5;
    DISTRIHORLOADARRAY(5) = 12.5;
}

std::string projectFile() {
    std::string bytes;
    EXPECT_TRUE(encodeProjectFile(bytes).ok);
    return bytes;
}

std::string companionFile() {
    std::string text;
    EXPECT_TRUE(encodeCompanionFile(text).ok);
    return text;
}

// The CR LF line `line` (from 1) of a text file, replaced by `text` in its first characters.
std::string withLine(const std::string& file, int line, const std::string& text) {
    std::size_t at = 0;
    for (int k = 1; k < line; ++k) at = file.find('\n', at) + 1;
    std::string changed = file;
    changed.replace(at, text.size(), text);
    return changed;
}

std::string field(int value, int width) {
    const std::string digits = std::to_string(value);
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))), ' ') + digits;
}

FileStatus decodeProject(const std::string& bytes) {
    ProjectFileData data;
    return decodeProjectFile(bytes, data);
}

FileStatus decodeCompanion(const std::string& text) {
    CompanionFileData data;
    return decodeCompanionFile(text, data);
}

// The number (from 1) of the line that holds `text`.
int lineOf(const std::string& file, const std::string& text) {
    const std::size_t at = file.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return 1 + static_cast<int>(std::count(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

struct IndexField {
    const char* file;
    const char* field;
    int last;  // the count the file gives: the last entry the field may name
    std::function<std::string(int)> withValue;
    std::function<FileStatus(const std::string&)> decode;
    std::string refusedPastTheLast;  // the whole message for last + 1
};

TEST(FileIndices, EveryIndexIsHeldToTheCountItsFileGives) {
    fixClock();
    // Where the fields stand: the p-y output nodes are the project file's last items before the
    // results flag; the companion's second row is the one of node 5; the text model's lines are
    // those of its layout (1 section, 2 piles, 10 pile elements).
    fillWithRows();
    const std::size_t pyNode2At = projectFile().size() - 4 - 2 * 4;
    const int row2Line = lineOf(companionFile(), "   5    1.25000000000000E+01");
    const std::vector<std::string> layout = readerLayout();
    const int pile2SectionLine = 35, row1Line = 55, pyNode2Line = static_cast<int>(layout.size());
    ASSERT_EQ(layout[pile2SectionLine - 1], "1");
    ASSERT_EQ(layout[row1Line - 1].substr(0, 4), "   3");
    ASSERT_EQ(layout[pyNode2Line - 1], "  9");
    const auto textModel = [](int line, int width) {
        return [line, width](int v) { return withLine(joined(readerLayout()), line, field(v, width)); };
    };

    const IndexField fields[] = {
        {"project file", "pile 2, section number", FILLEDSECTIONS,
         [](int v) {
             fillWithRows();
             PILETYPEG(2) = v;
             return projectFile();
         },
         decodeProject, "Pile 2, section number: section 3 is not one of the 2 sections (byte 811)."},
        {"project file without sections", "pile 1, section number", 0,
         [](int v) {
             fillWithRows();
             PILESECNUM = 0;
             PILETYPEG(1) = v;
             return projectFile();
         },
         decodeProject, "Pile 1, section number: section 1 is not one of the sections: there are none (byte 767)."},
        {"project file", "p-y output node 2", FILLEDNE + 1,
         [](int v) {
             fillWithRows();
             PYPLOTNODE(2) = v;
             return projectFile();
         },
         decodeProject,
         "P-y output node 2, node number: node 6 is not one of the 5 nodes of a pile (byte " +
             std::to_string(pyNode2At) + ")."},
        {"companion", "distributed-load row 2, node", FILLEDNE + 1,
         [row2Line](int v) {
             fillWithRows();
             return withLine(companionFile(), row2Line, field(v, 4));
         },
         decodeCompanion,
         "Line " + std::to_string(row2Line) +
             ", distributed-load row 2, node: node 6 is not one of the 5 nodes of a pile."},
        {"text model", "pile 2, section number", 1, textModel(pile2SectionLine, 1), decodeTextModel,
         "Line 35, pile 2, section number: section 2 is not one of the 1 sections."},
        {"text model", "distributed-load row 1, node", 11, textModel(row1Line, 4), decodeTextModel,
         "Line 55, distributed-load row 1, node: node 12 is not one of the 11 nodes of a pile."},
        {"text model", "p-y output node 2, node number", 11, textModel(pyNode2Line, 3), decodeTextModel,
         "Line " + std::to_string(pyNode2Line) +
             ", p-y output node 2, node number: node 12 is not one of the 11 nodes of a pile."},
    };
    for (const IndexField& f : fields) {
        SCOPED_TRACE(std::string(f.file) + ", " + f.field);
        if (f.last >= 1) {
            const FileStatus last = f.decode(f.withValue(f.last));
            EXPECT_TRUE(last.ok) << last.message;
        }
        const FileStatus past = f.decode(f.withValue(f.last + 1));
        EXPECT_FALSE(past.ok);
        EXPECT_EQ(past.message, f.refusedPastTheLast);
        const FileStatus zero = f.decode(f.withValue(0));
        EXPECT_FALSE(zero.ok);
        EXPECT_NE(zero.message.find(" 0 is not one of the "), std::string::npos) << zero.message;
    }
    vl::setFixedClock(std::nullopt);
}

}  // namespace
