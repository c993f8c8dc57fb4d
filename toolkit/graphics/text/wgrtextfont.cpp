// WGrTextFont (textattributes.h): choosing the font kind, style and family of the text.
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// The device variant a font kind selects; -1 for a kind that is no device font.
int variantOfKind(int kind) {
    if (kind == 100) return 0;
    // Kinds 101 to 104 become variants 1 to 4, and 201 to 203 become 101 to 103; kind 201, for
    // instance, gives 101.
    if (kind >= 101 && kind <= 104) return kind - 100;
    if (kind >= 201 && kind <= 203) return kind - 100;
    return -1;
}

int devicePitch(int variant) { return variant == 1 ? 0 : 2; }

// Reinstalls the installed outline family in the weight of the bold bit.
void reloadFamilyWeight() {
    // Only the first five characters are compared, so longer names of the same family match too; a
    // name outside the three families loads nothing.
    const std::string family = StrokeFont.name.trimmed().substr(0, 5);
    if (family == "fixed") YYGrFontFixedLoad();
    else if (family == "swiss") YYGrFontSwissLoad();
    else if (family == "roman") YYGrFontRomanLoad();
}

}  // namespace

// The arguments are applied in a fixed order, as later ones depend on earlier ones: the kind
// decides whether a name is taken and which pitches are allowed. An absent argument leaves its
// setting alone, and an unknown kind is ignored.
void WGrTextFont(std::optional<int> kind, std::optional<int> style, std::optional<float> width,
                 std::optional<float> height, std::optional<std::string_view> name, std::optional<int> pitch,
                 std::optional<int> charset) {
    TextStateType& t = TextState;
    const int oldStyle = t.style, oldPitch = t.pitchState;
    bool changed = false;

    if (kind) {
        if (*kind == 1) {
            t.strokeOn = 1;
            t.pitchState = StrokeFont.defaultSpacing;
        } else if (*kind == 2) {
            t.strokeOn = 0;
            t.pitchState = devicePitch(t.deviceVariant);
        } else if (const int variant = variantOfKind(*kind); variant >= 0) {
            t.strokeOn = 0;
            t.deviceVariant = variant;
            t.pitchState = *kind == 101 ? 0 : 2;
            changed = true;
        }
    }
    if (style) t.style = *style;
    if (width) {
        // A zero or negative width keeps the old size, yet still counts as a change, so the size
        // is worked out again below. The height behaves alike.
        if (*width > 0) t.charWidth = t.requestedWidth = *width;
        changed = true;
    }
    if (height) {
        if (*height > 0) t.charHeight = t.requestedHeight = *height;
        changed = true;
    }
    // This must follow the style assignment, because it compares the new bold bit with the weight
    // now installed. Line fonts are left out.
    if (t.strokeOn == 1 && !StrokeFont.lineFont && (t.style & TextStyleBit::Bold) != StrokeFont.installedWeight)
        reloadFamilyWeight();
    if (t.strokeOn == 1 && (kind || style)) t.slant = (t.style & TextStyleBit::Italic) != 0 ? 0.4663f : 0;
    // A name is dropped unless variant 0 is in effect, so kind 100 may come in the same call as
    // its name.
    if (name && t.deviceVariant == 0) {
        t.faceName = *name;
        changed = true;
    }
    if (charset) {
        if (*charset != t.charset) changed = true;
        t.charset = *charset;
    }
    // Pitch 0 returns to the default of the font in effect. A request the font cannot follow is
    // ignored: pitch 1 needs a stroke font or the named face, and pitch 2 is refused only for
    // device variant 1.
    if (pitch) {
        if (*pitch == 0) {
            t.pitchState = t.strokeOn == 1 ? StrokeFont.defaultSpacing : devicePitch(t.deviceVariant);
        } else if (*pitch == 1) {
            if (t.strokeOn == 1 || t.deviceVariant == 0) t.pitchState = 0;
        } else if (*pitch == 2) {
            if (t.strokeOn == 1 || t.deviceVariant != 1) t.pitchState = 1;
        }
    }
    constexpr int deviceFontBits = TextStyleBit::Bold | TextStyleBit::Italic | TextStyleBit::Underline;
    // The exclusive or leaves just the bits that differ from the old style, so setting bold again
    // is no change. Stroke fonts skip this test.
    if (t.strokeOn == 0 && (((t.style ^ oldStyle) & deviceFontBits) != 0 || t.pitchState != oldPitch)) changed = true;

    YYGrTextRatio();
    // A blank name is reported but does not end the call: the fallback becomes 1 for fixed pitch
    // and 2 otherwise, and the size is still updated.
    if (t.strokeOn == 0 && t.deviceVariant == 0 && t.faceName.trimmed().empty()) {
        YYErrorReport(ToolkitError::NoFontName, "WGrTextFont");
        t.fallbackFamily = t.pitchState == 0 ? 1 : 2;
    }
    if (changed) YYGrTextSize();
}
