// Per-field extras of the window layer: tab stops and tool tips.
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/view/dialogview.h"

int YYFieldTabStops(int field, std::span<const int> stops) {
    Field* f = YYDialogFindField(field);
    const bool multiLine = f && f->cls == FieldClass::Edit && f->style.has(res::Style::Multiline);
    if (!f || (!multiLine && f->cls != FieldClass::ListBox)) return ToolkitError::BadField;
    f->record.tabStops.assign(stops.begin(), stops.end());
    if (Dialog* d = currentDialog()) mirrorField(*d, *f);
    return 0;
}

void YYFieldTooltip(Dialog& d, Field& f, int displayTime, const std::string& text) {
    if (f.record.hasTooltip && text.empty()) {
        f.record.hasTooltip = false;
        f.record.tooltipText.clear();
    } else if (f.record.hasTooltip) {
        // A tip the field has already changes its text only; its width and time stay.
        f.record.tooltipText = text;
    } else if (!text.empty()) {
        // A label shows its tip only when it hears the mouse.
        if (f.cls == FieldClass::Static && fieldKindCode(f.cls, f.style) == 1) f.style.add(res::Style::Notify);
        f.record.hasTooltip = true;
        f.record.tooltipText = text;
        // A tip broken by a carriage return is one of several lines, wrapped at 500 pixels.
        f.record.tooltipMaxWidth = text.find('\r') != std::string::npos ? 500 : 0;
        f.record.tooltipTime = displayTime;
    }
    mirrorField(d, f);
}
