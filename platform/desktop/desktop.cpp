/*
 * Answers questions about the desktop by asking Qt at the time of each call. Nothing is kept
 * between calls, so a changed palette or font shows at the next one. Each lookup maps one of the
 * header's enums to its Qt counterpart and turns the answer into plain integers and strings, so
 * callers need no Qt types. The palette, the fonts and the double-click time come from
 * QApplication, so the application object must exist first.
 */
#include "platform/desktop/desktop.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QStandardPaths>

#include "platform/drawing/fonts.h"

namespace plat {

int systemColour(SystemColour role) {
    const QPalette p = QApplication::palette();
    QColor c;
    switch (role) {
        case SystemColour::Text: c = p.color(QPalette::Text); break;
        case SystemColour::Base: c = p.color(QPalette::Base); break;
        case SystemColour::WindowText: c = p.color(QPalette::WindowText); break;
        case SystemColour::Window: c = p.color(QPalette::Window); break;
        case SystemColour::ButtonText: c = p.color(QPalette::ButtonText); break;
        case SystemColour::Button: c = p.color(QPalette::Button); break;
        case SystemColour::HighlightedText: c = p.color(QPalette::HighlightedText); break;
        case SystemColour::Highlight: c = p.color(QPalette::Highlight); break;
        case SystemColour::Light: c = p.color(QPalette::Light); break;
        case SystemColour::Midlight: c = p.color(QPalette::Midlight); break;
        case SystemColour::Dark: c = p.color(QPalette::Dark); break;
        case SystemColour::Shadow: c = p.color(QPalette::Shadow); break;
        case SystemColour::ToolTipText: c = p.color(QPalette::ToolTipText); break;
        case SystemColour::ToolTipBase: c = p.color(QPalette::ToolTipBase); break;
        // Disabled text is no role of its own in Qt: it is the window text taken from the
        // palette's disabled group.
        case SystemColour::DisabledText: c = p.color(QPalette::Disabled, QPalette::WindowText); break;
    }
    // For example, red 255, green 128 and blue 0 give 255 + 256 x 128 = 33023.
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

FontInfo systemFont(SystemFont kind) {
    // The dialog font the resources name, as the face substitution resolves it.
    if (kind == SystemFont::Dialog) return FontInfo{mappedFace("MS Shell Dlg"), 8};
    QFont f;
    switch (kind) {
        // Already answered above; the case stays so that the switch names each kind.
        case SystemFont::Dialog: break;
        case SystemFont::Menu: f = QApplication::font("QMenu"); break;
        case SystemFont::StatusBar: f = QApplication::font("QStatusBar"); break;
        case SystemFont::MessageBox: f = QApplication::font("QMessageBox"); break;
    }
    // QFontInfo describes the font the system really matched, which can differ from the family and
    // size the QFont asks for.
    const QFontInfo info(f);
    return FontInfo{info.family().toStdString(), info.pointSize(), static_cast<int>(info.weight()), info.italic(),
                    info.underline()};
}

std::string standardFolder(StandardFolder kind) {
    QStandardPaths::StandardLocation where = QStandardPaths::HomeLocation;
    switch (kind) {
        case StandardFolder::Home: where = QStandardPaths::HomeLocation; break;
        case StandardFolder::Desktop: where = QStandardPaths::DesktopLocation; break;
        case StandardFolder::Documents: where = QStandardPaths::DocumentsLocation; break;
        case StandardFolder::Music: where = QStandardPaths::MusicLocation; break;
        case StandardFolder::Movies: where = QStandardPaths::MoviesLocation; break;
        case StandardFolder::Pictures: where = QStandardPaths::PicturesLocation; break;
        case StandardFolder::Fonts: where = QStandardPaths::FontsLocation; break;
        case StandardFolder::Data: where = QStandardPaths::GenericDataLocation; break;
        case StandardFolder::Cache: where = QStandardPaths::GenericCacheLocation; break;
        case StandardFolder::Applications: where = QStandardPaths::ApplicationsLocation; break;
    }
    // Qt gives one folder per kind here, the one the user can write to, not the full list of
    // places it would search.
    return QStandardPaths::writableLocation(where).toStdString();
}

// A fixed answer: the device is not asked.
int mouseButtonCount() { return 3; }

int doubleClickMilliseconds() { return QApplication::doubleClickInterval(); }

}  // namespace plat
