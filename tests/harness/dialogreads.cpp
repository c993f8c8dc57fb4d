#include "tests/harness/dialogreads.h"

#include <QScrollBar>

#include <algorithm>
#include <stdexcept>

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/qt/qtwidget.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/grid/view/gridpaint.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace harness {

Field& dialogField(int dialog, int id) {
    Dialog* d = findDialogById(dialog);
    if (!d || !d->field(id)) throw std::runtime_error("no field " + std::to_string(id) + " in dialog " + std::to_string(dialog));
    return *d->field(id);
}

GridRecord& dialogGrid(int dialog, int id) {
    GridRecord* g = gridOf(dialogField(dialog, id));
    if (!g) throw std::runtime_error("no grid " + std::to_string(id) + " in dialog " + std::to_string(dialog));
    return *g;
}

std::string cellText(const GridRecord& grid, int column, int row) {
    std::string text;
    YYGridCellText(grid, column - 1, row - 1, text, 0);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

// Paints a grid as its view does and keeps each text with the place it went to.
class ReadingCanvas : public plat::Canvas {
public:
    struct Text {
        plat::Point at;
        std::string text;
        bool heading = false;   // a heading face: the corner, a column heading or a row label
    };
    using plat::Canvas::Canvas;
    std::vector<Text> texts;

    void text(plat::Point at, std::string_view t, plat::TextAlign align) override {
        // A cell's text is clipped to its cell: placed by the cell, whatever its alignment.
        texts.push_back({clipped_ ? plat::Point{clip_.x, clip_.y} : at, std::string(t), false});
        plat::Canvas::text(at, t, align);
    }
    void controlFace(const plat::Rect& r, plat::ControlFace face, std::string_view t, int state) override {
        if (face == plat::ControlFace::Heading) texts.push_back({{r.x, r.y}, std::string(t), true});
        else if (face == plat::ControlFace::CheckBox)
            texts.push_back({{r.x + 1, r.y + 1}, std::string(state & plat::FaceChecked ? "[x]" : "[ ]"), false});
        else texts.push_back({{r.x + 1, r.y + 1}, std::string(t), false});
        plat::Canvas::controlFace(r, face, t, state);
    }
};

// The bars of a grid's control stand where its record is scrolled.
bool barsFollow(const GridRecord& g, const plat::Control& c) {
    bool follow = true;
    for (const QScrollBar* bar : plat::qtWidget(c)->findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Vertical)
            follow = follow && bar->value() == g.topRow / std::max(1, g.scrollScale) &&
                     (g.scrollScale > 1 || bar->maximum() == std::max(0, g.rowCount - g.pageRows));
        else
            follow = follow && bar->value() == g.firstVisibleColumn && bar->maximum() == g.scrollLimitColumn;
    }
    return follow;
}

}  // namespace

ShownGrid shownGrid(const Field& f) {
    ShownGrid shown;
    const GridRecord* g = f.grid.get();
    if (!g || !f.control) return shown;
    plat::Surface& screen = f.control->drawingImage();
    plat::Surface fresh(screen.width(), screen.height(), screen.fillColour());
    ReadingCanvas canvas(fresh);
    const plat::Rect whole{0, 0, screen.width(), screen.height()};
    YYGridPaint(*g, canvas, whole);
    // The grid paints its client area; beside it the image lies under the control's bar.
    const plat::Rect client{0, 0, std::min(screen.width(), g->clientWidth), screen.height()};
    std::vector<int> a(static_cast<std::size_t>(client.width * client.height)), b(a.size());
    shown.pictureCurrent = screen.readPixels(client, a) && fresh.readPixels(client, b) && a == b;
    shown.barsFollow = barsFollow(*g, *f.control);

    // Columns by the left edges of the headings, rows by the row pitch below the header.
    const int pitch = g->rowHeight - 1;
    std::vector<int> lefts;
    for (const ReadingCanvas::Text& t : canvas.texts)
        if (t.heading && t.at.y < g->headerHeight && t.at.x > 0) {
            lefts.push_back(t.at.x);
            shown.headings.push_back(t.text);
        }
    for (const ReadingCanvas::Text& t : canvas.texts) {
        if (t.at.y < g->headerHeight) continue;
        const std::size_t slot = static_cast<std::size_t>((t.at.y - g->headerHeight) / pitch);
        if (shown.rows.size() <= slot) shown.rows.resize(slot + 1, {{}, std::vector<std::string>(lefts.size())});
        if (t.heading) {
            shown.rows[slot].label = t.text;
            continue;
        }
        const auto column = std::upper_bound(lefts.begin(), lefts.end(), t.at.x);
        if (column != lefts.begin()) shown.rows[slot].cells[static_cast<std::size_t>(column - lefts.begin() - 1)] = t.text;
    }
    return shown;
}

}  // namespace harness
