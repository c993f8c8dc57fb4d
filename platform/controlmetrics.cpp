#include <QComboBox>

#include "platform/dialoghost.h"
#include "platform/qtfonts.h"

namespace plat {

int dropDownListHeight(const FontSpec& font) {
    // A probe box that is never shown: its own size hint is the height it takes in a dialog.
    QComboBox probe;
    probe.setFont(qtFont(font));
    probe.resize(100, 100);
    return probe.sizeHint().height();
}

}  // namespace plat
