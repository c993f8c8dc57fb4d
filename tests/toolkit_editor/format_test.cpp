// The editor font by number and the Format commands: toggles on mixed selections and on the
// word at the caret, the button and menu states that follow the selection, and the dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/drawing/fontcellheight.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/widgetimage.h"
#include "platform/windows/keys.h"
#include "platform/windows/toolbar.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_editor/editorfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/editor/editorcolourpaint.h"
#include "toolkit/editor/editorfont.h"
#include "toolkit/editor/editorformat.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

TEST(EditorFontChoice, NumberAndSizeGiveFaceAndPoints) {
    struct Case {
        int number, size;
        const char* face;
        double points;
    };
    const std::vector<Case> cases{
        {2, 10, "Times New Roman", 10}, {3, 0, "Arial", 12},       {3, 9, "Arial", 9},
        {4, 11, "Courier New", 11},     {6, 20, "Lucida Console", 9}, {9, 0, "Lucida Console", 13},
        {9, 30, "Lucida Console", 13},  {10, 8, "Lucida Console", 14}, {13, 8, "Lucida Console", 12},
    };
    for (const Case& c : cases) {
        const EditorFontChoice f = editorFontChoice(c.number, c.size, "");
        EXPECT_TRUE(f.made) << c.number;
        EXPECT_EQ(f.face, c.face) << c.number;
        EXPECT_EQ(f.points, c.points) << c.number << " at " << c.size;
    }
    EXPECT_EQ(editorFontChoice(5, 14, "Georgia").face, "Georgia");
    EXPECT_EQ(editorFontChoice(11, 30, "").face, plat::systemFont(plat::SystemFont::Menu).face);
    EXPECT_EQ(editorFontChoice(12, 30, "").points, plat::systemFont(plat::SystemFont::StatusBar).pointSize);
    EXPECT_FALSE(editorFontChoice(14, 10, "").made);
    EXPECT_EQ(editorFontChoice(3, 0, "").height, -plat::fontPixelSize(12));
    EXPECT_EQ(plat::mappedFace("Lucida Console"), "Liberation Mono");
}

// A negative size asks for the cell height (em square and internal leading), not the em square.
TEST(EditorFontChoice, ANegativeSizeIsTheCellHeight) {
    const std::vector<std::pair<int, const char*>> faces{{2, "Times New Roman"}, {3, "Arial"}, {4, "Courier New"}};
    const int cell = plat::fontPixelSize(20);
    for (const auto& [number, face] : faces) {
        const EditorFontChoice f = editorFontChoice(number, -20, "");
        EXPECT_EQ(f.height, cell) << face;
        EXPECT_LT(f.points, 20) << face;
        const int em = static_cast<int>(std::lround(f.points * cell / 20));
        EXPECT_LE(plat::fontCellHeight(face, em), cell) << face;
        EXPECT_GT(plat::fontCellHeight(face, em + 1), cell) << face;
    }
}

class EditorFormat : public Editor {
protected:
    EditorRecord& editor(const std::string& text) {
        n = openChild();
        EditorRecord& r = edit({.flags = 64});
        WEditPutText(text);
        return r;
    }
    plat::ToolBar& bar() { return *dynamic_cast<plat::ToolBar*>(WindowTable.toolbars(n)[4].get()); }
    // "e" enabled, "p" pressed, "i" indeterminate.
    std::string button(int id) {
        for (int k = 0; k < bar().buttonCount(); ++k)
            if (bar().buttonId(k) == id)
                return std::string(bar().isButtonEnabled(k) ? "e" : "") + (bar().isPressed(k) ? "p" : "") +
                       (bar().isIndeterminate(k) ? "i" : "");
        return "none";
    }
    bool checked(EditorRecord& r, int id) {
        plat::PopupMenu* holder = nullptr;
        const int at = YYMenuFindItem(r.menus[3], id, holder);
        return at >= 0 && holder->isChecked(at);
    }
    int n = -1;
};

