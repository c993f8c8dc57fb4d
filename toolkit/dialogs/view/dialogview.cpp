/*
 * Builds the platform controls of a dialog from its fields and copies the field state into them,
 * in one direction. createDialogView has to run first: it makes the host and a control per field,
 * and binds handlers that pass user events on to the dialog layer. After that mirrorField carries
 * a changed field to its control, and the remaining functions place, show, raise, activate or hide
 * the whole dialog. A captioned child lying in a window's client gets a frame around its host;
 * where one exists, position and visibility are handled on the frame, and the host just fills its
 * content.
 */
#include "toolkit/dialogs/view/dialogview.h"

#include <algorithm>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/eventloop.h"
#include "resources/resources.h"
#include "toolkit/core/bars/systemmenu.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldcursors.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/view/gridview.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

using res::Style;

namespace {

// Image styles are tested before frame styles, so a static carrying both becomes a Picture. One
// that is merely sunken or bordered stays a Label and gets its edge from the spec's sunken flag.
plat::ControlKind staticKind(const Field& f) {
    const auto& s = f.style;
    if (s.has(Style::Icon) || s.has(Style::Bitmap) || s.has(Style::Metafile)) return plat::ControlKind::Picture;
    if (s.has(Style::BlackFrame) || s.has(Style::GrayFrame) || s.has(Style::WhiteFrame) || s.has(Style::EtchedFrame) ||
        s.has(Style::EtchedHorz) || s.has(Style::EtchedVert))
        return plat::ControlKind::FrameLine;
    return plat::ControlKind::Label;
}

// The result also drives mirrorField, which switches on the control's kind: choosing another kind
// here changes which parts of the field's state reach the control.
plat::ControlKind controlKind(const Field& f) {
    switch (f.cls) {
        case FieldClass::Static: return staticKind(f);
        case FieldClass::Button:
            switch (fieldKindCode(f.cls, f.style)) {
                case 3: return plat::ControlKind::GroupBox;
                // An owner-drawn field of this code becomes a PushButton, so mirrorField sends it
                // through the default branch: its text is passed on, its check state is not.
                case 9: return f.style.has(Style::OwnerDraw) ? plat::ControlKind::PushButton : plat::ControlKind::CheckBox;
                case 10: return plat::ControlKind::RadioButton;
                default: return plat::ControlKind::PushButton;
            }
        case FieldClass::Edit:
            return f.style.has(Style::Multiline) ? plat::ControlKind::MultiLineEdit : plat::ControlKind::Edit;
        case FieldClass::IntegerEdit: case FieldClass::RealEdit: case FieldClass::DoubleEdit:
            return plat::ControlKind::NumberEdit;
        case FieldClass::IntegerSpin: case FieldClass::RealSpin: case FieldClass::DoubleSpin:
            return plat::ControlKind::SpinEdit;
        case FieldClass::ListBox: return plat::ControlKind::ListBox;
        case FieldClass::ComboBox:
            // Simple is tested first and wins if DropDownList is set as well.
            if (f.style.has(Style::Simple)) return plat::ControlKind::SimpleCombo;
            return f.style.has(Style::DropDownList) ? plat::ControlKind::DropDownList : plat::ControlKind::DropDown;
        case FieldClass::Trackbar: return plat::ControlKind::Trackbar;
        case FieldClass::Progress: return plat::ControlKind::Progress;
        case FieldClass::UpDown: return plat::ControlKind::UpDown;
        case FieldClass::TreeView: return plat::ControlKind::TreeView;
        case FieldClass::Tab: return plat::ControlKind::TabBar;
        case FieldClass::Header: return plat::ControlKind::Header;
        case FieldClass::ScrollBar: return plat::ControlKind::ScrollBar;
        case FieldClass::Grid: return plat::ControlKind::Grid;
    }
    return plat::ControlKind::Label;
}

// The first style found decides, so a field with both BlackFrame and EtchedVert gives 1. 0 means
// no frame.
int frameStyle(const res::StyleSet& s) {
    if (s.has(Style::BlackFrame)) return 1;
    if (s.has(Style::GrayFrame)) return 2;
    if (s.has(Style::WhiteFrame)) return 3;
    if (s.has(Style::EtchedFrame)) return 4;
    if (s.has(Style::EtchedHorz)) return 5;
    if (s.has(Style::EtchedVert)) return 6;
    return 0;
}

// A sunken, client-edge or bordered field: a static of these shows a sunken edge.
bool framed(const res::StyleSet& s) { return s.has(Style::Sunken) || s.has(Style::ClientEdge) || s.has(Style::Border); }

// Settings fixed when the control is made. Alignment, wrapping, scroll bars and the like are not
// sent again by mirrorField, so a later change of these styles does not show through it.
plat::ControlSpec controlSpec(const Field& f) {
    plat::ControlSpec c;
    c.kind = controlKind(f);
    c.id = f.id;
    c.text = f.text;
    c.rect = f.geometry;
    c.font = f.font;
    c.align = f.style.has(Style::Center) ? plat::Align::Center
              : f.style.has(Style::Right)  ? plat::Align::Right
                                           : plat::Align::Left;
    c.defaultButton = f.style.has(Style::DefPush);
    // The sense is inverted: text wraps unless the style forbids it.
    c.wrap = !f.style.has(Style::LeftNoWrap);
    c.password = f.style.has(Style::Password);
    c.upperCase = f.style.has(Style::UpperCase);
    c.lowerCase = f.style.has(Style::LowerCase);
    c.vertical = f.style.has(Style::Vertical);
    c.enableSelRange = f.style.has(Style::EnableSelRange);
    c.autoTicks = f.style.has(Style::AutoTicks);
    c.noTicks = f.style.has(Style::NoTicks);
    c.sunken = framed(f.style);
    c.frameStyle = frameStyle(f.style);
    c.wantReturn = f.style.has(Style::WantReturn);
    c.verticalScroll = f.style.has(Style::VScroll);
    c.horizontalScroll = f.style.has(Style::HScroll);
    c.multipleChoice = f.style.has(Style::ExtendedSel) || f.style.has(Style::MultipleSel);
    // Runs last, so the grid code finds the general settings filled in and may override them.
    if (f.cls == FieldClass::Grid) gridControlSpec(f, c);
    return c;
}

// A field's tab stops in pixels: dialog units of its font, every 32 units when none are set.
std::vector<int> tabStopPixels(const Field& f) {
    // A horizontal dialog unit is a quarter of the font's base width. With a base of 8 the default
    // stop lies at 32 * 8 / 4 = 64 pixels.
    const int baseX = plat::dialogBaseUnits(f.font).x;
    if (f.record.tabStops.empty()) return {32 * baseX / 4};
    std::vector<int> pixels;
    // Multiplying before dividing keeps the precision: 10 units at a base of 7 give 70 / 4 = 17
    // pixels, where 7 / 4 taken first would give 10.
    for (int units : f.record.tabStops) pixels.push_back(units * baseX / 4);
    return pixels;
}

}  // namespace

