/*
 * Applies character and paragraph formats to a rich text editor and shows the resulting state on
 * its toolbar and menu. The interactive commands first pass formatting(), which wants a control
 * that is rich and not read-only. Character commands fill in only the fields to change and apply
 * them through applyToRange. All but the colour dialog then call YYEditorFormatState to bring the
 * buttons up to date. YYEditorParagraphFormat takes text positions instead, and puts the user's
 * selection and view back.
 */
#include "toolkit/editor/editorformat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/answers.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/commondialogs/commondialogplace.h"
#include "toolkit/core/commondialogs/selectcolour.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/editor/editorsearch.h"
#include "toolkit/editor/weditpos.h"

namespace {

// Red is the lowest byte: rgb(255, 0, 0) is 255 and rgb(0, 0, 128) is 8388608.
constexpr int rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

bool formatting(const EditorRecord& r) { return r.edit && (r.flags & EdRich) && !(r.flags & EdReadOnly); }

// The paragraph formats of the selection: whether the alignments and the bullets agree.
struct ParagraphState {
    plat::Alignment alignment = plat::Alignment::Left;
    bool bullet = false, alignmentUniform = true, bulletUniform = true;
};
// The first paragraph sets the values the others are compared with, and a flag once false stays
// false. Left followed by Centre gives Left with alignmentUniform false. A bare caret lies in one
// paragraph and so is uniform.
ParagraphState selectionParagraphs(const plat::EditorControl& e) {
    const std::vector<plat::Paragraph> all = e.paragraphs();
    const int first = e.paragraphOf(e.selectionStart()), last = e.paragraphOf(e.selectionEnd());
    ParagraphState s;
    for (int p = first; p <= last && p < static_cast<int>(all.size()); ++p) {
        const plat::Paragraph& q = all[static_cast<std::size_t>(p)];
        if (p == first) {
            s.alignment = q.alignment;
            s.bullet = q.bullet;
        }
        s.alignmentUniform = s.alignmentUniform && q.alignment == s.alignment;
        s.bulletUniform = s.bulletUniform && q.bullet == s.bullet;
    }
    return s;
}

// Toolbar state bits of a format button.
struct ButtonState {
    bool enabled = false, pressed = false, indeterminate = false;
};

// The editor's own toolbar only: a button of the window's other toolbars keeps what the program
// gave it.
void setFormatButton(EditorRecord& r, int id, ButtonState s) {
    // The cast gives null when the slot holds no toolbar; the menu item below is still updated.
    if (auto* bar = dynamic_cast<plat::ToolBar*>(WindowTable.toolbars(r.window)[4].get()))
        for (int k = 0; k < bar->buttonCount(); ++k)
            if (bar->buttonId(k) == id) {
                bar->setButtonEnabled(k, s.enabled);
                bar->setPressed(k, s.pressed);
                bar->setIndeterminate(k, s.indeterminate);
            }
    plat::PopupMenu* holder = nullptr;
    if (r.menus[3]) {
        const int at = YYMenuFindItem(r.menus[3], id, holder);
        // A check mark has no third state, so a mixed effect is shown as checked.
        // YYEditorFormatState takes the mark off again for alignments.
        if (at >= 0) holder->setChecked(at, s.pressed || s.indeterminate);
    }
}

// Applies a character format to the selection or the word at the caret; with the caret in no
// word, to the text typed there next.
void applyToRange(EditorRecord& r, const plat::CharFormat& f) {
    int from = 0, to = 0;
    editorFormatRange(r, from, to);
    if (to > from) r.edit->format(from, to, f);
    else r.edit->formatTyping(f);
}

}  // namespace

// The two colours the colour dialog starts from, and its custom colours; YYEditorColourDialog
// writes the user's choices back here, so they carry over to the next call for any editor.
EditorColoursType EditorColours{0, 0xFFFFFF, {rgb(0, 0, 0), rgb(128, 0, 0), rgb(0, 128, 0), rgb(128, 128, 0),
                                              rgb(0, 0, 128), rgb(128, 0, 128), rgb(0, 128, 128), rgb(128, 128, 128),
                                              rgb(192, 192, 192), rgb(255, 0, 0), rgb(0, 255, 0), rgb(255, 255, 0),
                                              rgb(0, 0, 255), rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255)}};

