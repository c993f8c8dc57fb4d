// The interactive answer source shows real dialogs; here a timer plays the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/dialogs/answers.h"

namespace {

// Clicks the button of the first modal message box that appears, or presses Escape.
void clickWhenShown(const QString& buttonText) {
    QTimer::singleShot(0, [buttonText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            clickWhenShown(buttonText);
            return;
        }
        if (buttonText.isEmpty()) {
            box->reject();
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == buttonText) b->click();
    });
}

TEST(InteractiveAnswers, MessageBoxReportsTheButtonThatWasPressed) {
    plat::InteractiveAnswers a;
    plat::MessageBoxRequest r;
    r.title = "Vellisont";
    r.text = "Save the project?";
    r.buttons = {plat::ButtonYes, plat::ButtonNo, plat::ButtonCancel};
    r.defaultButton = plat::ButtonNo;
    clickWhenShown("Yes");
    EXPECT_EQ(a.messageBox(r), plat::ButtonYes);
    clickWhenShown("No");
    EXPECT_EQ(a.messageBox(r), plat::ButtonNo);
    // Escape answers with the cancelling button.
    clickWhenShown("");
    EXPECT_EQ(a.messageBox(r), plat::ButtonCancel);
    r.buttons = {plat::ButtonAbort, plat::ButtonRetry, plat::ButtonIgnore};
    clickWhenShown("Retry");
    EXPECT_EQ(a.messageBox(r), plat::ButtonRetry);
}

}  // namespace
