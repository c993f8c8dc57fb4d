// The control wrappers of dialog fields, one kind each: the Qt widgets a kind is made of, how
// they fill the control's place, what the box paints itself, and the signals that become the
// control's events.
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QAbstractItemView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QTextCursor>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "platform/drawing/surface.h"
#include "platform/qt/paintnow.h"
#include "platform/qt/qtdialogcontrols.h"
#include "platform/qt/qtimages.h"
#include "platform/qt/qtsurface.h"
#include "platform/qt/qttext.h"

namespace plat {

namespace {

constexpr int kArrowWidth = 16;

// A check box or radio button is pressed anywhere in its field's rectangle, as the field's
// extent is given, not only on its mark and text: a click beside a short label otherwise moves
// the focus to the button without choosing it.
template <class Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};

// Tabs whose disabled labels are embossed, as a dialog's tab field draws them, rather than in
// the style's grey: the tab's face inset by 2 pixels (3 at the right of the last tab) made flat,
// and the label centred across it one pixel below its top, first in the highlight colour one
// pixel right and down, then in the shadow colour where it belongs.
class EmbossedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* e) override {
        QTabBar::paintEvent(e);
        QPainter p(this);
        p.setFont(font());
        const QPalette& colours = palette();
        for (int k = 0; k < count(); ++k) {
            if (isTabEnabled(k)) continue;
            const QRect face = tabRect(k).adjusted(2, 2, k == count() - 1 ? -3 : -2, -2);
            if (!face.isValid() || !face.intersects(e->rect())) continue;
            p.fillRect(face, colours.color(QPalette::Button));
            const QRect text = face.adjusted(0, 1, 0, 0);
            const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
            p.setClipRect(face);
            p.setPen(colours.color(QPalette::Light));
            p.drawText(text.translated(1, 1), flags, tabText(k));
            p.setPen(colours.color(QPalette::Dark));
            p.drawText(text, flags, tabText(k));
            p.setClipping(false);
        }
    }
    // Up and Down go nowhere while any tab is disabled; otherwise the bar handles them as it
    // does. Left and Right move to the nearest enabled tab, as the bar does by itself.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) return QTabBar::keyPressEvent(e);
        for (int k = 0; k < count(); ++k)
            if (!isTabEnabled(k)) return;  // accepted: swallowed
        QTabBar::keyPressEvent(e);
    }
};

// A label's text without its mnemonic marks: every "&" not followed by another goes, so "&&"
// shows one "&". A loop rather than a pattern: the pattern engine's first match costs a
// compilation and waits on the loader's lock while another thread loads a library.
QString withoutMnemonics(const std::string& text) {
    const QString t = qtText(text);
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] != u'&' || (i + 1 < t.size() && t[i + 1] == u'&')) out += t[i];
    return out;
}

void sendKind(ControlPrivate& d, EventKind kind, int x = 0, const std::string& text = {}, int delta = 0) {
    Event e;
    e.kind = kind;
    e.x = x;
    e.text = text;
    e.delta = delta;
    e.id = d.spec.id;
    d.send(e);
}

// The 0-based place of a tree entry in the order the entries were given, -1 none.
int entryIndex(QTreeWidget* tree, QTreeWidgetItem* item) {
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++n)
        if (*it == item) return n;
    return -1;
}

// The text selection of an edit the user changed: x its start, y its end (characters).
void sendSelection(ControlPrivate& d, int start, int end) {
    Event e;
    e.kind = EventKind::TextSelected;
    e.x = start;
    e.y = end;
    e.id = d.spec.id;
    d.send(e);
}

// A list box's items with their tabs going on at the box's tab stops.
class TabbedItems : public QStyledItemDelegate {
public:
    TabbedItems(ControlPrivate* d, QObject* parent) : QStyledItemDelegate(parent), d_(d) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        if (!d_ || !text.contains('\t')) return QStyledItemDelegate::paint(p, option, index);
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        QTextOption t(Qt::AlignLeft | Qt::AlignVCenter);
        t.setWrapMode(QTextOption::NoWrap);
        applyTabStops(t, d_->tabStops);
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRectF(r), text, t);
        p->restore();
    }

private:
    ControlPrivate* d_;
};

// A trackbar that paints its selection range over the groove.
class TrackSlider : public QSlider {
public:
    TrackSlider(ControlPrivate* d, Qt::Orientation o, QWidget* parent) : QSlider(o, parent), d_(d) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QSlider::paintEvent(e);
        if (!d_) return;
        QStyleOptionSlider o;
        initStyleOption(&o);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, this);
        QPainter p(this);
        const bool across = orientation() == Qt::Horizontal;
        // Pixel offset of a value along the groove, at the centre of the handle.
        const auto at = [&](int value) {
            const int handleLength = across ? handle.width() : handle.height();
            const int span = (across ? groove.width() : groove.height()) - handleLength;
            return (across ? groove.x() : groove.y()) + handleLength / 2 +
                   QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
        };
        // Without ticks of its own a trackbar marks its two ends, below (right of) the groove.
        if (!d_->spec.autoTicks && !d_->spec.noTicks) {
            p.setPen(palette().color(QPalette::WindowText));
            for (int value : {minimum(), maximum()}) {
                const int v = at(value);
                if (across) p.drawLine(v, height() - 4, v, height() - 1);
                else p.drawLine(width() - 4, v, width() - 1, v);
            }
        }
        if (!d_->spec.enableSelRange || d_->selMax <= d_->selMin) return;
        const QColor blue(0, 120, 215);
        const int a = at(d_->selMin), b = at(d_->selMax);
        if (across) p.fillRect(QRect(a, groove.center().y() - 2, b - a, 5), blue);
        else p.fillRect(QRect(groove.center().x() - 2, a, 5, b - a), blue);
    }