// The result holds the first character's format and one flag for each property, which turns false
// at the first character that differs. With an empty range the loop does not run and the flags
// keep their initial values.
SelectionFormat editorSelectionFormat(const plat::EditorControl& e, int from, int to) {
    SelectionFormat s;
    const std::u32string text = editorCharacters(e.text(from, to));
    // An empty range at the caret: the format the caret types with.
    const bool atCaret = from == e.selectionStart() && from == e.selectionEnd();
    // An empty range away from the caret takes the character before it, or position 0 at the start
    // of the text.
    s.first = from < to ? e.formatAt(from) : atCaret ? e.caretFormat() : e.formatAt(std::max(from - 1, 0));
    for (int p = from; p < to; ++p) {
        if (text[static_cast<std::size_t>(p - from)] == U'\n') continue;  // paragraph ends carry no text
        const plat::CharFormat f = e.formatAt(p);
        s.face = s.face && f.face == s.first.face;
        s.size = s.size && f.points == s.first.points;
        s.bold = s.bold && f.bold == s.first.bold;
        s.italic = s.italic && f.italic == s.first.italic;
        s.underline = s.underline && f.underline == s.first.underline;
        s.protect = s.protect && f.protect == s.first.protect;
        s.colour = s.colour && f.colour == s.first.colour;
    }
    return s;
}

// A selection is returned as it is; a caret is widened to the word it touches. In "one two" a
// caret at 5 gives 4 to 7, and a caret at 3, just behind "one", gives 0 to 3. Touching no word,
// both ends stay at the caret, which applyToRange takes as the sign to set the typing format.
void editorFormatRange(const EditorRecord& r, int& from, int& to) {
    from = r.edit->selectionStart();
    to = r.edit->selectionEnd();
    if (to > from) return;
    const std::u32string text = editorCharacters(r.edit->text());
    const int n = static_cast<int>(text.size());
    while (from > 0 && editorWordCharacter(text[static_cast<std::size_t>(from - 1)])) --from;
    while (to < n && editorWordCharacter(text[static_cast<std::size_t>(to)])) ++to;
}

void YYEditorToggleEffect(EditorRecord& r, int command) {
    if (!formatting(r)) return;
    // The state is read from the selection itself, not from the widened range: a caret inside a
    // word decides by the caret's format, and the result then goes to the whole word.
    const SelectionFormat s = editorSelectionFormat(*r.edit, r.edit->selectionStart(), r.edit->selectionEnd());
    plat::CharFormat f;
    // Uniform: the opposite; mixed: on.
    switch (command) {
        case CmdBold: f.bold = s.bold ? !(s.first.bold == 1) : 1; break;
        case CmdItalic: f.italic = s.italic ? !(s.first.italic == 1) : 1; break;
        case CmdUnderline: f.underline = s.underline ? !(s.first.underline == 1) : 1; break;
        default: return;
    }
    applyToRange(r, f);
    YYEditorFormatState(r);
}

void YYEditorToggleBullet(EditorRecord& r) {
    if (!formatting(r)) return;
    const ParagraphState p = selectionParagraphs(*r.edit);
    // Mixed bullets are switched on for all; only a selection bulleted throughout loses them.
    r.edit->setBullet(!(p.bulletUniform && p.bullet));
    YYEditorFormatState(r);
}

void YYEditorAlign(EditorRecord& r, int command) {
    if (!formatting(r)) return;
    r.edit->setAlignment(command == CmdAlignCentre  ? plat::Alignment::Centre
                         : command == CmdAlignRight ? plat::Alignment::Right
                                                    : plat::Alignment::Left);
    YYEditorFormatState(r);
}

void YYEditorColourDialog(EditorRecord& r, bool text) {
    if (!formatting(r)) return;
    int& initial = text ? EditorColours.text : EditorColours.background;
    int colour = initial, answer = 0, error = 0, extended = 0;
    // The shared custom colours are lent to the dialog and put back afterwards, whatever the
    // answer. The editor's own set keeps changes made in the dialog even when it is cancelled.
    const std::array<int, 16> before = CustomColours;
    CustomColours = EditorColours.custom;
    YYColourDialog(colour, CustomColours, answer, error, extended, text ? "Text colour" : "Back colour");
    EditorColours.custom = CustomColours;
    CustomColours = before;
    // The modal dialog lets other things happen meanwhile, so nothing is applied unless the window
    // still has an editor.
    if (answer != 1 || error != 0 || !editorRecord(r.window)) return;
    initial = colour;
    plat::CharFormat f;
    (text ? f.colour : f.background) = colour;
    applyToRange(r, f);
}