// Works from the model alone, with a spec holding just the kind and the sunken flag, so it needs
// no control. With an edge of 2, a field at 10, 10 of size 100 x 3 gives 12, 12 and 96 x 0: the
// size is held at zero instead of going negative.
plat::Rect fieldClientArea(const Field& f) {
    plat::ControlSpec c;
    c.kind = controlKind(f);
    c.sunken = framed(f.style);
    const int edge = plat::clientEdge(c);
    const plat::Rect& r = f.geometry;
    return {r.x + edge, r.y + edge, std::max(0, r.width - 2 * edge), std::max(0, r.height - 2 * edge)};
}

const res::Image* fieldImage(const Field& f) {
    // A field with a face palette shows its own converted image, whatever imageKind says. The
    // pointer leads into the field itself, so it must not be kept beyond the field's life or a
    // move of it.
    if (!f.facePalette.empty()) return &f.facedImage;
    if (f.imageKind == 1) {
        // Icon 0 is the program's icon.
        const res::Icon* icon = f.imageId == 0 ? res::findIcon("icon1") : res::findIcon(f.imageId);
        return icon ? &res::iconImage(*icon, 32) : nullptr;
    }
    // Kind 3 ends in nullptr here, because mirrorField hands that one over separately through
    // setPicture.
    if (f.imageKind == 2) return res::findBitmap(f.imageId);
    return nullptr;
}

