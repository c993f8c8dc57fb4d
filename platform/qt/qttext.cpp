/*
 * Carries text between the program's byte strings and Qt's strings through UTF-8: textLetters
 * prepares the way in, editedText the way back after an edit.
 */
#include "platform/qt/qttext.h"

#include "platform/letters/windows1252.h"

namespace plat {

QString qtText(std::string_view text) {
    const std::string letters = textLetters(text);
    return QString::fromUtf8(letters.data(), static_cast<qsizetype>(letters.size()));
}

std::string programText(const QString& text) { return text.toStdString(); }

std::string editedProgramText(const QString& text, bool oneByteLetters) {
    return editedText(programText(text), oneByteLetters);
}

}  // namespace plat
