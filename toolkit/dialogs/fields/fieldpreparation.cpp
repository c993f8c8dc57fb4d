/*
 * Turns a dialog's template into its working fields. The font gives the base units, the units give
 * the pixel geometry, and each control is copied into a Field before the set-up of its class reads
 * or changes the copy. Grids follow in a second pass, once the list of fields is complete. Two
 * handlers bound from outside are also held here: applyExtraData runs the parser, and the grid
 * handler is handed out on request.
 */
#include "toolkit/dialogs/fields/fieldpreparation.h"

#include "resources/resources.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using res::Style;

namespace {

// Built on first use, so a parser can be bound even while other static objects are still being
// initialised.
std::function<void(Dialog&, int)>& extraDataParser() {
    static std::function<void(Dialog&, int)> parser;
    return parser;
}

GridExtraDataHandler& gridHandlerSlot() {
    static GridExtraDataHandler handler;
    return handler;
}

// The record a numeric field makes for itself when it is created.
void makeNumericRecord(Field& f) {
    FieldRecord& r = f.record;
    // The text must be converted before yyst2dbl reads it below: with a comma as decimal
    // character, "0.5" becomes "0,5" both for display and for reading.
    if (vl::decimalCharacterOn())
        for (char& c : f.text)
            if (c == '.') c = vl::decimalCharacter();
    r.smallStep = 1;
    r.largeStep = 5;
    r.valueDefined = f.text.empty() ? 0 : 1;
    if (!f.text.empty()) yyst2dbl(r.value, f.text);
    // Eleven characters hold the longest 32-bit integer, "-2147483648".
    r.textLimit = f.cls == FieldClass::IntegerEdit || f.cls == FieldClass::IntegerSpin ? 11 : NumberTextLength;
    r.valueMayBeEmpty = DialogOptions.valueMayBeEmpty;
    r.upDownBuddy = isSpinClass(f.cls) ? 1 : 0;
}

// Check boxes of every kind become automatic two-state boxes, radio buttons automatic ones.
void normaliseButton(Field& f) {
    res::StyleSet& s = f.style;
    if (s.has(Style::Check) || s.has(Style::ThreeState) || s.has(Style::AutoThreeState)) {
        s.remove(Style::Check);
        s.remove(Style::ThreeState);
        s.remove(Style::AutoThreeState);
        s.add(Style::AutoCheck);
    }
    if (s.has(Style::Radio)) {
        s.remove(Style::Radio);
        s.add(Style::AutoRadio);
    }
}

// Buttons and statics with an image style show the icon or bitmap whose id is the control id.
// A button without that image loses its image style and shows its text. A static of the
// metafile style shows the stored picture (data kind KZVMETAFILE) of its id as played.
void attachImage(Field& f) {
    if (f.cls == FieldClass::Static && f.style.has(Style::Metafile)) {
        if (f.id <= 0) return;
        f.picture = outputHooks().playStoredPicture(f.id);
        if (f.picture) {
            f.imageKind = 3;
            f.imageId = f.id;
        }
        return;
    }
    const bool icon = f.style.has(Style::Icon), bitmap = f.style.has(Style::Bitmap);
    if (!icon && !bitmap) return;
    // An icon wins when both styles are set; if no icon has that id, the bitmap is tried. A static
    // that finds neither keeps its style and gets no image.
    if (icon && f.id > 0 && res::findIcon(f.id)) {
        // imageKind counts differently from the kind argument of WDialogPutImage: here 1 is an
        // icon and 2 a bitmap.
        f.imageKind = 1;
        f.imageId = f.id;
    } else if (bitmap && f.id > 0 && res::findBitmap(f.id)) {
        f.imageKind = 2;
        f.imageId = f.id;
    } else if (f.cls == FieldClass::Button) {
        f.style.remove(Style::Icon);
        f.style.remove(Style::Bitmap);
    }
}

}  // namespace

plat::FontSpec dialogFont(const res::Dialog& t) {
    plat::FontSpec f;
    f.face = t.fontFace;
    f.pointSize = t.fontSize;
    f.weight = t.fontWeight;
    f.italic = t.fontItalic;
    return f;
}

Field prepareField(const res::Control& c, const plat::DialogBaseUnits& base, const plat::FontSpec& font) {
    Field f;
    f.cls = fieldClassOf(c.cls);
    f.id = c.id;
    f.style = c.style;
    f.text = c.text;
    f.font = font;
    const plat::PixelRect px = plat::dialogUnitsToPixels(base, c.x, c.y, c.width, c.height);
    f.geometry = {px.x, px.y, px.width, px.height};
    f.visible = !c.style.has(Style::Hidden);
    f.enabled = !c.style.has(Style::Disabled);
    f.readOnly = c.style.has(Style::ReadOnly);
    // Class and text have to be in the field by now, as makeNumericRecord works from them.
    if (isNumericClass(f.cls)) makeNumericRecord(f);
    switch (f.cls) {
        case FieldClass::Edit:
            f.record.textLimit = c.style.has(Style::Multiline) ? 65535 : 32767;
            break;
        case FieldClass::Button:
            normaliseButton(f);
            attachImage(f);
            break;
        case FieldClass::Static:
            attachImage(f);
            break;
        default:
            break;
    }
    // Only what a button or a list shows is a caption; an edit's initial text is its contents.
    if (f.cls == FieldClass::ComboBox || f.cls == FieldClass::ListBox || f.cls == FieldClass::TreeView ||
        f.cls == FieldClass::Tab || f.cls == FieldClass::Progress || f.cls == FieldClass::Trackbar ||
        f.cls == FieldClass::UpDown || f.cls == FieldClass::ScrollBar)
        f.text.clear();
    return f;
}

void YYDialogInitFields(Dialog& d) {
    // The template must be set before the call; it is used without a test.
    const plat::FontSpec font = dialogFont(*d.templ);
    const plat::DialogBaseUnits base = plat::dialogBaseUnits(font);
    d.fields.clear();
    // Room for all fields at once keeps the vector from moving them while it grows.
    d.fields.reserve(d.templ->items().size());
    for (const res::Control& c : d.templ->items()) d.fields.push_back(prepareField(c, base, font));
    // Each grid gets a reference to its field in its final place, and the dialog's number, which
    // must already be in the record.
    for (Field& f : d.fields)
        if (f.cls == FieldClass::Grid) YYGridCreate(f, d.record.dialogId);
    const plat::PixelRect px = plat::dialogUnitsToPixels(base, d.templ->x, d.templ->y, d.templ->width, d.templ->height);
    d.x = px.x;
    d.y = px.y;
    d.width = px.width;
    d.height = px.height;
}

void setExtraDataParser(std::function<void(Dialog&, int)> parser) { extraDataParser() = std::move(parser); }

void setGridExtraDataHandler(GridExtraDataHandler handler) { gridHandlerSlot() = std::move(handler); }
// The function answered may be empty, and calling an empty std::function throws, so test it first.
const GridExtraDataHandler& gridExtraDataHandler() { return gridHandlerSlot(); }

void applyExtraData(Dialog& d, int slot) {
    if (d.templ && d.templ->extraData && extraDataParser()) extraDataParser()(d, slot);
}
