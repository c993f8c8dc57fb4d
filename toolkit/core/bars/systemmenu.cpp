/*
 * Offers a frame's basic window commands as a popup menu and carries out the one chosen. The popup
 * entry point builds the menu from the frame's boxes and show state, tracks it, and hands the
 * resulting id straight to the command switch. A result of 0 matches no case there, so a dismissed
 * menu changes nothing.
 */
#include "toolkit/core/bars/systemmenu.h"

#include "platform/dialogs/answers.h"

namespace {

struct SystemItem {
    int command;  // 0: a separator
    const char* text;
};

constexpr SystemItem kSystemItems[] = {
    {SystemRestore, "&Restore"}, {SystemMinimize, "Mi&nimize"}, {SystemMaximize, "Ma&ximize"}, {0, ""}, {SystemClose, "&Close"},
};

// Finds an entry by id, since the table order fixes the positions; the kind test keeps the
// separator from matching.
int positionOf(const plat::PopupMenu& m, int command) {
    for (int k = 0; k < m.count(); ++k)
        if (m.kind(k) == plat::MenuEntry::Item && m.id(k) == command) return k;
    return -1;
}

}  // namespace

std::unique_ptr<plat::PopupMenu> YYSystemMenuBuild(plat::ShowState state, bool minimizeBox, bool maximizeBox) {
    auto m = plat::PopupMenu::create();
    for (const SystemItem& i : kSystemItems) {
        if (i.command == 0) m->insertSeparator(m->count());
        else m->insertItem(m->count(), i.command, i.text);
    }
    // A maximised frame with both boxes gets Restore and Minimize enabled, Maximize greyed and
    // Restore as default.
    const bool restore = state == plat::ShowState::Minimized || state == plat::ShowState::Maximized;
    m->setEnabled(positionOf(*m, SystemRestore), restore);
    m->setEnabled(positionOf(*m, SystemMinimize), minimizeBox && state != plat::ShowState::Minimized);
    m->setEnabled(positionOf(*m, SystemMaximize), maximizeBox && state != plat::ShowState::Maximized);
    m->setDefaultItem(positionOf(*m, restore ? SystemRestore : SystemClose));
    return m;
}

int YYSystemMenuTrack(plat::PopupMenu& menu, int n, plat::Point at) {
    // The loop of the system menu always has help texts: the status bar shows them from the start.
    YYSystemMenuPromptShow(n, 0);
    menu.setHoverHandler([n](int id, bool) { YYSystemMenuPromptShow(n, id); });
    const int chosen = plat::answers().trackMenu({&menu, at.x, at.y});
    // The handler goes before the loop is ended, so that no later highlight can put a help text
    // back.
    menu.setHoverHandler(nullptr);
    YYMenuLoopEnd(n);
    return chosen;
}

void YYSystemCommand(plat::Frame& f, int command) {
    switch (command) {
        case SystemRestore: f.show(plat::ShowState::Normal, false); break;
        case SystemMinimize: f.show(plat::ShowState::Minimized, false); break;
        case SystemMaximize: f.show(plat::ShowState::Maximized, false); break;
        case SystemClose: f.requestClose(); break;
        default: break;
    }
}

void YYSystemMenuPopup(plat::Frame& f, int n, plat::Point at) {
    const plat::FrameOptions& o = f.options();
    std::unique_ptr<plat::PopupMenu> menu = YYSystemMenuBuild(f.showState(), o.minimizeBox, o.maximizeBox);
    YYSystemCommand(f, YYSystemMenuTrack(*menu, n, at));
}
