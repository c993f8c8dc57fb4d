#include "app/commands/helpcommands.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/registry.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/whelp.h"

std::string manualPath() {
    char folder[256];
    int type = -1;
    IOsRegistryGet(INSTALLKEY, folder, "InstallDir", &type);
    const std::string installDir = type < 0 ? std::string() : std::string(vl::stripped({folder, sizeof folder}));
    if (!installDir.empty()) return installDir + "/" + std::string(MANUALNAME);
    char full[256];
    IOsFullPathname(MANUALNAME, full);
    return std::string(vl::trimmed({full, sizeof full}));
}

void programHelpCommand() {
    const std::string path = manualPath();
    WInfoError(1);  // an older error must not be taken for the help's
    WHelpTopic(path);
    if (WInfoError(1) != 0)
        WMessageBox(0, 3, 1, "The user manual could not be opened:\r\n" + path, "Vellisont");
}

void openWebPage(std::string_view address) { WHelpTopic(address); }
