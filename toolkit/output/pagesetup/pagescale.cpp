// The margins, scale and centre of the page set-up dialogs, on the fields of the current dialog.
#include <algorithm>
#include <cmath>

#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"

using namespace pagesetup;

namespace {

// The paper in the orientation: width and height.
void paperFor(double width, double height, int orientation, double& pw, double& ph) {
    // Sorting the sides first lets callers pass them either way round: 297 x 210 in portrait gives
    // 210 x 297.
    pw = std::min(width, height);
    ph = std::max(width, height);
    if (orientation == 1) std::swap(pw, ph);
}

}  // namespace

PageMargins YYPageMarginsGet() {
    PageMargins m{};
    for (std::size_t i = 0; i < m.size(); ++i) {
        double value = 0;
        if (YYDialogGetNumber(kMarginFields[i], value) == 0) m[i] = value;
    }
    return m;
}

PageMargins minimumMarginsFor(const PageMargins& upright, int orientation) {
    if (orientation != 1) return upright;
    // Turned a quarter: the left edge was the bottom, the top the left, and so on.
    return {upright[3], upright[0], upright[1], upright[2]};
}

// Each call turns the margins once more, so it belongs to an actual change of orientation. {10,
// 20, 30, 40} turned to landscape gives {40, 10, 20, 30}, and turning that to portrait restores
// the first. minimumMarginsFor differs in that it starts from the upright paper each time.
PageMargins rotatedMargins(const PageMargins& m, int toOrientation) {
    if (toOrientation == 1) return {m[3], m[0], m[1], m[2]};
    return {m[1], m[2], m[3], m[0]};
}

void putPageMargins(const PageMargins& m, const PageMargins& minimum, int units) {
    static constexpr const char* kFormats[] = {"(F8.1)", "(F8.2)", "(F8.2)", "(F8.1)"};
    // The clamp keeps the index inside kFormats. Inches and centimetres get two decimals and small
    // spin steps, points and millimetres one decimal and whole steps.
    const int u = std::clamp(units, 0, 3);
    const bool fine = u == 1 || u == 2;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const int field = kMarginFields[i];
        WDialogRangeReal(field, static_cast<float>(minimum[i]));
        WDialogPutReal(field, static_cast<float>(m[i]), std::string(kFormats[u]));
        WDialogSpinnerStep(field, fine ? 0.1f : 1.0f, fine ? 0.5f : 5.0f);
    }
}

int pageOrientationShown() {
    // Starts at 1, so portrait is the result if the call leaves the position untouched.
    int position = 1, id = 0;
    YYDialogGetRadioButton(PortraitRadio, position, id);
    return position == 2 ? 1 : 0;
}

bool pageScaleOn() {
    int on = 0;
    YYDialogGetCheckBox(ScaleBox, on);
    return on != 0;
}

void YYPageScaleSet(double width, double height, const PageMargins& minimum, PageFit& fit) {
    const bool on = pageScaleOn();
    YYDialogFieldState(ScaleField, on ? 1 : 0);
    // The scale field and the margin fields get opposite states: while the scale is on, the
    // margins follow from it.
    for (int field : kMarginFields) YYDialogFieldState(field, on ? 0 : 1);
    if (!on) {
        YYDialogClearField(ScaleField);
        fit.fit = -1;
        return;
    }
    const PageMargins m = YYPageMarginsGet();
    const int orientation = pageOrientationShown();
    double pw = 0, ph = 0;
    paperFor(width, height, orientation, pw, ph);
    const PageMargins low = minimumMarginsFor(minimum, orientation);
    const double aw = pw - m[2] - m[0], ah = ph - m[3] - m[1];
    const double cx = m[0] + aw / 2, cy = m[1] + ah / 2;
    // Half the width and height of the largest area around the picture's centre that stays inside
    // the minimum margins; the nearer edge decides in each direction.
    const double hx = std::min(cx - low[0], pw - low[2] - cx), hy = std::min(cy - low[1], ph - low[3] - cy);
    fit.centreX = cx;
    fit.centreY = cy;
    // Margins that leave no picture, or a centre on the unprintable edge, give no scale: the field
    // is empty, and a scale typed next has no extent to scale (nothing of earlier margins).
    if (aw <= 0 || ah <= 0 || hx <= 0 || hy <= 0) {
        fit.halfExtent = 0;
        fit.aspect = 0;
        fit.fit = 0;
        YYDialogClearField(ScaleField);
        return;
    }
    double scale = 0;
    // Compares the half height available with the one the picture would have at half width hx.
    // Paper 210 x 297 with margins of 20 and minimums of 5 leaves 170 x 257, hx 100 and hy 143.5.
    // As 143.5 is below 100 * 257 / 170 = 151.2, the height decides, and the scale is 100 * 257 /
    // 287, shown as 90.
    if (hy <= hx * ah / aw) {
        fit.halfExtent = hy;
        fit.aspect = aw / ah;
        fit.fit = 1;
        scale = 100 * ah / (2 * hy);
    } else {
        fit.halfExtent = hx;
        fit.aspect = ah / aw;
        fit.fit = 0;
        scale = 100 * aw / (2 * hx);
    }
    const long percent = std::lround(scale);
    YYDialogPutString(ScaleField, static_cast<double>(percent), std::to_string(percent), "");
}

