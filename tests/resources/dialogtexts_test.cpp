// Every text a dialog template shows on a static, check box, radio button, push button or group
// box, and the note of a read-only multi-line edit without a scroll bar, fits its control at the
// dialog's font as the platform draws it: a text cut at its last letter or a note clipped at its
// second line is a fault of the template's sizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qtfonts.h"
#include "resources/resources.h"

namespace {

using res::Style;

// The text as the control shows it: "&" marks a mnemonic, "&&" stands for "&".
QString shownText(const char* text) { return QString::fromUtf8(text).remove(QRegularExpression("&(?!&)")).replace("&&", "&"); }

bool showsImage(const res::StyleSet& s) {
    return s.has(Style::Icon) || s.has(Style::Bitmap) || s.has(Style::Metafile) || s.has(Style::OwnerDraw);
}

bool isFrame(const res::StyleSet& s) {
    return s.has(Style::BlackFrame) || s.has(Style::GrayFrame) || s.has(Style::WhiteFrame) ||
           s.has(Style::EtchedFrame) || s.has(Style::EtchedHorz) || s.has(Style::EtchedVert);
}

bool isCheckOrRadio(const res::StyleSet& s) {
    return !s.has(Style::PushLike) && (s.has(Style::Check) || s.has(Style::AutoCheck) || s.has(Style::ThreeState) ||
                                       s.has(Style::AutoThreeState) || s.has(Style::Radio) || s.has(Style::AutoRadio));
}

struct Need {
    int width = 0;   // pixels the text takes across
    int height = 0;  // and down (0: not measured)
};

// A static wraps at word boundaries unless told not to: it needs its height for the wrapped
// lines and its width for the longest word.
Need labelNeed(const QString& text, const QFont& font, const res::StyleSet& s, int width) {
    QLabel label;
    label.setFont(font);
    label.setText(text);
    const QFontMetrics m(font);
    if (s.has(Style::LeftNoWrap)) return {m.horizontalAdvance(text), m.height()};
    label.setWordWrap(true);
    // The lines the label wraps into: a line spacing apart, the last needing only the font's
    // height (a template's one-line label is exactly that high).
    const int spacing = label.heightForWidth(QWIDGETSIZE_MAX);
    const int lines = std::max(1, (label.heightForWidth(width) + spacing / 2) / spacing);
    Need need{0, (lines - 1) * spacing + m.height()};
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        need.width = std::max(need.width, m.horizontalAdvance(word));
    return need;
}

Need buttonNeed(const QString& text, const QFont& font, const res::StyleSet& s, int width, int height) {
    const QFontMetrics m(font);
    if (s.has(Style::GroupBox)) return {8 + m.horizontalAdvance(text) + 4 + 8, 0};  // the title stands 8 pixels in
    if (isCheckOrRadio(s)) {
        QCheckBox check;
        QRadioButton radio;
        QAbstractButton& b = s.has(Style::Radio) || s.has(Style::AutoRadio) ? static_cast<QAbstractButton&>(radio) : check;
        b.setFont(font);
        b.setText(text);
        return {b.sizeHint().width(), 0};
    }
    // A push button: the text within the contents the style leaves inside its frame.
    QPushButton button;
    button.setFont(font);
    button.resize(width, height);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {m.horizontalAdvance(text) + (width - contents.width()), 0};
}

// A read-only note in a multi-line edit wraps inside the edit's frame and document margin.
Need noteNeed(const QString& text, const QFont& font, int width) {
    const int frame = 2 * QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.setTextWidth(width - frame);
    return {0, static_cast<int>(std::ceil(document.size().height())) + frame};
}

// The dialogs that serve as a grid's column template ("[Grids]" lines: grid, ..., template):
// their edits are cells, never shown as edits.
std::set<int> columnTemplates() {
    std::set<int> ids;
    for (const res::Dialog& d : res::programCatalogue().dialogs) {
        if (!d.extraData) continue;
        std::istringstream lines(d.extraData);
        bool grids = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("[", 0) == 0) grids = line.rfind("[Grids]", 0) == 0;
            std::istringstream words(line);
            int grid = 0, kind = 0, columns = 0, templ = 0;
            if (grids && words >> grid >> kind >> columns >> templ) ids.insert(templ);
        }
    }
    return ids;
}

bool isNote(const res::Control& c) {
    return c.cls == res::ControlClass::Edit && c.style.has(Style::Multiline) && c.style.has(Style::ReadOnly) &&
           !c.style.has(Style::VScroll);
}

TEST(DialogTexts, EveryTextFitsItsControlAtTheDialogFont) {
    std::ostringstream clipped;
    int measured = 0;
    const std::set<int> templates = columnTemplates();
    for (const res::Dialog& d : res::programCatalogue().dialogs) {
        if (templates.count(d.id)) continue;
        const plat::FontSpec spec{d.fontFace, d.fontSize, d.fontWeight, d.fontItalic};
        const QFont font = plat::qtFont(spec);
        const plat::DialogBaseUnits base = plat::dialogBaseUnits(spec);
        for (const res::Control& c : d.items()) {
            const bool label = c.cls == res::ControlClass::Static && !isFrame(c.style);
            const bool note = isNote(c);
            if ((!label && !note && c.cls != res::ControlClass::Button) || showsImage(c.style)) continue;
            const QString text = note ? QString::fromUtf8(c.text) : shownText(c.text);
            if (text.trimmed().isEmpty()) continue;
            const plat::PixelRect r = plat::dialogUnitsToPixels(base, c.x, c.y, c.width, c.height);
            const Need need = note    ? noteNeed(text, font, r.width)
                              : label ? labelNeed(text, font, c.style, r.width)
                                      : buttonNeed(text, font, c.style, r.width, r.height);
            ++measured;
            if (need.width > r.width || need.height > r.height)
                clipped << "\n  dialog " << d.id << " control " << c.id << " \"" << c.text << "\": needs "
                        << need.width << " x " << need.height << " pixels, has " << r.width << " x " << r.height;
        }
    }
    EXPECT_GT(measured, 500);  // the program's templates were measured, not an empty catalogue
    EXPECT_EQ(clipped.str(), "") << "texts that do not fit their controls:";
}

// The measure itself: a text one pixel too wide for its control is found, one that fits is not.
TEST(DialogTexts, TheMeasureFindsAClippedTextAndPassesOneThatFits) {
    const plat::FontSpec spec;
    const QFont font = plat::qtFont(spec);
    const QString text = "Set to Default Value";
    res::StyleSet wrapped;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    const int line = QFontMetrics(font).height();
    EXPECT_EQ(labelNeed(text, font, wrapped, width).height, line);
    EXPECT_GT(labelNeed(text, font, wrapped, width - 1).height, line);  // the last word goes to a second line
    res::StyleSet check;
    check.add(Style::AutoCheck);
    const int checkWidth = buttonNeed(text, font, check, 0, 0).width;
    EXPECT_GT(checkWidth, width + 12);  // the box and its gap come before the text
    res::StyleSet push;
    EXPECT_GT(buttonNeed(text, font, push, width, 20).width, width);
    EXPECT_LE(buttonNeed(text, font, push, width + 20, 20).width, width + 20);
}

}  // namespace
