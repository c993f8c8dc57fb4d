#pragma once
// The rich-text editor control of the toolkit's text editor windows. Positions are the
// control's own: from 0, one position per character and one per paragraph end. Paragraphs are
// the lines of the text as a file holds them; a wrapped paragraph is still one paragraph.
//
// Character formats carry a protection property: while protection is enforced, the user's
// edits that touch protected characters are refused (copying is always allowed); the
// toolkit's own writes switch enforcement off for their duration.
//
// Events to the handler: Edited when the text changed; TextSelected (x start, y end) when the
// selection or the caret moved; FocusIn; KeyDown (key, modifiers) before the control sees a
// key, when a key hook is set and lets it through; ContextMenu (globalX, globalY) when the
// user asks for the context menu.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/textlines.h"
#include "platform/dialogs/textruns.h"
#include "platform/windows/widget.h"
#include "resources/resourcedata.h"

namespace plat {

class PrintJob;

// A character format. The optional members say what a change sets.
struct CharFormat {
    std::string face;            // empty: unchanged / as it is
    double points = 0;           // 0: unchanged
    int bold = -1, italic = -1, underline = -1, protect = -1;  // -1 unchanged, 0 off, 1 on
    int colour = -2;             // -2 unchanged, -1 automatic, else red + 256 green + 65536 blue
    int background = -2;
};

// A stretch of a line that the control paints in its own colour (positions from the line's
// start, end exclusive); colour -1 paints it as selected text.
struct LineColourRange {
    int start = 0, end = 0, colour = 0;
};
// Asked for the ranges of a line while the control paints its lines itself: the paragraph, its
// text, and the part of the selection inside it (from == to: none).
using LineColours = std::function<std::vector<LineColourRange>(int paragraph, const std::string& text, int selectionFrom,
                                                               int selectionTo)>;

// A character format over positions from to to (exclusive).
struct FormatRange {
    int from = 0, to = 0;
    CharFormat format;
};

class EditorControl : public Widget {
public:
    // Fills the parent widget and follows its size (a command line shares the room). A viewer
    // is for read-only text (it takes no typing, has no undo and cuts nothing): it holds its text
    // as TextLines, without the blanks that end a line, and lays out only the lines it shows, so
    // that a text of a hundred thousand lines goes in at once and costs less than its file; it
    // shows character formats, paragraph alignments and bullets as the rich control does.
    static std::unique_ptr<EditorControl> create(Widget& parent, bool viewer = false);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    void setWrap(bool wrap);  // wrap at the window edge; otherwise scroll sideways
    void setRichText(bool rich);  // plain text: pasting takes text only
    void setDefaultFont(const std::string& face, double points);
    void setProtectionEnforced(bool on);
    // The characters the text may hold (one per paragraph end) as far as the user's typing and
    // pasting go: a key that would pass it is refused, a paste keeps the beginning that fits.
    // The program's own writes are not held to it.
    void setTextLimit(int characters);
    int textLimit() const;

    // The text with "\n" between paragraphs.
    std::string text() const;
    std::string text(int from, int to) const;  // positions from to to (exclusive)
    void setText(const std::string& text);     // an action that cannot be undone; not modified
    // The same for a text made beforehand: a viewer takes it as it is, without a copy.
    void setText(TextLines text);
    // Puts text in after the last character, as setText does, leaving the selection and the
    // view where they are (a caret at the very end moves with the text) and telling no edit.
    void appendText(std::string_view text);
    // Replaces positions from to to (exclusive) by the text, as an action that can be undone.
    void replace(int from, int to, const std::string& text);
    int length() const;          // characters, one per paragraph end between paragraphs
    int paragraphCount() const;
    int paragraphStart(int paragraph) const;  // 0-based; -1 when there is none
    int paragraphOf(int position) const;

    int selectionStart() const;
    int selectionEnd() const;
    void select(int anchor, int caret);  // the caret shown at the second
    void ensureCaretVisible();
    int firstVisibleParagraph() const;
    int lastVisibleParagraph() const;
    void scrollToParagraph(int paragraph);  // it becomes the first visible one
    void scrollPage(int pages);
    void scrollLines(int lines);
    int positionAt(Point p) const;    // nearest character to a point of the control
    Rect caretRect() const;           // in the control's pixels