private:
    ControlPrivate* d_;
};

Qt::Alignment alignment(Align a) {
    switch (a) {
        case Align::Center: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
        default: return Qt::AlignLeft;
    }
}

void watchInput(ControlPrivate& d, QWidget* w, DialogKeyFilter* filter) {
    d.input = w;
    if (filter) filter->watch(w, &d);
}

// A field's limit counts the bytes of its text in the form the program keeps it (one-byte
// letters or UTF-8, as the text it was given), which is what the model and the files store: a
// text within the limit is kept whole there. A text the program made longer may stay so, but not
// grow.
bool beyondLimit(const ControlPrivate& d, const QString& text) {
    if (d.textLimit <= 0) return false;
    const std::size_t allowed = std::max<std::size_t>(static_cast<std::size_t>(d.textLimit), d.text.size());
    return editedProgramText(text, d.oneByteLetters).size() > allowed;
}

// Takes the fewest whole characters out of `text` before position `at` that bring it within the
// field's limit (all of them when even that is not enough), and moves `at` back over them; how
// many characters it took. Taking more never lengthens the text, so the count is searched.
int dropBeyondLimit(const ControlPrivate& d, QString& text, int& at) {
    if (!beyondLimit(d, text)) return 0;
    const auto without = [&](int units) { return QString(text).remove(at - units, units); };
    int lo = 1, hi = at;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (beyondLimit(d, without(mid))) lo = mid + 1;
        else hi = mid;
    }
    int units = std::min(lo, at);
    if (units < at && text[at - units].isLowSurrogate()) ++units;  // the whole letter
    const int dropped = static_cast<int>(QStringView(text).mid(at - units, units).toUcs4().size());
    text.remove(at - units, units);
    at -= units;
    return dropped;
}

// A user edit of a one-line edit (`edited` as the user left it, `text` as the field takes it)
// kept within the field's limit: a paste that would pass the limit keeps its beginning, as much
// as fits. The field hears the text kept, and in the Edited event's delta how many characters
// were dropped.
void keepEdit(ControlPrivate& p, QLineEdit* line, const QString& edited, QString text) {
    int at = line ? line->cursorPosition() : static_cast<int>(text.size());
    const int over = dropBeyondLimit(p, text, at);
    if (text != edited && line) {
        line->setText(text);
        line->setCursorPosition(at);
    }
    p.text = editedProgramText(text, p.oneByteLetters);
    sendKind(p, EventKind::Edited, 0, p.text, over);
}

QLineEdit* makeLine(ControlPrivate& d, QWidget* box) {
    auto* e = new QLineEdit(box);
    e->setText(qtText(d.text));
    e->setAlignment(alignment(d.spec.align));
    if (d.spec.password) e->setEchoMode(QLineEdit::Password);
    ControlPrivate* p = &d;
    QObject::connect(e, &QLineEdit::textEdited, p->context.get(), [p](const QString& t) {
        QString text = t;
        if (p->spec.upperCase) text = text.toUpper();
        if (p->spec.lowerCase) text = text.toLower();
        keepEdit(*p, p->line, t, text);
    });
    const auto selection = [p, e] {
        const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        sendSelection(*p, start, e->hasSelectedText() ? e->selectionEnd() : start);
    };
    QObject::connect(e, &QLineEdit::selectionChanged, p->context.get(), selection);
    QObject::connect(e, &QLineEdit::cursorPositionChanged, p->context.get(), selection);
    return e;
}

// A drop-down list drops below its box, not over it where the style would put the current item
// under the pointer (the click that opened it would then choose another item as it is let go,
// and a grid's menu cell would hide the row above); above the box only where the screen has no
// room below.
class DropBelowCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        QComboBox::showPopup();
        QWidget* popup = view() ? view()->window() : nullptr;
        if (!popup || popup == window()) return;
        const QRect room = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        const QPoint top = mapToGlobal(QPoint(0, 0));
        int y = top.y() + height();
        if (y + popup->height() > room.bottom() + 1)
            y = top.y() - popup->height() >= room.top() ? top.y() - popup->height() : room.bottom() + 1 - popup->height();
        popup->move(top.x(), y);
    }
};

}  // namespace

