#include "platform/desktop/mediaplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

// The video's picture: in a window's area at its own size, or over the whole screen scaled to
// fit, black around it.
class VideoArea : public QWidget {
public:
    using QWidget::QWidget;
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!isWindow()) {
            p.drawImage(rect(), picture);
            return;
        }
        p.fillRect(rect(), Qt::black);
        if (picture.isNull()) return;
        const QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), picture);
    }
};

// Runs the event loop until done() or the time is up: windows paint and frames arrive, while
// the user's input waits for the program's next look at it. A timer wakes the loop when
// nothing else does.
void waitFor(const std::function<bool()>& done, int milliseconds) {
    QTimer tick;
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

constexpr int kOpenTime = 10000;  // a file not read by then is taken as no media
constexpr int kOverrun = 10000;   // how long past its length a waited play may take
constexpr int kFrameTime = 2000;  // how long the frame reached may take to come

}  // namespace

struct MediaPlayer::Impl {
    QVideoSink sink;  // before the player, which outlives its use of it
    QMediaPlayer player;
    QPointer<VideoArea> area;
    std::unique_ptr<VideoArea> screen;
    bool fullScreen = false;
    bool running = false;
    // Played to the end of the media: the framework reports the last frame's start as its
    // position, or the end, as its threads happen to run; the position is then the length.
    bool atEnd = false;
    int stopAt = -1;
    bool stoppedAtPoint = false;  // the last play ended at its end point, not at the media's end
    // The start and end of the frame last shown, in microseconds (-1: not given); none yet.
    std::optional<std::pair<qint64, qint64>> shownTimes;
    int waiting = 0;
    bool finishPending = false;
    std::function<void()> finished;
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    // The decoder runs ahead of the position it reports: a frame past a stretch's end point
    // may reach the sink after the stretch stopped, and would stand in for the frame reached.
    bool pastEndPoint(const QVideoFrame& frame) const {
        return stopAt >= 0 && frame.startTime() >= 0 && frame.startTime() > qint64(stopAt) * 1000;
    }

    // The picture shows the frame at a time in microseconds (the frame reached may come after
    // the play stopped); a frame without an end time is taken to last until the next, and one
    // without times at all tells nothing to wait for.
    bool showsFrameAt(qint64 at) const {
        if (!shownTimes) return false;
        const auto [start, end] = *shownTimes;
        return start < 0 || (start <= at && (end <= start || at < end));
    }

    void showFrame(const QVideoFrame& frame) {
        if (pastEndPoint(frame)) return;
        const QImage picture = frame.toImage();
        if (picture.isNull()) return;
        shownTimes = {frame.startTime(), frame.endTime()};
        if (area) {
            area->picture = picture;
            if (area->size() != picture.size()) area->resize(picture.size());
            area->show();
            area->update();
        }
        if (screen && screen->isVisible()) {
            screen->picture = picture;
            screen->update();
        }
    }

    void stopped(bool reachedEnd) {
        running = false;
        if (screen) screen->hide();
        if (!reachedEnd) return;
        if (waiting > 0) finishPending = true;
        else tellFinished();
    }

    // The handler runs from the loop, so that it may destroy the player.
    void tellFinished() {
        std::weak_ptr<int> token = alive;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, token] {
                if (token.expired() || !finished) return;
                if (waiting > 0) {
                    finishPending = true;
                    return;
                }
                const std::function<void()> handler = finished;
                handler();
            },
            Qt::QueuedConnection);
    }
};

MediaPlayer::MediaPlayer(std::unique_ptr<Impl> d) : d_(std::move(d)) {}

MediaPlayer::~MediaPlayer() {
    d_->player.stop();
    delete d_->area.data();
}

