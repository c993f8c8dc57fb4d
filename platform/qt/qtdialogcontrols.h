#pragma once
// Platform-internal: the Qt side of dialog controls. Each control is a ControlBox (the platform
// widget's own Qt widget, at the template's place) holding the Qt widgets of its kind.
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegion>
#include <QTextOption>
#include <QWidget>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"

class QAbstractButton;
class QPaintEvent;
class QKeyEvent;
class QTimer;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QSlider;
class QTabBar;
class QTextDocument;
class QTextLayout;
class QTextLine;
class QTreeWidget;
class QTreeWidgetItem;

namespace plat {

class UpDownArrows;
class DialogKeyFilter;

// Replaces a document's text from position to its end, out of its undo history and in one
// edit block, so that nothing is laid out for the cursor's moves.
void replaceTextFrom(QTextDocument& document, int position, const QString& text);

// A dialog's multi-line edit. A text written into a read-only one that differs from what it
// shows only from some word of its last paragraph on (a count going up) is laid out again and
// repainted from that word on; on a one-line text only the glyphs there are drawn again, and
// while only the words after one place of its line change, only those words are shaped, the
// paragraph laid out again when something asks for it; those words go straight into the window
// (PaintNow) where nothing else of it must be painted with them, and into the document once
// anything else of the edit is read or done (settle).
class DialogTextEdit : public QPlainTextEdit {
public:
    explicit DialogTextEdit(QWidget* parent);
    ~DialogTextEdit() override;
    // The text written so, or false (nothing changed) where it must be written whole.
    bool replaceTail(const QString& text);
    // Whether the edit shows this text.
    bool shows(const QString& text) const;
    // The document takes the words written after the split since it last took them. Done before
    // every event and before the platform reads or changes anything of the edit but its text.
    void settle();
    // The places kept of the text shown are no longer where they were (new tab stops), or the
    // edit may be written otherwise (made editable).
    void forgetPlaces();

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void hideEvent(QHideEvent* e) override;

private:
    void dropSplit();
    bool replaceWordsAfterSplit(const QString& text);
    void keepSplit(const QTextLine& line, int at, QPointF origin);
    void paintAfterSplit(QPainter& painter);
    void paintWordsAfterSplit(QPainter& painter);
    bool paintAfterSplitNow();
    // The place in a one-line text after which only the words change: the blank before them.
    // The edit stays read-only and its text is written only through replaceTail while it is kept.
    struct Split {
        int at = 0;            // the first character after the blank
        QString lead;          // the text up to there
        QPointF origin;        // the paragraph's place in the viewport
        qreal x = 0, y = 0;    // the blank's place in the paragraph
        qreal right = 0;       // where the line wraps
        qreal height = 0;      // the line's
        QList<QGlyphRun> before;  // the glyphs before the blank that reach the words' area
        // The area drawn again as the background and those glyphs leave it, in the window's
        // pixels and the colours it was made in: made at the first painting straight into the
        // window, copied there at the next.
        QImage face;
        QColor faceBackground, facePen;
        // Where the window may show other than the face, from the area's left: up to the right of
        // the words painted last straight into it, or (anything else painted since) everywhere.
        int shownTo = std::numeric_limits<int>::max();
    };
    std::optional<Split> split_;
    // Each text written after a split so far, in the font it was written in (a count shows the
    // same few hundred again, and again at its next pass): the words after the split shaped alone
    // from their blank, and the area from the split's area's left to a pixel past the words'
    // reach as painted straight into the window, made at the text's first such showing over the
    // split's face and copied at the next, for the place and colours it was made in. Kept while
    // the edit is shown, up to a bound. One look-up a step: a long command's steps run while
    // other threads fill the caches.
    struct Picture {
        QImage image;
        QRect place;    // in the viewport
        QPointF words;  // where the words were drawn
        QColor background, pen;
    };
    struct Written {
        int at = -1;  // the split's place in the text
        QList<QGlyphRun> runs;
        qreal width = 0;
        qreal reach = 0;  // the right end of their ink or of their width, whichever is further
        Picture picture;
    };
    // Not noexcept, so that the table keeps each key's hash and compares texts only where the
    // hashes are the same.
    struct TextHash {
        std::size_t operator()(const QString& s) const { return qHash(s); }
    };
    Written& written(const QString& text, QStringView words);
    const QImage& pictureOf(Written& w, const QRect& place, QPointF words, const QColor& pen);
    std::unique_ptr<QTextLayout> words_;
    std::unordered_map<QString, Written, TextHash> written_;
    QFont writtenFont_;
    qsizetype pictureBytes_ = 0;
    Written* shown_ = nullptr;  // the text after the split now
    // That text while the document still holds an earlier one: a count going up is shown at every
    // step and written into the document once something asks for it.
    std::optional<QString> pending_;
    bool settlePosted_ = false;
    enum class Repaint { Whole, Line, AfterSplit };
    Repaint repaint_ = Repaint::Whole;  // how the area replaceTail left is painted
    QRect tail_;          // that area, in the viewport; empty none
    qreal tailFrom_ = 0;  // where it starts, in the line
    int tailStart_ = 0;   // the first character changed
};

// The backing image of a dialog or control drawn on by the toolkit: the widget paints it in
// place of its own face, and asks the toolkit for content only where the window system needs
// it, never for areas the toolkit showed itself.
struct DrawingImage {
    std::unique_ptr<Surface> image;
    QRegion shownByToolkit;  // since the last paint, in the image's pixels
    int edge = 0;            // the sunken edge around the image in its widget
};
// Makes the widget's drawing image (first call: of its size less `edge` on every side, showing
// what the widget shows there now, with or without its children).
Surface& makeDrawingImage(std::unique_ptr<DrawingImage>& drawing, QWidget* w, bool withChildren, int edge = 0);
// The image follows the widget's new size, keeping its picture at the top left.
void followSize(DrawingImage* drawing, QWidget* w, const QSize& size);
// Paints the image (and its sunken edge) for a paint event and says which part of the image the
// toolkit must be told of (empty: none).
QRect paintDrawingImage(DrawingImage& drawing, QWidget* w, const QPaintEvent* e);
// The toolkit showed this area of the image: the widget repaints it from the image.
void showDrawingArea(DrawingImage* drawing, QWidget* w, const Rect& area);

// The colours of a progress bar's palette group that its face is drawn in.
struct ProgressColours {
    QColor base, window, highlight;
    bool operator==(const ProgressColours&) const = default;
};

// A progress bar's faces: without a filled part, and filled to the full length, each transparent
// where nothing is drawn (the corners). A filled part of any length is the full one's start with
// its far end moved in, over the empty face: every line across its inside is the same along it,
// and the full part covers all of the bar but the corners.
struct ProgressFaces {
    QSize size;
    bool vertical = false;
    ProgressColours colours;
    QImage empty, full;
};

struct ControlPrivate : Widget::Private {
    ControlSpec spec;
    std::string text;
    bool oneByteLetters = false;  // the text the program gave held them: edits keep them so
    std::vector<std::string> items;
    int current = -1;
    int check = 0;
    int foreground = -1, background = -1;
    const res::Image* image = nullptr;
    const Surface* picture = nullptr;
    std::optional<FontSpec> font;  // as last set
    int toolTipTime = 0;
    std::string toolTip;
    int toolTipWidth = 0;
    int selMin = 0, selMax = 0;
    unsigned inputModifiers = 0;  // the keys held at the control's last key or mouse input
    // An edit's selection set while another control has the focus: shown once it comes here.
    int heldSelection[2] = {-1, -1};
    // The focus went to a popup, or to a window that takes no input and hands the activation
    // back: its return is no new focus.
    bool focusAwayBriefly = false;
    // The focus was asked back (focusInput) while the control was losing it.
    bool focusAskedBack = false;
    int rangeMin = 0, rangeMax = 100, position = 0;
    std::unique_ptr<ProgressFaces> progressFaces;  // a bar's, for its size and colours
    // The Qt widgets of the kind (those it has).
    QPointer<QWidget> input;  // where the focus goes
    QPointer<QLabel> label;
    QPointer<QAbstractButton> button;
    QPointer<QLineEdit> line;
    QPointer<DialogTextEdit> plain;
    QMetaObject::Connection textFits;  // a read-only edit's bar following its text (applyTextScrollBars)
    QPointer<QListWidget> list;
    QPointer<QComboBox> combo;
    QPointer<QSlider> slider;
    QPointer<QScrollBar> scroll;
    QPointer<QTreeWidget> tree;
    // A tree's entries as last set, with their items: a change rebuilds only what follows the
    // entries it keeps, so a tree filled one item at a time is not rebuilt at every item.
    std::vector<TreeEntry> treeShown;
    std::vector<QTreeWidgetItem*> treeItems;
    QPointer<QTabBar> tabs;
    QPointer<UpDownArrows> arrows;
    QPointer<DialogKeyFilter> filter;
    std::unique_ptr<DrawingImage> drawing;  // a drawing field's backing image
    std::function<int(int)> charFilter;
    int textLimit = 0;  // bytes of the kept text (one-byte letters or UTF-8) an edit may bring it to; 0 no limit
    std::vector<int> tabStops;  // pixels; one stop repeats
    // Grids: the scroll bars, the positions the grid gave them, and the hosted editor.
    QPointer<QScrollBar> bars[2];  // vertical, horizontal
    int barPosition[2] = {0, 0};
    std::unique_ptr<Control> hosted;
    bool passing = false;          // a key handed back to the editor: not reported again
    // The receiver of the widgets' signals: gone with the control, so that no signal of a
    // widget still being taken down reaches it.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    void cutOffWidget() override;  // also lets go of the key filter, signals and arrows
    ~ControlPrivate() override;
};

// Builds the control's box and widgets inside a parent (a dialog, or a grid for its editor).
std::unique_ptr<Control> makeControl(const ControlSpec& spec, Widget& parent, DialogKeyFilter* filter);
// Builds the Qt widgets of a control inside its box.
void buildControl(ControlPrivate& d, QWidget* box, DialogKeyFilter* filter);
// Lays the inner widgets out in the box after a size change.
void layoutControl(ControlPrivate& d, QWidget* box);
// Paints what the box itself draws (group boxes, frames, pictures, placeholders).
void paintControl(ControlPrivate& d, QWidget* box);
// A static control with a frame (sunken, client edge or border in its template) shows a sunken
// edge kSunkenEdge pixels wide inside its box (clientEdge): its label's text, its picture or the
// image the toolkit draws on lie inside the edge.
inline constexpr int kSunkenEdge = 1;
// A line darker than the dialog at the top and left of the rectangle, lighter at the bottom and
// right.
void drawSunkenEdge(QPainter& p, const QRect& r, const QPalette& pal);
// A progress bar's area painted straight into the window as the box's repaint paints it there,
// the toolkit told of it as by that repaint; false where it must be repainted instead. The bar's
// corner pixels, which show what lies under it whatever its position, are left as they are.
bool paintProgressNow(ControlPrivate& d, QWidget* box, const QRect& area);
// The 1-based list item, tree entry or tab at a point on the screen, 0 none.
int itemAt(const ControlPrivate& d, const QPoint& global);
// The rectangle of the 0-based item's text in the box's pixels, empty none.
QRect itemRectOf(const ControlPrivate& d, QWidget* box, int index);
// What a picture control or a button shows: the picture, else the image; null none.
QImage shownImage(const ControlPrivate& d);
// The length in pixels of a progress bar's filled part in the box's rectangle r.
int progressLength(const ControlPrivate& d, const QRect& r);
// A progress bar's face in r, its filled part length pixels long, drawn in the colours of the
// box's palette group, part by part; a bar is shown from its faces (ControlPrivate::progressFaces)
// drawn so once for its size and colours.
void drawProgressFace(QPainter& p, const QRect& r, int length, bool vertical, const ProgressColours& colours);
// Applies the control's colours to its widgets.
void applyColours(ControlPrivate& d, QWidget* box);
// A multi-line edit's vertical scroll bar: where its style asks for one, and on every read-only
// edit, shown only while its text is taller than the field.
void applyTextScrollBars(ControlPrivate& d);
// Tab stops in pixels into a text option: one stop repeats, several stand where they are.
void applyTabStops(QTextOption& option, const std::vector<int>& pixels);

// Hands the keys a dialog handles itself to the toolkit, and focus, mouse and context-menu
// events of every control's Qt widgets.
class DialogKeyFilter : public QObject {
public:
    explicit DialogKeyFilter(QObject* parent) : QObject(parent) {}
    void watch(QWidget* w, ControlPrivate* d);
    // The box of a control made of other widgets: keys go on to its input, the mouse to the
    // part under the pointer.
    void watchBox(QWidget* box, ControlPrivate* d);
    void forget(ControlPrivate* d);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool typedChar(QObject* o, ControlPrivate* d, QKeyEvent* k);
    QHash<QObject*, ControlPrivate*> watched_;
    QHash<QObject*, ControlPrivate*> boxes_;
    bool forwarding_ = false;
    bool typing_ = false;
    bool forward(QWidget* box, ControlPrivate* d, QEvent* e);
};

// The two arrows of an up-down control (free-standing or beside a spin field's edit).
class UpDownArrows : public QWidget {
public:
    UpDownArrows(ControlPrivate* d, QWidget* parent);
    void detach() { d_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void repeat();
    ControlPrivate* d_;
    int pressed_ = 0;  // +1 upper arrow, -1 lower
    int repeats_ = 0;  // steps sent while held
    QTimer* timer_ = nullptr;
};

// The private record of a control, from the widget the toolkit holds.
inline ControlPrivate& cp(const Widget& w) { return static_cast<ControlPrivate&>(w.priv()); }

}  // namespace plat
