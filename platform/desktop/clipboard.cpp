/*
 * Wraps the application's Qt clipboard. The queries look at the MIME data it holds at that moment,
 * the puts hand it a newly allocated QMimeData, and the getters return copies the caller owns. The
 * image, text and data getters first ask the matching query, so missing content gives nullptr or
 * nullopt, not an empty value. One flag, set by holdClipboardElsewhere, makes text puts refuse;
 * image and data puts do not look at it.
 */
#include "platform/desktop/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/qt/qtsurface.h"
#include "platform/qt/qttext.h"

namespace plat {

namespace {
bool heldElsewhere = false;
const QMimeData* contents() { return QApplication::clipboard()->mimeData(); }
// The clipboard takes ownership of the object, so a caller neither deletes it nor uses it
// afterwards.
void put(QMimeData* data) { QApplication::clipboard()->setMimeData(data); }
}  // namespace

bool clipboardEmpty() {
    const QMimeData* m = contents();
    return !m || m->formats().isEmpty();
}
bool clipboardHasText() { return contents() && contents()->hasText(); }
bool clipboardHasImage() { return contents() && contents()->hasImage(); }
bool clipboardHasData(const std::string& mimeType) {
    return contents() && contents()->hasFormat(QString::fromStdString(mimeType));
}

std::vector<std::string> clipboardFormats() {
    std::vector<std::string> out;
    if (const QMimeData* m = contents())
        for (const QString& f : m->formats()) out.push_back(f.toStdString());
    return out;
}

void clipboardPutImage(const Surface& image) {
    auto* data = new QMimeData;
    data->setImageData(qtImage(image).copy());
    put(data);
}

// The caller supplies at least width x height values, since the loops index all of them row by
// row.
void clipboardPutPixels(const std::vector<int>& pixels, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Red is the lowest byte here: 255 is pure red and 65280 (255 x 256) pure green.
            const int p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            row[x] = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
        }
    }
    auto* data = new QMimeData;
    data->setImageData(image);
    put(data);
}

bool clipboardPutText(const std::string& text) {
    if (heldElsewhere) return false;
    auto* data = new QMimeData;
    data->setText(qtText(text));
    put(data);
    return true;
}

void holdClipboardElsewhere(bool held) { heldElsewhere = held; }

void clipboardPutData(const std::string& mimeType, const std::vector<char>& bytes) {
    auto* data = new QMimeData;
    data->setData(QString::fromStdString(mimeType), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    put(data);
}

std::unique_ptr<Surface> clipboardImage() {
    if (!clipboardHasImage()) return nullptr;
    const QImage image = qvariant_cast<QImage>(contents()->imageData());
    // The clipboard can announce an image whose data does not convert to one; that counts as no
    // image.
    if (image.isNull()) return nullptr;
    auto s = std::make_unique<Surface>(image.width(), image.height());
    qtImage(*s) = image.convertToFormat(qtImage(*s).format());
    return s;
}

std::optional<std::string> clipboardText() {
    if (!clipboardHasText()) return std::nullopt;
    return contents()->text().toStdString();
}

std::optional<std::vector<char>> clipboardData(const std::string& mimeType) {
    if (!clipboardHasData(mimeType)) return std::nullopt;
    const QByteArray b = contents()->data(QString::fromStdString(mimeType));
    return std::vector<char>(b.begin(), b.end());
}

}  // namespace plat
