// WInfoDialogField: what the program asks about one field of the current dialog.
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/view/dialogview.h"

using res::Style;

namespace {

// The low style bits of a field's class, as the program reads them.
int classStyleBits(const Field& f) {
    const auto& s = f.style;
    const auto bit = [&](Style w, int value) { return s.has(w) ? value : 0; };
    switch (f.cls) {
        case FieldClass::Edit: case FieldClass::IntegerEdit: case FieldClass::IntegerSpin: case FieldClass::RealEdit:
        case FieldClass::RealSpin: case FieldClass::DoubleEdit: case FieldClass::DoubleSpin:
            // Read-only comes from the field's own flag, while the other bits come from its style
            // set.
            return bit(Style::Center, 0x1) | bit(Style::Right, 0x2) | bit(Style::Multiline, 0x4) |
                   bit(Style::UpperCase, 0x8) | bit(Style::LowerCase, 0x10) | bit(Style::Password, 0x20) |
                   bit(Style::AutoVScroll, 0x40) | bit(Style::AutoHScroll, 0x80) | (f.readOnly ? 0x800 : 0) |
                   bit(Style::WantReturn, 0x1000) | bit(Style::Number, 0x2000);
        case FieldClass::Button: {
            // Indexed by fieldKindCode: kind 3 gives 7, kind 9 gives 3 and kind 10 gives 9; the
            // rest give 0.
            static const int types[] = {0, 0, 0, 7, 0, 0, 0, 0, 0, 3, 9};
            const int kind = fieldKindCode(f.cls, f.style);
            // The bounds test keeps a kind outside the table from indexing it; such a kind reads
            // as type 0.
            int type = kind >= 0 && kind <= 10 ? types[kind] : 0;
            if (s.has(Style::DefPush)) type = 1;
            // Comes after the default-button test so that it wins: a button with both styles reads
            // as 11, not 1.
            if (s.has(Style::OwnerDraw)) type = 11;
            return type | bit(Style::LeftText, 0x20) | bit(Style::Icon, 0x40) | bit(Style::Bitmap, 0x80) |
                   bit(Style::Multiline, 0x2000) | bit(Style::PushLike, 0x1000);
        }
        case FieldClass::Static:
            // An image type is the whole answer, so these tests come before the label bits: a
            // static with Bitmap and Center gives 0xe alone.
            if (s.has(Style::Icon)) return 0x3;
            if (s.has(Style::Bitmap)) return 0xe;
            if (s.has(Style::Metafile)) return 0xf;
            return bit(Style::Center, 0x1) | bit(Style::Right, 0x2) | bit(Style::LeftNoWrap, 0xc) |
                   bit(Style::NoPrefix, 0x80) | bit(Style::Notify, 0x100) | bit(Style::Sunken, 0x1000);
        // The menu kind itself forms the low bits here, rather than a set of separate flags.
        case FieldClass::ComboBox: return menuFieldKind(f) | bit(Style::Sort, 0x100);
        case FieldClass::ListBox:
            // The lowest bit is set for every list box, whatever its styles.
            return 0x1 | bit(Style::Sort, 0x2) | bit(Style::MultipleSel, 0x8) | bit(Style::ExtendedSel, 0x800);
        case FieldClass::Trackbar: return bit(Style::AutoTicks, 0x1) | bit(Style::Vertical, 0x2) | bit(Style::NoTicks, 0x10) | bit(Style::EnableSelRange, 0x20);
        case FieldClass::Progress: return bit(Style::Smooth, 0x1) | bit(Style::Vertical, 0x4);
        case FieldClass::TreeView:
            return bit(Style::HasButtons, 0x1) | bit(Style::HasLines, 0x2) | bit(Style::LinesAtRoot, 0x4) |
                   bit(Style::DisableDragDrop, 0x10) | bit(Style::ShowSelAlways, 0x20) | bit(Style::SingleExpand, 0x400);
        default: return 0;
    }
}

}  // namespace

int fieldStyleBits(const Field& f) {
    const auto bit = [&](bool on, unsigned value) { return on ? value : 0u; };
    // One bit is always set, and the 0x08000000 bit marks a disabled field, not an enabled one. A
    // visible, enabled bitmap static with none of the other general styles gives 0x40000000 +
    // 0x10000000 + 0xe = 0x5000000e.
    const unsigned general = 0x40000000u | bit(f.visible, 0x10000000u) | bit(!f.enabled, 0x08000000u) |
                             bit(f.style.has(Style::Border), 0x00800000u) | bit(f.style.has(Style::VScroll), 0x00200000u) |
                             bit(f.style.has(Style::HScroll), 0x00100000u) | bit(f.style.has(Style::Group), 0x00020000u) |
                             bit(f.style.has(Style::Tabstop), 0x00010000u);
    return static_cast<int>(general | static_cast<unsigned>(classStyleBits(f)));
}

int WInfoDialogField(int field, int code) {
    // Nothing is reported as an error: no dialog, an unknown field and an unknown code all answer
    // 0, which is also a valid answer to several codes, such as a disabled field for code 6.
    if (!currentDialog() || DialogTable.currentDialogId == 0) return 0;
    const Field* f = YYDialogFindField(field);
    if (!f) return 0;
    const bool menu = f->cls == FieldClass::ComboBox || f->cls == FieldClass::ListBox;
    switch (code) {
        case 1: return fieldClientArea(*f).x;
        case 2: return fieldClientArea(*f).y;
        case 3: return fieldClientArea(*f).width;
        case 4: return fieldClientArea(*f).height;
        case 5: return fieldKindCode(f->cls, f->style);
        case 6: {
            const bool readOnlyKind = isEditLikeField(*f) || f->cls == FieldClass::Grid;
            // The order decides between overlapping states: a hidden field gives 3 even when
            // disabled, and a disabled one gives 0 even when read-only. Only edit-like fields and
            // grids can answer 2.
            return !f->visible ? 3 : !f->enabled ? 0 : readOnlyKind && f->readOnly ? 2 : 1;
        }
        // Only trackbars answer codes 7 and 8; a progress bar keeps its limits in the same members
        // but gives 0.
        case 7: return f->cls == FieldClass::Trackbar ? f->rangeMin : 0;
        case 8: return f->cls == FieldClass::Trackbar ? f->rangeMax : 0;
        case 9: return menu ? static_cast<int>(f->options.size()) : 0;
        case 10: return menuFieldKind(*f);
        case 11: return fieldStyleBits(*f);
        default: return 0;
    }
}
