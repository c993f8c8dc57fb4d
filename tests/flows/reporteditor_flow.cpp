// The report window as an editor the engineer reads in: its context menu and its find dialog.
#include <string>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/editor/editorrecord.h"

namespace {

constexpr int kSelectAll = 32126, kCopy = 32123;
constexpr int kF3 = flows::F1 + 2;

// The selection of window n's text and the selected text.
struct Selected {
    int start = 0, end = 0, length = 0;
    std::string text;
};
Selected selected(flows::Program& p, int n) {
    return p.read([n] {
        Selected s;
        const EditorRecord* r = editorRecord(n);
        if (!r || !r->edit) return s;
        s.start = r->edit->selectionStart();
        s.end = r->edit->selectionEnd();
        s.length = r->edit->length();
        s.text = r->edit->text(s.start, s.end);
        return s;
    });
}

}  // namespace

FLOW(ReportEditor, TheContextMenuAndTheFindDialogWorkOnTheReport) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const int report = p.openWindows().back();

    // The right button: the Edit menu's items without their key names; Select All takes all.
    p.answers().answerMenu(kSelectAll);
    p.click(flows::Target::windowClient(report), 200, 100, 3);
    ASSERT_FALSE(p.answers().asked().empty());
    using Item = plat::ScriptedAnswers::MenuItemSeen;
    EXPECT_EQ(p.answers().asked().back().items,
              (std::vector<Item>{{kCopy, "&Copy", false}, {kSelectAll, "Select &All", true}}));
    const Selected all = selected(p, report);
    EXPECT_EQ(all.start, 0);
    EXPECT_EQ(all.end, all.length);

    // Ctrl+F: Return finds the text, Escape closes the dialog, F3 finds the next one.
    p.key('F', flows::Control);
    p.typeText("Soil");
    p.key(flows::Return);
    const Selected first = selected(p, report);
    EXPECT_EQ(first.text, "Soil");
    p.key(flows::Escape);
    EXPECT_FALSE(p.read([report] { return editorRecord(report)->findDialog != nullptr; }));
    p.key(kF3);
    const Selected next = selected(p, report);
    EXPECT_EQ(next.text, "Soil");
    EXPECT_GT(next.start, first.start);
}
