/*
 * Brackets a test's use of the toolkit: the throwing exit handler is set before the reset and
 * WInitialise, so it covers the start too, and is removed only after the closing events are
 * served.
 */
#include "tests/harness/toolkitstart.h"

#include <stdexcept>
#include <string>

#include "platform/windows/userinput.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/winitialise.h"

namespace harness {

void startToolkit() {
    vl::setProcessExitHandler([](int code) { throw std::runtime_error("exit " + std::to_string(code)); });
    resetToolkitStart();
    WInitialise();
}

void stopToolkit() {
    WindowCloseAll();
    plat::processPendingEvents();
    vl::setProcessExitHandler(nullptr);
}

}  // namespace harness
