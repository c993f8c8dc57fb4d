#include "app/events/tabevents.h"

#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "toolkit/core/messages/wmessageget.h"

void tabChanged(MessageRecordType& record) {
    const int INFO = record.value2;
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
