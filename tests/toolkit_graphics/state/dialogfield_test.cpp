// Dialog fields, and the dialog itself, as drawing targets through the real dialog layer: what
// is drawn shows in the field, the field reports its input as messages, and an unloaded dialog
// leaves no drawable behind.
#include <gtest/gtest.h>

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/canvas.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/igrselect.h"

namespace res {
extern const Catalogue testGraphicsResources;
}

namespace {

constexpr int kRed = 0x0000FF;

class DialogField : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        keep = dialogHooks();
        bindDialogLayer();
        res::useCatalogue(&res::testGraphicsResources);
        WDialogLoad(200);
        ASSERT_EQ(WInfoError(1), 0);
        d = currentDialog();
        int error = 0;
        dialogHooks().show(60, 50, 0, 0, 0, error);
        ASSERT_EQ(error, 0);
        plat::processPendingEvents();
        MessageSlot.ready = false;
    }
    void TearDown() override {
        clearDialogTable();
        DialogTable.currentDialogId = 0;
        setFieldEventSink(nullptr);
        setDialogHooks(keep);
        plat::processPendingEvents();
        res::useCatalogue(nullptr);
        Graphics::TearDown();
    }
    // Fills a rectangle of the current drawable and shows it, as the screen back end does.
    static void fill(const plat::Rect& r, int colour) {
        plat::Canvas(*CurrentDrawable.context).fill(r, colour);
        GrState.target.fieldShow(r);
        plat::processPendingEvents();
    }
    // A pixel of the dialog as it shows now, in its client's pixels.
    int shown(int x, int y) const { return d->host->render()->pixel(x, y); }

    DialogHooks keep;
    Dialog* d = nullptr;
};

TEST_F(DialogField, DrawingIntoAFieldShowsInItAndItsInputBecomesMessages) {
    Field& f = *d->field(5);
    const plat::Rect g = f.geometry;
    const int before = shown(g.x + 2, g.y + 2);
    IGrSelect(DrawableField, 5);
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WInfoDrawable(1), 3);
    EXPECT_EQ(WInfoDrawable(2), 5);
    EXPECT_EQ(WInfoDrawable(4), g.width);
    EXPECT_EQ(WInfoDrawable(5), g.height);
    EXPECT_EQ(CurrentDrawable.context, f.control->drawnImage());
    EXPECT_EQ(f.record.drawable, 1);
    int w = 0, h = 0;
    YYClientSize(DrawableField, 5, w, h);
    EXPECT_EQ(w, g.width);
    EXPECT_EQ(h, g.height);
    // The image starts as the field's face; what is drawn shows there and nowhere else.
    EXPECT_EQ(CurrentDrawable.context->pixel(2, 2), before);
    fill({0, 0, 4, 4}, kRed);
    EXPECT_EQ(shown(g.x + 2, g.y + 2), kRed);
    EXPECT_NE(shown(g.x + 6, g.y + 6), kRed);
    EXPECT_NE(shown(g.x - 2, g.y + 2), kRed);

    // Input over the field: messages of origin 1 (dialog) naming the field and the dialog.
    struct Case {
        plat::MouseAction action;
        int button;
        int type, value1;
    } cases[] = {
        {plat::MouseAction::Press, plat::RightButton, MouseButtonDown, 3},
        {plat::MouseAction::Release, plat::RightButton, MouseButtonUp, 3},
        {plat::MouseAction::Move, 0, MouseMove, -1},
    };
    WMessageEnable(MouseButtonUp, 1);
    WMessageEnable(MouseMove, 1);
    for (const Case& c : cases) {
        MessageSlot.ready = false;
        plat::postMouse(*f.control, c.action, 7, 9, c.button);
        plat::processPendingEvents();
        ASSERT_TRUE(MessageSlot.ready) << c.type;
        EXPECT_EQ(MessageSlot.type, c.type);
        EXPECT_EQ(MessageSlot.value1, c.value1) << c.type;
        EXPECT_EQ(MessageSlot.value3, 1) << c.type;
        EXPECT_EQ(MessageSlot.value4, 5) << c.type;
        EXPECT_EQ(MessageSlot.window, 200) << c.type;
        EXPECT_EQ(MessageSlot.x, 7) << c.type;
        EXPECT_EQ(MessageSlot.y, 9) << c.type;
    }
    // A double click (its releases left out, so that its last message stays), and a press
    // while the program does not ask for double clicks.
    WMessageEnable(MouseButtonUp, 0);
    WMessageEnable(MouseDoubleClick, 1);
    MessageSlot.ready = false;
    plat::postMouse(*f.control, plat::MouseAction::DoubleClick, 3, 3);
    plat::processPendingEvents();
    EXPECT_EQ(MessageSlot.type, MouseDoubleClick);
    EXPECT_EQ(MessageSlot.value4, 5);
    WMessageEnable(MouseDoubleClick, 0);
    MessageSlot.ready = false;
    FieldEvent twice;
    twice.kind = FieldEventKind::MouseDoubleClick;
    twice.dialogId = 200;
    twice.field = 5;
    YYDrawingFieldMessage(twice);
    EXPECT_EQ(MessageSlot.type, MouseButtonDown);

    // A resize keeps the picture and hands on the size.
    MessageSlot.ready = false;
    f.control->setGeometry({g.x, g.y, g.width + 10, g.height + 6});
    plat::processPendingEvents();
    EXPECT_EQ(CurrentDrawable.context->width(), g.width + 10);
    EXPECT_EQ(CurrentDrawable.context->height(), g.height + 6);
    EXPECT_EQ(CurrentDrawable.context->pixel(2, 2), kRed);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, Resize);
    EXPECT_EQ(MessageSlot.value1, g.width + 10);
    EXPECT_EQ(MessageSlot.value2, g.height + 6);
    EXPECT_EQ(MessageSlot.value3, 1);
    EXPECT_EQ(MessageSlot.value4, 5);

    // Uncovered by the window system, the field asks for its contents: an expose.
    MessageSlot.ready = false;
    d->host->setVisible(false);
    d->host->setVisible(true);
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, Expose);
    EXPECT_EQ(MessageSlot.value3, 1);
    EXPECT_EQ(MessageSlot.value4, 5);
    EXPECT_EQ(shown(g.x + 2, g.y + 2), kRed);
}

