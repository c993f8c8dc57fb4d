// The controls of a dialog: each a Qt widget set and read by the toolkit through plat::Control,
// without raising the user signals its own changes would.
#include "platform/dialogs/dialoghost.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>

#include "platform/qt/qtdialogcontrols.h"
#include "platform/qt/qteventloop.h"
#include "platform/qt/qtfonts.h"
#include "platform/qt/qtimages.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtsurface.h"
#include "platform/qt/qttext.h"
#include "platform/windows/keys.h"

namespace plat {

Control::Control(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

ControlKind Control::kind() const { return cp(*this).spec.kind; }
int Control::id() const { return cp(*this).spec.id; }

namespace {

// Sets a widget's state from the program without raising its user signals.
template <class W, class F>
void quietly(W* w, F f) {
    if (!w) return;
    const bool was = w->blockSignals(true);
    f(w);
    w->blockSignals(was);
}

QString displayText(const std::string& text) {
    QString out;
    const QString t = qtText(text);
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == '&') {
            if (i + 1 < t.size() && t[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += t[i];
    }
    return out;
}

// The document's text replaced, as a program's write replaces an edit's text (nothing to undo),
// laid out once and shaped once. The edit's own setPlainText, and the document's, start a new
// document whose first paragraph is laid out twice as it changes and shaped again for every
// paint and caret placed; the first paragraph kept keeps its shaped text for them.
void replacePlainText(QTextDocument& document, const QString& text) {
    document.firstBlock().layout()->setCacheEnabled(true);
    replaceTextFrom(document, 0, text);
}

}  // namespace

void Control::setText(const std::string& text) {
    ControlPrivate& d = cp(*this);
    d.text = text;
    d.oneByteLetters = holdsOneByteLetters(text);
    const QString q = qtText(text);
    if (d.label) d.label->setText(displayText(text));
    // A button showing a picture keeps its text for when the picture goes (layoutControl).
    if (d.button && !d.image && !d.picture) d.button->setText(displayText(text).replace("&", "&&"));
    quietly(d.line.data(), [&](QLineEdit* w) { if (w->text() != q) w->setText(q); });
    quietly(d.plain.data(), [&](DialogTextEdit* w) {
        if (!w->shows(q) && !w->replaceTail(q)) replacePlainText(*w->document(), q);
    });
    if (d.combo && d.combo->isEditable())
        quietly(d.combo.data(), [&](QComboBox* w) { if (w->currentText() != q) w->setEditText(q); });
    // The widgets above repaint what changed in them; an edit repainted whole at every write
    // would draw its frame again too.
    if (d.line || d.plain) return;
    if (QWidget* w = qtWidget(*this)) w->update();
}

void Control::setCheck(int state) {
    ControlPrivate& d = cp(*this);
    d.check = state;
    quietly(d.button.data(), [&](QAbstractButton* b) { b->setChecked(state != 0); });
}

void Control::setItems(const std::vector<std::string>& items) {
    ControlPrivate& d = cp(*this);
    if (d.items == items) return;
    d.items = items;
    QStringList q;
    for (const auto& s : items) q << qtText(s);
    quietly(d.list.data(), [&](QListWidget* w) { w->clear(); w->addItems(q); });
    quietly(d.combo.data(), [&](QComboBox* w) {
        const QString keep = w->currentText();
        w->clear();
        w->addItems(q);
        if (w->isEditable()) w->setEditText(keep);
    });
    quietly(d.tabs.data(), [&](QTabBar* w) {
        while (w->count() > 0) w->removeTab(0);
        for (const auto& s : q) w->addTab(s);
    });
    if (QWidget* w = qtWidget(*this)) {
        if (d.tabs) layoutControl(d, w);  // the tabs' height depends on their labels
        w->update();
    }
}

void Control::setCurrent(int index) {
    ControlPrivate& d = cp(*this);
    d.current = index;
    quietly(d.list.data(), [&](QListWidget* w) { w->setCurrentRow(index); });
    quietly(d.combo.data(), [&](QComboBox* w) {
        const QString keep = w->currentText();
        w->setCurrentIndex(index);
        if (w->isEditable() && index < 0) w->setEditText(keep);
    });
    quietly(d.tabs.data(), [&](QTabBar* w) { if (index >= 0) w->setCurrentIndex(index); });
    quietly(d.tree.data(), [&](QTreeWidget* w) {
        const bool shown = index >= 0 && static_cast<std::size_t>(index) < d.treeItems.size();
        w->setCurrentItem(shown ? d.treeItems[static_cast<std::size_t>(index)] : nullptr);
    });
}

void Control::setChosen(const std::vector<int>& chosen) {
    ControlPrivate& d = cp(*this);
    if (!d.spec.multipleChoice) return;  // a list of one choice shows its current item
    quietly(d.list.data(), [&](QListWidget* w) {
        for (int k = 0; k < w->count(); ++k)
            w->item(k)->setSelected(static_cast<std::size_t>(k) < chosen.size() && chosen[static_cast<std::size_t>(k)] != 0);
    });
}

void Control::setTextSelection(int start, int end) {
    ControlPrivate& d = cp(*this);
    d.heldSelection[0] = d.heldSelection[1] = -1;
    quietly(d.line.data(), [&](QLineEdit* w) {
        // An edit shows its selection only while it has the focus, as the desktop's edits do:
        // one set while another control of the window has it waits.
        const QWidget* focus = w->window()->focusWidget();
        if (end > start && focus && focus != w) {
            d.heldSelection[0] = start;
            d.heldSelection[1] = end;
            w->setCursorPosition(end);
        } else if (end > start) {
            w->setSelection(start, end - start);
        } else {
            w->setCursorPosition(start);
        }
    });
    quietly(d.plain.data(), [&](DialogTextEdit* w) {
        QTextCursor c = w->textCursor();
        // A read-only edit shows no caret: one asked for at the start of a text shown from its
        // start (any text just written) changes nothing on the screen, and set, it would be
        // scrolled into view, the text laid out again for it.
        if (start <= 0 && end <= start && w->isReadOnly() && !c.hasSelection() &&
            w->verticalScrollBar()->value() == 0 && w->horizontalScrollBar()->value() == 0)
            return;
        w->settle();
        c.setPosition(std::min(start, static_cast<int>(w->toPlainText().size())));
        if (end > start) c.setPosition(std::min(end, static_cast<int>(w->toPlainText().size())), QTextCursor::KeepAnchor);
        w->setTextCursor(c);
    });
}

namespace {
// A progress bar, which its box paints, shows a new range or position at its next paint.
void showProgress(const ControlPrivate& d, QWidget* box) {
    if (d.spec.kind == ControlKind::Progress && box) box->update();
}
}  // namespace

void Control::setRange(int minimum, int maximum) {
    ControlPrivate& d = cp(*this);
    const bool moved = d.rangeMin != minimum || d.rangeMax != maximum;
    d.rangeMin = minimum;
    d.rangeMax = maximum;
    quietly(d.slider.data(), [&](QSlider* w) { w->setRange(minimum, maximum); });
    quietly(d.scroll.data(), [&](QScrollBar* w) { w->setRange(minimum, maximum); });
    if (moved) showProgress(d, qtWidget(*this));
}

void Control::setPosition(int position) {
    ControlPrivate& d = cp(*this);
    QWidget* box = qtWidget(*this);
    const int was = d.spec.kind == ControlKind::Progress && box ? progressLength(d, box->rect()) : 0;
    const bool moved = d.position != position;
    d.position = position;
    quietly(d.slider.data(), [&](QSlider* w) { w->setValue(position); });
    quietly(d.scroll.data(), [&](QScrollBar* w) { w->setValue(position); });
    if (!moved || d.spec.kind != ControlKind::Progress || !box) return;
    // A bar moved along is drawn again only where it changed: between its old and new ends, with
    // the outline and light rim that lie within two pixels of each.
    const int now = progressLength(d, box->rect());
    if (now == was) return;
    const QRect r = box->rect();
    const int from = std::min(was, now) - 4, to = std::max(was, now) + 1;
    const QRect changed = d.spec.vertical ? QRect(r.left(), r.bottom() + 1 - to, r.width(), to - from)
                                          : QRect(r.left() + from, r.top(), to - from, r.height());
    if (!paintProgressNow(d, box, changed & r)) box->update(changed);
}

void Control::setSelectionRange(int minimum, int maximum) {
    ControlPrivate& d = cp(*this);
    d.selMin = minimum;
    d.selMax = maximum;
    if (d.slider) d.slider->update();
}

void Control::setReadOnly(bool readOnly) {
    ControlPrivate& d = cp(*this);
    if (d.line) d.line->setReadOnly(readOnly);
    if (d.plain && d.plain->isReadOnly() != readOnly) {
        d.plain->forgetPlaces();
        d.plain->setReadOnly(readOnly);
        applyTextScrollBars(d);
    }
    // A read-only spin field's arrows are off: they neither step it nor take the focus to it.
    if (d.arrows && d.line) d.arrows->setEnabled(!readOnly);
}

void Control::setColours(int foreground, int background) {
    ControlPrivate& d = cp(*this);
    if (d.foreground == foreground && d.background == background) return;
    d.foreground = foreground;
    d.background = background;
    if (QWidget* w = qtWidget(*this)) applyColours(d, w);
}

void Control::setImage(const res::Image* image) {
    ControlPrivate& d = cp(*this);
    if (d.image == image) return;
    d.image = image;
    if (QWidget* w = qtWidget(*this)) {
        layoutControl(d, w);
        w->update();
    }
}

void Control::setToolTip(const std::string& text, int maxWidth) {
    ControlPrivate& d = cp(*this);
    if (text == d.toolTip && maxWidth == d.toolTipWidth) return;  // set again with every field shown
    d.toolTip = text;
    d.toolTipWidth = maxWidth;
    QWidget* target = d.button ? static_cast<QWidget*>(d.button.data()) : qtWidget(*this);
    if (!target) return;
    if (text.empty()) {
        target->setToolTip({});
        return;
    }
    // Several lines wrap at the width given; a single line stays one line.
    QString html = qtText(text).toHtmlEscaped();
    html.replace("\r\n", "<br>").replace('\n', "<br>").replace('\r', "<br>");
    target->setToolTip(maxWidth > 0 ? QString("<div style=\"max-width:%1px\">%2</div>").arg(maxWidth).arg(html)
                                    : "<nobr>" + html + "</nobr>");
}

namespace {
// A tree item's check box: 0 none, 1 empty, 2 ticked.
void showCheck(QTreeWidgetItem& item, int check) {
    if (check != 0) {
        item.setFlags(item.flags() | Qt::ItemIsUserCheckable);
        item.setCheckState(0, check == 2 ? Qt::Checked : Qt::Unchecked);
    } else {
        item.setFlags(item.flags() & ~Qt::ItemIsUserCheckable);
        item.setData(0, Qt::CheckStateRole, QVariant());
    }
}
int shownCheck(const QTreeWidgetItem& item) {
    if (!(item.flags() & Qt::ItemIsUserCheckable)) return 0;
    return item.checkState(0) == Qt::Checked ? 2 : 1;
}
}  // namespace

void Control::setTreeEntries(const std::vector<TreeEntry>& entries) {
    ControlPrivate& d = cp(*this);
    if (!d.tree) return;
    std::size_t kept = 0;
    for (const std::size_t n = std::min(entries.size(), d.treeShown.size());
         kept < n && entries[kept].text == d.treeShown[kept].text && entries[kept].level == d.treeShown[kept].level;)
        ++kept;
    quietly(d.tree.data(), [&](QTreeWidget*) {
        // From the end, so that children go before their parents.
        for (std::size_t k = d.treeItems.size(); k > kept; --k) delete d.treeItems[k - 1];
        d.treeItems.resize(kept);
        for (std::size_t k = 0; k < kept; ++k) {
            if (entries[k].expanded != d.treeShown[k].expanded) d.treeItems[k]->setExpanded(entries[k].expanded);
            // Against the item itself: the user may have ticked it since it was last set.
            if (entries[k].check != shownCheck(*d.treeItems[k])) showCheck(*d.treeItems[k], entries[k].check);
        }
        // The new entries go on from the chain of parents of the last kept item.
        std::vector<QTreeWidgetItem*> parents;
        for (QTreeWidgetItem* p = kept ? d.treeItems.back() : nullptr; p; p = p->parent()) parents.insert(parents.begin(), p);
        for (std::size_t k = kept; k < entries.size(); ++k) {
            const TreeEntry& e = entries[k];
            const std::size_t level = static_cast<std::size_t>(std::max(1, e.level));
            while (parents.size() >= level) parents.pop_back();
            auto* item = parents.empty() ? new QTreeWidgetItem(d.tree.data()) : new QTreeWidgetItem(parents.back());
            item->setText(0, qtText(e.text));
            item->setExpanded(e.expanded);
            showCheck(*item, e.check);
            parents.push_back(item);
            d.treeItems.push_back(item);
        }
    });
    d.treeShown = entries;
}

void Control::setFont(const FontSpec& font) {
    QWidget* w = qtWidget(*this);
    ControlPrivate& d = cp(*this);
    // Set again with every field shown: the font made only when it changes.
    if (!w || d.font == font) return;
    d.font = font;
    const QFont f = qtFont(font);
    if (w->font() == f) return;
    w->setFont(f);
    for (QWidget* inner : w->findChildren<QWidget*>()) inner->setFont(f);
    layoutControl(cp(*this), w);
}

Rect Control::displayArea() const {
    const ControlPrivate& d = cp(*this);
    QWidget* w = qtWidget(*this);
    if (!w) return {};
    if (!d.tabs) return {0, 0, w->width(), w->height()};
    // Inside the frame drawn under the tabs, two pixels in from its lines.
    const int top = std::min(w->height(), d.tabs->sizeHint().height());
    return {2, top + 1, std::max(0, w->width() - 4), std::max(0, w->height() - top - 3)};
}

void Control::setPicture(const Surface* picture) {
    ControlPrivate& d = cp(*this);
    if (d.picture == picture) return;
    d.picture = picture;
    if (QWidget* w = qtWidget(*this)) {
        layoutControl(d, w);
        w->update();
    }
}

void Control::setDisabledItems(const std::vector<int>& disabled) {
    ControlPrivate& d = cp(*this);
    // Qt moves the current tab off a tab it disables: the program's choice is put back.
    quietly(d.tabs.data(), [&](QTabBar* w) {
        const int current = w->currentIndex();
        for (int k = 0; k < w->count(); ++k)
            w->setTabEnabled(k, !(static_cast<std::size_t>(k) < disabled.size() && disabled[static_cast<std::size_t>(k)]));
        if (current >= 0) w->setCurrentIndex(current);
    });
}

void Control::setSteps(int line, int page, int tick) {
    ControlPrivate& d = cp(*this);
    quietly(d.slider.data(), [&](QSlider* w) {
        if (line > 0) w->setSingleStep(line);
        if (page > 0) w->setPageStep(page);
        w->setTickInterval(std::max(1, tick));
    });
}

void Control::setFirstVisible(int index) {
    ControlPrivate& d = cp(*this);
    if (d.list && index >= 0 && index < d.list->count())
        d.list->scrollToItem(d.list->item(index), QAbstractItemView::PositionAtTop);
}

void Control::setToolTipTime(int milliseconds) {
    ControlPrivate& d = cp(*this);
    d.toolTipTime = milliseconds;
    QWidget* target = d.button ? static_cast<QWidget*>(d.button.data()) : qtWidget(*this);
    if (target) target->setToolTipDuration(milliseconds > 0 ? milliseconds : -1);
}

Rect Control::itemRect(int index) const {
    const ControlPrivate& d = cp(*this);
    QWidget* w = qtWidget(*this);
    const QRect r = w ? itemRectOf(d, w, index) : QRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

void Control::setCharFilter(std::function<int(int)> filter) { cp(*this).charFilter = std::move(filter); }

void Control::setTextLimit(int bytes) { cp(*this).textLimit = std::max(0, bytes); }

void Control::setTabStops(const std::vector<int>& pixels) {
    ControlPrivate& d = cp(*this);
    if (d.tabStops == pixels) return;
    d.tabStops = pixels;
    if (d.plain) {
        d.plain->settle();
        QTextOption o = d.plain->document()->defaultTextOption();
        applyTabStops(o, pixels);
        d.plain->document()->setDefaultTextOption(o);
        d.plain->forgetPlaces();
    }
    if (d.list) d.list->viewport()->update();
}

void Control::focusInput() {
    ControlPrivate& d = cp(*this);
    d.focusAskedBack = true;
    if (d.input) d.input->setFocus(Qt::OtherFocusReason);
    else if (QWidget* w = qtWidget(*this)) w->setFocus(Qt::OtherFocusReason);
}

Surface& Control::drawingImage() {
    ControlPrivate& d = cp(*this);
    const bool made = d.drawing != nullptr;
    QWidget* w = qtWidget(*this);
    if (!made && d.spec.kind == ControlKind::Grid && w) {
        // A grid paints all of itself: its image starts blank, nothing is captured.
        d.drawing = std::make_unique<DrawingImage>();
        d.drawing->image = std::make_unique<Surface>(std::max(1, w->width()), std::max(1, w->height()));
        w->setMouseTracking(true);
    }
    Surface& s = makeDrawingImage(d.drawing, qtWidget(*this), true, clientEdge(d.spec));
    // The image took the label's text; what is drawn now goes over it.
    if (!made && d.label) d.label->hide();
    return s;
}

Surface* Control::drawnImage() const {
    const ControlPrivate& d = cp(*this);
    return d.drawing ? d.drawing->image.get() : nullptr;
}

void Control::showDrawing(const Rect& area) { showDrawingArea(cp(*this).drawing.get(), qtWidget(*this), area); }

void Control::setScrollBar(bool vertical, int maximum, int page, int position) {
    ControlPrivate& d = cp(*this);
    const int k = vertical ? 0 : 1;
    d.barPosition[k] = position;
    QScrollBar* bar = d.bars[k];
    if (!bar) return;
    const QSignalBlocker quiet(bar);
    bar->setRange(0, std::max(0, maximum - std::max(1, page) + 1));
    bar->setPageStep(std::max(1, page));
    bar->setValue(position);
    bar->setEnabled(maximum >= page && maximum > 0);
}

Control& Control::hostEditor(const ControlSpec& spec) {
    ControlPrivate& d = cp(*this);
    d.hosted.reset();
    d.hosted = makeControl(spec, *this, d.filter);
    // The scroll bars stay above the cells.
    for (QScrollBar* bar : d.bars)
        if (bar) bar->raise();
    return *d.hosted;
}

void Control::removeEditor() { cp(*this).hosted.reset(); }

Control* Control::hostedEditor() const { return cp(*this).hosted.get(); }

void Control::setMouseTransparent(bool transparent) {
    if (QWidget* w = qtWidget(*this)) w->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

void Control::passKey(int key, unsigned modifiers, const std::string& text) {
    ControlPrivate& d = cp(*this);
    QWidget* to = d.input ? d.input.data() : qtWidget(*this);
    if (!to) return;
    // The editor may be let go of while it handles the key (Escape pressing the dialog's
    // button): it stays until the loop runs again.
    HandlerScope running;
    d.passing = true;
    QKeyEvent press(QEvent::KeyPress, qtKeyFromKey(key), qtModifiers(modifiers), QString::fromStdString(text));
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKeyFromKey(key), qtModifiers(modifiers), QString::fromStdString(text));
    QCoreApplication::sendEvent(to, &release);
    d.passing = false;
}

void Control::openList() {
    ControlPrivate& d = cp(*this);
    if (!d.combo) return;
    HandlerScope running;
    // As a press on the box opens it: the release of the click that brought the list does not
    // close it again.
    const QPointF at(d.combo->width() / 2.0, d.combo->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, d.combo->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(d.combo, &press);
}

int Control::textPositionAt(int x, int y) const {
    const ControlPrivate& d = cp(*this);
    if (!d.line) return 0;
    return d.line->cursorPositionAt(QPoint(x - d.line->x(), y - d.line->y()));
}

Point Control::caretPoint() const {
    const ControlPrivate& d = cp(*this);
    if (!d.line) return {0, 0};
    const QRect r = d.line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return {d.line->x() + r.x(), d.line->y() + r.y()};
}


std::string toolTipOf(const Control& c) { return cp(c).toolTip; }
int toolTipTimeOf(const Control& c) { return cp(c).toolTipTime; }
const Surface* pictureOf(const Control& c) { return cp(c).picture; }
bool itemEnabledOf(const Control& c, int index) {
    const ControlPrivate& d = cp(c);
    return d.tabs && index >= 0 && index < d.tabs->count() && d.tabs->isTabEnabled(index);
}
int toolTipWidthOf(const Control& c) { return cp(c).toolTipWidth; }

std::vector<TreeEntry> treeEntriesOf(const Control& c) {
    std::vector<TreeEntry> out;
    const ControlPrivate& d = cp(c);
    if (!d.tree) return out;
    for (QTreeWidgetItemIterator it(d.tree); *it; ++it) {
        int level = 1;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++level;
        out.push_back({programText((*it)->text(0)), level, (*it)->isExpanded()});
    }
    return out;
}

}  // namespace plat
