#include "platform/desktop/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace plat {

namespace {
DesktopLauncher desktop;
Launcher* installed = nullptr;
// Commands run without waiting, kept so that they can be ended.
std::vector<std::unique_ptr<QProcess>> started;
}  // namespace

Launcher& launcher() { return installed ? *installed : desktop; }
void setLauncher(Launcher* l) { installed = l; }

DesktopLauncher::~DesktopLauncher() = default;

namespace {

// How long the desktop's opener is waited for. One that finds no program ends at once with a
// failure; one still running after this has found a program and handed it the address.
constexpr int kOpenerWaitMs = 3000;
// Openers left running: reaped once they end.
std::vector<pid_t> openersRunning;

void reapOpeners() {
    std::erase_if(openersRunning, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The opener's exit status; 0 also when it still runs after the wait.
int runOpener(const std::string& address) {
    reapOpeners();
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended < 0) return -1;
        if (waited.elapsed() >= kOpenerWaitMs) break;
        usleep(10000);
    }
    openersRunning.push_back(pid);
    return 0;
}

}  // namespace

// The desktop's opener is run and waited for, so that an address nothing can open is a failure
// the caller can tell the user of, not a success.
bool DesktopLauncher::openUrl(const std::string& url) {
    const QString text = QString::fromStdString(url);
    if (!text.startsWith(QLatin1String("file://")))
        return runOpener(QUrl(text, QUrl::TolerantMode).toEncoded().toStdString()) == 0;
    // A local path as it is (blanks, "#" in a name), the anchor after its last "#".
    const qsizetype hash = text.lastIndexOf(QLatin1Char('#'));
    const bool anchored = hash > 7 && !QFileInfo::exists(text.mid(7));
    if (!anchored) return runOpener(url.substr(7)) == 0;
    QUrl local = QUrl::fromLocalFile(text.mid(7, hash - 7));
    local.setFragment(text.mid(hash + 1));
    return runOpener(local.toEncoded().toStdString()) == 0;
}

std::string DesktopLauncher::findProgram(const std::string& name) {
    return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

int DesktopLauncher::run(const std::string& commandLine, bool wait) {
    const QStringList arguments{QStringLiteral("-c"), QString::fromStdString(commandLine)};
    if (wait) {
        const int status = QProcess::execute(QStringLiteral("/bin/sh"), arguments);
        return status < 0 ? -1 : status;
    }
    std::erase_if(started, [](const auto& p) { return p->state() == QProcess::NotRunning; });
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(QStringLiteral("/bin/sh"), arguments);
    if (!p->waitForStarted()) return -1;
    started.push_back(std::move(p));
    return 0;
}

void DesktopLauncher::stopStarted() {
    for (auto& p : started) {
        if (p->state() == QProcess::NotRunning) continue;
        p->kill();
        p->waitForFinished(1000);
    }
    started.clear();
}

bool RecordingLauncher::openUrl(const std::string& url) {
    opened.push_back(url);
    return !refuseOpen;
}

std::string RecordingLauncher::findProgram(const std::string& name) {
    return programs.count(name) ? "/usr/bin/" + name : std::string();
}

int RecordingLauncher::run(const std::string& commandLine, bool wait) {
    runs.push_back({commandLine, wait});
    return wait ? exitStatus : 0;
}

}  // namespace plat
