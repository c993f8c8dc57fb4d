#include "input/inputstate.h"

#include <algorithm>
#include <utility>

#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"

int CURRENTLAYER = 1;
PICTUREBITMAPS_T PICTUREBITMAPS;
int RESULTSPLOTBITMAP = -1;
int PILEPICTUREBITMAP = -1;
int SPACINGDIRECTION = 1;
int CURRENTITEMNUM = 1;

namespace {
bool unfiledInputChanged = false;
}  // namespace

void noteUnfiledInputChange() { unfiledInputChanged = true; }

bool takeUnfiledInputChange() { return std::exchange(unfiledInputChanged, false); }

void resetInputState() {
    CURRENTLAYER = 1;
    SPACINGDIRECTION = 1;
    CURRENTITEMNUM = 1;
    // A change to a model no longer open.
    unfiledInputChanged = false;
}

int chosenItemNumber(int field) {
    if (!currentDialog() || DialogTable.currentDialogId == 0) return 0;
    const Field* f = YYDialogFindField(field);
    if (!f || menuFieldKind(*f) == 0) return 0;
    const int n = f->current;
    return n >= 1 && n <= static_cast<int>(f->options.size()) ? n : 0;
}

std::vector<std::string> pileMenuItems() {
    std::vector<std::string> items(static_cast<std::size_t>(std::clamp(PILEN, 0, MAXPILES)));
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = vl::formatInteger(static_cast<long long>(i) + 1, "(I3)").value_or("***");
    return items;
}

int checkBoxState(int field) {
    int state = 0;
    WDialogGetCheckBox(field, state);
    return state;
}

void showNumberField(int field, double value, std::optional<std::string> format) {
    Field* f = currentDialog() ? YYDialogFindField(field) : nullptr;
    if (!f) return WDialogPutDouble(field, value, format);  // the toolkit reports what is missing
    const FieldRecord kept = f->record;
    YYDialogRange(field, 1000, -1000);  // no range
    WDialogPutDouble(field, value, format);
    YYDialogRange(field, kept.minimum, kept.maximum);
}

bool readNumberField(int field, double& value) {
    if (!currentDialog() || DialogTable.currentDialogId == 0) return false;
    double v = 0;
    if (YYDialogGetNumber(field, v) != 0) return false;
    value = v;
    return true;
}
