// What a new dialog's fields are: classes and kind codes, the preparation of each class, the
// colour rules, the warning beep and the whole-text selection.
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/surface.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/yydialogcolour.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

namespace {

using res::Style;

class Preparation : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(100);
        ASSERT_EQ(WInfoError(1), 0);
    }

    // The dialog shown with the fields' colours set ({id, text, background}), and the colour the
    // screen shows near each field's lower right corner, in the same order.
    static std::vector<int> shownWithColours(std::initializer_list<std::array<int, 3>> colours) {
        WDialogShow();
        for (const auto& [id, text, background] : colours) {
            int error = 0;
            YYDialogColour(id, text, background, error);
            EXPECT_EQ(error, 0) << id;
        }
        plat::processPendingEvents();
        const std::unique_ptr<plat::Surface> s = currentDialog()->host->render();
        std::vector<int> shown;
        for (const auto& c : colours) {
            const plat::Rect& r = field(c[0]).geometry;
            shown.push_back(s->pixel(r.x + r.width - 6, r.y + r.height - 6) & 0xFFFFFF);
        }
        return shown;
    }
};

TEST_F(Preparation, FieldsKeepWindowOrderAndTheTemplatePixels) {
    const res::Dialog* t = res::findDialog(100);
    const Dialog& d = *currentDialog();
    ASSERT_EQ(d.fields.size(), t->items().size());
    // 8 pt MS Shell Dlg: 6 x 13 pixels per 4 x 8 dialog units.
    const plat::DialogBaseUnits base = plat::dialogBaseUnits(plat::FontSpec{});
    for (std::size_t k = 0; k < d.fields.size(); ++k) {
        const res::Control& c = t->items()[k];
        EXPECT_EQ(d.fields[k].id, c.id);
        const plat::PixelRect px = plat::dialogUnitsToPixels(base, c.x, c.y, c.width, c.height);
        EXPECT_EQ(d.fields[k].geometry, (plat::Rect{px.x, px.y, px.width, px.height})) << "field " << c.id;
    }
    EXPECT_EQ(d.width, plat::dialogUnitsToPixels(base, 0, 0, 280, 210).width);
}

TEST_F(Preparation, KindCodesAndButtonStylesAfterPreparation) {
    struct Case {
        int id;
        int kind;
        bool autoCheck, autoRadio;
    };
    const Case cases[] = {
        {10, 4, false, false},  {14, 2, false, false},  {12, 5, false, false}, {13, 6, false, false},
        {21, 10, false, true},  {22, 10, false, true},  // a plain radio button is made automatic
        {23, 9, true, false},   {24, 9, true, false},   // 3-state and plain check boxes: automatic two-state
        {52, 9, false, false},  // owner-draw: style 11, and 11 & 3 = 3
        {30, 11, false, false}, {33, 12, false, false}, {44, 13, false, false}, {41, 14, false, false},
        {47, 15, false, false}, {40, 16, false, false}, {43, 17, false, false}, {42, 0, false, false},
        {46, 0, false, false},  {45, 0, false, false},  {48, 2, false, false},  {1, 8, false, false},
        {60, 8, false, false},
    };
    for (const Case& c : cases) {
        const Field& f = field(c.id);
        EXPECT_EQ(fieldKindCode(f.cls, f.style), c.kind) << "field " << c.id;
        EXPECT_EQ(f.style.has(Style::AutoCheck), c.autoCheck) << "field " << c.id;
        EXPECT_EQ(f.style.has(Style::AutoRadio), c.autoRadio) << "field " << c.id;
        EXPECT_FALSE(f.style.has(Style::ThreeState) || f.style.has(Style::Radio) || f.style.has(Style::Check));
    }
    EXPECT_EQ(fieldKindCode(FieldClass::Static, currentDialog()->fields[0].style), 1);  // the label
    EXPECT_EQ(fieldKindCode(FieldClass::Button, currentDialog()->fields[8].style), 3);  // the group box
    EXPECT_EQ(currentDialog()->fields[8].text, "Choice");
}

