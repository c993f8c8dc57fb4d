/*
 * Creates, divides and writes the status bars of windows. Part widths and border styles are kept
 * per window in BarTable, with -1 for the part that stretches, and edgesOf turns them into the
 * right edges the platform bar takes. WindowStatusBarLayout therefore fills the table before
 * calling YYStatusBarSetParts, and text written later takes its border from the same table. Layout
 * acts on the current window, while text can go to a window given by number.
 */
#include "toolkit/core/bars/statusbar.h"

#include <algorithm>
#include <string>

#include "platform/windows/eventloop.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowopenchild.h"

namespace {

constexpr int kMaxParts = 255;

// Style 0 means no border and 2 raised; every other value gives sunken.
int borderOfStyle(int style) { return style == 0 ? plat::StatusNoBorder : style == 2 ? plat::StatusRaised : plat::StatusSunken; }

// Right edges of the parts: running sums up to the stretch part; the parts after it keep their
// widths against the right end.
std::vector<int> edgesOf(int n, int parts) {
    // Widths 100, -1, 50 on a content width of 400 give the edges 100, 350, 400: the sum runs up
    // to the stretch part, the last edge is the full width, and the rest is taken off from the
    // right.
    const std::vector<int>& w = BarTable.partWidths(n);
    parts = std::min(parts, static_cast<int>(w.size()));
    std::vector<int> e(static_cast<std::size_t>(std::max(0, parts)), 0);
    int stretch = -1;
    for (int i = 0; i < parts; ++i) {
        if (w[static_cast<std::size_t>(i)] == -1) {
            stretch = i;
            break;
        }
        e[static_cast<std::size_t>(i)] = w[static_cast<std::size_t>(i)] + (i > 0 ? e[static_cast<std::size_t>(i - 1)] : 0);
    }
    // Without a stretch part the bar ends at the sum of the widths. An empty table also leaves
    // here, before parts - 1 is used as an index.
    if (stretch < 0) return e;
    // The frame has no vertical scroll bar of its own here: the bar spans its content.
    e[static_cast<std::size_t>(parts - 1)] = WindowTable.frame(n)->contentRect().width;
    // Stops at the stretch part, whose right edge is set here; its left edge is the running sum
    // from before.
    for (int i = parts - 2; i >= stretch; --i)
        e[static_cast<std::size_t>(i)] = e[static_cast<std::size_t>(i + 1)] - w[static_cast<std::size_t>(i + 1)];
    return e;
}

}  // namespace

void YYStatusBarCreate(int n, bool sizeGrip) {
    if (!WindowTable.frame(n)) return;
    WindowTable.statusBar(n) = plat::StatusBar::create(*WindowTable.frame(n), sizeGrip);
    WindowTable.statusBar(n)->setTag(n);
    WindowTable.statusBar(n)->setHandler(YYStatusBarProc);
    BarTable.partWidths(n) = {-1};
    BarTable.partStyles(n) = {plat::StatusSunken};
}

void YYStatusBarReset(int n) {
    plat::StatusBar* bar = statusBarOf(n);
    if (!bar || !WindowTable.frame(n)) return;
    BarTable.partWidths(n) = {-1};
    BarTable.partStyles(n) = {plat::StatusSunken};
    // Must follow the two assignments, because the edges are computed from the stored widths.
    YYStatusBarSetParts(n, 1);
    bar->setText(0, "", plat::StatusSunken);
    bar->repaintNow();
}

int YYStatusBarHeight(int n) { return statusBarOf(n) ? plat::StatusBar::preferredHeight() : 0; }

void YYStatusBarRelease(int n) {
    plat::releaseAfterHandlers(std::move(WindowTable.statusBar(n)));
    BarTable.partWidths(n).clear();
    BarTable.partStyles(n).clear();
}

// Works on the current window, and parts must not be negative, as it becomes a vector size. The
// zero widths are placeholders for the caller to fill.
void YYStatusBarAlloc(int parts) {
    const int n = WindowTable.currentWindow;
    if (n < 0 || n > kMaxChildWindow || !statusBarOf(n)) return;
    BarTable.partWidths(n).assign(static_cast<std::size_t>(parts), 0);
    BarTable.partStyles(n).assign(static_cast<std::size_t>(parts), plat::StatusSunken);
}

// The edges of a stretch layout depend on the frame's width at this moment, so they hold only
// until that width changes.
void YYStatusBarSetParts(int n, int parts) {
    plat::StatusBar* bar = statusBarOf(n);
    if (!bar || !WindowTable.frame(n)) return;
    bar->setParts(edgesOf(n, parts));
}

