// Check boxes, radio buttons and their groups.
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

int YYDialogPutCheckBox(int field, int state) {
    Field* f = YYDialogFindField(field);
    if (!f || !(isAutoCheckBox(*f) || isAutoRadio(*f))) return ToolkitError::BadField;
    f->check = state != 0 ? 1 : 0;
    mirrorField(*currentDialog(), *f);
    return 0;
}

int YYDialogGetCheckBox(int field, int& state) {
    Field* f = YYDialogFindField(field);
    if (!f || !(isAutoCheckBox(*f) || isAutoRadio(*f))) return ToolkitError::BadField;
    state = f->check;
    return 0;
}

namespace {

// The indexes of the first and last field of the group of the radio button at `at`:
// backwards to a button with `group`, or to the last of its class before another class;
// forwards while the fields have its class and lack `group`.
std::pair<std::size_t, std::size_t> groupOf(const Dialog& d, std::size_t at) {
    const auto& fs = d.fields;
    const auto sameClass = [&](const Field& g) { return g.cls == fs[at].cls; };
    std::size_t a = at;
    while (!fs[a].style.has(res::Style::Group) && a > 0 && sameClass(fs[a - 1])) --a;
    std::size_t b = at;
    while (b + 1 < fs.size() && !fs[b + 1].style.has(res::Style::Group) && sameClass(fs[b + 1])) ++b;
    return {a, b};
}

}  // namespace

std::pair<std::size_t, std::size_t> radioGroupOf(const Dialog& d, const Field& f) {
    return groupOf(d, static_cast<std::size_t>(&f - d.fields.data()));
}

void YYRadioGroupRange(int field, int& first, int& last) {
    first = last = 0;
    Dialog* d = currentDialog();
    Field* b = YYDialogFindField(field);
    if (!d || !b) return;
    const auto [i, j] = radioGroupOf(*d, *b);
    first = d->fields[i].id;
    last = d->fields[j].id;
}

int YYDialogPutRadioButton(int field) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f || !isAutoRadio(*f)) return ToolkitError::BadField;
    const auto [a, b] = radioGroupOf(*d, *f);
    for (std::size_t k = a; k <= b; ++k) {
        Field& g = d->fields[k];
        // A check box in the run of buttons keeps its state: unchecked here, the user's
        // choice in it would be lost.
        if (!isAutoRadio(g)) continue;
        g.check = &g == f ? 1 : 0;
        mirrorField(*d, g);
    }
    return 0;
}

int YYDialogGetRadioButton(int field, int& position, int& identifier) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f || !isAutoRadio(*f)) return ToolkitError::BadField;
    const auto [a, b] = radioGroupOf(*d, *f);
    position = identifier = 0;
    // Only a radio button is the group's choice: a checked check box in the run is none.
    for (std::size_t k = a; k <= b; ++k)
        if (isAutoRadio(d->fields[k]) && d->fields[k].check) {
            position = static_cast<int>(k - a) + 1;
            identifier = d->fields[k].id;
            return 0;
        }
    return ToolkitError::FieldValueUndefined;
}