TEST_F(Preparation, RecordsOfEditsAndNumericFields) {
    EXPECT_EQ(field(10).record.textLimit, 32767);
    EXPECT_EQ(field(11).record.textLimit, 65535);  // several lines
    const FieldRecord& spin = field(12).record;
    EXPECT_EQ(spin.value, 5.0);
    EXPECT_EQ(spin.valueDefined, 1);
    EXPECT_EQ(spin.textLimit, 11);
    EXPECT_EQ(spin.smallStep, 1.0);
    EXPECT_EQ(spin.largeStep, 5.0);
    EXPECT_EQ(spin.upDownBuddy, 1);
    EXPECT_GT(spin.minimum, spin.maximum);  // no range
    const FieldRecord& real = field(13).record;
    EXPECT_EQ(real.value, 1.5);
    EXPECT_EQ(real.textLimit, NumberTextLength);  // what the number's readers take
    EXPECT_EQ(real.upDownBuddy, 0);
    const FieldRecord& button = field(1).record;
    EXPECT_EQ(button.smallStep, 0.0);
    EXPECT_EQ(button.minimum, 1000.0);
    EXPECT_EQ(button.maximum, -1000.0);
    EXPECT_EQ(button.foreground, -1);
    EXPECT_EQ(button.background, -1);
}

TEST_F(Preparation, InitialStatesOfTheFields) {
    EXPECT_EQ(field(10).record.state, 1);
    EXPECT_EQ(field(13).record.state, 2);  // read-only
    EXPECT_EQ(field(24).record.state, 0);  // disabled
    EXPECT_EQ(field(25).record.state, 3);  // hidden
    EXPECT_FALSE(field(25).visible);
    EXPECT_FALSE(field(24).enabled);
}

TEST_F(Preparation, ImagesByControlIdAndTheToolTipsOfImageButtons) {
    const Field& withIcon = field(50);
    EXPECT_EQ(withIcon.imageKind, 1);
    EXPECT_EQ(withIcon.imageId, 50);
    EXPECT_TRUE(withIcon.record.hasTooltip);
    EXPECT_EQ(withIcon.record.tooltipText, "Image\rbutton");
    EXPECT_EQ(withIcon.record.tooltipMaxWidth, 500);  // several lines
    // No icon 51: the button loses its image style, shows its text and has no tip.
    const Field& noIcon = field(51);
    EXPECT_EQ(noIcon.imageKind, 0);
    EXPECT_FALSE(noIcon.style.has(Style::Icon));
    EXPECT_FALSE(noIcon.record.hasTooltip);
    EXPECT_EQ(noIcon.text, "&Text");
    EXPECT_EQ(field(48).imageKind, 2);  // a bitmap static
    EXPECT_FALSE(field(1).record.hasTooltip);
}

TEST_F(Preparation, ColourRules) {
    constexpr int red = 0x0000FF, blue = 0xFF0000;
    using S = SystemColour;
    struct Case {
        int id;
        int fg, bg;
        bool defaults;
        int text;
        S textSystem;
        int back;
        S backSystem;
    };
    const Case cases[] = {
        {10, -1, -1, true, -1, S::None, -1, S::None},
        {10, red, -1, false, red, S::None, -1, S::Window},           // an editable edit keeps the window colour
        {13, red, -1, false, red, S::None, -1, S::ButtonFace},       // a read-only one the button face
        {14, red, -1, false, red, S::None, -1, S::ButtonFace},       // statics too
        {10, -1, blue, false, -1, S::WindowText, blue, S::None},
        {1, -1, blue, false, -1, S::ButtonText, blue, S::None},      // push buttons: button text
        {21, -1, blue, false, -1, S::WindowText, blue, S::None},     // radio buttons ask as statics
        {43, red, blue, true, -1, S::None, -1, S::None},             // tree views keep their own
    };
    for (const Case& c : cases) {
        int error = 0;
        YYDialogColour(c.id, c.fg, c.bg, error);
        ASSERT_EQ(error, 0);
        const FieldColours got = fieldColours(field(c.id));
        EXPECT_EQ(got.defaults, c.defaults) << c.id;
        if (c.defaults) continue;
        EXPECT_EQ(got.text, c.text) << c.id;
        EXPECT_EQ(got.textSystem, c.textSystem) << c.id;
        EXPECT_EQ(got.background, c.back) << c.id;
        EXPECT_EQ(got.backgroundSystem, c.backSystem) << c.id;
    }
    int error = 0;
    YYDialogColour(10, 0x00FF00, -2, error);  // -2 leaves the background
    EXPECT_EQ(field(10).record.foreground, 0x00FF00);
    EXPECT_EQ(field(10).record.background, blue);
    YYDialogColour(999, 1, 1, error);
    EXPECT_EQ(error, 1006);
}

