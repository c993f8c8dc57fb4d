#include "app/events/tabevents.h"

#include "input/load/drawforcepicture.h"
#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/table/wdialog.h"

void tabChanged(MessageRecordType& record) {
    const int INFO = record.value2;
    switch (INFO) {
        case soillayer::BasicPage:
        case soillayer::AdvancedPage: soilLayerTabChanged(INFO); break;
        case loads::LoadCasePage:
            WDialogSelect(loads::LoadCasePage);
            DRAWFORCEPICTURE();
            break;
        case loads::CyclicPage:
        case loads::DistributedPage:
        case loads::GroupEffectPage: loadsTabChanged(INFO); break;
        default: break;
    }
}