void buildControl(ControlPrivate& d, QWidget* box, DialogKeyFilter* filter) {
    ControlPrivate* p = &d;
    const ControlSpec& s = d.spec;
    switch (s.kind) {
        case ControlKind::Label: {
            d.label = new QLabel(box);
            d.label->setTextFormat(Qt::PlainText);
            d.label->setWordWrap(s.wrap);
            d.label->setAlignment(alignment(s.align) | Qt::AlignTop);
            d.label->setAttribute(Qt::WA_TransparentForMouseEvents);
            d.label->setText(withoutMnemonics(d.text));
            if (filter) filter->watch(box, &d);
            break;
        }
        case ControlKind::Picture: case ControlKind::FrameLine:
            if (filter) filter->watch(box, &d);
            break;
        case ControlKind::Grid:
            if (filter) filter->watch(box, &d);
            for (int k = 0; k < 2; ++k) {
                if (!(k == 0 ? s.vScroll : s.hScroll)) continue;
                auto* bar = new QScrollBar(k == 0 ? Qt::Vertical : Qt::Horizontal, box);
                d.bars[k] = bar;
                bar->setFocusPolicy(Qt::NoFocus);
                // The grid decides where a bar's action leads and sets the bar there.
                QObject::connect(bar, &QScrollBar::actionTriggered, p->context.get(), [p, k, bar](int action) {
                    int code = -1;
                    switch (action) {
                        case QAbstractSlider::SliderSingleStepSub: code = 0; break;
                        case QAbstractSlider::SliderSingleStepAdd: code = 1; break;
                        case QAbstractSlider::SliderPageStepSub: code = 2; break;
                        case QAbstractSlider::SliderPageStepAdd: code = 3; break;
                        case QAbstractSlider::SliderMove: code = 5; break;
                        default: return;
                    }
                    Event e;
                    e.kind = EventKind::Scrolled;
                    e.id = k;
                    e.x = code;
                    e.y = bar->sliderPosition();
                    p->send(e);
                    bar->setSliderPosition(p->barPosition[k]);
                });
            }
            break;
        case ControlKind::PushButton: case ControlKind::CheckBox: case ControlKind::RadioButton: {
            QAbstractButton* b = nullptr;
            if (s.kind == ControlKind::PushButton) {
                auto* pb = new QPushButton(box);
                pb->setDefault(s.defaultButton);
                pb->setAutoDefault(false);
                b = pb;
            } else if (s.kind == ControlKind::CheckBox) {
                b = new WholeAreaButton<QCheckBox>(box);
            } else {
                auto* r = new WholeAreaButton<QRadioButton>(box);
                r->setAutoExclusive(false);  // the dialog layer keeps its groups
                b = r;
            }
            d.button = b;
            QObject::connect(b, &QAbstractButton::clicked, p->context.get(), [p] { sendKind(*p, EventKind::Clicked); });
            watchInput(d, b, filter);
            break;
        }
        case ControlKind::Edit: case ControlKind::NumberEdit:
            d.line = makeLine(d, box);
            watchInput(d, d.line, filter);
            break;
        case ControlKind::SpinEdit:
            d.line = makeLine(d, box);
            d.arrows = new UpDownArrows(&d, box);
            watchInput(d, d.line, filter);
            break;
        case ControlKind::MultiLineEdit: {
            d.plain = new DialogTextEdit(box);
            d.plain->setPlainText(qtText(d.text));
            d.plain->setTabChangesFocus(true);
            // Without scroll bars in its style the field wraps its lines (see applyTextScrollBars).
            applyTextScrollBars(d);
            if (!s.horizontalScroll) d.plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QObject::connect(d.plain, &QPlainTextEdit::textChanged, p->context.get(), [p] {
                if (!p->plain) return;
                QString text = p->plain->toPlainText();
                QTextCursor c = p->plain->textCursor();
                int at = c.position();
                const int end = at;
                const int over = dropBeyondLimit(*p, text, at);
                if (over > 0) {
                    c.clearSelection();
                    c.setPosition(at);
                    c.setPosition(end, QTextCursor::KeepAnchor);
                    const QSignalBlocker quiet(p->plain);
                    c.removeSelectedText();
                    p->plain->setTextCursor(c);
                }
                p->text = editedProgramText(p->plain->toPlainText(), p->oneByteLetters);
                sendKind(*p, EventKind::Edited, 0, p->text, over);
            });
            const auto selection = [p] {
                if (!p->plain) return;
                const QTextCursor c = p->plain->textCursor();
                sendSelection(*p, c.selectionStart(), c.selectionEnd());
            };
            QObject::connect(d.plain, &QPlainTextEdit::selectionChanged, p->context.get(), selection);
            QObject::connect(d.plain, &QPlainTextEdit::cursorPositionChanged, p->context.get(), selection);
            watchInput(d, d.plain, filter);
            break;
        }
        case ControlKind::ListBox:
            d.list = new QListWidget(box);
            d.list->setItemDelegate(new TabbedItems(&d, d.list));
            QObject::connect(d.list, &QListWidget::currentRowChanged, p->context.get(),
                             [p](int row) { sendKind(*p, EventKind::SelectionChanged, row); });
            QObject::connect(d.list, &QListWidget::itemDoubleClicked, p->context.get(), [p](QListWidgetItem* item) {
                sendKind(*p, EventKind::MouseDoubleClick, 0, {}, p->list ? p->list->row(item) + 1 : 0);
            });
            if (s.multipleChoice) {
                d.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
                QObject::connect(d.list, &QListWidget::itemSelectionChanged, p->context.get(), [p] {
                    if (!p->list) return;
                    std::string flags;
                    for (int k = 0; k < p->list->count(); ++k) flags += p->list->item(k)->isSelected() ? '1' : '0';
                    sendKind(*p, EventKind::ItemsChosen, 0, flags);
                });
            }
            watchInput(d, d.list, filter);
            break;
        case ControlKind::DropDown: case ControlKind::DropDownList: {
            d.combo = new DropBelowCombo(box);
            d.combo->setEditable(s.kind == ControlKind::DropDown);
            // The edit shows what was typed and nothing more: an option completed into it would
            // be read by the user as the choice, while the dialog takes the typed text.
            if (s.kind == ControlKind::DropDown) d.combo->setCompleter(nullptr);
            QObject::connect(d.combo, &QComboBox::activated, p->context.get(),
                             [p](int row) { sendKind(*p, EventKind::SelectionChanged, row); });
            if (QLineEdit* line = d.combo->lineEdit())
                QObject::connect(line, &QLineEdit::textEdited, p->context.get(),
                                 [p, line](const QString& t) { keepEdit(*p, line, t, t); });
            watchInput(d, d.combo, filter);
            break;
        }
        case ControlKind::SimpleCombo:
            // A simple combo box: an edit over a list that is always open.
            d.line = makeLine(d, box);
            d.list = new QListWidget(box);
            d.list->setFocusPolicy(Qt::NoFocus);
            QObject::connect(d.list, &QListWidget::currentRowChanged, p->context.get(),
                             [p](int row) { sendKind(*p, EventKind::SelectionChanged, row); });
            QObject::connect(d.list, &QListWidget::itemDoubleClicked, p->context.get(), [p](QListWidgetItem* item) {
                sendKind(*p, EventKind::MouseDoubleClick, 0, {}, p->list ? p->list->row(item) + 1 : 0);
            });
            watchInput(d, d.line, filter);
            break;
        case ControlKind::Trackbar:
            d.slider = new TrackSlider(&d, s.vertical ? Qt::Vertical : Qt::Horizontal, box);
            d.slider->setTickPosition(s.autoTicks ? QSlider::TicksBelow : QSlider::NoTicks);
            QObject::connect(d.slider, &QSlider::valueChanged, p->context.get(), [p](int v) {
                // A trackbar tells which keys were held while it moved (Shift extends its selection).
                Event e;
                e.kind = EventKind::SelectionChanged;
                e.x = v;
                e.modifiers = p->inputModifiers;
                e.id = p->spec.id;
                p->send(e);
            });
            watchInput(d, d.slider, filter);
            break;
        case ControlKind::Progress:  // painted by the box (paintProgress)
            break;
        case ControlKind::ScrollBar:
            d.scroll = new QScrollBar(s.vertical ? Qt::Vertical : Qt::Horizontal, box);
            QObject::connect(d.scroll, &QScrollBar::valueChanged, p->context.get(),
                             [p](int v) { sendKind(*p, EventKind::SelectionChanged, v); });
            break;
        case ControlKind::UpDown:
            d.arrows = new UpDownArrows(&d, box);
            break;
        case ControlKind::TreeView:
            d.tree = new QTreeWidget(box);
            d.tree->setHeaderHidden(true);
            QObject::connect(d.tree, &QTreeWidget::currentItemChanged, p->context.get(),
                             [p](QTreeWidgetItem* item) { sendKind(*p, EventKind::SelectionChanged, entryIndex(p->tree, item)); });
            // Only the check state is user-editable, so a change of an item is a tick or untick.
            QObject::connect(d.tree, &QTreeWidget::itemChanged, p->context.get(), [p](QTreeWidgetItem* item, int) {
                if (!(item->flags() & Qt::ItemIsUserCheckable) || !item->data(0, Qt::CheckStateRole).isValid()) return;
                Event e;
                e.kind = EventKind::ItemChecked;
                e.x = entryIndex(p->tree, item);
                e.y = item->checkState(0) == Qt::Checked ? 1 : 0;
                p->send(e);
            });
            QObject::connect(d.tree, &QTreeWidget::itemDoubleClicked, p->context.get(), [p](QTreeWidgetItem* item) {
                sendKind(*p, EventKind::MouseDoubleClick, 0, {}, entryIndex(p->tree, item) + 1);
            });
            for (const bool open : {true, false}) {
                const auto report = [p, open](QTreeWidgetItem* item) {
                    Event e;
                    e.kind = EventKind::Expanded;
                    e.x = entryIndex(p->tree, item);
                    e.y = open ? 1 : 0;
                    // The user's change is what the tree shows now.
                    if (e.x >= 0 && static_cast<std::size_t>(e.x) < p->treeShown.size())
                        p->treeShown[static_cast<std::size_t>(e.x)].expanded = open;
                    p->send(e);
                };
                if (open) QObject::connect(d.tree, &QTreeWidget::itemExpanded, p->context.get(), report);
                else QObject::connect(d.tree, &QTreeWidget::itemCollapsed, p->context.get(), report);
            }
            watchInput(d, d.tree, filter);
            break;
        case ControlKind::TabBar:
            d.tabs = new EmbossedTabBar(box);
            d.tabs->setDrawBase(false);
            d.tabs->setExpanding(false);  // each tab as wide as its label
            d.tabs->setFocusPolicy(Qt::StrongFocus);  // a click on a tab takes the focus, as a dialog's tab field does
            QObject::connect(d.tabs, &QTabBar::currentChanged, p->context.get(),
                             [p](int i) { sendKind(*p, EventKind::SelectionChanged, i); });
            watchInput(d, d.tabs, filter);
            break;
        case ControlKind::GroupBox: case ControlKind::Header:
            break;
    }
    if (d.button) d.button->setText(withoutMnemonics(d.text));
    applyColours(d, box);
}

