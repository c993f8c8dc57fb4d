#include "tests/input/sectionfixture.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "input/inputstate.h"
#include "model/defaultnewinputfile.h"
#include "platform/userinput.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/dialoglayer.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/numericfield.h"
#include "toolkit/dialogs/wdialog.h"
#include "toolkit/graphics/grarea.h"
#include "toolkit/graphics/graphicsstate.h"
#include "platform/dialoghost.h"

void SectionDialogs::SetUp() {
    bindDialogLayer();
    res::useCatalogue(nullptr);
    resetToolkitStart();
    WInitialise();
    YYGraphicsBind();
    WindowOpen({.flags = 7, .width = 1200, .height = 700, .title = "Main"});
    ASSERT_EQ(WInfoError(1), 0);
    DEFAULTNEWINPUTFILE();
    resetInputState();
}

void SectionDialogs::TearDown() {
    NumericFieldState = {};
    DialogTable.modalCount = 0;
    WindowCloseAll();
    MessageSlot = {};
    clearDialogTable();
    DialogTable.currentDialogId = 0;
    DialogTable.activeModeless = nullptr;
    plat::processPendingEvents();
    harness::GuiTest::TearDown();
}

Field& SectionDialogs::fieldOf(int dialog, int id) {
    Dialog* d = findDialogById(dialog);
    if (!d || !d->field(id)) throw std::runtime_error("no field " + std::to_string(id));
    return *d->field(id);
}

void SectionDialogs::type(int dialog, int id, const std::string& text) {
    Field& f = fieldOf(dialog, id);
    f.text = text;
    f.modified = true;
}

void SectionDialogs::choose(int dialog, int id, int entry) { fieldOf(dialog, id).current = entry; }

std::string SectionDialogs::trimmedText(int dialog, int id) {
    std::string s = fieldOf(dialog, id).text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void SectionDialogs::show(int dialog) {
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    plat::processPendingEvents();
}

std::unique_ptr<plat::Surface> SectionDialogs::render(int dialog) {
    plat::processPendingEvents();
    return findDialogById(dialog)->host->render();
}

int SectionDialogs::pixelAt(const plat::Surface& s, int dialog, int field, float x, float y) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    const plat::Rect g = fieldOf(dialog, field).geometry;
    return s.pixel(g.x + ix, g.y + iy);
}

bool SectionDialogs::colourNear(const plat::Surface& s, int dialog, int field, float x, float y, int colour,
                                int radius) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    const plat::Rect g = fieldOf(dialog, field).geometry;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (s.pixel(g.x + ix + dx, g.y + iy + dy) == colour) return true;
    return false;
}

void SectionDialogs::shot(int dialog, const std::string& name) {
    const char* dir = std::getenv("VL_SHOT_DIR");
    if (!dir) return;
    const std::unique_ptr<plat::Surface> s = render(dialog);
    std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << s->width() << ' ' << s->height() << "\n255\n";
    for (int y = 0; y < s->height(); ++y)
        for (int x = 0; x < s->width(); ++x) {
            const int p = s->pixel(x, y);
            const char c[3] = {static_cast<char>(p & 0xFF), static_cast<char>(p >> 8 & 0xFF),
                               static_cast<char>(p >> 16 & 0xFF)};
            out.write(c, 3);
        }
}
