/*
 * Fills a font request from the caller's face, size and style, runs the dialog through
 * runPlacedModal and writes the choice back when it is confirmed.
 */
#include "toolkit/core/commondialogs/fontdialog.h"

#include <string>

#include "platform/dialogs/answers.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/commondialogplace.h"
#include "toolkit/core/textstylebit.h"

void YYFontDialog(int& answer, int& pointSize, int& style, int& characterSet, int /*templateNumber*/, int& error,
                  int& extendedError, std::span<char> faceName, std::string_view title) {
    plat::FontRequest r;
    r.title = std::string(vl::trimmed(title));
    r.face = std::string(vl::trimmed(std::string_view(faceName.data(), faceName.size())));
    r.pointSize = pointSize;
    r.bold = style & TextStyleBit::Bold;
    r.italic = style & TextStyleBit::Italic;
    plat::FontAnswer a;
    runPlacedModal([&] { a = plat::answers().selectFont(r); });
    error = 0;
    extendedError = 0;
    answer = a.confirmed ? 1 : 2;
    // On a cancel the face, size, style and character set keep the caller's values.
    if (!a.confirmed) return;
    vl::padCopy(a.face, faceName);
    pointSize = a.pointSize;
    // The style is built anew from these two bits, so any other bit passed in is dropped.
    style = (a.bold ? TextStyleBit::Bold : 0) | (a.italic ? TextStyleBit::Italic : 0);
    characterSet = 0;
}