void layoutControl(ControlPrivate& d, QWidget* box) {
    const QRect r = box->rect();
    const auto fill = [&](QWidget* w) {
        if (w) w->setGeometry(r);
    };
    if (d.label) {
        const int edge = clientEdge(d.spec);
        d.label->setGeometry(r.adjusted(edge, edge, -edge, -edge));
    }
    fill(d.plain);
    fill(d.scroll);
    fill(d.tree);
    // A label shows its text unless a picture or a drawing takes its place.
    if (d.label && !d.drawing) d.label->setVisible(!d.image && !d.picture);
    if (d.button) {
        fill(d.button);
        if (d.image || d.picture) {
            const QImage img = shownImage(d);
            d.button->setIcon(QIcon(QPixmap::fromImage(img)));
            d.button->setIconSize(img.size());
            d.button->setText({});
        } else if (!d.button->icon().isNull()) {
            d.button->setIcon({});
            d.button->setText(withoutMnemonics(d.text));
        }
    }
    if (d.spec.kind == ControlKind::Grid) {
        const int extent = scrollBarExtent();
        const bool both = d.bars[0] && d.bars[1];
        if (d.bars[0]) d.bars[0]->setGeometry(r.width() - extent, 0, extent, r.height() - (both ? extent : 0));
        if (d.bars[1]) d.bars[1]->setGeometry(0, r.height() - extent, r.width() - (both ? extent : 0), extent);
    }
    if (d.spec.kind == ControlKind::SimpleCombo) {
        const int h = std::min(r.height(), d.line->sizeHint().height());
        d.line->setGeometry(0, 0, r.width(), h);
        d.list->setGeometry(0, h, r.width(), std::max(0, r.height() - h));
    } else if (d.arrows && d.line) {
        d.line->setGeometry(0, 0, std::max(0, r.width() - kArrowWidth), r.height());
        d.arrows->setGeometry(r.width() - kArrowWidth, 0, kArrowWidth, r.height());
    } else {
        fill(d.line);
        fill(d.arrows);
    }
    fill(d.list.data() && d.spec.kind == ControlKind::ListBox ? d.list.data() : nullptr);
    if (d.slider) fill(d.slider);
    if (d.combo) {
        // The template's height includes the dropped-down list; the box shows the closed box.
        const int h = std::min(r.height(), d.combo->sizeHint().height());
        d.combo->setGeometry(0, 0, r.width(), h);
        box->setMask(QRegion(0, 0, r.width(), h));
    }
    if (d.tabs) d.tabs->setGeometry(0, 0, r.width(), std::min(r.height(), d.tabs->sizeHint().height()));
}

