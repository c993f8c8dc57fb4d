#pragma once
// The program's toolkit for the tests of its dialogs: started as the program starts it (the
// toolkit's layers bound, its own resources, a 1200 × 700 main window) over the model
// of a new project, and left clean for the next test.
#include "tests/harness/guiharness.h"

void startProgramToolkit();
void stopProgramToolkit();

// The elements the element recorder took since it started that draw something: lines, clears,
// shapes and texts.
int drawnElementCount();

// A test fixture over the program's toolkit, started before each test and stopped after it.
class ProgramTest : public harness::GuiTest {
protected:
    void SetUp() override { startProgramToolkit(); }
    void TearDown() override {
        stopProgramToolkit();
        harness::GuiTest::TearDown();
    }
};
