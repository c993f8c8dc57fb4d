#include "app/projectdialogs/titleinfo.h"

#include <algorithm>
#include <string>

#include "app/projectdialogs/projectdialogids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace projectdialogs;

void LOADTITLEINFO() {
    WDialogSelect(TitleDialog);
    WDialogTitle(std::nullopt, TitleIcon);
    WDialogPutString(TitleField, PROJECTTITLE.view());
    WDialogPutString(JobField, JOBNUMBER.view());
    WDialogPutString(DateField, std::string(vl::stripped(PROJECTDATE.view())) + " " +
                                    std::string(vl::stripped(PROJECTTIME.view())));
    WDialogPutString(EngineerField, DESIGNENGINEER.view());
    WDialogPutString(DescriptionField, PROJECTDESCRIPTION.view());
    WDialogPutString(ClientField, CLIENTNAME.view());
    // The folder of the project file, not the working folder: that is wherever the program was
    // started or the last file dialog with a folder change (an export, a saved picture) left it,
    // so that "File path" would name a folder the project is not in.
    const std::string path = INPUTFILENAME.trimmed();
    WDialogPutString(FilePathField, path.substr(0, std::max<std::size_t>(path.rfind('/'), 1)));
    WDialogPutString(FileNameField, DISPLAYFILENAME.view());
}

void SAVETITLEINFO() {
    WDialogSelect(TitleDialog);
    WDialogGetString(TitleField, PROJECTTITLE.chars);
    WDialogGetString(JobField, JOBNUMBER.chars);
    WDialogGetString(EngineerField, DESIGNENGINEER.chars);
    WDialogGetString(DescriptionField, PROJECTDESCRIPTION.chars);
    WDialogGetString(ClientField, CLIENTNAME.chars);
}