namespace {

// A child dialog with a caption lying in a window's client area (not a page, not combined with
// a window) gets the caption bar and border of the window core's child windows.
bool framedChild(const Dialog& d) {
    return d.isChild() && d.style.has(Style::Caption) && !d.parent && d.window >= 0 && !d.record.combinedWindow;
}

plat::FrameOptions frameOptions(const Dialog& d, const std::string& caption) {
    const res::StyleSet& s = d.style;
    plat::FrameOptions o;
    o.title = caption;
    o.systemMenu = s.has(Style::SysMenu);
    o.minimizeBox = s.has(Style::MinimizeBox);
    o.sizable = s.has(Style::ThickFrame);
    o.maximizeBox = s.has(Style::MaximizeBox) && o.sizable;  // a dialog without a sizing border is not maximised
    return o;
}

// The dialog fills its frame's content, except while the frame is minimised to its caption.
void fitIntoFrame(Dialog& d) {
    // While minimised the host keeps its last geometry. handleFrameEvent calls this again on a
    // resize or a change of state, which fits the host once the frame is open again.
    if (d.frame && d.host && d.frame->showState() != plat::ShowState::Minimized) d.host->setGeometry(d.frame->contentRect());
}

void handleFrameEvent(Dialog& d, const plat::Event& e) {
    switch (e.kind) {
        case plat::EventKind::Resize: case plat::EventKind::StateChange: fitIntoFrame(d); return;
        case plat::EventKind::CaptionDown: activateChildDialogView(d); return;
        case plat::EventKind::CaptionUp:
            // The menu opens on the release, over the caption part, and just for a frame that was
            // given a system menu. The position is passed in screen coordinates.
            if (e.button == 3 && e.id == plat::FrameCaption && d.frame->options().systemMenu)
                YYSystemMenuPopup(*d.frame, d.window, {e.globalX, e.globalY});
            return;
        // Closing the frame takes the same path as a close event of the host, so both are handled
        // in one place.
        case plat::EventKind::Close: handleHostEvent(d, e); return;
        default: return;
    }
}

}  // namespace

Dialog* dialogOfHost(const plat::Widget* w) {
    // Without this check a null w would match a dialog whose host has not been made yet.
    if (!w) return nullptr;
    // Slots count from 1 up to and including dialogCount(), and each of them is expected to hold a
    // dialog.
    for (int s = 1; s <= dialogCount(); ++s)
        if (Dialog* d = dialogAtSlot(s); d->host.get() == w) return d;
    return nullptr;
}

bool createDialogView(Dialog& d, plat::Widget* parent) {
    // Refused before anything is created, so a failed call leaves the dialog unchanged.
    if (d.isChild() && !parent) return false;
    plat::DialogSpec spec;
    // The record's caption goes before the template's; a template without one gives an empty
    // title.
    spec.caption = !d.record.caption.empty() ? d.record.caption : d.templ->caption ? d.templ->caption : "";
    spec.font = dialogFont(*d.templ);
    spec.x = d.x;
    spec.y = d.y;
    spec.width = d.width;
    spec.height = d.height;
    spec.child = d.isChild();
    spec.closeBox = d.style.has(Style::SysMenu);
    // The handlers below keep this plain pointer, so the Dialog has to stay at its address as long
    // as its frame, host or controls can send events.
    Dialog* self = &d;
    if (framedChild(d)) {
        d.frame = plat::Frame::createInside(*parent, frameOptions(d, spec.caption));
        const plat::Margins m = d.frame->nonClient();
        // The frame grows by its margins so that the client keeps the dialog's size: a width of
        // 200 with margins of 3 on both sides makes a frame 206 wide.
        d.frame->setGeometry({d.x, d.y, d.width + m.left + m.right, d.height + m.top + m.bottom});
        d.frame->setHandler([self](plat::Widget&, const plat::Event& e) {
            if (!self->released) handleFrameEvent(*self, e);
        });
        // Inside a frame the host is placed relative to the frame, just past its border and
        // caption; d.x and d.y have already gone into the frame's own position.
        spec.x = m.left;
        spec.y = m.top;
        parent = d.frame.get();
    }
    d.host = plat::DialogHost::create(parent, spec);
    if (d.frame) d.host->setVisible(true);  // the frame shows and hides it
    if (!spec.child) d.host->setIcon(res::findIcon("icon1"));  // dialogs carry the program icon
    // Every entry from the view checks first that the dialog is still loaded.
    d.host->setHandler([self](plat::Widget&, const plat::Event& e) {
        if (!self->released) handleHostEvent(*self, e);
    });
    for (std::size_t k = 0; k < d.fields.size(); ++k) {
        Field& f = d.fields[k];
        f.control = &d.host->addControl(controlSpec(f));
        // The index is captured, not a reference to the field: a reference would dangle if the
        // vector moved its elements, and the bounds check covers a vector that has become shorter.
        f.control->setHandler([self, k](plat::Widget&, const plat::Event& e) {
            if (!self->released && k < self->fields.size()) handleControlEvent(*self, self->fields[k], e);
        });
        if (f.cls == FieldClass::Edit || isNumericClass(f.cls))
            f.control->setCharFilter([self, k](int ch) {
                // Once the dialog is released the character passes unchanged, without touching the
                // model.
                return !self->released && k < self->fields.size() ? typedChar(*self, self->fields[k], ch) : ch;
            });
        // Comes after f.control is set and its general handler bound.
        if (f.cls == FieldClass::Grid) attachGridView(d, f);
    }
    // Taken from the host as it was really made, not from the requested size, and kept as the
    // dialog's minimum.
    const plat::Rect g = d.host->geometry();
    d.record.minWidth = g.width;
    d.record.minHeight = g.height;
    return true;
}