void WindowStatusBarLayout(int parts, std::span<const int> widths, std::span<const int> styles, std::optional<int> flags) {
    if (parts <= 0) return;
    // Only as many parts as widths are given: the rest would be read from beyond the array.
    const int given = std::min(parts, static_cast<int>(widths.size()));
    // Parts past the 255th are dropped, though their widths still count in the test for two
    // stretch parts.
    const int n = std::min(given, kMaxParts);
    // Two stretch parts anywhere among the widths given leave the bar, past the 255th too.
    if (std::count(widths.begin(), widths.begin() + given, -1) >= 2) return;
    const int w = WindowTable.currentWindow;
    plat::StatusBar* bar = w >= 0 && w <= kMaxChildWindow ? statusBarOf(w) : nullptr;
    if (!bar) return;
    YYStatusBarAlloc(n);
    // Bit 0 of flags selects pixels; otherwise widths are shares of the client width on a scale of
    // 0 to 9999.
    const bool pixels = flags.value_or(0) & 1;
    const int clientWidth = WindowTable.client(w) ? WindowTable.client(w)->geometry().width : 0;
    for (int i = 0; i < n; ++i) {
        const int given = widths[static_cast<std::size_t>(i)];
        // A part without a style gets 1, which borderOfStyle turns into sunken.
        const int style = i < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(i)] : 1;
        // With a client width of 801, a share of 2500 becomes 800 * 2500 / 9999 = 200 pixels, and
        // 9999 becomes 800. The product is formed in long long so that it cannot overflow int; -1
        // passes through unscaled to stay the stretch mark.
        BarTable.partWidths(w)[static_cast<std::size_t>(i)] =
            given == -1 || pixels ? given : static_cast<int>(static_cast<long long>(clientWidth - 1) * given / 9999);
        BarTable.partStyles(w)[static_cast<std::size_t>(i)] = borderOfStyle(style);
    }
    YYStatusBarSetParts(w, n);
    // Texts already shown take the new borders; they are kept whole.
    for (int k = 0; k < n; ++k) bar->setText(k, bar->text(k), BarTable.partStyles(w)[static_cast<std::size_t>(k)]);
    bar->repaintNow();
}

// Only a window that is not open sets the error; an open window without a status bar is passed
// over silently.
void YYStatusBarText(int part, int n, int& error, std::string_view text) {
    error = 0;
    if (!YYWindowIsOpen(n)) {
        error = ToolkitError::BadWindowHandle;
        return;
    }
    plat::StatusBar* bar = statusBarOf(n);
    if (!bar) return;
    const auto& styles = BarTable.partStyles(n);
    // Parts count from 1 for callers and from 0 in the table and the bar; a part outside the table
    // gets the sunken border.
    const int k = part - 1;
    const int border = k >= 0 && k < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(k)] : plat::StatusSunken;
    bar->setText(k, std::string(vl::untilZero(text)), border);
    bar->repaintNow();
}

// A part outside 1 to 255 is ignored without a report, while a window that is not open is
// reported.
void WindowOutStatusBar(int part, std::string_view text, std::optional<int> n) {
    if (part < 1 || part > kMaxParts) return;
    const int w = n.value_or(WindowTable.currentWindow);
    int error = 0;
    YYStatusBarText(part, w, error, vl::platformText(text));
    if (error) YYErrorReport(error, "WindowOutStatusBar");
}

// Takes the first wording that fits, so they should run from longest to shortest. The last one is
// used without a test, and without a bar the first is chosen. The chosen wording is returned so
// the caller knows what was written.
std::string writeFittingStatusNote(int part, std::span<const std::string> wordings, int n) {
    if (wordings.empty()) return {};
    const plat::StatusBar* bar = YYWindowIsOpen(n) ? statusBarOf(n) : nullptr;
    std::size_t k = 0;
    while (bar && k + 1 < wordings.size() && !bar->fits(part - 1, wordings[k])) ++k;
    WindowOutStatusBar(part, wordings[k], n);
    return wordings[k];
}

// Passes on context menu events alone; the tag set in YYStatusBarCreate gives the window number.
void YYStatusBarProc(plat::Widget& bar, const plat::Event& e) {
    const int n = bar.tag();
    if (e.kind == plat::EventKind::ContextMenu && n >= 0 && n <= kMaxChildWindow && WindowTable.frame(n))
        YYMessageTranslate(302, e.id, n, e.globalX, e.globalY, n, -1, e.modifiers);
}
