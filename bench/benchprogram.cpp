/*
 * Brings the toolkit up in dependency order: the application first, then the layers and resources,
 * then the toolkit's initialisation, and last the main window, which needs them all.
 */
#include "bench/benchprogram.h"

#include "bench/benchapplication.h"
#include "resources/resources.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/toolkitlayers.h"

void startBenchProgram(const char* name) {
    startBenchApplication(name);
    bindToolkitLayers();
    res::useCatalogue(nullptr);
    WInitialise();
    WindowOpen({.flags = 7, .width = 1366, .height = 768, .title = "Main"});
}