TEST_F(EditorFormat, BoldOnAPartlyBoldSelectionMakesItAllBoldThenAllPlain) {
    EditorRecord& r = editor("some text");
    plat::CharFormat bold;
    bold.bold = 1;
    r.edit->format(0, 2, bold);
    r.edit->select(0, 9);
    EXPECT_EQ(button(CmdBold), "ei");
    YYEditorCommand(n, CmdBold);
    for (int p : {0, 4, 8}) EXPECT_EQ(r.edit->formatAt(p).bold, 1) << p;
    EXPECT_EQ(button(CmdBold), "ep");
    EXPECT_TRUE(checked(r, CmdBold));
    YYEditorCommand(n, CmdBold);
    for (int p : {0, 4, 8}) EXPECT_EQ(r.edit->formatAt(p).bold, 0) << p;
    EXPECT_EQ(button(CmdBold), "e");
    EXPECT_FALSE(checked(r, CmdBold));
}

TEST_F(EditorFormat, AnEmptySelectionFormatsTheWordAtTheCaret) {
    EditorRecord& r = editor("one two three");
    r.edit->select(5, 5);  // inside "two"
    YYEditorCommand(n, CmdItalic);
    EXPECT_EQ(r.edit->formatAt(3).italic, 0);
    for (int p : {4, 5, 6}) EXPECT_EQ(r.edit->formatAt(p).italic, 1) << p;
    EXPECT_EQ(r.edit->formatAt(7).italic, 0);
    harness::answers().answerColour({true, 255, {}});
    YYEditorCommand(n, CmdTextColour);
    EXPECT_EQ(r.edit->formatAt(5).colour, 255);
    EXPECT_EQ(r.edit->formatAt(8).colour, -1);
    EXPECT_EQ(EditorColours.text, 255);  // the next dialog starts from it
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].title, "Text colour");
}

TEST_F(EditorFormat, WithTheCaretInNoWordTheFormatGoesToTheTextTypedThere) {
    EditorRecord& r = editor("one  two");
    r.edit->select(4, 4);  // between the two blanks
    YYEditorCommand(n, CmdBold);
    EXPECT_EQ(button(CmdBold), "ep");
    plat::postKey(*r.edit, 'X', 0, "x");
    plat::processPendingEvents();
    ASSERT_EQ(r.edit->text(), "one x two");
    EXPECT_EQ(r.edit->formatAt(4).bold, 1);
    for (int p : {3, 5, 6}) EXPECT_EQ(r.edit->formatAt(p).bold, 0) << p;
    // The second Bold at the caret takes it back for what follows.
    YYEditorCommand(n, CmdBold);
    EXPECT_EQ(button(CmdBold), "e");
    plat::postKey(*r.edit, 'Y', 0, "y");
    plat::processPendingEvents();
    ASSERT_EQ(r.edit->text(), "one xy two");
    EXPECT_EQ(r.edit->formatAt(5).bold, 0);
}

TEST_F(EditorFormat, MixedAlignmentShowsThreeIndeterminateButtonsAndNoCheck) {
    EditorRecord& r = editor("left\r\nright");
    r.edit->select(7, 7);
    YYEditorCommand(n, CmdAlignRight);
    EXPECT_EQ(button(CmdAlignRight), "ep");
    EXPECT_EQ(button(CmdAlignLeft), "e");
    EXPECT_TRUE(checked(r, CmdAlignRight));
    r.edit->select(0, 8);
    YYEditorFormatState(r);
    for (int id : {CmdAlignLeft, CmdAlignCentre, CmdAlignRight}) {
        EXPECT_EQ(button(id), "ei") << id;
        EXPECT_FALSE(checked(r, id)) << id;
    }
    YYEditorCommand(n, CmdBullet);
    EXPECT_EQ(button(CmdBullet), "ep");
    YYEditorCommand(n, CmdBullet);
    EXPECT_EQ(button(CmdBullet), "e");
}

