/*
 * Turns the control classes of dialog resources into the field classes of the dialog layer, and a
 * field class with its styles into one kind number. Control classes are mapped one to one, while
 * kinds are coarser: the edit and spin forms of a number type share a kind, and buttons are split
 * by style. All functions depend on their arguments alone.
 */
#include "toolkit/dialogs/fields/fieldclass.h"

using res::Style;

// The switch has no default, so a compiler can warn when a new control class is not mapped; a
// value outside the enumeration ends as Static.
FieldClass fieldClassOf(res::ControlClass c) {
    switch (c) {
        case res::ControlClass::Static: return FieldClass::Static;
        case res::ControlClass::Button: return FieldClass::Button;
        case res::ControlClass::Edit: return FieldClass::Edit;
        case res::ControlClass::ComboBox: return FieldClass::ComboBox;
        case res::ControlClass::ListBox: return FieldClass::ListBox;
        case res::ControlClass::IntegerEdit: return FieldClass::IntegerEdit;
        case res::ControlClass::IntegerSpin: return FieldClass::IntegerSpin;
        case res::ControlClass::RealEdit: return FieldClass::RealEdit;
        case res::ControlClass::RealSpin: return FieldClass::RealSpin;
        case res::ControlClass::DoubleEdit: return FieldClass::DoubleEdit;
        case res::ControlClass::DoubleSpin: return FieldClass::DoubleSpin;
        case res::ControlClass::Trackbar: return FieldClass::Trackbar;
        case res::ControlClass::Progress: return FieldClass::Progress;
        case res::ControlClass::UpDown: return FieldClass::UpDown;
        case res::ControlClass::TreeView: return FieldClass::TreeView;
        case res::ControlClass::Tab: return FieldClass::Tab;
        case res::ControlClass::Header: return FieldClass::Header;
        case res::ControlClass::ScrollBar: return FieldClass::ScrollBar;
        case res::ControlClass::Grid: return FieldClass::Grid;
    }
    return FieldClass::Static;
}

// Relies on the order of FieldClass: the integer, real and double classes must stay together from
// IntegerEdit to DoubleSpin, with no other class between them.
bool isNumericClass(FieldClass c) { return c >= FieldClass::IntegerEdit && c <= FieldClass::DoubleSpin; }

bool isSpinClass(FieldClass c) {
    return c == FieldClass::IntegerSpin || c == FieldClass::RealSpin || c == FieldClass::DoubleSpin;
}

namespace {

// The button styles by their low bits as the window system numbers them: push 0, default push
// 1, check 2, auto check 3, radio 4, 3-state 5, auto 3-state 6, group box 7, auto radio 9,
// owner draw 11. The kind tests below work on these numbers, as the kinds were defined on them.
int buttonStyleNumber(const res::StyleSet& s) {
    // The first style found decides, so a button with both DefPush and OwnerDraw counts as 1.
    if (s.has(Style::DefPush)) return 1;
    if (s.has(Style::Check)) return 2;
    if (s.has(Style::AutoCheck)) return 3;
    if (s.has(Style::Radio)) return 4;
    if (s.has(Style::ThreeState)) return 5;
    if (s.has(Style::AutoThreeState)) return 6;
    if (s.has(Style::GroupBox)) return 7;
    if (s.has(Style::AutoRadio)) return 9;
    if (s.has(Style::OwnerDraw)) return 11;
    return 0;
}

}  // namespace

// Classes without a kind of their own, such as Header, ScrollBar and UpDown, give 0.
int fieldKindCode(FieldClass c, const res::StyleSet& style) {
    switch (c) {
        case FieldClass::Static:
            // A static with one of these three text alignments is kind 1; with none of them it is
            // kind 2.
            return style.has(Style::Left) || style.has(Style::Center) || style.has(Style::LeftNoWrap) ? 1 : 2;
        case FieldClass::Button: {
            const int b = buttonStyleNumber(style);
            // These are bit masks, so their order matters: 7 also passes the test for 3 and must
            // be caught first. Auto check 3 and owner draw 11 (binary 1011) both give 9, auto
            // radio 9 gives 10, and the rest, 0, 1, 2, 4, 5 and 6, give 8.
            if ((b & 7) == 7) return 3;
            if ((b & 3) == 3) return 9;
            if ((b & 9) == 9) return 10;
            return 8;
        }
        case FieldClass::Edit: return 4;
        case FieldClass::IntegerEdit: case FieldClass::IntegerSpin: return 5;
        case FieldClass::RealEdit: case FieldClass::RealSpin: return 6;
        case FieldClass::DoubleEdit: case FieldClass::DoubleSpin: return 7;
        case FieldClass::ComboBox: return 11;
        case FieldClass::ListBox: return 12;
        case FieldClass::Tab: return 13;
        case FieldClass::Progress: return 14;
        case FieldClass::Grid: return 15;
        case FieldClass::Trackbar: return 16;
        case FieldClass::TreeView: return 17;
        default: return 0;
    }
}