namespace {

// c with a share of `over` laid on it, as an opaque colour.
QColor mixed(const QColor& c, const QColor& over, double share) {
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(mix(c.red(), over.red()), mix(c.green(), over.green()), mix(c.blue(), over.blue()));
}

// A one-pixel outline of r without its four corner pixels, which softens the corners.
void outlineCornersCut(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), c);
    p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), c);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), c);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), c);
}

}  // namespace

int progressLength(const ControlPrivate& d, const QRect& r) {
    const double range = static_cast<double>(d.rangeMax) - d.rangeMin;
    if (range <= 0 || d.position <= d.rangeMin) return 0;
    const double share = std::min(1.0, (static_cast<double>(d.position) - d.rangeMin) / range);
    return qRound((d.spec.vertical ? r.height() : r.width()) * share);
}

// The bar in the colours and shapes the style gives it (the groove's outline and shadow, the
// chunk's shaded highlight with its light inner line), drawn in opaque fills and one-pixel
// lines. The style draws them antialiased and with translucent pens, which the raster engine
// spreads over Qt's thread pool and waits for: at every position a long command shows, the
// wait was a scheduler's turn on a machine the command keeps busy.
void drawProgressFace(QPainter& p, const QRect& r, int length, bool vertical, const ProgressColours& colours) {
    if (r.width() < 3 || r.height() < 3) return;
    const QColor base = colours.base;
    p.fillRect(r.adjusted(1, 1, -1, -1), base);
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), mixed(base, Qt::black, 18 / 255.0));
    outlineCornersCut(p, r, colours.window.darker(140));

    if (length < 3) return;
    const QRect chunk = vertical ? QRect(r.left(), r.bottom() + 1 - length, r.width(), length)
                                 : QRect(r.left(), r.top(), length, r.height());
    // Shaded across the bar, lighter at the top (a vertical bar: at the left), a line at a time,
    // inside a light line along its rim.
    const QColor highlight = colours.highlight;
    const QColor light = highlight.lighter(120), white(255, 255, 255);
    const int across = vertical ? chunk.width() : chunk.height();
    for (int k = 1; k < across - 1; ++k) {
        const QColor shade = mixed(light, highlight, across > 3 ? (k - 1) / (across - 3.0) : 0.0);
        const QColor rim = mixed(shade, white, 50 / 255.0);
        const QRect line = vertical ? QRect(chunk.left() + k, chunk.top() + 1, 1, chunk.height() - 2)
                                    : QRect(chunk.left() + 1, chunk.top() + k, chunk.width() - 2, 1);
        if (k == 1 || k == across - 2) {
            p.fillRect(line, rim);
            continue;
        }
        p.fillRect(line, shade);
        p.fillRect(QRect(line.topLeft(), QSize(1, 1)), rim);
        p.fillRect(QRect(line.bottomRight(), QSize(1, 1)), rim);
    }
    outlineCornersCut(p, chunk, highlight.darker(140));
}

