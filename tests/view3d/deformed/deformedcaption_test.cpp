// The caption of the deformed view and the sign tags, as the user reads them.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "tests/view3d/deformed/deformedfixture.h"
#include "tests/view3d/scenemodel.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"

namespace {

std::string caption() { return VIEW3DSTATE.VIEW3DCAPTION.trimmed(); }

}  // namespace

TEST_F(Deformed, ShearCaptionNamesBothExtremesOnSevenLines) {
    PILELG(4) = 20;
    SFUW(2, 1) = 12.5;
    SFUW(4, 11) = -3.25;
    build(6);
    EXPECT_EQ(caption(),
              "Shear Force Qx: \r\n\r\nMax = 12.500 kN\r\n[Pile 2 at Node 1 - 0.0 m below Pile Top]    \r\n\r\n"
              "Min = -3.250 kN\r\n[Pile 4 at Node 11 - 4.0 m below Pile Top]");
    EXPECT_EQ(VIEW3DSTATE.CAPTIONTEXT(1).trimmed(), "       12.500");
    EXPECT_EQ(VIEW3DSTATE.CAPTIONTEXT(7).trimmed(), "  4");
}

TEST_F(Deformed, ResultantDeflectionAndDeformedShapeShareTheMaximumOnlyCaption) {
    // The largest deflection lies on a hidden pile: it is still named.
    DISPUV(3, 51) = 0.03;
    DISPUW(3, 51) = -0.04;
    DISPUW(1, 1) = -0.045;
    PILE3DSELECT(3) = 0;
    const std::string expected = "Displacement Uxz: \r\n\r\nMax = 0.05000 m\r\n[Pile 3 at Node 51 - 25.0 m below Pile Top]";
    build(1);
    EXPECT_EQ(caption(), expected);
    build(10);
    EXPECT_EQ(caption(), expected);
    // The minimum is found all the same.
    EXPECT_EQ(VIEW3DSTATE.CAPTIONTEXT(6).trimmed(), "      0.00000");
}

TEST_F(Deformed, AxialCaptionSaysCompressionAndTension) {
    PAFORCE(1, 1) = 800;
    PAFORCE(4, 51) = -200;
    build(11);
    EXPECT_EQ(caption(),
              "Axial Force Fy: \r\n\r\nMax (Compression) = 800.000 kN\r\n[Pile 1 at Node 1 - 0.0 m below Pile Top]    "
              "\r\n\r\nMin (Tension) = -200.000 kN\r\n[Pile 4 at Node 51 - 25.0 m below Pile Top]");
}

TEST_F(Deformed, NumberTooWideForItsFieldShowsAsterisks) {
    BMUV(2, 2) = 2e9;
    build(4);
    EXPECT_EQ(caption(),
              "Bending Moment Mx: \r\n\r\nMax = ********** kN.m\r\n[Pile 2 at Node 2 - 0.5 m below Pile Top]    \r\n\r\n"
              "Min = 0.000 kN.m\r\n[Pile 1 at Node 1 - 0.0 m below Pile Top]");
}

TEST_F(Deformed, TitlesFollowTheQuantity) {
    const char* titles[] = {"Displacement Uxz: ", "Displacement Ux: ", "Displacement Uz: ", "Bending Moment Mx: ",
                            "Bending Moment Mz: ", "Shear Force Qx: ", "Shear Force Qz: ", "Soil Reaction SRx: ",
                            "Soil Reaction SRz: ", "Displacement Uxz: ", "Axial Force Fy: "};
    for (int q = 1; q <= 11; ++q) {
        build(q);
        // The title, then a blank line before the extremes.
        EXPECT_EQ(caption().substr(0, std::string(titles[q - 1]).size() + 4), std::string(titles[q - 1]) + "\r\n\r\n")
            << q;
    }
    // A value that names no result leaves the caption of the last build, and draws neither a
    // diagram nor the markers: as many vertices as the deformed shape, which has neither.
    build(10);
    const int withoutDiagram = W3dInfo(1);
    build(11);
    for (int q : {0, 12, -3}) {
        build(q);
        EXPECT_EQ(caption().substr(0, 16), "Axial Force Fy: ") << q;
        EXPECT_EQ(W3dInfo(1), withoutDiagram) << q;
    }
}

TEST_F(Deformed, SignTagsMarkNegativeAndNaNNodes) {
    BMUV(1, 1) = 0.0;
    BMUV(1, 2) = std::numeric_limits<double>::quiet_NaN();
    BMUV(1, 3) = -1.0;
    BMUV(1, 4) = 2.0;
    const DeformedWork& w = build(4);
    EXPECT_EQ(w.POSTAG(1, 1), 1);
    EXPECT_EQ(w.POSTAG(1, 2), 0);
    EXPECT_EQ(w.POSTAG(1, 3), 0);
    EXPECT_EQ(w.POSTAG(1, 4), 1);
    // The NaN node's pile vertex stays on the pile.
    EXPECT_EQ(vertexAt(w.DISPLAYARROWFROM(1, 2)).z, static_cast<float>(w.NODE3DZ(1, 2)));
    EXPECT_EQ(vertexAt(w.DISPLAYARROWFROM(1, 2)).y, static_cast<float>(w.NODE3DY(1, 2)));
    EXPECT_EQ(caption().substr(0, 35), "Bending Moment Mx: \r\n\r\nMax = 2.000 ");
    // The resultant keeps every tag at 1.
    DISPUV(1, 1) = -0.01;
    EXPECT_EQ(build(1).POSTAG(1, 1), 1);
}

TEST_F(Deformed, GroupWithoutPilesIsCaptionedByItsTitleAlone) {
    PILEN = 0;
    VIEW3DSTATE.options.SHOWGLOBALAXES = 1;
    VIEW3DSTATE.options.SHOWPILELOADS = 1;
    VIEW3DSTATE.options.SHOWPILECAP = 1;
    VIEW3DSTATE.options.CONTOUROPTION = 2;
    build(4);
    EXPECT_EQ(caption(), "Bending Moment Mx:");
    // Neither a cap nor soil boxes over no pile: their extent would be that of no pile at all.
    EXPECT_TRUE(facetsOfColour(CAPCOLOR3D).empty());
    EXPECT_TRUE(facetsOfColour(LAYERCOLOR(1)).empty());
    build(10);
    EXPECT_EQ(caption(), "Displacement Uxz:");
}
