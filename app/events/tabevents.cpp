#include "app/events/tabevents.h"

#include "app/tovekguipara.h"
#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "toolkit/core/messages/wmessageget.h"

namespace {

// The input step of each page of the Loads dialog. The page shown takes its step, so that the
// close box stores that page as its OK does: the edits on it would be lost to the step of the
// page the dialog opened on (a page left has stored its edits or had them refilled).
struct LoadsPageStep {
    int page, step;
};
constexpr LoadsPageStep loadsPageSteps[] = {
    {loads::LoadCasePage, 41}, {loads::CyclicPage, 42}, {loads::DistributedPage, 43}, {loads::GroupEffectPage, 44}};

}  // namespace

void tabChanged(MessageRecordType& record) {
    const int INFO = record.value2;
    for (const LoadsPageStep& s : loadsPageSteps)
        if (s.page == INFO) INPUTSTEP = s.step;
    switch (INFO) {
        case soillayer::BasicPage:
        case soillayer::AdvancedPage: soilLayerTabChanged(INFO); break;
        // The load case page is filled anew with the cases, as the other pages are set from
        // their options: the Loads dialog opens on another page, and fields left from an earlier
        // showing would be stored over the cases by the page's OK.
        case loads::LoadCasePage:
        case loads::CyclicPage:
        case loads::DistributedPage:
        case loads::GroupEffectPage: loadsTabChanged(INFO); break;
        default: break;
    }
}
