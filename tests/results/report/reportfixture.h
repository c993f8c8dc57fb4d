#pragma once
// The report composed from the model in memory, read back as lines, and a report window that
// records what the report asks of it (an editor counting two positions per line end).
#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "results/report/reportwriter.h"
#include "results/report/savevellisontresultsintortf.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/testfiles.h"

// A line without its trailing blanks.
std::string visible(const std::string& line);

struct ComposedReport {
    std::vector<std::string> lines;  // full 256-character lines
    std::vector<ReportRange> ranges;
    // The visible text of line L (1-based).
    std::string line(int L) const { return visible(lines.at(static_cast<std::size_t>(L - 1))); }
    // The number of the first line whose visible text is the given one; 0 when none.
    int lineOf(std::string_view text) const;
    // The ranges recorded on line L.
    std::vector<ReportRange> rangesOn(int L) const;
};

ComposedReport composed();

// The model emptied (no layers, sections or piles, blank title block).
class ReportTest : public harness::GuiTest {
protected:
    void SetUp() override;
};

using FormatCall = StyledStretch;

class RecordingWindow : public ReportWindow {
public:
    int screenWidth = 1366, screenHeight = 768;
    std::vector<std::pair<int, int>> opened;  // width, height
    std::vector<std::string> debugLines, loaded, messages;
    std::vector<FormatCall> formats;
    std::vector<int> lengthAsked;

    // A line's first position when every line is 256 characters and its end counts two.
    static int position(int line) { return 1 + (line - 1) * 258; }

    int screen(int code) override { return code == 1 ? screenWidth : code == 2 ? screenHeight : 0; }
    // What the report file held when the window was opened.
    std::vector<std::string> fileWhenOpened;
    void open(int width, int height) override {
        opened.emplace_back(width, height);
        fileWhenOpened.push_back(harness::fileBytes(std::string(ReportFileName)));
    }
    void debugLine(std::string_view text) override { debugLines.emplace_back(text); }
    // The text as the editor gets it, styled in one pass.
    std::string shownText;
    void load(std::string_view fileName, EditorText text, const Styling& style) override {
        loaded.emplace_back(fileName);
        shownText = text.text(0, text.length());
        style(*this);
    }
    void message(std::string_view text) override { messages.emplace_back(text); }
    int linePosition(int line) override { return position(line); }
    int lineLength(int line) override {
        lengthAsked.push_back(line);
        return 256;
    }
    // Every call's stretches in order; the number of calls.
    int formatCalls = 0;
    void format(const std::vector<StyledStretch>& stretches) override {
        ++formatCalls;
        formats.insert(formats.end(), stretches.begin(), stretches.end());
    }
};
