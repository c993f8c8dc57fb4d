#include "platform/windows/application.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QScreen>
#include <QStyleFactory>

#include <unistd.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "platform/drawing/glcontext.h"
#include "platform/qt/qteventloop.h"
#include "platform/qt/qtfonts.h"
#include "platform/windows/largepages.h"

namespace plat {

namespace {
QApplication* app = nullptr;
QtMessageHandler previousHandler = nullptr;

// The simulated screen has no window manager; its notes about that are noise.
void quietHeadless(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}
QElapsedTimer clock;

// The offscreen platform reads its screens from a file given with the platform name.
QString writeOffscreenConfig(const StartOptions& o) {
    const QString path = QDir::temp().filePath(QStringLiteral("vellisont-screen-%1.json").arg(::getpid()));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(QStringLiteral("{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false,"
                           " \"screens\": [ { \"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2,"
                           " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
                .arg(o.screenWidth)
                .arg(o.screenHeight)
                .toUtf8());
    return path;
}

// Qt's notes while it opens the display, held back until the application stands: without a
// display it would write several lines and abort; the engineer is told in one line instead.
bool saysNoDisplay(const QString& message) {
    return message.contains(QLatin1String("could not connect to display")) ||
           message.contains(QLatin1String("Failed to create wl_display"));
}

QtMessageHandler handlerBeforeStart = nullptr;
bool noDisplay = false;
struct HeldNote {
    QtMsgType type;
    QString category, message;
};
std::vector<HeldNote> heldNotes;

void passOn(QtMsgType type, const char* category, const QString& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    if (handlerBeforeStart) handlerBeforeStart(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(message));
}

void replayHeldNotes() {
    for (const HeldNote& n : heldNotes) passOn(n.type, n.category.toUtf8().constData(), n.message);
    heldNotes.clear();
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (saysNoDisplay(message)) noDisplay = true;
    if (type != QtFatalMsg) {
        heldNotes.push_back({type, QString::fromUtf8(context.category ? context.category : ""), message});
        return;
    }
    if (noDisplay) {
        const QByteArray display = qgetenv("DISPLAY");
        // A DISPLAY set to nothing is told as such: the engineer looks for an empty assignment,
        // not for a missing one.
        const QByteArray where = !qEnvironmentVariableIsSet("DISPLAY") ? QByteArray(" (DISPLAY is not set)")
                                 : display.isEmpty()                   ? QByteArray(" (DISPLAY is set but empty)")
                                                                       : " at DISPLAY=" + display;
        std::fprintf(stderr,
                     "Vellisont: no display found%s; run it on an X display: set DISPLAY to one (DISPLAY=:0), or "
                     "start it with xvfb-run -a.\n",
                     where.constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    replayHeldNotes();
    if (handlerBeforeStart) handlerBeforeStart(type, context, message);
}

// An exit while the application stands (the X connection lost: Qt's handler calls exit(1); the
// toolkit's abnormal exit) would destroy the toolkit's tables after Qt's own globals have gone,
// and every window they hold would reach into them. Nothing more is torn down then: the output
// written so far is flushed and the process ends with the status it was given. The normal end
// stops the application first and runs the destructors as usual.
void endWithoutTeardown(int status, void*) {
    if (!app) return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
}  // namespace

void startApplication(int& argc, char** argv, const StartOptions& options) {
    if (QCoreApplication::instance()) return;
    preferLargePages();
    QString config;
    if (options.headless) {
        config = writeOffscreenConfig(options);
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
        previousHandler = qInstallMessageHandler(quietHeadless);
        for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                              "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME"})
            qunsetenv(v);
    }
    // The media framework's FFmpeg back end plays every common file by itself; set before any
    // thread runs, as the environment is no place to write to later.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (!options.headless) handlerBeforeStart = qInstallMessageHandler(holdWhileStarting);
    app = new QApplication(argc, argv);
    if (!options.headless) {
        qInstallMessageHandler(handlerBeforeStart);
        replayHeldNotes();
    }
    // Registered after Qt's start-up, so that it runs before the destructors of everything made
    // before it, the toolkit's static tables among them.
    ::on_exit(endWithoutTeardown, nullptr);
    // Qt hands the user's locale to the C library. Our own conversions ignore it; pinning the
    // decimal point keeps any library that does not from writing a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    if (!config.isEmpty()) QFile::remove(config);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFaceSubstitutions();
    QApplication::setFont(qtFont(FontSpec{}));
    clock.start();
}

bool applicationStarted() { return QCoreApplication::instance() != nullptr; }

void stopApplication() {
    GlContext::finishPreparing();
    // Widgets the toolkit let go of inside their own handlers are deleted by the loop.
    freeReleasedObjects();
    if (app) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete app;
    app = nullptr;
}

int screenCount() { return static_cast<int>(QGuiApplication::screens().size()); }

ScreenInfo screenInfo(int index) {
    ScreenInfo s;
    const auto screens = QGuiApplication::screens();
    QScreen* screen = (index > 0 && index < screens.size()) ? screens[index] : QGuiApplication::primaryScreen();
    if (!screen) return s;
    const QRect g = screen->geometry();
    s.x = g.x();
    s.y = g.y();
    s.width = g.width();
    s.height = g.height();
    const QRect work = screen->availableGeometry();
    s.workWidth = work.width();
    s.workHeight = work.height();
    s.widthMillimetres = qRound(screen->physicalSize().width());
    s.heightMillimetres = qRound(screen->physicalSize().height());
    s.logicalDpiX = qRound(screen->logicalDotsPerInchX());
    s.logicalDpiY = qRound(screen->logicalDotsPerInchY());
    s.colourDepth = screen->depth();
    return s;
}

void beep() {
    if (QCoreApplication::instance()) QApplication::beep();
}

void setCursorPosition(int x, int y) { QCursor::setPos(x, y); }

long long elapsedMilliseconds() { return clock.isValid() ? clock.elapsed() : 0; }

}  // namespace plat