void YYEditorFontDialog(EditorRecord& r) {
    if (!formatting(r)) return;
    const SelectionFormat s = editorSelectionFormat(*r.edit, r.edit->selectionStart(), r.edit->selectionEnd());
    // The desktop's dialog cannot start without a face, size or style chosen: it starts from
    // the first character's, and the answer is applied whole.
    plat::FontRequest q;
    q.title = "Font";
    q.face = s.first.face.empty() ? r.edit->defaultFace() : s.first.face;
    // The request takes whole points, so 10.5 starts as 11.
    q.pointSize = static_cast<int>(std::lround(s.first.points > 0 ? s.first.points : r.edit->defaultPoints()));
    // A mixed effect starts switched off. As the answer is applied whole, confirming a partly bold
    // selection without choosing bold removes it everywhere.
    q.bold = s.bold && s.first.bold == 1;
    q.italic = s.italic && s.first.italic == 1;
    q.underline = s.underline && s.first.underline == 1;
    q.underlineOnlyRemoved = r.flags & EdUnderlineVariant;
    q.colour = s.colour && s.first.colour >= 0 ? s.first.colour : plat::systemColour(plat::SystemColour::WindowText);
    plat::FontAnswer a;
    runPlacedModal([&] { a = plat::answers().selectFont(q); });
    if (!a.confirmed || !editorRecord(r.window)) return;
    plat::CharFormat f;
    f.face = a.face;
    f.points = a.pointSize;
    f.bold = a.bold ? 1 : 0;
    f.italic = a.italic ? 1 : 0;
    f.underline = a.underline ? 1 : 0;
    f.colour = a.colour;
    applyToRange(r, f);
    YYEditorFormatState(r);
}

void YYEditorFormatState(EditorRecord& r) {
    if (!formatting(r)) return;
    const plat::EditorControl& e = *r.edit;
    const SelectionFormat s = editorSelectionFormat(e, e.selectionStart(), e.selectionEnd());
    const bool base = !e.selectionProtected();
    // Builds enabled, pressed and indeterminate in that order: a mixed effect is indeterminate and
    // never pressed, even when the first character has it.
    auto effect = [&](bool uniform, int on) { return ButtonState{base, uniform && on == 1, !uniform}; };
    setFormatButton(r, CmdBold, effect(s.bold, s.first.bold));
    setFormatButton(r, CmdItalic, effect(s.italic, s.first.italic));
    setFormatButton(r, CmdUnderline, effect(s.underline, s.first.underline));
    const ParagraphState p = selectionParagraphs(e);
    setFormatButton(r, CmdBullet, effect(p.bulletUniform, p.bullet ? 1 : 0));
    const int aligned = p.alignment == plat::Alignment::Centre  ? CmdAlignCentre
                        : p.alignment == plat::Alignment::Right ? CmdAlignRight
                                                                : CmdAlignLeft;
    for (int id : {CmdAlignLeft, CmdAlignCentre, CmdAlignRight})
        setFormatButton(r, id, {base, p.alignmentUniform && id == aligned, !p.alignmentUniform});
    // Indeterminate alignment shows no check mark in the menu.
    if (!p.alignmentUniform && r.menus[3])
        for (int id : {CmdAlignLeft, CmdAlignCentre, CmdAlignRight}) {
            // This must follow the loop above, where setFormatButton has just checked all three
            // items because they are indeterminate.
            plat::PopupMenu* holder = nullptr;
            const int at = YYMenuFindItem(r.menus[3], id, holder);
            if (at >= 0) holder->setChecked(at, false);
        }
}

// Positions count from 1, and lower ones are treated as 1. For numbering and alignment, -1 leaves
// the present format; numbering 1 sets bullets and other values remove them.
void YYEditorParagraphFormat(int start, int end, int numbering, int alignment, int options) {
    EditorRecord* r = currentEditor("YYEditorParagraphFormat");
    if (!r || !r->edit) return;
    if (!(r->flags & EdRich)) {
        YYErrorReport(ToolkitError::FormatInPlainEditor, "YYEditorParagraphFormat");
        return;
    }
    plat::EditorControl& e = *r->edit;
    const bool focused = e.hasFocus();
    // Bit 1 of the options moves the focus to the frame during the change; it returns at the end
    // only if the control had it.
    if ((options & 1) && focused && WindowTable.frame(r->window)) WindowTable.frame(r->window)->setFocus();
    // Saved before the control's selection is borrowed for the range. The view is restored last,
    // since selecting can scroll the text.
    const int anchor = e.selectionStart(), caret = e.selectionEnd(), first = e.firstVisibleParagraph();
    e.select(editorTextToControl(*r, std::max(start - 1, 0)), editorTextToControl(*r, std::max(end - 1, 0)));
    if (numbering != -1) e.setBullet(numbering == 1);
    if (alignment != -1)
        e.setAlignment(alignment == 1 ? plat::Alignment::Centre : alignment == 2 ? plat::Alignment::Right
                                                                                 : plat::Alignment::Left);
    e.select(anchor, caret);
    e.scrollToParagraph(first);
    if ((options & 1) && focused) e.setFocus();
}
