/*
 * Gives ascent plus descent of the substituted face, without line spacing; an em size below 1 is
 * measured as 1.
 */
#include "platform/drawing/fontcellheight.h"

#include <algorithm>
#include <string>

#include <QFont>
#include <QFontMetrics>

#include "platform/drawing/fonts.h"

namespace plat {

int fontCellHeight(std::string_view face, int emPixels) {
    QFont f(QString::fromStdString(mappedFace(face)));
    f.setPixelSize(std::max(1, emPixels));
    const QFontMetrics m(f);
    return m.ascent() + m.descent();
}

}  // namespace plat