namespace {

// The bar from its faces, made again when its size or colours changed: pixel for pixel what
// drawProgressFace draws.
void paintProgress(ControlPrivate& d, QPainter& p, const QWidget* box) {
    const QRect r = box->rect();
    if (r.width() < 3 || r.height() < 3) return;
    const QPalette& pal = box->palette();
    const QPalette::ColorGroup group = !box->isEnabled()       ? QPalette::Disabled
                                       : box->isActiveWindow() ? QPalette::Active
                                                               : QPalette::Inactive;
    const ProgressColours colours{pal.color(group, QPalette::Base), pal.color(group, QPalette::Window),
                                  pal.color(group, QPalette::Highlight)};
    const bool vertical = d.spec.vertical;
    std::unique_ptr<ProgressFaces>& faces = d.progressFaces;
    if (!faces || faces->size != r.size() || faces->vertical != vertical || !(faces->colours == colours)) {
        faces = std::make_unique<ProgressFaces>(ProgressFaces{r.size(), vertical, colours, {}, {}});
        const QRect at(QPoint(0, 0), r.size());
        for (auto [image, filled] : {std::pair{&faces->empty, 0}, std::pair{&faces->full, vertical ? r.height() : r.width()}}) {
            *image = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
            image->fill(Qt::transparent);
            QPainter on(image);
            drawProgressFace(on, at, filled, vertical, colours);
        }
    }
    p.drawImage(r.topLeft(), faces->empty);
    const int length = progressLength(d, r);
    if (length < 3) return;
    const int w = r.width(), h = r.height();
    if (vertical) {
        // From the bottom up: the full part's rows below its top two, then those two above them.
        p.drawImage(r.topLeft() + QPoint(0, h - length + 2), faces->full, QRect(0, h - length + 2, w, length - 2));
        p.drawImage(r.topLeft() + QPoint(0, h - length), faces->full, QRect(0, 0, w, 2));
    } else {
        p.drawImage(r.topLeft(), faces->full, QRect(0, 0, length - 2, h));
        p.drawImage(r.topLeft() + QPoint(length - 2, 0), faces->full, QRect(w - 2, 0, 2, h));
    }
}

}  // namespace

// Only the bar's four corner pixels let what lies under the box show (drawProgressFace): without
// them an area is the bar's alone.
bool paintProgressNow(ControlPrivate& d, QWidget* box, const QRect& area) {
    const QRect r = box->rect();
    if (d.drawing || r.width() < 3 || r.height() < 3) return false;
    QRegion bar(area);
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (area.contains(corner)) bar -= QRect(corner, QSize(1, 1));
    {
        PaintNow now(*box, bar, PaintNow::Covers::ByPaint);
        if (!now) return false;
        paintProgress(d, now.painter(), box);
    }
    d.send(paintRequest(area));
    return true;
}

// Whatever colour the field shows, the edge makes it lie below the dialog's face.
void drawSunkenEdge(QPainter& p, const QRect& r, const QPalette& pal) {
    if (r.width() < 2 * kSunkenEdge || r.height() < 2 * kSunkenEdge) return;
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.right(), r.top());
}

int clientEdge(const ControlSpec& spec) {
    return spec.sunken && (spec.kind == ControlKind::Label || spec.kind == ControlKind::Picture) ? kSunkenEdge : 0;
}