std::unique_ptr<MediaPlayer> MediaPlayer::open(const std::string& path, MediaOpenError& error) {
    error = MediaOpenError::None;
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile()) {
        error = MediaOpenError::NoFile;
        return nullptr;
    }
    auto d = std::make_unique<Impl>();
    if (!d->player.isAvailable()) {
        error = MediaOpenError::NoFramework;
        return nullptr;
    }
    QMediaPlayer& player = d->player;
    player.setVideoSink(&d->sink);
    player.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    waitFor(
        [&player] {
            const QMediaPlayer::MediaStatus s = player.mediaStatus();
            return player.error() != QMediaPlayer::NoError || s == QMediaPlayer::LoadedMedia ||
                   s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::InvalidMedia;
        },
        kOpenTime);
    const QMediaPlayer::MediaStatus s = player.mediaStatus();
    if (player.error() != QMediaPlayer::NoError || (s != QMediaPlayer::LoadedMedia && s != QMediaPlayer::BufferedMedia)) {
        error = MediaOpenError::NotMedia;
        return nullptr;
    }
    Impl* p = d.get();
    QObject::connect(&d->sink, &QVideoSink::videoFrameChanged, &player, [p](const QVideoFrame& f) { p->showFrame(f); });
    QObject::connect(&player, &QMediaPlayer::positionChanged, &player, [p](qint64 position) {
        if (!p->running || p->stopAt < 0 || position < p->stopAt) return;
        // A stretch ends at its end point exactly, whatever frame the framework reached.
        p->player.pause();
        p->player.setPosition(p->stopAt);
        p->stoppedAtPoint = true;
        p->stopped(true);
    });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, [p](QMediaPlayer::MediaStatus status) {
        if (p->running && status == QMediaPlayer::EndOfMedia) {
            p->atEnd = true;
            p->stopped(true);
        }
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &player, [p] {
        if (p->running) p->stopped(true);
    });
    return std::unique_ptr<MediaPlayer>(new MediaPlayer(std::move(d)));
}

int MediaPlayer::length() const { return static_cast<int>(d_->player.duration()); }

int MediaPlayer::position() const {
    return d_->atEnd && !d_->running ? length() : static_cast<int>(d_->player.position());
}

bool MediaPlayer::playing() const { return d_->running; }

void MediaPlayer::showIn(Widget* area) {
    delete d_->area.data();
    QWidget* parent = area ? qtWidget(*area) : nullptr;
    if (!parent) return;
    d_->area = new VideoArea(parent);
    d_->area->setAttribute(Qt::WA_TransparentForMouseEvents);
    d_->area->hide();  // shown with its first picture, at that picture's size
}

void MediaPlayer::setFullScreen(bool fullScreen) { d_->fullScreen = fullScreen; }

void MediaPlayer::play(int from, int to, bool wait) {
    Impl& d = *d_;
    d.atEnd = false;
    d.stoppedAtPoint = false;
    if (from >= 0) d.player.setPosition(from);
    d.stopAt = to;
    if (d.fullScreen) {
        if (!d.screen) d.screen = std::make_unique<VideoArea>();
        if (d.area) d.screen->picture = d.area->picture;
        if (const QScreen* s = QGuiApplication::primaryScreen()) d.screen->setGeometry(s->geometry());
        d.screen->showFullScreen();
    }
    d.running = true;
    d.finishPending = false;
    d.player.play();
    if (!wait) return;
    ++d.waiting;
    const int end = to >= 0 ? to : length();
    waitFor([&d] { return !d.running; }, std::max(0, end - position()) + kOverrun);
    --d.waiting;
    if (d.running) stop();  // the framework never got there
    // The picture ends on the frame reached: the one at the end point, or the media's last.
    const qint64 reached = d.stoppedAtPoint ? qint64(d.stopAt) * 1000 : d.atEnd ? qint64(length()) * 1000 - 1 : -1;
    if (reached >= 0) waitFor([&d, reached] { return d.showsFrameAt(reached); }, kFrameTime);
    if (d.finishPending) {
        d.finishPending = false;
        d.tellFinished();
    }
}

void MediaPlayer::stop() {
    d_->player.pause();
    d_->stopped(false);
}

void MediaPlayer::setFinishedHandler(std::function<void()> handler) { d_->finished = std::move(handler); }

Rect MediaPlayer::videoRect() const {
    const QWidget* w = d_->screen && d_->screen->isVisible() ? d_->screen.get() : d_->area.data();
    if (!w || !w->isVisible()) return {};
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return {at.x(), at.y(), w->width(), w->height()};
}

}  // namespace plat
