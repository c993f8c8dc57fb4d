#pragma once
// The result tables and input summaries over a new project: the program's toolkit started, and
// what a test reads back of a table grid (texts, headings, labels, backgrounds).
#include <string>

#include "tests/harness/guiharness.h"
#include "tests/harness/programtoolkit.h"

struct GridRecord;

class Tables : public ProgramTest {
protected:
    void TearDown() override;

    // `piles` piles of `length` m, `elements` elements each, all marked; every node result 0.
    static void group(int piles, double length, int elements);

    static GridRecord& grid(int dialog, int field);
    static std::string cell(int dialog, int field, int column, int row);
    static std::string heading(int dialog, int field, int column);
    static std::string rowLabel(int dialog, int field, int row);
    static int background(int dialog, int field, int column, int row);
    static int rows(int dialog, int field);
    static int columns(int dialog, int field);
};