// The format of the selection shows on the editor's own toolbar; a button of the same id on the
// window's top toolbar is the program's and keeps its state.
TEST_F(EditorFormat, TheFormatShowsOnTheEditorsToolbarOnly) {
    EditorRecord& r = editor("bold plain");
    auto top = plat::ToolBar::create(*WindowTable.frame(n), nullptr, 16, 16, false);
    top->setButtons({{CmdBold, 0, false, false}});
    plat::ToolBar& program = *top;
    WindowTable.toolbars(n)[0] = std::move(top);
    r.edit->select(0, 4);
    YYEditorCommand(n, CmdBold);
    EXPECT_EQ(button(CmdBold), "ep");
    EXPECT_FALSE(program.isPressed(0));
    EXPECT_FALSE(program.isButtonEnabled(0));
}

TEST_F(EditorFormat, AProtectedSelectionGreysTheFormatButtons) {
    EditorRecord& r = editor("free locked");
    plat::CharFormat locked;
    locked.protect = 1;
    r.edit->format(5, 11, locked);
    r.edit->select(6, 9);
    for (int id : {CmdBold, CmdItalic, CmdUnderline, CmdBullet, CmdAlignLeft}) EXPECT_EQ(button(id).find('e'), std::string::npos) << id;
    r.edit->select(0, 3);
    EXPECT_EQ(button(CmdBold), "e");
}

TEST_F(EditorFormat, TheFontDialogAppliesTheChosenFontToTheWholeMixedSelection) {
    EditorRecord& r = editor("Alpha beta");
    plat::CharFormat times;
    times.face = "Times New Roman";
    times.underline = 1;
    r.edit->format(0, 5, times);
    r.edit->select(0, 10);
    plat::FontAnswer a;
    a.confirmed = true;
    a.face = "Courier New";
    a.pointSize = 14;
    a.bold = true;
    a.underline = false;  // as the dialog starts for a selection only partly underlined
    a.colour = 255 * 65536;
    harness::answers().answerFont(a);
    YYEditorCommand(n, CmdFont);
    for (int p : {0, 7}) {
        const plat::CharFormat f = r.edit->formatAt(p);
        EXPECT_EQ(f.face, plat::mappedFace("Courier New")) << p;
        EXPECT_EQ(f.points, 14) << p;
        EXPECT_EQ(f.bold, 1) << p;
        EXPECT_EQ(f.underline, 0) << p;
        EXPECT_EQ(f.colour, 255 * 65536) << p;
    }
}

// Text positions count from 1 with CR LF between lines: "one" 1-3, "two" 6-8, "three" 11-15.
TEST_F(EditorFormat, ParagraphFormatSetsEveryParagraphTheRangeTouches) {
    using plat::Alignment;
    EditorRecord& r = editor("one\r\ntwo\r\nthree");
    const auto layout = [&r] {
        std::vector<std::pair<Alignment, bool>> out;
        for (const plat::Paragraph& p : r.edit->paragraphs()) out.emplace_back(p.alignment, p.bullet);
        return out;
    };
    using Layout = std::vector<std::pair<Alignment, bool>>;
    struct Step {
        int start, end, numbering, alignment;
        Layout after;
    };
    const Step steps[] = {
        // One position inside "two".
        {7, 7, 1, 2, {{Alignment::Left, false}, {Alignment::Right, true}, {Alignment::Left, false}}},
        // From the end of "one" to the first letter of "two": both; -1 keeps the bullet.
        {3, 6, -1, 1, {{Alignment::Centre, false}, {Alignment::Centre, true}, {Alignment::Left, false}}},
        // Codes outside the lists: no numbering, left; -1 keeps the alignment.
        {6, 11, 5, -1, {{Alignment::Centre, false}, {Alignment::Centre, false}, {Alignment::Left, false}}},
        {8, 12, -1, 7, {{Alignment::Centre, false}, {Alignment::Left, false}, {Alignment::Left, false}}},
    };
    for (const Step& s : steps) {
        r.edit->select(1, 2);
        const int first = r.edit->firstVisibleParagraph();
        YYEditorParagraphFormat(s.start, s.end, s.numbering, s.alignment, 0);
        EXPECT_EQ(WInfoError(1), 0);
        EXPECT_EQ(layout(), s.after) << s.start << " to " << s.end;
        // The user's selection and view stay.
        EXPECT_EQ(r.edit->selectionStart(), 1);
        EXPECT_EQ(r.edit->selectionEnd(), 2);
        EXPECT_EQ(r.edit->firstVisibleParagraph(), first);
    }

    // Plain text takes no paragraph format; a window that is no editor none at all.
    const Layout before = layout();
    openChild();
    EditorRecord& plain = edit({});
    WEditPutText("plain\r\ntext");
    YYEditorParagraphFormat(1, 5, 1, 2, 0);
    EXPECT_EQ(WInfoError(1), 1070);
    for (const plat::Paragraph& p : plain.edit->paragraphs()) {
        EXPECT_EQ(p.alignment, Alignment::Left);
        EXPECT_FALSE(p.bullet);
    }
    WindowSelect(0);
    YYEditorParagraphFormat(1, 5, 1, 2, 0);
    EXPECT_EQ(WInfoError(1), 1028);
    EXPECT_EQ(layout(), before);
}

