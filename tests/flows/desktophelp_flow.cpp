// Help on the desktop: the manual and the web pages open in the applications the desktop
// associates with PDF files and web addresses; where it has none that can run, the engineer is
// told so at once, with the manual's path or the page's address, and no program is left behind.
// The desktop's associations are the flow's own (its XDG folders), and a stand-in application
// notes what it was given.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/commands/helpcommands.h"
#include "tests/flows/flowdriver.h"
#include "tests/harness/xdesktop.h"
#include "toolkit/base/registry.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartDialog = 139, kStartNew = 1148;

std::string manual() { return VL_MANUAL_FILE; }

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Only the flow's folders tell the desktop's associations, and a desktop opener that would take
// its time to find nothing lies first on the search path: the program must not wait for one.
void start(flows::Program& p) {
    ::setenv("XDG_DATA_HOME", p.path("share").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", p.path("system").c_str(), 1);
    // The kinds of files are the system's still.
    fs::create_directories(p.path("system"));
    fs::create_directory_symlink("/usr/share/mime", p.path("system/mime"));
    ::setenv("XDG_CONFIG_DIRS", p.path("etc").c_str(), 1);
    ::unsetenv("XDG_CURRENT_DESKTOP");
    writeFile(p.path("bin/xdg-open"), "#!/bin/sh\nsleep 10\nexit 3\n");
    chmod(p.path("bin/xdg-open").c_str(), 0755);
    const std::string path = p.path("bin") + ":" + std::getenv("PATH");
    ::setenv("PATH", path.c_str(), 1);
    p.onGui([] { IOsRegistryPut(INSTALLKEY, fs::path(VL_MANUAL_FILE).parent_path().string(), "InstallDir"); });
    p.click(kStartDialog, kStartNew);
}

// A stand-in application that notes each argument it is given as a line of "opened.txt".
void installApplication(flows::Program& p, const std::string& id, const std::string& exec, const std::string& types) {
    writeFile(p.path("bin/viewer"), "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + p.path("opened.txt") + "'\n");
    chmod(p.path("bin/viewer").c_str(), 0755);
    writeFile(p.path("share/applications/" + id),
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + exec + "\nMimeType=" + types + "\n");
}

void setDefault(flows::Program& p, const std::string& type, const std::string& id) {
    writeFile(p.path(".config/mimeapps.list"), "[Default Applications]\n" + type + "=" + id + "\n");
}

// What the stand-in application noted, once it has noted as many lines (it runs on its own).
std::string opened(flows::Program& p, int lines) {
    std::string text;
    for (int waited = 0; waited < 2000; ++waited) {
        std::ifstream in(p.path("opened.txt"));
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (std::count(text.begin(), text.end(), '\n') >= lines) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
}

// The program's child processes now, ended ones not yet reaped included (the desktop's server
// and window manager aside).
std::vector<std::string> children() {
    std::vector<std::string> found;
    const std::vector<int> desktop = xdesktop::processes();
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (std::find_if(desktop.begin(), desktop.end(), [&](int d) { return std::to_string(d) == pid; }) != desktop.end())
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == ::getpid())
            found.push_back(line.substr(0, close + 1) + " " + state);
    }
    return found;
}

}  // namespace

DESKTOP_FLOW(Help, WithoutAnApplicationForPdfTheManualIsGivenAtOnce) {
    start(p);
    // None at all, a default whose entry is gone, an entry whose program is not there.
    installApplication(p, "vl-missing.desktop", p.path("bin/no-such-viewer") + " %f", "application/pdf;");
    std::size_t times = 0;
    for (const std::string association : {"", "vl-gone.desktop", "vl-missing.desktop"}) {
        if (!association.empty()) setDefault(p, "application/pdf", association);
        p.answers().answerMessageBox(plat::ButtonOk);
        p.menu({"Help", "Program Help"});
        const std::vector<std::string> told = p.messages();
        ASSERT_EQ(told.size(), ++times) << "association \"" << association << "\"";
        EXPECT_EQ(told.back(), "The user manual could not be opened:\r\n" + manual());
    }
    EXPECT_EQ(children(), std::vector<std::string>());
}

DESKTOP_FLOW(Help, TheManualOpensInTheDesktopsPdfApplication) {
    start(p);
    installApplication(p, "vl-viewer.desktop", p.path("bin/viewer") + " --page 1 %f", "application/pdf;");
    setDefault(p, "application/pdf", "vl-viewer.desktop");
    p.menu({"Help", "Program Help"});
    EXPECT_EQ(opened(p, 3), "--page\n1\n" + manual() + "\n");
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(children(), std::vector<std::string>());
}

DESKTOP_FLOW(Help, AWebPageOpensInTheBrowserOrItsAddressIsGiven) {
    start(p);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"Help", "Online Resources"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0],
              "No program could be found to open the web page. Please open this address in a web browser:\r\n" +
                  std::string(ONLINERESOURCESADDRESS));

    // A browser known only by the types it declares (no default named).
    installApplication(p, "vl-browser.desktop", p.path("bin/viewer") + " %u", "text/html;x-scheme-handler/https;");
    writeFile(p.path("share/applications/mimeinfo.cache"), "[MIME Cache]\nx-scheme-handler/https=vl-browser.desktop;\n");
    p.menu({"Help", "Check Updates"});
    EXPECT_EQ(opened(p, 1), std::string(UPDATESADDRESS) + "\n");
    EXPECT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(children(), std::vector<std::string>());
}