// Sends the complete state on each call, whatever has changed. The switch passes on what is
// particular to the kind; the lines after it apply to all kinds. Fields without a control are
// skipped, so the model may be written before the view exists.
void mirrorField(Dialog&, Field& f) {
    plat::Control* c = f.control;
    if (!c) return;
    switch (c->kind()) {
        case plat::ControlKind::CheckBox: case plat::ControlKind::RadioButton:
            c->setText(f.text);
            c->setCheck(f.check);
            break;
        case plat::ControlKind::ListBox:
            c->setItems(f.options);
            c->setTabStops(tabStopPixels(f));
            // The model counts items from 1 with 0 for none, the control from 0 with -1 for none:
            // 3 becomes 2, and 0 becomes -1. The items go first, so that the index refers to the
            // new list.
            c->setCurrent(f.current - 1);
            c->setChosen(f.chosen);
            c->setFirstVisible(f.firstVisible - 1);
            break;
        case plat::ControlKind::DropDownList: case plat::ControlKind::Header:
            c->setItems(f.options);
            c->setCurrent(f.current - 1);
            break;
        case plat::ControlKind::DropDown: case plat::ControlKind::SimpleCombo:
            c->setTextLimit(f.record.textLimit);  // a paste into its edit keeps to it, as typing does
            c->setItems(f.options);
            c->setCurrent(f.current - 1);
            // Sent after the current item, so the field's own text stands even when it differs
            // from the item selected.
            c->setText(f.text);
            break;
        case plat::ControlKind::TabBar: {
            std::vector<std::string> texts;
            std::vector<int> disabled;
            // Both lists get one entry per tab, in the same order, so a flag's index is its tab's
            // index.
            for (const TabItem& t : f.tabItems) texts.push_back(t.text), disabled.push_back(t.disabled);
            c->setItems(texts);
            c->setDisabledItems(disabled);
            c->setCurrent(f.current - 1);
            break;
        }
        case plat::ControlKind::TreeView: {
            std::vector<plat::TreeEntry> entries;
            for (const TreeItem& t : f.treeItems) entries.push_back({t.text, t.level, t.expanded, t.stateImage});
            c->setTreeEntries(entries);
            c->setCurrent(f.current - 1);
            break;
        }
        case plat::ControlKind::Trackbar:
            // The range precedes the position: when 0..10 grows to 0..100, a position of 50 must
            // not be measured against the old end.
            c->setRange(f.rangeMin, f.rangeMax);
            c->setPosition(f.position);
            c->setSelectionRange(f.selectionMin, f.selectionMax);
            c->setSteps(f.lineSize, f.pageSize, f.tickFrequency);
            break;
        case plat::ControlKind::Progress: case plat::ControlKind::ScrollBar:
            c->setRange(f.rangeMin, f.rangeMax);
            c->setPosition(f.position);
            break;
        case plat::ControlKind::Edit: case plat::ControlKind::MultiLineEdit: case plat::ControlKind::NumberEdit:
        case plat::ControlKind::SpinEdit:
            c->setTextLimit(f.record.textLimit);
            if (c->kind() == plat::ControlKind::MultiLineEdit) c->setTabStops(tabStopPixels(f));
            c->setText(f.text);
            c->setReadOnly(f.readOnly);
            // Follows setText, because the offsets count in the new text.
            c->setTextSelection(f.selectionStart, f.selectionEnd);
            break;
        default:
            c->setText(f.text);
            break;
    }
    c->setImage(fieldImage(f));
    // Passing nullptr for other kinds also removes a picture the control showed before.
    c->setPicture(f.imageKind == 3 ? f.picture.get() : nullptr);
    showFieldCursor(f);
    // A field without a tooltip sends an empty text, which replaces one set earlier.
    c->setToolTip(f.record.hasTooltip ? f.record.tooltipText : std::string(), f.record.tooltipMaxWidth);
    c->setToolTipTime(f.record.tooltipTime);
    // Tree views keep the system's colours, whatever the field's record holds.
    c->setColours(f.cls == FieldClass::TreeView ? -1 : f.record.foreground, drawnBackground(f));
    c->setFont(f.font);
    c->setGeometry(f.geometry);
    c->setEnabled(f.enabled);
    // Visibility comes last, so a field that appears already has its content, colours and place.
    c->setVisible(f.visible);
}