TEST_F(EditorFormat, SetFontReplacesTheFontAndKeepsItForANumberThatNamesNone) {
    EditorRecord& r = editor("x");
    YYEditorSetFont(4, 15, -1, "");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(r.fontNumber, 4);
    EXPECT_EQ(r.edit->defaultFace(), plat::mappedFace("Courier New"));
    EXPECT_EQ(r.edit->defaultPoints(), 15);
    // No font is made for 40: the editor keeps Courier New and nothing is reported.
    YYEditorSetFont(40, -1, -1, "");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(r.fontNumber, 40);
    EXPECT_EQ(r.edit->defaultFace(), plat::mappedFace("Courier New"));
    EXPECT_EQ(r.edit->defaultPoints(), 15);
    // Number 5 takes the face as given, also when only the size is to change.
    YYEditorSetFont(5, 11, -1, "Times New Roman");
    EXPECT_EQ(r.edit->defaultFace(), plat::mappedFace("Times New Roman"));
    YYEditorSetFont(-1, 13, -1, "");
    EXPECT_EQ(r.fontNumber, 5);
    EXPECT_EQ(r.faceName, "");
    EXPECT_NE(r.edit->defaultFace(), plat::mappedFace("Times New Roman"));
    EXPECT_EQ(r.edit->defaultPoints(), 13);
    // Made with a number that names no font, an editor takes the user interface's font: 1115.
    openChild();
    EXPECT_EQ(YYEditorCreate(2, 0, 0, 40, 0, 1, -1, 1, "", "", "").error, 1115);
    EXPECT_EQ(editorRecord(WindowTable.currentWindow)->edit->defaultFace(),
              plat::mappedFace(plat::systemFont(plat::SystemFont::Dialog).face));
}

}  // namespace

