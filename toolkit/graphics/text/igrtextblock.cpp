/*
 * Breaks a text into lines inside a rectangle and draws it separately for each open output, with
 * the reading direction rounded to a quarter turn. The entry point saves the text attributes, sets
 * its own and, when asked, first looks for a smaller character size with trial layouts that draw
 * nothing. Trial and drawing run the same layout routine, so they break lines alike. It works in
 * the block's own frame and returns to user units only to draw. The character size must be set
 * before a layout, which derives its units from the text state.
 */
#include "toolkit/graphics/text/igrtextblock.h"

#include <algorithm>

#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/onlyoutput.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

constexpr int kMaxLines = 1000;
constexpr int kShrinkTries = 30;

bool isBreak(char c) { return c == '\n' || c == '\r'; }

// The block in its own frame: r along the reading direction from the edge lines start at across,
// s down from the edge the first line starts at.
class Block {
public:
    Block(float x1, float y1, float x2, float y2, int angle, std::string_view text, float spacing, int options)
        : x1_(x1), y1_(y1), x2_(x2), y2_(y2), angle_(angle), text_(text), spacing_(spacing), options_(options) {
        const bool along = angle == 0 || angle == 180;
        extent_ = along ? x2 - x1 : y2 - y1;
        depth_ = along ? y2 - y1 : x2 - x1;
    }

    // Lays the text out at the current character size, drawing when asked; the position (from 1)
    // of the first character not placed.
    int layout(bool draw) {
        const int n = static_cast<int>(text_.size());
        // Position 1 is past the end of a text of length 0, so the caller takes an empty text as
        // wholly placed.
        if (n == 0) return 1;
        measureUnits();
        const bool all = (options_ & 2) != 0;
        // s is the middle of a line, so the first one lies half a step inside the edge.
        float s = step_ / 2;
        if (!all && !fits(s)) return 1;
        int pos = 0, lines = 0;
        bool afterBreak = false;  // whether the previous line ended at a line feed or carriage return
        while (pos < n && lines < kMaxLines) {
            int segmentEnd = pos;
            while (segmentEnd < n && !isBreak(text_[static_cast<std::size_t>(segmentEnd)])) ++segmentEnd;
            if (!afterBreak)
                while (pos < segmentEnd && text_[static_cast<std::size_t>(pos)] == ' ') ++pos;
            int end = segmentEnd;
            if (end > pos) {
                // The blank that starts a line after a line end counts too: the line then
                // breaks before it, empty.
                while (width(pos, end) > extent_) {
                    // Goes back one blank at a time until the line fits. With room for 3 equal
                    // cells, "ab cd" ends at index 2; the next line skips that blank and takes
                    // "cd".
                    int blank = end - 1;
                    while (blank >= pos && text_[static_cast<std::size_t>(blank)] != ' ') --blank;
                    // A word wider than the line has no blank to break at. It is cut by characters
                    // below, but one is kept however narrow the rectangle, or the position would
                    // not advance.
                    if (blank < pos) break;
                    end = blank;
                }
                while (end - pos > 1 && width(pos, end) > extent_) --end;
            }
            const bool endsAtBreak = end < n && isBreak(text_[static_cast<std::size_t>(end)]);
            // Only a line wrapped for lack of room may be justified, not the last one or one ended
            // by a line break.
            if (draw) drawLine(pos, end, s, end < n && !endsAtBreak);
            pos = end;
            afterBreak = false;
            if (endsAtBreak) {
                const char first = text_[static_cast<std::size_t>(pos++)];
                // Two different break characters in a row are one line end, two equal ones are
                // two: "\r\n" ends one line, "\n\n" leaves an empty line between.
                if (pos < n && isBreak(text_[static_cast<std::size_t>(pos)]) && text_[static_cast<std::size_t>(pos)] != first)
                    ++pos;
                afterBreak = true;
            }
            s += step_;
            ++lines;
            if (!all && !fits(s)) break;
        }
        // When everything is placed this is the text's length plus 1, which the size search tests
        // for.
        return pos + 1;
    }

private:
    // User units per device unit along the reading direction and down the lines.
    void measureUnits() {
        const GrAreaGroup& a = GrState.area;
        const bool along = angle_ == 0 || angle_ == 180;
        const float perPixelX = DeviceArea.width > 0 ? a.unitWidth / DeviceArea.width : 0;
        const float perPixelY = DeviceArea.height > 0 ? a.unitHeight / DeviceArea.height : 0;
        const float reading = along ? perPixelX : perPixelY, down = along ? perPixelY : perPixelX;
        // The character size is a fraction of the text area in device units; the factor turns it
        // into user units, so widths compare directly with the rectangle.
        cell_ = TextState.charWidth * a.textAreaWidth * reading;
        step_ = TextState.charHeight * a.textAreaHeight * down * spacing_;
    }

    // The whole line must lie inside, not just its middle. The small tolerance keeps rounding from
    // refusing an exact fit, such as three lines of step 1 in a depth of 3. A negative extent
    // refuses every line.
    bool fits(float s) const { return extent_ >= 0 && s <= depth_ - step_ / 2 + 1e-6f * std::max(1.0f, depth_); }

    float width(int from, int to) const {
        const std::string_view part = text_.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        return YYGrTextWidth(part, (options_ & 8) != 0 ? 1 : 0, to - from) * cell_;
    }

    void toUser(float r, float s, float& x, float& y) const {
        // At 0 degrees lines start at the left and step down from y2; at 90 they read upwards from
        // y1 and step right from x1.
        switch (angle_) {
            case 90: x = x1_ + s, y = y1_ + r; break;
            case 180: x = x2_ - r, y = y1_ + s; break;
            case 270: x = x2_ - s, y = y2_ - r; break;
            default: x = x1_ + r, y = y2_ - s; break;
        }
    }

