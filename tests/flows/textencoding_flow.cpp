// The engineer whose project path holds a letter beyond ASCII: the 3D pane writes the path
// with that letter, not with the two characters of its bytes taken one by one.
#include <QColor>
#include <QImage>

#include <string>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "view3d/view3dids.h"

namespace {

// The right end of the path at the foot of the 3D pane: the last column holding blue text in
// the picture's lowest tenth.
int pathEnd(flows::Program& p) {
    const QImage image = p.grab(flows::Target::dialogField(view3d::Pane, view3d::Picture));
    int end = -1;
    for (int y = image.height() * 9 / 10; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100) end = std::max(end, x);
        }
    return end;
}

}  // namespace

// "ü" and "u" are as wide in the pane's font; its two bytes read as Latin-1 ("Ã¼") are wider.
FLOW_ARGS(TextEncoding, TheThreeDPaneWritesAPathWithAnUmlautWhole,
          flows::projectsBeforeStart({{"Br\xc3\xbc" "cke.grp", nullptr}, {"Brucke.grp", nullptr}})) {
    const int umlaut = pathEnd(p);
    ASSERT_GT(umlaut, 0);
    p.answers().answerFile(p.path("Brucke.grp"));
    p.menu({"File", "Open"});
    const int plain = pathEnd(p);
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(umlaut, plain, 1);
}
