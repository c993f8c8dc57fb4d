// The keys of the find dialog, sent as the user's keyboard would send them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "platform/dialogs/finddialog.h"
#include "platform/qt/qtwidget.h"

namespace {

// The event goes straight to the given widget, whatever has the focus, and is handled before the
// call returns, so a caller can check the outcome at once.
void key(QWidget* to, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
}

TEST(FindDialogKeys, ReturnPressesTheFocusedButtonElseFindNextAndEscapeCancels) {
    QWidget ownerWidget;
    plat::WrappedWidget owner(&ownerWidget);
    auto find = plat::FindDialog::create(owner, true, plat::FindState{"pile", "", true, false, false});
    std::vector<int> pressed;
    find->setHandler([&](plat::Widget&, const plat::Event& e) {
        // A Clicked event carries the button's id in x; the order of the ids is checked at the
        // end.
        if (e.kind == plat::EventKind::Clicked) pressed.push_back(e.x);
    });
    QWidget* host = plat::qtWidget(*find);
    host->show();
    auto* text = host->findChildren<QLineEdit*>().front();
    key(text, Qt::Key_Return);
    key(text, Qt::Key_Enter);
    text->clear();
    key(text, Qt::Key_Return);  // Find Next waits for a find text: nothing
    // Puts a find text back after the clear above, so that the next Return isn't tried with an
    // empty one.
    find->setState(plat::FindState{"pile", "cap", true, false, false});
    QWidget* replaceAll = nullptr;
    // Found by its caption, "&" included; a widget without a text property yields an empty string
    // and is passed over.
    for (QWidget* w : host->findChildren<QWidget*>())
        if (w->property("text").toString() == "Replace &All") replaceAll = w;
    ASSERT_NE(replaceAll, nullptr);
    replaceAll->setFocus();
    key(replaceAll, Qt::Key_Return);
    // Still open after Replace All, so the hiding checked below is Escape's doing.
    EXPECT_TRUE(host->isVisible());
    key(text, Qt::Key_Escape);
    EXPECT_FALSE(host->isVisible());
    // Four ids from five keys: the Return on the emptied text adds none, and Escape reports Cancel
    // besides hiding the dialog.
    EXPECT_EQ(pressed, (std::vector<int>{plat::FindNextButton, plat::FindNextButton, plat::ReplaceAllButton,
                                         plat::FindCancelButton}));
}

}  // namespace
