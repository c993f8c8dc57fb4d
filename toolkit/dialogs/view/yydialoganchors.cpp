#include "toolkit/dialogs/view/yydialoganchors.h"

#include <algorithm>

#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yydialogattachpages.h"

namespace {

enum AnchorBits { LeftFollows = 1, RightFollows = 2, TopFollows = 4, BottomFollows = 8 };

// Up-down controls go with their fields and scroll bars (the size grip among them) with the
// corner; neither is laid out by itself. A spin field's arrows lie inside its own rectangle.
bool laidOut(const Field& f) { return f.cls != FieldClass::UpDown && f.cls != FieldClass::ScrollBar; }

bool encloses(const plat::Rect& outer, const plat::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
}

// One direction of the rule: `near`/`far` the field's edges as placed (R), `origin` its own near
// edge (O), s the stretch field's edges. Answers the bits (follows-near, follows-far).
int follow(bool align, int near, int far, int origin, int sNear, int sFar, int nearBit, int farBit) {
    if (align && far == sFar) {
        if (near != sNear || origin == sNear) return farBit | (origin != sNear ? nearBit : 0);
        return 0;
    }
    return near >= sFar ? nearBit | farBit : 0;
}

}  // namespace

void YYDialogAnchors(Dialog& d, int stretchField, int align) {
    const Field* stretch = d.field(stretchField);
    if (!stretch) return;
    const int width = d.width, height = d.height;
    const plat::Rect s = stretch->geometry;
    for (Field& f : d.fields)
        if (laidOut(f)) f.record.resizeAnchors = 0;
    for (Field& f : d.fields) {
        if (!laidOut(f)) continue;
        plat::Rect r = f.geometry;
        const plat::Rect o = r;
        f.record.rightMargin = width - r.right();
        f.record.bottomMargin = height - r.bottom();
        const bool isStretch = &f == stretch;
        // A field inside a frame is placed as its frame, unless the frame holds the stretch
        // field too; the frames around the stretch field stretch with it.
        for (Field& g : d.fields) {
            if (&g == &f || !laidOut(g) || !encloses(g.geometry, r)) continue;
            if (isStretch) g.record.resizeAnchors |= RightFollows | BottomFollows;
            else if (!encloses(g.geometry, s)) r = g.geometry;
        }
        int bits = 0;
        if (isStretch) {
            bits = RightFollows | BottomFollows;
        } else {
            bits |= follow(align != 0, r.x, r.right(), o.x, s.x, s.right(), LeftFollows, RightFollows);
            bits |= follow(align != 0, r.y, r.bottom(), o.y, s.y, s.bottom(), TopFollows, BottomFollows);
        }
        f.record.resizeAnchors |= bits;
        int& a = f.record.resizeAnchors;
        if (f.style.has(res::Style::EtchedHorz) && !(a & TopFollows)) a &= ~BottomFollows;
        if (f.style.has(res::Style::EtchedVert) && !(a & LeftFollows)) a &= ~RightFollows;
    }
}

void YYDialogLayout(Dialog& d, int width, int height) {
    // Every field with anchors moves, a scroll bar given them too; an up-down goes with its field.
    for (Field& f : d.fields) {
        const int a = f.record.resizeAnchors;
        if (f.cls == FieldClass::UpDown || a == 0) continue;
        plat::Rect& r = f.geometry;
        const int dx = width - r.right() - f.record.rightMargin;
        const int dy = height - r.bottom() - f.record.bottomMargin;
        int left = r.x, top = r.y, right = r.right(), bottom = r.bottom();
        if (a & LeftFollows) left += dx;
        if (a & RightFollows) right += dx;
        if (a & TopFollows) top += dy;
        if (a & BottomFollows) bottom += dy;
        r = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
        if (f.control) f.control->setGeometry(r);
        // Its pages go with a tab field that moves: left where they were, they would lie over
        // other fields and away from the tab they belong to.
        if (f.cls == FieldClass::Tab) placeTabPages(d, f);
    }
    d.width = width;
    d.height = height;
}
