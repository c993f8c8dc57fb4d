#pragma once
// What many flows do or read alike: the first steps of a project, the page set-up of a print, the
// outside readers and pixel counts they check files and pictures with, the texts a picture draws,
// and grids scrolled and read as the engineer does.
#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/harness/dialogreads.h"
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
// Define > Cyclic Loading Option, its "Distributed Loads" page, the manual table chosen and opened.
void openDistributedLoadTable(Program& p);
// Whether the engineer can press the button: neither disabled nor greyed read-only.
bool offered(Program& p, int dialog, int field);

// Project files of the new-project model, each changed as given, written into the flow's folder
// before the program starts (the arguments are made inside the test, in its folder). Returns
// the first name, for the command line.
std::string projectsBeforeStart(const std::vector<std::pair<std::string, std::function<void()>>>& files);

// The new project's piles made 7 m long and 1.5 m wide (section 1, a bored pile): no longer than
// five widths, which the run warns of after its outcome.
void shortWidePiles();

// A step that opens one or more windows or dialogs over the main window, by its name.
struct Opening {
    std::string name;
    std::function<void(Program&)> open;
};
// An entry of the main menu, a toolbar button by its tip, and a dialog's button that opens
// another one over the dialog the menu path opens.
Opening menuEntry(const std::string& title, const std::string& entry);
Opening toolbarButton(const std::string& tip);
Opening fromDialog(const std::string& name, const std::vector<std::string>& path, int dialog, int button);
// The input windows and dialogs of the Project, Define and View menus, in the menus' order.
std::vector<Opening> inputMenuWindows();
// The result plots and tables after Pile Top Results, each plot's table opened from it, and the
// pile cap's deformations, in the order of the Result Graph menu.
std::vector<Opening> resultPlotsAndTables();

// A grid of a dialog as the engineer reads it on the screen (harness::shownGrid).
using harness::ShownGrid;
ShownGrid shownGrid(Program& p, int dialog, int grid);
// Scrolls a grid as the engineer does: the wheel over its cells, a notch a row down, and a click
// on the arrow at the right end of its horizontal bar, a column to the right.
void scrollGrid(Program& p, int dialog, int grid, int rows, int columns);

// The colours met on a grid of every other pixel: a picture shows something when it has more than
// a handful.
int colourCount(const QImage& image);

// A text a picture draws, as the screen is given it: where its first character's left edge
// stands at mid-height and where its line ends, in device units of the drawable (y runs up from
// the bottom).
struct DrawnText {
    std::string text;
    float x = 0, y = 0, endX = 0, endY = 0;
};
// The texts `redraw` draws, in their order, when run on the program's thread: the element
// recorder listens while the screen back end draws as ever, so that the picture shows as before.
std::vector<DrawnText> textsDrawn(Program& p, const std::function<void()>& redraw);

// The pixel sizes (width, height) of the images of a PDF, by pdfimages.
std::vector<std::pair<int, int>> pdfImageSizes(const std::string& pdf);

}  // namespace flows
