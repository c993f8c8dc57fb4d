// A dialog's own window as the window system treats it: its size grip and its activation.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/dialoghost.h"
#include "platform/qtwidget.h"
#include "platform/userinput.h"

namespace {

// Puts dialogs and a tree control into new states, partly through Qt's own objects, and checks
// what the host shows and reports. popup builds a parentless 200 by 120 dialog whose handler
// appends each event's kind to the caller's vector. The handler holds that vector by reference, so
// callers declare it before the host and it is destroyed after it. Window changes travel through
// the event queue, hence the processing of pending events before results are read.
std::unique_ptr<plat::DialogHost> popup(std::vector<plat::EventKind>& seen) {
    plat::DialogSpec spec;
    spec.caption = "Sized";
    spec.width = 200;
    spec.height = 120;
    auto host = plat::DialogHost::create(nullptr, spec);
    host->setHandler([&seen](plat::Widget&, const plat::Event& e) { seen.push_back(e.kind); });
    return host;
}

TEST(DialogWindow, TheSizeGripGoesWhileMaximisedAndComesBackRestored) {
    std::vector<plat::EventKind> seen;
    auto host = popup(seen);
    host->addSizeGrip();
    host->setVisible(true);
    plat::processPendingEvents();
    EXPECT_TRUE(host->sizeGripShown());
    QWidget* w = plat::qtWidget(*host);
    w->showMaximized();
    plat::processPendingEvents();
    // Having a grip and showing it are separate states: maximising hides the grip without removing
    // it, so restoring needs no second addSizeGrip.
    EXPECT_TRUE(host->hasSizeGrip());
    EXPECT_FALSE(host->sizeGripShown());
    w->showNormal();
    plat::processPendingEvents();
    EXPECT_TRUE(host->sizeGripShown());
}

TEST(DialogWindow, ActivationIsReported) {
    std::vector<plat::EventKind> seen;
    auto first = popup(seen);
    std::vector<plat::EventKind> other;
    auto second = popup(other);
    first->setVisible(true);
    first->activate();
    plat::processPendingEvents();
    // Activating the second dialog is what takes activation from the first, so the Deactivate
    // expected in seen depends on this order.
    second->setVisible(true);
    second->activate();
    plat::processPendingEvents();
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(std::find(seen.begin(), seen.end(), plat::EventKind::Activate), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), plat::EventKind::Deactivate), seen.end());
    EXPECT_NE(std::find(other.begin(), other.end(), plat::EventKind::Activate), other.end());
}

// A tree entry's check box as the user ticks it; boxes the program sets report nothing.
TEST(DialogWindow, ATreeReportsTheCheckBoxTheUserTicks) {
    std::vector<plat::EventKind> hostSeen;
    auto host = popup(hostSeen);
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::TreeView;
    spec.id = 7;
    spec.rect = {5, 5, 150, 100};
    plat::Control& tree = host->addControl(spec);
    std::vector<plat::Event> seen;
    tree.setHandler([&seen](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::ItemChecked) seen.push_back(e);
    });
    // The last number is the box: 0 for none, 1 for unticked, 2 for ticked. The second is the
    // level, so both cases become children of "Loads".
    tree.setTreeEntries({{"Loads", 1, true, 0}, {"Case 1", 2, false, 1}, {"Case 2", 2, false, 2}});
    EXPECT_TRUE(seen.empty());
    auto* view = plat::qtWidget(tree)->findChild<QTreeWidget*>();
    ASSERT_NE(view, nullptr);
    QTreeWidgetItem* loads = view->topLevelItem(0);
    EXPECT_FALSE(loads->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(loads->child(1)->checkState(0), Qt::Checked);
    loads->child(0)->setCheckState(0, Qt::Checked);
    loads->child(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(seen.size(), 2u);
    // x is the entry's place in the whole list, counting "Loads" as 0, so child 0 reports 1; y is
    // the new state, 1 when ticked.
    EXPECT_EQ(seen[0].x, 1);
    EXPECT_EQ(seen[0].y, 1);
    EXPECT_EQ(seen[1].x, 2);
    EXPECT_EQ(seen[1].y, 0);
    // The program changes the boxes of entries it keeps: the view follows, still without events.
    tree.setTreeEntries({{"Loads", 1, true, 0}, {"Case 1", 2, false, 2}, {"Case 2", 2, false, 0}});
    EXPECT_EQ(loads->child(0)->checkState(0), Qt::Checked);
    EXPECT_FALSE(loads->child(1)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(loads->child(1)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(seen.size(), 2u);
    // Set back to what the program last gave, after the user ticked it: the view follows too.
    loads->child(0)->setCheckState(0, Qt::Unchecked);
    // This list equals the previous one, so comparing it only with the last list given would miss
    // the user's change; the view's own state has to be compared or overwritten.
    tree.setTreeEntries({{"Loads", 1, true, 0}, {"Case 1", 2, false, 2}, {"Case 2", 2, false, 0}});
    EXPECT_EQ(loads->child(0)->checkState(0), Qt::Checked);
}

}  // namespace
