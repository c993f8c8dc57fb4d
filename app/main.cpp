// The program: the command line kept for the toolkit, the platform started around the main
// program.
#include <string>
#include <vector>

#include "app/ruderi.h"
#include "platform/windows/application.h"
#include "toolkit/base/osservices.h"

int main(int argc, char** argv) {
    vl::setCommandLine(std::vector<std::string>(argv, argv + argc));
    plat::startApplication(argc, argv);
    const int status = RUDERI();
    plat::stopApplication();
    return status;
}
