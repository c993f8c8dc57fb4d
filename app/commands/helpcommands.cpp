#include "app/commands/helpcommands.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/registry.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/desktop/whelp.h"

std::string manualPath() {
    char folder[256];
    int type = -1;
    IOsRegistryGet(INSTALLKEY, folder, "InstallDir", &type);
    const std::string installDir = type < 0 ? std::string() : std::string(vl::stripped({folder, sizeof folder}));
    if (!installDir.empty()) return installDir + "/" + std::string(MANUALNAME);
    // Installed without the setting, the manual lies beside the program; the working directory
    // follows the file dialogs, so it is no place to look for it.
    char program[4096];
    IOsArgument(0, program);
    std::string programFolder(vl::trimmed({program, sizeof program}));
    programFolder.erase(programFolder.rfind('/') + 1);
    return programFolder + std::string(MANUALNAME);
}

void programHelpCommand() {
    const std::string path = manualPath();
    WInfoError(InfoError::LastError);  // an older error must not be taken for the help's
    WHelpTopic(path);
    if (WInfoError(InfoError::LastError) != 0)
        WMessageBox(0, 3, 1, "The user manual could not be opened:\r\n" + path, "Vellisont");
}

void openWebPage(std::string_view address) {
    WInfoError(InfoError::LastError);  // an older error must not be taken for the browser's
    WHelpTopic(address);
    if (WInfoError(InfoError::LastError) != 0)
        WMessageBox(0, 3, 1,
                    "No program could be found to open the web page. Please open this address in a web browser:\r\n" +
                        std::string(address),
                    "Vellisont");
}
