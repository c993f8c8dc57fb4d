#include "app/projectdialogs/titleinfo.h"

#include <algorithm>
#include <string>

#include "app/resid.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int TITLEFIELD = 1153, JOBFIELD = 1154, ENGINEERFIELD = 1072, CLIENTFIELD = 1155, DATEFIELD = 1073,
              DESCRIPTIONFIELD = 1156, FILENAMEFIELD = 1098, FILEPATHFIELD = 1118;
constexpr int TITLEICON = 2022;

}  // namespace

void LOADTITLEINFO() {
    WDialogSelect(IDD_TITLE);
    WDialogTitle(std::nullopt, TITLEICON);
    WDialogPutString(TITLEFIELD, PROJECTTITLE.view());
    WDialogPutString(JOBFIELD, JOBNUMBER.view());
    WDialogPutString(DATEFIELD, std::string(vl::stripped(PROJECTDATE.view())) + " " +
                                    std::string(vl::stripped(PROJECTTIME.view())));
    WDialogPutString(ENGINEERFIELD, DESIGNENGINEER.view());
    WDialogPutString(DESCRIPTIONFIELD, PROJECTDESCRIPTION.view());
    WDialogPutString(CLIENTFIELD, CLIENTNAME.view());
    // The project's own folder: a file dialog elsewhere may have moved the working directory.
    const std::string path = INPUTFILENAME.trimmed();
    WDialogPutString(FILEPATHFIELD, path.substr(0, std::max<std::size_t>(path.rfind('/'), 1)));
    WDialogPutString(FILENAMEFIELD, DISPLAYFILENAME.view());
}

void SAVETITLEINFO() {
    WDialogSelect(IDD_TITLE);
    WDialogGetString(TITLEFIELD, PROJECTTITLE.chars);
    WDialogGetString(JOBFIELD, JOBNUMBER.chars);
    WDialogGetString(ENGINEERFIELD, DESIGNENGINEER.chars);
    WDialogGetString(DESCRIPTIONFIELD, PROJECTDESCRIPTION.chars);
    WDialogGetString(CLIENTFIELD, CLIENTNAME.chars);
}
