// Control metrics (dialoghost.h): the height of a drop-down list and where a line edit puts its text, measured on Qt's own controls.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtfonts.h"

namespace plat {

int dropDownListHeight(const FontSpec& font) {
    // A probe box that is never shown: its own size hint is the height it takes in a dialog.
    QComboBox probe;
    probe.setFont(qtFont(font));
    probe.resize(100, 100);
    return probe.sizeHint().height();
}

int scrollBarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

namespace {

// The edit's caret rectangle is protected: the probe opens it.
class ProbeEdit : public QLineEdit {
public:
    using QLineEdit::cursorRect;
};

}  // namespace

LineEditTextPlace lineEditTextPlace(const FontSpec& font, int width, int height) {
    // A grid asks for every column it paints: the answers are kept.
    struct Known {
        FontSpec font;
        int width, height;
        LineEditTextPlace place;
    };
    static std::vector<Known> known;
    for (const Known& k : known)
        if (k.width == width && k.height == height && k.font.pointSize == font.pointSize && k.font.weight == font.weight &&
            k.font.italic == font.italic && k.font.face == font.face)
            return k.place;
    // One probe serves every call.
    static ProbeEdit* probe = nullptr;
    if (!probe) probe = new ProbeEdit;
    probe->setFont(qtFont(font));
    probe->resize(width, height);
    probe->setText({});
    LineEditTextPlace place;
    const QRect caret = probe->cursorRect();
    const QFontMetrics m(probe->font());
    // The caret stands a pixel left of where the text it precedes starts; the margins are the
    // same on both sides.
    place.left = caret.center().x() + 1;
    place.right = width - place.left;
    place.baseline = caret.top() + (caret.height() - m.height() + 1) / 2 + m.ascent();
    if (known.size() < 256) known.push_back({font, width, height, place});
    return place;
}

}  // namespace plat