namespace {

// Pixels of the control's image that have the colour, and those that are dark text.
int pixelsOf(const plat::Surface& image, int colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

TEST_F(EditorFormat, ColourPaintingDrawsWindowTextAndTheHighlightedSelection) {
    EditorRecord& r = editor("red plain\r\n\r\nafter");
    plat::CharFormat red;
    red.colour = 255;
    r.edit->format(0, 3, red);
    r.edit->select(4, 12);  // "plain", the empty line, into "after"
    plat::processPendingEvents();
    const int highlight = plat::systemColour(plat::SystemColour::Highlight);
    const int before = pixelsOf(*plat::widgetImage(*r.edit), 255);
    EXPECT_GT(before, 0);  // the control's own painting shows the red word
    YYEditorColourPainting();
    EXPECT_EQ(r.colourPainting, 1);
    plat::processPendingEvents();
    const auto image = plat::widgetImage(*r.edit);
    EXPECT_EQ(pixelsOf(*image, 255), 0);  // the ranges are none: window text only
    EXPECT_GT(pixelsOf(*image, plat::systemColour(plat::SystemColour::Text)), 0);
    // The selection: highlighted on each of its three lines, the empty one included.
    // A character's point on the screen: the first at the control's top left, the sixth right of
    // it on the same line, the first of the third line below it.
    int x0 = 0, y0 = 0, x6 = 0, y6 = 0, x11 = 0, y11 = 0;
    YYEditorCharPoint(0, x0, y0);
    YYEditorCharPoint(6, x6, y6);
    YYEditorCharPoint(11, x11, y11);
    const plat::Point topLeft = r.edit->mapFromGlobal({x0, y0});
    EXPECT_GE(topLeft.x, 0);
    EXPECT_LT(topLeft.x, 10);
    EXPECT_LT(topLeft.y, 10);
    EXPECT_GT(x6, x0 + 20);
    EXPECT_EQ(y6, y0);
    EXPECT_EQ(x11, x0);
    EXPECT_GT(y11, y0 + 10);
    const plat::Point first = r.edit->mapFromGlobal(r.edit->characterPoint(6));
    const plat::Point empty = r.edit->mapFromGlobal(r.edit->characterPoint(10));
    int lines = 0;
    for (int y : {first.y + 3, empty.y + 3}) {
        bool lit = false;
        for (int x = 0; x < 60 && !lit; ++x) lit = image->pixel(x + empty.x, y) == highlight || image->pixel(x + first.x, y) == highlight;
        lines += lit;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(image->pixel(first.x + 200, first.y + 3), plat::systemColour(plat::SystemColour::Base));
}

TEST_F(EditorFormat, CtrlWheelZoomsAndKeepsTheFirstVisibleLine) {
    std::string text;
    for (int k = 0; k < 80; ++k) text += "line " + std::to_string(k) + "\r\n";
    EditorRecord& r = editor(text);
    plat::processPendingEvents();
    r.edit->scrollToParagraph(30);
    const int first = r.edit->firstVisibleParagraph();
    plat::postMouse(*r.edit, plat::MouseAction::WheelForward, 20, 20, plat::LeftButton, plat::key::ControlModifier);
    plat::processPendingEvents();
    EXPECT_EQ(r.edit->zoomSteps(), 1);
    EXPECT_EQ(r.edit->firstVisibleParagraph(), first);
}

TEST_F(EditorFormat, FormatsGivenAsSoonAsALongTextIsLoadedLeaveEveryLineReachable) {
    // The control lays a long text out bit by bit; formats given meanwhile, before the window
    // has even been shown at its size, must not leave the lines after them without a place.
    n = openChild();
    std::string text;
    for (int k = 1; k <= 400; ++k) text += "line " + std::to_string(k) + std::string(250, ' ') + "\r\n";
    WEditFile({.mode = 3, .flags = 69, .font = 3, .size = 9});
    WEditPutText(text);
    WEditFormatText(WEditPos(2, 2), {.end = WEditPos(2, 2) + 4, .bold = 1});
    WEditFormatText(WEditPos(2, 300), {.end = WEditPos(2, 300) + 4, .underline = 1});
    plat::processPendingEvents();
    EditorRecord& r = *editorRecord(n);
    for (int line : {150, 250, 350}) {
        r.edit->scrollToParagraph(line - 1);
        plat::processPendingEvents();
        EXPECT_EQ(r.edit->firstVisibleParagraph(), line - 1);
        const int last = r.edit->lastVisibleParagraph();
        EXPECT_GT(last, line + 5);
        EXPECT_LT(last, line + 100);
    }
    EXPECT_EQ(r.edit->formatAt(r.edit->paragraphStart(299)).underline, 1);
}

}  // namespace
