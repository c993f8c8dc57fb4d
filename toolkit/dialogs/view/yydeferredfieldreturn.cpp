#include "toolkit/dialogs/view/yydeferredfieldreturn.h"

#include "platform/dialogs/dialoghost.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

bool YYDeferredFieldReturn() {
    NumericFieldStateType& s = NumericFieldState;
    Dialog* owner = s.deferredField ? findDialogById(s.deferredDialog) : nullptr;
    Field* f = owner ? owner->field(s.deferredField) : nullptr;
    // The wait ends first: the button losing the focus on the way must not come back here.
    s.deferredDialog = s.deferredField = 0;
    if (!f) return false;
    YYBeep(2);
    if (f->control) f->control->focusInput();
    YYFieldSelectText(*f);
    // Gaining the focus cleared the modified mark, but the text is the one refused: left again,
    // it is checked again rather than kept unread.
    f->modified = true;
    return true;
}
