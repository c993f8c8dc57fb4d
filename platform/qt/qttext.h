#pragma once
// The program's texts as the window system's and back, by the program's one rule for the letters
// of its texts (platform/letters/windows1252): every widget shows a text's letters alike.
#include <QString>

#include <string>
#include <string_view>

#include "platform/letters/windows1252.h"

namespace plat {

QString qtText(std::string_view text);
// What a widget holds, as the program's text: UTF-8.
std::string programText(const QString& text);
// What the engineer made of a text the program gave, in that text's form (editedText): the
// widget keeps whether the text it was given held one-byte letters.
std::string editedProgramText(const QString& text, bool oneByteLetters);

}  // namespace plat