    void fillBox(float r0, float r1, float s) const {
        float X[4], Y[4];
        const float rs[4] = {r0, r1, r1, r0};
        const float ss[4] = {s - step_ / 2, s - step_ / 2, s + step_ / 2, s + step_ / 2};
        for (int i = 0; i < 4; ++i) {
            float ux = 0, uy = 0;
            toUser(rs[i], ss[i], ux, uy);
            YYGrToDevice(ux, uy, X[i], Y[i]);
        }
        vl::textBackgroundFill(X, Y, 4);
    }

    void drawLine(int from, int to, float s, bool mayJustify) {
        const std::string_view line = text_.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        const float lineWidth = width(from, to);
        const int blanks = static_cast<int>(std::count(line.begin(), line.end(), ' '));
        const bool justify = (options_ & 1) != 0 && mayJustify && lineWidth < extent_ && blanks > 0;
        const int alignment = TextState.alignment;
        // The reference point of the line; IGrTextOut applies the same alignment around it.
        const float r = alignment == 0 ? 0 : alignment == 1 ? extent_ / 2 : extent_;
        if (boxes_) {
            const float boxWidth = justify ? extent_ : lineWidth;
            const float r0 = r - static_cast<float>(alignment) * 0.5f * boxWidth;
            fillBox(r0, r0 + boxWidth, s);
        }
        float x = 0, y = 0;
        if (!justify) {
            toUser(r, s, x, y);
            IGrTextOut(x, y, line);
            return;
        }
        // The slack is shared equally among the blanks: extent 20, width 17 and 2 blanks give 1.5
        // each. Each piece keeps its trailing blank, so the last word ends at the far edge.
        const float extra = (extent_ - lineWidth) / static_cast<float>(blanks);
        float at = r;
        std::size_t start = 0;
        while (start < line.size()) {
            std::size_t stop = line.find(' ', start);
            stop = stop == std::string_view::npos ? line.size() : stop + 1;
            toUser(at, s, x, y);
            IGrTextOut(x, y, line.substr(start, stop - start));
            at += width(from + static_cast<int>(start), from + static_cast<int>(stop)) + extra;
            start = stop;
        }
    }

public:
    bool boxes_ = false;

private:
    float x1_, y1_, x2_, y2_;
    int angle_;
    std::string_view text_;
    float spacing_;
    int options_;
    float extent_ = 0, depth_ = 0;
    float cell_ = 0, step_ = 0;
};

// Rounds to the nearest quarter turn, halves going up: 44 gives 0, 45 gives 90, and 315 or more
// gives 0 again.
int blockAngle(float angle) {
    if (angle < 45) return 0;
    if (angle < 135) return 90;
    if (angle < 225) return 180;
    if (angle < 315) return 270;
    return 0;
}

}  // namespace

void IGrTextBlock(float x1, float y1, float x2, float y2, std::string_view text, std::optional<float> spacing,
                  std::optional<int> options, std::optional<int> length) {
    if (length) text = text.substr(0, static_cast<std::size_t>(std::clamp(*length, 0, static_cast<int>(text.size()))));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    TextStateType& t = TextState;
    const int opts = options.value_or(0);
    const int alignment = t.alignment, direction = t.direction, style = t.style;
    const float angle = t.userAngle;
    if ((opts & 1) != 0) t.alignment = 0;
    YYGrTextAngle(static_cast<float>(blockAngle(angle)));
    t.direction = 0;
    // The block fills one box behind each line itself, also under the widened gaps, so IGrTextOut
    // must not add its own.
    t.style &= ~TextStyleBit::OpaqueBox;

    Block block(x1, y1, x2, y2, blockAngle(angle), text, spacing.value_or(1.0f), opts);
    block.boxes_ = (style & TextStyleBit::OpaqueBox) != 0;
    // Read before the loop, because each YYGrTextSize call with both values replaces the requested
    // size.
    const float width = t.requestedWidth, height = t.requestedHeight;
    const int total = static_cast<int>(text.size());
    for (int output = 0; output < 2; ++output) {
        const bool open = output == 0 ? GraphicsState.outputCount > 0 : GraphicsState.hardcopyOpenCount > 0;
        if (!open) continue;
        vl::OnlyOutput only(output);
        if ((opts & 4) != 0) {
            // Halve the way towards the largest size at which everything is placed.
            float current = 1, lower = 0, upper = 1, best = 0;
            for (int tries = 0; tries < kShrinkTries; ++tries) {
                YYGrTextSize(width * current, height * current);
                // With option bit 2 also set no line is refused, so the full size passes at once
                // unless the text needs more than kMaxLines lines.
                if (block.layout(false) > total) {
                    best = lower = current;
                    if (upper / current <= 1.01f) break;
                    // Bisection between the largest size that passed and the smallest that failed.
                    // If 0.6 is the limit, the tries run 1, 0.5, 0.75, 0.625, 0.5625 and on until
                    // the bounds are within about 1%.
                    current = (current + upper) / 2;
                } else {
                    upper = current;
                    current = (current + lower) / 2;
                }
                if (upper - lower <= 0.01f * upper) break;
            }
            // The last try may have failed, so the best size is set again; if none passed, the
            // last halved one serves.
            YYGrTextSize(width * (best > 0 ? best : current), height * (best > 0 ? best : current));
        }
        t.blockUnplaced[static_cast<std::size_t>(output)] = block.layout(true);
        // The next output must start from the caller's size, not from the shrunken one.
        YYGrTextSize(width, height);
    }
    YYGrTextAngle(angle);
    t.alignment = alignment;
    t.direction = direction;
    t.style = style;
}
