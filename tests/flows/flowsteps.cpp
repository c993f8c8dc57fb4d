/*
 * Shared steps for the flow tests: they work the program's menus, dialogs and grids the way a user
 * would and read back what it shows. Clicks and wheel turns go through the Program object, while
 * lookups in dialogs and grids run inside p.read; dialog and field pointers stay in that call and
 * only plain values come out. Project files are made differently, by changing the global model and
 * saving it before the program starts. Window openings are names paired with stored actions, so a
 * test can loop over them.
 */
#include "tests/flows/flowsteps.h"

#include <QScrollBar>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/resid.h"
#include "input/load/loadids.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "model/saveinputbinaryfile.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"
#include "results/plots/plotdialogids.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/screen/screenbackend.h"

namespace flows {

namespace {
constexpr int kPageSetups[] = {32010, 32105};
constexpr int kOk = 1;
}  // namespace

void newProject(Program& p) {
    // ASSERT_TRUE leaves only this function, so after a failure here the caller still carries on
    // with its next step.
    ASSERT_TRUE(p.dialogShown(IDD_START));
    p.click(IDD_START, IDC_STARTNEW);
}

void newProjectAndRun(Program& p) {
    newProject(p);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

void openDistributedLoadTable(Program& p) {
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(loads::LoadsDialog, loads::LoadsTab, "Distributed Loads");
    p.click(loads::DistributedPage, loads::ManualDistributedRadio);
    p.click(loads::DistributedPage, loads::DefineDistributed);
    ASSERT_TRUE(p.dialogShown(loads::DistributedTable));
}

// A dialog that is not up, or a field it does not have, counts as not offered rather than as an
// error.
bool offered(Program& p, int dialog, int field) {
    return p.read([&] {
        Dialog* d = findDialogById(dialog);
        const Field* f = d ? d->field(field) : nullptr;
        return f && f->enabled && !f->readOnly;
    });
}

void confirmPageSetUp(Program& p) {
    // The first of the two set-ups found on the screen is confirmed and ends the search; the
    // failure below is reached only when neither is up.
    for (int id : kPageSetups)
        if (p.dialogShown(id)) return p.click(id, kOk);
    ADD_FAILURE() << "no page set-up shown";
}

// The list must hold at least one file, since the first name is returned. The global model is left
// as the last file's change made it.
std::string projectsBeforeStart(const std::vector<std::pair<std::string, std::function<void()>>>& files) {
    for (const auto& [name, change] : files) {
        const std::filesystem::path folder = std::filesystem::path(name).parent_path();
        // A bare file name has an empty parent path, which names no folder to create.
        if (!folder.empty()) std::filesystem::create_directories(folder);
        // The defaults are loaded again for each file, so a change starts from the new project and
        // not from the file before.
        DEFAULTNEWINPUTFILE();
        if (change) change();
        if (!SAVEINPUTBINARYFILE(name).ok) throw std::runtime_error("cannot write " + name);
    }
    return files.front().first;
}

ShownGrid shownGrid(Program& p, int dialog, int grid) {
    return p.read([&] {
        Dialog* d = findDialogById(dialog);
        Field* f = d ? d->field(grid) : nullptr;
        return f ? harness::shownGrid(*f) : ShownGrid{};
    });
}

void scrollGrid(Program& p, int dialog, int grid, int rows, int columns) {
    // An arrow at -1 means that no visible horizontal bar was found; the clicks further down
    // depend on it.
    QPoint cells, arrow(-1, -1);
    p.read([&] {
        Dialog* d = findDialogById(dialog);
        Field* f = d ? d->field(grid) : nullptr;
        const GridRecord* g = f ? gridOf(*f) : nullptr;
        if (!g || !f->control) return;
        // Below the first row: the editor over the current cell passes the wheel on all the same.
        cells = QPoint(g->rowLabelWidth + 8, g->headerHeight + g->rowHeight + 4);
        // The click point lies 4 pixels inside the bar's right end at half its height: a bar 200
        // wide and 16 high gives (196, 8), then mapped to the control's own coordinates.
        for (const QScrollBar* bar : plat::qtWidget(*f->control)->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Horizontal && bar->isVisible())
                arrow = bar->mapTo(plat::qtWidget(*f->control), QPoint(bar->width() - 4, bar->height() / 2));
    });
    const Target target = Target::dialogField(dialog, grid);
    // 120 is one notch of a standard wheel, and the minus sign turns it down.
    for (int k = 0; k < rows; ++k) p.wheel(target, cells.x(), cells.y(), -120);
    if (columns > 0 && arrow.x() < 0) ADD_FAILURE() << "grid " << grid << " has no horizontal bar";
    for (int k = 0; k < columns && arrow.x() >= 0; ++k) p.click(target, arrow.x(), arrow.y());
}

// Odd rows and columns are skipped, so a 640 by 480 image is judged by 320 x 240 = 76800 pixels,
// and a one-pixel line may go unseen. An empty image gives 0.
int colourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

std::vector<DrawnText> textsDrawn(Program& p, const std::function<void()>& redraw) {
    return p.read([&] {
        ElementRecorder::start();
        // Every element the screen is given goes on to the back end: it draws, and answers the
        // widths the texts are measured by, as without the recorder.
        ElementRecorder::answer([](ElementRecorder::Channel channel, int element) {
            if (channel == ElementRecorder::Screen) YYScreenElement(element);
        });
        // The redraw has to run between start and stop, and the texts are copied out before the
        // recorder stops.
        redraw();
        std::vector<DrawnText> texts;
        for (const RecordedElement& e : ElementRecorder::elements())
            if (e.channel == ElementRecorder::Screen && e.code == GraphicsElementCode::Text)
                texts.push_back({e.text.text, e.text.x, e.text.y, e.text.end2X, e.text.end2Y});
        ElementRecorder::stop();
        return texts;
    });
}

std::vector<std::pair<int, int>> pdfImageSizes(const std::string& pdf) {
    const std::string list = commandOutput("pdfimages -list '" + pdf + "'");
    std::vector<std::pair<int, int>> sizes;
    // Rows begin after the dashed line under the headings. Without that line both searches yield
    // npos and the result is empty.
    for (std::size_t at = list.find('\n', list.find("-----")); at != std::string::npos; at = list.find('\n', at + 1)) {
        const std::size_t end = list.find('\n', at + 1);
        std::istringstream row(list.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1));
        std::string page, number, type;
        int width = 0, height = 0;
        // A row "1 0 image 640 480 ..." gives (640, 480). The type is read only to step over it,
        // so masks listed in rows of their own count too, and a blank last line adds nothing.
        if (row >> page >> number >> type >> width >> height) sizes.emplace_back(width, height);
    }
    return sizes;
}

Opening menuEntry(const std::string& title, const std::string& entry) {
    // The texts are captured by value because the action runs after the references passed in may
    // be gone.
    return {title + " > " + entry, [title, entry](Program& p) { p.menu({title, entry}); }};
}

Opening toolbarButton(const std::string& tip) {
    return {tip, [tip](Program& p) { p.toolbar(tip); }};
}

Opening fromDialog(const std::string& name, const std::vector<std::string>& path, int dialog, int button) {
    return {name, [path, dialog, button](Program& p) {
                p.menu(path);
                p.click(dialog, button);
            }};
}

std::vector<Opening> inputMenuWindows() {
    return {
        menuEntry("Project", "Pile Information"),
        menuEntry("Project", "Layer Information"),
        menuEntry("Project", "Load Information"),
        menuEntry("Define", "Project Title"),
        menuEntry("Define", "Analysis Option"),
        menuEntry("Define", "Pile Length and Layout"),
        menuEntry("Define", "Pile Length and Layout Wizard"),
        menuEntry("Define", "Pile To Cap Connection"),
        menuEntry("Define", "Soil Layers and Properties"),
        menuEntry("Define", "Loading on Pile Cap"),
        menuEntry("Define", "Cyclic Loading Option"),
        menuEntry("Define", "Pile Group Effects"),
        menuEntry("View", "Settings"),
    };
}

std::vector<Opening> resultPlotsAndTables() {
    // Each table entry goes through the menu to its plot first, so it does not rely on the entry
    // before it.
    return {
        menuEntry("Result Graph", "P-Y Curve Plot"),
        fromDialog("P-Y Curve Plot > Table", {"Result Graph", "P-Y Curve Plot"}, pycurveoutput::PyCurvesDialog,
                   pycurveoutput::TableButton),
        menuEntry("Result Graph", "Pile Settlement and Torque Rotation Plot"),
        fromDialog("Pile Settlement and Torque Rotation Plot > Table",
                   {"Result Graph", "Pile Settlement and Torque Rotation Plot"}, headcurves::DialogId,
                   headcurves::TableButton),
        menuEntry("Result Graph", "Bending Moment Mx vs. Depth"),
        menuEntry("Result Graph", "Tabulated Results along Pile Length"),
        menuEntry("Result Graph", "Tabulated Results at Pile Head"),
        toolbarButton("Pile Cap Deformations"),
    };
}

// Call it once the default model is loaded, as it overwrites section 1 and the first PILEN
// lengths. 7.0 m stays under five widths, 5 x 1.5 = 7.5 m.
void shortWidePiles() {
    const double D = 1.5;
    double perimeter = 0, area = 0, netArea = 0, Ixx = 0, Izz = 0;
    // The last five arguments are filled in by the call; netArea is not stored afterwards.
    PILESECTIONPROPERTIES(1, D, 0.0, 0.0, 0.0, 0.0, perimeter, area, netArea, Ixx, Izz);
    P1SECTION(1) = PILEDXSECTION(1) = PILEDZSECTION(1) = D;
    PILEIXXSECTION(1) = Ixx;
    PILEIZZSECTION(1) = Izz;
    PILELSSECTION(1) = perimeter;
    PILEASSECTION(1) = area;
    for (int i = 1; i <= PILEN; ++i) PILELG(i) = 7.0;
    PILESEGLENGTH(1) = 7.0;
}

}  // namespace flows