TEST_F(DialogField, AFrameDrawnOnReportsTheMouseToo) {
    IGrSelect(DrawableField, 6);
    ASSERT_EQ(WInfoError(1), 0);
    plat::postMouse(*d->field(6)->control, plat::MouseAction::Press, 4, 5);
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, MouseButtonDown);
    EXPECT_EQ(MessageSlot.value4, 6);
    EXPECT_EQ(MessageSlot.x, 4);
}

// A framed field's client area lies inside its sunken edge: the program is told the inside's place
// and size, its drawing has that size and shows one pixel in with the edge around it, and the
// mouse and a new size are counted from the inside.
TEST_F(DialogField, AFramedFieldIsDrawnInsideItsEdge) {
    Field& f = *d->field(7);
    const plat::Rect g = f.geometry;
    EXPECT_EQ(WInfoDialogField(7, 1), g.x + 1);
    EXPECT_EQ(WInfoDialogField(7, 2), g.y + 1);
    EXPECT_EQ(WInfoDialogField(7, 3), g.width - 2);
    EXPECT_EQ(WInfoDialogField(7, 4), g.height - 2);
    IGrSelect(DrawableField, 7);
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WInfoDrawable(4), g.width - 2);
    EXPECT_EQ(WInfoDrawable(5), g.height - 2);
    int w = 0, h = 0;
    YYClientSize(DrawableField, 7, w, h);
    EXPECT_EQ(w, g.width - 2);
    EXPECT_EQ(h, g.height - 2);
    fill({0, 0, g.width - 2, g.height - 2}, kRed);
    EXPECT_EQ(shown(g.x + 1, g.y + 1), kRed);
    EXPECT_EQ(shown(g.x + g.width - 2, g.y + g.height - 2), kRed);
    for (const plat::Point edge : {plat::Point{g.x, g.y + g.height / 2}, plat::Point{g.x + g.width / 2, g.y},
                                   plat::Point{g.x + g.width - 1, g.y + g.height / 2},
                                   plat::Point{g.x + g.width / 2, g.y + g.height - 1}})
        EXPECT_NE(shown(edge.x, edge.y), kRed) << edge.x << "," << edge.y;

    MessageSlot.ready = false;
    plat::postMouse(*f.control, plat::MouseAction::Press, 7, 9);
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, MouseButtonDown);
    EXPECT_EQ(MessageSlot.x, 6);
    EXPECT_EQ(MessageSlot.y, 8);

    MessageSlot.ready = false;
    f.control->setGeometry({g.x, g.y, g.width + 10, g.height + 6});
    plat::processPendingEvents();
    EXPECT_EQ(CurrentDrawable.context->width(), g.width + 8);
    EXPECT_EQ(CurrentDrawable.context->height(), g.height + 4);
    EXPECT_EQ(CurrentDrawable.context->pixel(2, 2), kRed);
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, Resize);
    EXPECT_EQ(MessageSlot.value1, g.width + 8);
    EXPECT_EQ(MessageSlot.value2, g.height + 4);
}