// What the screen shows: a tree view keeps the system's colours, whatever its record holds; an
// edit shows the background it was given.
TEST_F(Preparation, ATreeViewIsDrawnInTheSystemColoursWhateverItsRecordHolds) {
    constexpr int pink = 0xC0C0FF;
    const std::vector<int> shown = shownWithColours({{43, -1, pink}, {10, -1, pink}});
    EXPECT_NE(shown[0], pink);
    EXPECT_EQ(shown[1], pink);
}

// With only a text colour a read-only edit stands on the button face and an editable one on the
// window colour, as the colour rules give them.
TEST_F(Preparation, AReadOnlyEditWithOnlyATextColourStandsOnTheButtonFace) {
    constexpr int red = 0x0000FF;
    const std::vector<int> shown = shownWithColours({{13, red, -1}, {10, red, -1}});
    EXPECT_EQ(shown[0], plat::systemColour(plat::SystemColour::Button));
    EXPECT_EQ(shown[1], plat::systemColour(plat::SystemColour::Base));
}

TEST_F(Preparation, BeepKindsAndSounds) {
    BeepRecord& r = beepRecord();
    const int before = r.count;
    YYBeep(2);
    EXPECT_EQ(r.lastSound, 3);  // exclamation after start-up
    WDialogOptions(1, 2);
    YYBeep(2);
    EXPECT_EQ(r.lastSound, 2);
    // Kinds 1 and 3 keep the default beep whatever sound was chosen.
    for (const int kind : {1, 3}) {
        YYBeep(kind);
        EXPECT_EQ(r.lastKind, kind);
        EXPECT_EQ(r.lastSound, 1) << kind;
    }
    YYBeep(4);  // no such kind
    EXPECT_EQ(r.count, before + 4);
}

TEST_F(Preparation, WholeTextSelection) {
    Field& edit = field(10);
    YYFieldSelectText(edit);
    EXPECT_EQ(edit.selectionStart, 0);
    EXPECT_EQ(edit.selectionEnd, 5);
    Field& spin = field(12);
    YYFieldSelectText(spin);
    EXPECT_EQ(spin.selectionEnd, 1);
    Field& multi = field(11);
    multi.text = "ab\ncd";
    multi.selectionStart = 1;
    multi.selectionEnd = 4;
    YYFieldSelectText(multi);  // the selection goes, the caret stays
    EXPECT_EQ(multi.selectionStart, 4);
    EXPECT_EQ(multi.selectionEnd, 4);
    // A combo box's edit loses its selection, the caret where the selection ended.
    for (const int id : {31, 32}) {
        Field& combo = field(id);
        combo.text = "Clay";
        combo.selectionStart = 1;
        combo.selectionEnd = 3;
        YYFieldSelectText(combo);
        EXPECT_EQ(combo.selectionStart, 3) << id;
        EXPECT_EQ(combo.selectionEnd, 3) << id;
    }
    Field& list = field(33);
    list.selectionEnd = 2;
    YYFieldSelectText(list);
    EXPECT_EQ(list.selectionEnd, 2);
}

}  // namespace