void paintControl(ControlPrivate& d, QWidget* box) {
    QPainter p(box);
    const QRect r = box->rect();
    const QPalette& pal = box->palette();
    switch (d.spec.kind) {
        case ControlKind::GroupBox: {
            const QFontMetrics m(box->font());
            const QString title = withoutMnemonics(d.text);
            const int top = m.height() / 2;
            p.setPen(pal.color(QPalette::Mid));
            p.drawRect(r.adjusted(0, top, -1, -1));
            p.setPen(pal.color(QPalette::Light));
            p.drawRect(r.adjusted(1, top + 1, -2, -2));
            if (!title.isEmpty()) {
                const QRect t(8, 0, m.horizontalAdvance(title) + 4, m.height());
                p.fillRect(t, d.background >= 0 ? qtColour(d.background) : pal.color(QPalette::Window));
                p.setPen(d.foreground >= 0 ? qtColour(d.foreground) : pal.color(QPalette::WindowText));
                p.drawText(t, Qt::AlignCenter, title);
            }
            break;
        }
        case ControlKind::FrameLine: {
            const QColor colour = d.spec.frameStyle == 1   ? QColor(0, 0, 0)
                                  : d.spec.frameStyle == 2 ? QColor(128, 128, 128)
                                  : d.spec.frameStyle == 3 ? QColor(255, 255, 255)
                                                           : pal.color(QPalette::Mid);
            p.setPen(colour);
            if (d.spec.frameStyle == 5) {
                p.drawLine(0, 0, r.width() - 1, 0);
                p.setPen(pal.color(QPalette::Light));
                p.drawLine(0, 1, r.width() - 1, 1);
            } else if (d.spec.frameStyle == 6) {
                p.drawLine(0, 0, 0, r.height() - 1);
                p.setPen(pal.color(QPalette::Light));
                p.drawLine(1, 0, 1, r.height() - 1);
            } else {
                p.drawRect(r.adjusted(0, 0, -1, -1));
                if (d.spec.frameStyle == 4) {
                    p.setPen(pal.color(QPalette::Light));
                    p.drawRect(r.adjusted(1, 1, -2, -2));
                }
            }
            break;
        }
        case ControlKind::Picture: case ControlKind::Label: {
            if (d.background >= 0) p.fillRect(r, qtColour(d.background));
            // A picture starts at the corner of the client area, inside the edge.
            const int edge = clientEdge(d.spec);
            if (d.image || d.picture) p.drawImage(edge, edge, shownImage(d));
            if (edge > 0) drawSunkenEdge(p, r, pal);
            break;
        }
        case ControlKind::Grid: {
            // A grid that paints no image of its own (its record could not be built) shows an
            // empty table: a sunken white area with cell lines.
            p.fillRect(r, Qt::white);
            p.setPen(QColor(210, 210, 210));
            for (int y = 20; y < r.height(); y += 20) p.drawLine(0, y, r.width(), y);
            for (int x = 64; x < r.width(); x += 64) p.drawLine(x, 0, x, r.height());
            p.setPen(pal.color(QPalette::Mid));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        }
        case ControlKind::Header: {
            const int n = std::max<int>(1, static_cast<int>(d.items.size()));
            const int w = r.width() / n;
            p.fillRect(r, pal.color(QPalette::Button));
            p.setPen(pal.color(QPalette::Mid));
            for (int k = 0; k < n; ++k) {
                const QRect cell(k * w, 0, k == n - 1 ? r.width() - k * w : w, r.height());
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                if (k < static_cast<int>(d.items.size())) {
                    p.setPen(pal.color(QPalette::ButtonText));
                    p.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                               qtText(d.items[static_cast<std::size_t>(k)]));
                    p.setPen(pal.color(QPalette::Mid));
                }
            }
            break;
        }
        case ControlKind::Progress:
            paintProgress(d, p, box);
            break;
        case ControlKind::TabBar: {
            // The display area under the tabs, where the page dialogs lie.
            const int top = d.tabs ? d.tabs->height() : 0;
            p.setPen(pal.color(QPalette::Mid));
            p.drawRect(r.adjusted(0, top - 1, -1, -1));
            break;
        }
        default:
            break;
    }
}

QImage shownImage(const ControlPrivate& d) {
    if (d.picture) return qtImage(*d.picture);
    return d.image ? qtImage(*d.image) : QImage();
}

int itemAt(const ControlPrivate& d, const QPoint& global) {
    if (d.list && d.list->isVisible()) {
        const QModelIndex i = d.list->indexAt(d.list->viewport()->mapFromGlobal(global));
        return i.isValid() ? i.row() + 1 : 0;
    }
    if (d.tree) {
        QTreeWidgetItem* item = d.tree->itemAt(d.tree->viewport()->mapFromGlobal(global));
        return item ? entryIndex(d.tree, item) + 1 : 0;
    }
    if (d.tabs) return d.tabs->tabAt(d.tabs->mapFromGlobal(global)) + 1;
    return 0;
}