    // Formats of positions from to to (exclusive), leaving the selection and view alone.
    void format(int from, int to, const CharFormat& f);
    // Every range in one edit, laid out once after the last.
    void format(const std::vector<FormatRange>& ranges);
    CharFormat formatAt(int position) const;  // the format of one character
    // With no selection: the format text typed at the caret takes (that of the character before
    // it, or what formatTyping gave since the caret last moved), and merging into it.
    CharFormat caretFormat() const;
    void formatTyping(const CharFormat& f);
    // Whether the selection (or the character before the caret) holds protected text.
    bool selectionProtected() const;
    void setAlignment(Alignment a);   // of the paragraphs of the selection
    void setBullet(bool on);

    bool isModified() const;
    void setModified(bool modified);
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    void clearUndo();  // the undo and redo history emptied
    void cut();
    void copy();
    void paste();
    void clearSelection();   // deletes the selected text
    void selectAll();
    // Typing replaces the character after the caret. The Insert key does not switch it: the
    // toolkit does, as the control's owner decides.
    void setOverwrite(bool overwrite);
    bool isOverwrite() const;
    void repaintNow();  // paints the visible text at once

    // The content as formatted runs; setting it is an action that cannot be undone, leaves the
    // text not modified and the undo history empty.
    std::vector<Paragraph> paragraphs() const;
    void setParagraphs(const std::vector<Paragraph>& paragraphs);
    // Empties the text, its undo history and its paragraph formats (left, no bullet, no indents).
    void clear();
    std::string defaultFace() const;
    double defaultPoints() const;

    // Prints positions from to to (exclusive) onto the pages of an open print job, from its
    // current page on: laid out into the rectangle (twips from the paper corner), as many pages
    // as it takes, a line never split between two. Gives the number of pages used; 0 when the
    // job is not open.
    int print(PrintJob& job, const Rect& twips, int from, int to) const;

    // Keys before the control sees them: true consumes the key.
    void setKeyHook(std::function<bool(int key, unsigned modifiers)> hook);

    // While set, the control paints its visible lines itself: the text in the window-text colour
    // on the window colour, the ranges in their colours, the selection in the highlight colours
    // (a blank where it runs past a line's end). Tabs stand where the control lays them out.
    // Empty: the control paints as usual.
    void setLineColours(LineColours colours);
    // Ctrl with the mouse wheel zooms the text (editable text too); the first visible line
    // stays where it was.
    int zoomSteps() const;
    // The screen point of a character's top-left corner.
    Point characterPoint(int position) const;

private:
    explicit EditorControl(std::unique_ptr<Private> d);
};

// A one-line entry field with, on request, a drop-down history and a "Go" button. Events:
// KeyDown (key, modifiers) through the key hook, Clicked when "Go" is pressed, SelectionChanged
// (x) when the user picks a history entry, FocusIn when its entry field gains the focus.
class CommandLine : public Widget {
public:
    // In the parent an editor control fills, above or below it; goIcon: the image of "Go"
    // (nullptr: the button shows the text "Go").
    static std::unique_ptr<CommandLine> create(Widget& parent, bool history, bool above, const res::Icon* goIcon);
    bool hasHistory() const;
    std::string text() const;
    void setText(const std::string& text, int caret);
    void setPrompt(const std::string& prompt);
    std::string prompt() const;
    int historyCount() const;
    std::string historyEntry(int index) const;
    void insertHistory(int index, const std::string& entry);
    void removeHistory(int index);
    void clearHistory();
    void setCurrentHistory(int index);  // -1 none
    int currentHistory() const;
    bool listOpen() const;
    int preferredHeight() const;
    // The font of its prompt, field and history (else the user interface's).
    void setFont(const std::string& face, double points);
    std::string fontFace() const;
    void setKeyHook(std::function<bool(int key, unsigned modifiers)> hook);

private:
    explicit CommandLine(std::unique_ptr<Private> d);
};

}  // namespace plat