void YYPageScaleMargins(double width, double height, const PageMargins& minimum, int units, PageFit& fit) {
    double percent = 0;
    // Needs the state YYPageScaleSet left behind. With the scale off, no usable extent or an empty
    // field, the margins stay as they are.
    if (fit.fit < 0 || fit.halfExtent <= 0 || YYDialogGetNumber(ScaleField, percent) != 0) return;
    // Decimals are cut off, so 89.6 counts as 89.
    const double s = static_cast<int>(percent) / 100.0;
    const int orientation = pageOrientationShown();
    double pw = 0, ph = 0;
    paperFor(width, height, orientation, pw, ph);
    const PageMargins low = minimumMarginsFor(minimum, orientation);
    // The deciding side is scaled and the other follows by the aspect. In the example above, 50
    // percent gives a height of 143.5 and a width of 94.9, so left and right become 57.5 and top
    // and bottom 76.75.
    const double e = 2 * fit.halfExtent * s;
    const double x = fit.fit == 0 ? e : fit.aspect * e, y = fit.fit == 0 ? fit.aspect * e : e;
    PageMargins m{fit.centreX - x / 2, fit.centreY - y / 2, pw - x / 2 - fit.centreX, ph - y / 2 - fit.centreY};
    // Above 100 percent the deciding side would pass its minimum margin; it is held there while
    // the other may still grow, so the aspect is then no longer kept.
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = std::max(m[i], low[i]);
    putPageMargins(m, low, units);
}

void centrePageMargins(const PageMargins& minimum, int units) {
    const PageMargins m = YYPageMarginsGet();
    const double across = (m[0] + m[2]) / 2, down = (m[1] + m[3]) / 2;
    // The sums of opposite margins stay the same, so the picture moves without changing size: left
    // 10 and right 30 become 20 each. The minimum is used as given, without turning it, so it must
    // already match the orientation shown.
    putPageMargins({across, down, across, down}, minimum, units);
}

// The old undefined value is saved in the initialiser, before the body overwrites it with 0.
PageDialogRun::PageDialogRun() : undefinedReal_(UndefinedValues.real) {
    YYMessageEnabled(FieldChanged, changesWere_);
    if (!changesWere_) WMessageEnable(FieldChanged, 1);
    WUndefinedValues(std::nullopt, 0.0f);
}

// Running as a destructor, this restores both settings on every way out of the scope, early
// returns included.
PageDialogRun::~PageDialogRun() {
    WMessageEnable(FieldChanged, changesWere_);
    WUndefinedValues(std::nullopt, undefinedReal_);
}

void PageDialogRun::pauseChanges() const {
    // If changes were already reported before this object existed, they stay on during the inner
    // dialog too. Follow each pause with resumeChanges, or this dialog gets no more field changes.
    if (!changesWere_) WMessageEnable(FieldChanged, 0);
}

void PageDialogRun::resumeChanges() const {
    if (!changesWere_) WMessageEnable(FieldChanged, 1);
}
