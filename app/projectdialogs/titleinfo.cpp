/*
 * Copies the project's title record between the model's texts and dialog 101. Both directions
 * select the dialog first, because the field calls carry only a field number. Loading also shows
 * the date, folder and file name, which storing never reads back.
 */
#include "app/projectdialogs/titleinfo.h"

#include <string>

#include "app/projectdialogs/projectdialogids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace projectdialogs;

void LOADTITLEINFO() {
    WDialogSelect(TitleDialog);
    WDialogTitle(std::nullopt, TitleIcon);
    WDialogPutString(TitleField, PROJECTTITLE.view());
    WDialogPutString(JobField, JOBNUMBER.view());
    // Each part is stripped before joining, so padding does not widen the gap; with both blank the
    // field still gets the one joining blank.
    WDialogPutString(DateField, std::string(vl::stripped(PROJECTDATE.view())) + " " +
                                    std::string(vl::stripped(PROJECTTIME.view())));
    WDialogPutString(EngineerField, DESIGNENGINEER.view());
    WDialogPutString(DescriptionField, PROJECTDESCRIPTION.view());
    WDialogPutString(ClientField, CLIENTNAME.view());
    // The working folder, where a new project and the report go: the folder the file dialogs
    // chose last, not necessarily the project file's.
    PathText folder;
    IOsDirName(folder.chars);
    WDialogPutString(FilePathField, folder.trimmed());
    WDialogPutString(FileNameField, DISPLAYFILENAME.view());
}

void SAVETITLEINFO() {
    WDialogSelect(TitleDialog);
    // The fields are read straight into the model's own character storage, so the previous texts
    // are gone at once.
    WDialogGetString(TitleField, PROJECTTITLE.chars);
    WDialogGetString(JobField, JOBNUMBER.chars);
    WDialogGetString(EngineerField, DESIGNENGINEER.chars);
    WDialogGetString(DescriptionField, PROJECTDESCRIPTION.chars);
    WDialogGetString(ClientField, CLIENTNAME.chars);
}