TEST_F(DialogField, TheDialogItselfIsFieldZero) {
    IGrSelect(DrawableField);
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WInfoDrawable(2), 0);
    EXPECT_EQ(d->record.drawnOn, 1);
    EXPECT_EQ(WInfoDrawable(4), d->width);
    EXPECT_EQ(CurrentDrawable.context, d->host->drawnImage());
    // Drawn under the controls: the corner shows it, the button stays on top.
    fill({0, 0, d->width, d->height}, kRed);
    EXPECT_EQ(shown(1, 1), kRed);
    const plat::Rect ok = d->field(1)->geometry;
    EXPECT_NE(shown(ok.x + ok.width / 2, ok.y + 2), kRed);
    MessageSlot.ready = false;
    plat::postMouse(*d->host, plat::MouseAction::Press, 2, 3);
    plat::processPendingEvents();
    ASSERT_TRUE(MessageSlot.ready);
    EXPECT_EQ(MessageSlot.type, MouseButtonDown);
    EXPECT_EQ(MessageSlot.value3, 1);
    EXPECT_EQ(MessageSlot.value4, 0);
    EXPECT_EQ(MessageSlot.window, 200);
}

// A double click on a drawing field is a second press while the program does not ask for double
// clicks; on the dialog's own surface it is always a double click, asked for or not.
TEST_F(DialogField, ADoubleClickOnTheDialogsSurfaceIsAlwaysADoubleClick) {
    IGrSelect(DrawableField);
    IGrSelect(DrawableField, 6);
    const bool keepEnabled = MessageEnabled[MouseDoubleClick];
    struct Case {
        int field;
        bool doubleClicks;
        bool ready;
        int type;
    };
    const Case cases[] = {
        {0, true, true, MouseDoubleClick}, {0, false, false, 0},
        {6, true, true, MouseDoubleClick}, {6, false, true, MouseButtonDown},
    };
    for (const Case& c : cases) {
        MessageEnabled[MouseDoubleClick] = c.doubleClicks;
        MessageSlot.ready = false;
        FieldEvent e;
        e.kind = FieldEventKind::MouseDoubleClick;
        e.dialogId = 200;
        e.field = c.field;
        YYDrawingFieldMessage(e);
        EXPECT_EQ(MessageSlot.ready, c.ready) << c.field << c.doubleClicks;
        if (c.ready) {
            EXPECT_EQ(MessageSlot.type, c.type) << c.field << c.doubleClicks;
        }
    }
    MessageEnabled[MouseDoubleClick] = keepEnabled;
}

TEST_F(DialogField, AMissingFieldOrDialogIsNoTarget) {
    IGrSelect(DrawableField, 77);
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(WInfoDrawable(1), 1);
    EXPECT_EQ(CurrentDrawable.context, &WindowTable.client(0)->surface());
    WDialogUnload();
    IGrSelect(DrawableField, 5);
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(WInfoDrawable(1), 1);
}

TEST_F(DialogField, UnloadingTheDialogClearsTheDrawable) {
    IGrSelect(DrawableField, 5);
    ASSERT_EQ(WInfoError(1), 0);
    const auto show = GrState.target.fieldShow;
    WDialogUnload();
    EXPECT_EQ(CurrentDrawable.context, nullptr);
    EXPECT_EQ(CurrentDrawable.contextKind, 0);
    show({0, 0, 4, 4});  // the field is gone: nothing happens
    // Another dialog's drawing field is left alone when an unrelated dialog goes.
    WDialogLoad(200);
    IGrSelect(DrawableField, 5);
    plat::Surface* image = CurrentDrawable.context;
    WDialogLoad(200, 201);
    WDialogUnload();
    EXPECT_EQ(CurrentDrawable.context, image);
}

}  // namespace
