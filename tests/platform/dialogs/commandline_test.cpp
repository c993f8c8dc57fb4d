// The editor's command line: its "Go" button beside the history.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QToolButton>
#include <QWidget>

#include "platform/dialogs/editorcontrol.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"

namespace {

// "Go" is never narrower than the row is high, with its icon or with its text.
TEST(CommandLine, GoIsAtLeastAsWideAsTheRowIsHigh) {
    for (const res::Icon* icon : {res::findIcon(32137), static_cast<const res::Icon*>(nullptr)}) {
        QWidget parentWidget;
        plat::WrappedWidget parent(&parentWidget);
        auto line = plat::CommandLine::create(parent, true, false, icon);
        parentWidget.resize(400, 200);
        parentWidget.show();
        plat::processPendingEvents();
        QWidget* host = plat::qtWidget(*line);
        auto* go = host->findChild<QToolButton*>();
        ASSERT_NE(go, nullptr);
        EXPECT_GE(go->width(), host->findChild<QComboBox*>()->height()) << (icon ? "icon" : "text");
        EXPECT_GE(go->width(), icon ? 24 : 30);
    }
}

}  // namespace
