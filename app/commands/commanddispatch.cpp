/*
 * Turns a menu or toolbar message into one action. The identifier is first reduced to its menu
 * entry, then offered to the 3D view family and after it to the dialog family; a true answer means
 * the command is taken and ends the dispatch. What neither takes reaches the switch, where an
 * unknown identifier does nothing.
 */
#include "app/commands/commanddispatch.h"

#include <utility>

#include "app/commands/analysiscommands.h"
#include "app/commands/dialogcommands.h"
#include "app/commands/filecommands.h"
#include "app/commands/helpcommands.h"
#include "app/commands/view3dcommands.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "toolkit/core/messages/wmessageget.h"

namespace {

// Toolbar buttons and the menu entries they stand for.
constexpr std::pair<int, int> aliases[] = {
    {40101, 40057}, {40103, 40030}, {40104, 40056}, {40105, 40018}, {40106, 40043}, {40107, 40009},
    {40108, 40026}, {40110, 40058}, {40111, 40007}, {40112, 40008}, {40113, 40005}, {40114, 40029},
    {40116, 40045}, {40117, 40040}, {40118, 40039}, {40119, 40036}, {40120, 40055}, {40121, 40054},
    {40123, 40048}, {40125, 40042}, {40126, 40041}, {40127, 40066}, {40129, 40082}, {40131, 40086},
    {40145, 40059},
};

}  // namespace

// Searches the button column only, so 40101 gives 40057, while 40057, being no button, comes back
// unchanged.
int menuCommandOf(int commandId) {
    for (const auto& [button, entry] : aliases)
        if (button == commandId) return entry;
    return commandId;
}

void COMMANDDISPATCH(MessageRecordType& record) {
    // The families in turn: what the 3D pane shows and how, the dialogs and pictures, then the
    // file, run and help commands.
    const int command = menuCommandOf(record.value1);
    if (view3dCommand(command, record.win)) return;
    if (dialogCommand(command)) return;
    // A case added here takes effect only if neither family above claims its identifier.
    switch (command) {
        case IDM_EXIT: exitCommand(); break;
        case IDM_RECENTFILE1:
        case IDM_RECENTFILE1 + 1:
        case IDM_RECENTFILE1 + 2:
        // The argument counts from 1: IDM_RECENTFILE1 + 2 passes 3. It is taken from the raw
        // identifier, not from the translated command.
        case IDM_RECENTFILE1 + 3: openRecentFileCommand(record.value1 - IDM_RECENTFILE1 + 1); break;
        case IDM_NEW: newProjectCommand(); break;
        case IDM_OPEN: openProjectCommand(); break;
        case IDM_SAVE: saveProjectCommand(); break;
        case IDM_SAVEAS: saveProjectAsCommand(); break;
        case IDM_RUNANALYSIS: runAnalysisCommand(); break;
        case IDM_UNLOCK: unlockCommand(); break;
        case IDM_REPORTGENERATOR: shellHooks().SAVEVELLISONTRESULTSINTORTF(); break;
        case IDM_PROGRAMHELP: programHelpCommand(); break;
        case IDM_ONLINERESOURCES: openWebPage(ONLINERESOURCESADDRESS); break;
        case IDM_CHECKUPDATES: openWebPage(UPDATESADDRESS); break;
        default: break;
    }
}