void repaintFieldNow(const Field& f) {
    if (f.control) plat::paintWindowNow(*f.control);
}

plat::Rect dialogViewGeometry(const Dialog& d) {
    // The normal rectangle is reported even while the frame is minimised or maximised, so the
    // result does not depend on that state.
    if (d.frame) return d.frame->normalGeometry();
    return d.host ? d.host->geometry() : plat::Rect{};
}

// x and y are the outer corner but width and height the client size. With margins of 3 left, right
// and bottom and 20 on top, a client of 200 x 100 gives a frame of 206 x 123.
void placeDialogView(Dialog& d, int x, int y, int width, int height) {
    if (!d.frame) {
        if (d.host) d.host->setGeometry({x, y, width, height});
        return;
    }
    const plat::Margins m = d.frame->nonClient();
    const plat::Rect outer{x, y, width + m.left + m.right, height + m.top + m.bottom};
    // A hidden frame is placed directly like a normal one, which lets showDialogView position it
    // before it appears.
    if (d.frame->showState() == plat::ShowState::Normal || d.frame->showState() == plat::ShowState::Hidden) {
        d.frame->setGeometry(outer);
        fitIntoFrame(d);  // now, whether or not the frame's size report waits for the next message
    } else {
        // Minimised or maximised, the frame stays as it is on the screen and just its rectangle
        // for restoring changes. The host takes the new size but keeps its offset inside the
        // frame.
        d.frame->setNormalGeometry(outer);
        if (d.host) d.host->setGeometry({d.host->geometry().x, d.host->geometry().y, width, height});
    }
}

void raiseDialogView(Dialog& d) {
    if (d.frame) d.frame->raise();
    if (d.host) d.host->raise();
}

void drawFrameActive(Dialog& d) {
    // For a combined dialog the activation starts at its window instead of the host;
    // drawChildDialogActive starts at the host in either case.
    YYWindowActivate(d.record.combinedWindow ? d.record.combinedWindow : d.host.get());
}

void drawChildDialogActive(Dialog& d) { YYWindowActivate(d.host.get()); }

Field* focusLastNotifyingField(Dialog& d) {
    Dialog* holder = findDialogById(d.record.lastNotifyingDialog);
    // The last report may have come from a page, so the dialog is looked up by id and must still
    // lie within d; a page since unloaded or moved elsewhere yields nullptr.
    Field* last = holder && dialogWithin(*holder, d) ? holder->field(d.record.lastNotifyingField) : nullptr;
    // A hidden or disabled field is passed over, and the caller then decides where the focus goes.
    if (!last || !last->control || !last->control->isVisible() || !last->enabled) return nullptr;
    last->control->focusInput();
    return last;
}

// Needs a dialog whose view has been created, since the host is used unchecked. Raising comes
// first, then the focus, then the record of the active dialog and the drawing of the frames.
void activateChildDialogView(Dialog& d) {
    raiseDialogView(d);
    d.host->activate();
    // Unless one of its fields has the focus, the focus goes on to the field used last in it.
    if (!d.host->hasFocus() && !focusLastNotifyingField(d)) d.host->setFocus();
    DialogTable.activeModeless = d.host.get();
    drawFrameActive(d);
}

void showDialogView(Dialog& d, int x, int y) {
    if (!d.host) return;
    d.host->restore();  // a pop-up hidden minimised or maximised comes back at its own size
    // Read after restore(), so the size handed to placeDialogView is the host's own and the call
    // amounts to a move.
    const plat::Rect g = d.host->geometry();
    placeDialogView(d, x, y, g.width, g.height);
    // A frame that is already shown keeps its state, so showing a minimised dialog again does not
    // open it.
    if (d.frame && !d.frame->isShownToParent()) d.frame->show(plat::ShowState::Normal, false);
    if (d.isChild()) drawChildDialogActive(d);
    d.host->setVisible(true);
    raiseDialogView(d);
    d.host->activate();
}

void hideDialogView(Dialog& d) {
    YYGridHideEditors(d);
    // With a frame, the host stays visible inside it, as createDialogView set it; showing the
    // frame again brings the content back.
    if (d.frame) d.frame->show(plat::ShowState::Hidden, false);
    else if (d.host) d.host->setVisible(false);
}

void detachDialogView(Dialog& d) {
    if (!d.host) return;
    // The controls are children of the host and go with it, so the fields' control pointers remain
    // usable.
    d.host->reparent(WindowTable.client(0).get());
}
