#pragma once
// What many flows do or read alike: the first steps of a project, the page set-up of a print, and
// the outside readers and pixel counts they check files and pictures with.
#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/testfiles.h"

namespace flows {

// The outside readers' runner and a file's bytes, as every test folder has them.
using harness::commandOutput;
using harness::fileBytes;

// "Start a new project" on the start dialog.
void newProject(Program& p);
// A new project, Run Analysis, and the "Analyze" dialog's OK: the deformed group on the screen.
void newProjectAndRun(Program& p);
// Confirms the page set-up that a print shows first.
void confirmPageSetUp(Program& p);

// Project files of the new-project model, each changed as given, written into the flow's folder
// before the program starts (the arguments are made inside the test, in its folder). Returns
// the first name, for the command line.
std::string projectsBeforeStart(const std::vector<std::pair<std::string, std::function<void()>>>& files);

// The colours met on a grid of every other pixel: a picture shows something when it has more than
// a handful.
int colourCount(const QImage& image);

}  // namespace flows