QRect itemRectOf(const ControlPrivate& d, QWidget* box, int index) {
    if (index < 0) return {};
    QRect r;
    if (d.list && index < d.list->count()) {
        r = d.list->visualItemRect(d.list->item(index));
        r.moveTopLeft(d.list->viewport()->mapTo(box, r.topLeft()));
    } else if (d.tree) {
        int n = 0;
        for (QTreeWidgetItemIterator it(d.tree); *it; ++it, ++n)
            if (n == index) {
                r = d.tree->visualItemRect(*it);
                if (!r.isEmpty()) r.moveTopLeft(d.tree->viewport()->mapTo(box, r.topLeft()));
                break;
            }
    } else if (d.tabs && index < d.tabs->count()) {
        r = d.tabs->tabRect(index);
        r.moveTopLeft(d.tabs->mapTo(box, r.topLeft()));
    }
    return r;
}

void applyTextScrollBars(ControlPrivate& d) {
    if (!d.plain) return;
    QObject::disconnect(d.textFits);
    // An edit the user types in follows its caret down; a read-only one has nothing that leads
    // below its last line shown, so its text, once taller than the field, gets a bar to reach it:
    // only then, not where its lines show whole and only the empty margin below them is cut.
    if (d.plain->isReadOnly() && !d.spec.verticalScroll) {
        DialogTextEdit* e = d.plain;
        const auto follow = [e] {
            const qreal tall = e->document()->documentLayout()->documentSize().height() *
                                   e->fontMetrics().lineSpacing() +
                               e->document()->documentMargin();
            e->setVerticalScrollBarPolicy(tall > e->viewport()->height() ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
        };
        d.textFits = QObject::connect(e->document()->documentLayout(),
                                      &QAbstractTextDocumentLayout::documentSizeChanged, e, follow);
        follow();
        return;
    }
    const bool bar = d.spec.verticalScroll || d.plain->isReadOnly();
    d.plain->setVerticalScrollBarPolicy(bar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void applyTabStops(QTextOption& option, const std::vector<int>& pixels) {
    if (pixels.size() == 1) {
        option.setTabs({});
        option.setTabStopDistance(std::max(1, pixels.front()));
        return;
    }
    QList<QTextOption::Tab> tabs;
    for (int x : pixels) tabs.append(QTextOption::Tab(x, QTextOption::LeftTab));
    option.setTabs(tabs);
}

void applyColours(ControlPrivate& d, QWidget* box) {
    QPalette pal = QApplication::palette(box);
    if (d.foreground >= 0) {
        const QColor c = qtColour(d.foreground);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::ButtonText, c);
    }
    if (d.background >= 0) {
        const QColor c = qtColour(d.background);
        pal.setColor(QPalette::Base, c);
        pal.setColor(QPalette::Button, c);
        pal.setColor(QPalette::Window, c);
    }
    box->setPalette(pal);
    for (QWidget* w : box->findChildren<QWidget*>()) w->setPalette(pal);
    if (d.button) d.button->setAutoFillBackground(d.background >= 0 && d.spec.kind != ControlKind::PushButton);
    box->update();
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int h = height() / 2;
    for (int k = 0; k < 2; ++k) {
        const QRect r(0, k * h, width(), k == 0 ? h : height() - h);
        const bool down = pressed_ == (k == 0 ? 1 : -1);
        p.fillRect(r, palette().color(down ? QPalette::Mid : QPalette::Button));
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setBrush(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Mid));
        p.setPen(Qt::NoPen);
        const QPoint c = r.center();
        const QPolygon arrow = k == 0 ? QPolygon({QPoint(c.x() - 3, c.y() + 1), QPoint(c.x() + 3, c.y() + 1), QPoint(c.x(), c.y() - 2)})
                                      : QPolygon({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)});
        p.drawPolygon(arrow);
    }
}

UpDownArrows::UpDownArrows(ControlPrivate* d, QWidget* parent) : QWidget(parent), d_(d) {
    setFocusPolicy(Qt::NoFocus);
    timer_ = new QTimer(this);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { repeat(); });
}

// A held arrow steps on every tick, by 5 once it has been held two seconds.
void UpDownArrows::repeat() {
    if (!d_ || pressed_ == 0) return timer_->stop();
    timer_->setInterval(100);
    ++repeats_;
    const int step = repeats_ * 100 + 400 >= 2000 ? 5 : 1;
    sendKind(*d_, EventKind::Clicked, 0, {}, pressed_ * step);
}

void UpDownArrows::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !d_) return;
    pressed_ = e->position().y() < height() / 2 ? 1 : -1;
    repeats_ = 0;
    timer_->start(500);
    update();
    // The press first gives the focus to the buddy (the dialog layer decides which).
    Event m;
    m.kind = EventKind::MouseDown;
    m.id = 1;
    m.button = 1;
    d_->send(m);
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent* e) {
    const int step = pressed_;
    pressed_ = 0;
    timer_->stop();
    update();
    if (!d_ || e->button() != Qt::LeftButton || step == 0 || repeats_ > 0 || !rect().contains(e->position().toPoint()))
        return;
    sendKind(*d_, EventKind::Clicked, 0, {}, step);
}

}  // namespace plat
