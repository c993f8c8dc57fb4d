#include "platform/desktop/launcher.h"

#include <memory>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/desktop/desktopentries.h"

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

// The document or address opens in the application the desktop associates with its type,
// started here as the desktop starts it: whether there is one is known at once, and nothing is
// left running for this program to wait for or reap.
bool DesktopLauncher::openUrl(const std::string& url) {
    const QString text = QString::fromStdString(url);
    if (!text.startsWith(QLatin1String("file://"))) {
        const QUrl address(text, QUrl::TolerantMode);
        const auto application = desktopApplicationFor("x-scheme-handler/" + address.scheme().toLower().toStdString());
        return application && startDesktopEntry(*application, {}, address.toEncoded().toStdString());
    }
    // A local path as it is (blanks, "#" in a name), the anchor after its last "#".
    const qsizetype hash = text.lastIndexOf(QLatin1Char('#'));
    const bool anchored = hash > 7 && !QFileInfo::exists(text.mid(7));
    const QString path = anchored ? text.mid(7, hash - 7) : text.mid(7);
    QUrl local = QUrl::fromLocalFile(path);
    if (anchored) local.setFragment(text.mid(hash + 1));
    const auto application = desktopApplicationFor(mimeTypeOfFile(path.toStdString()));
    return application && startDesktopEntry(*application, path.toStdString(), local.toEncoded().toStdString());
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
