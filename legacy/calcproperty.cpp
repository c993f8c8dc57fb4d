/*
 * Turns the shape and dimensions in the pile dialog into perimeter, area and second moment of
 * area. The dimension fields change meaning with the shape: the first is a diameter for the round
 * shapes and the octagon, a width for the rectangle and the H section. The three result fields are
 * put after the switch, so an unknown shape returns before touching them.
 */
#include "legacy/calcproperty.h"

#include "legacy/legacyids.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace singlepile;

void CALCPROPERTY() {
    constexpr double PI = 3.141592653589793;
    WDialogSelect(PileDialog);
    int ISET = 0;
    WDialogGetRadioButton(ShapeRadio, &ISET);
    double perimeter = 0.0, AB = 0.0, second = 0.0;
    switch (ISET) {
    case 1: {
        double D = 0.0;
        WDialogGetDouble(FirstDimension, D);
        perimeter = PI * D;
        AB = PI * D * D * 0.25;
        // 0.015625 is 1/64, from the circle's pi D^4 / 64.
        second = PI * ((D * D) * (D * D)) * 0.015625;
        break;
    }
    case 2: {
        double W = 0.0, H = 0.0;
        WDialogGetDouble(FirstDimension, W);
        WDialogGetDouble(SecondDimension, H);
        perimeter = 2.0 * (W + H);
        AB = W * H;
        second = W * (H * H * H) / 12.0;
        break;
    }
    case 3: {
        // A regular octagon D across the flats: side t D, apothem D / 2, c the cosine of half
        // the angle a side subtends at the centre.
        double D = 0.0;
        WDialogGetDouble(FirstDimension, D);
        // 2.4142 is 1 + sqrt(2), so t = 0.4142 is the tangent of 22.5 degrees.
        const double t = 1.0 / 2.414213562373095;
        const double c2 = 1.0 / (1.0 + t * t);
        perimeter = 8.0 * D / 2.414213562373095;
        AB = 2.0 * t * D * D;
        // For D = 1 the area is 0.8284 and this gives 0.0547.
        second = (AB / 12.0) * (0.25 * D * D) * (2.0 * c2 + 1.0) / c2;
        break;
    }
    case 4: {
        // The enclosing rectangle less the two side openings beside the web.
        double W = 0.0, H = 0.0, tf = 0.0, tw = 0.0;
        WDialogGetDouble(FirstDimension, W);
        WDialogGetDouble(SecondDimension, H);
        WDialogGetDouble(ThirdDimension, tf);
        WDialogGetDouble(FourthDimension, tw);
        perimeter = 2.0 * (W + H);
        AB = W * H;
        // The clear height between the flanges: H = 0.4 and tf = 0.02 leave 0.36.
        const double h = H - 2.0 * tf;
        second = W * (H * H * H) / 12.0 - (W - tw) * (h * h * h) / 12.0;
        break;
    }
    case 5: {
        double D = 0.0, D2 = 0.0;
        WDialogGetDouble(FirstDimension, D);
        WDialogGetDouble(SecondDimension, D2);
        perimeter = PI * D;
        AB = PI * (D * D - D2 * D2) * 0.25;
        second = PI * ((D * D) * (D * D) - (D2 * D2) * (D2 * D2)) * 0.015625;
        break;
    }
    default:
        return;
    }
    WDialogPutDouble(PerimeterField, perimeter);
    WDialogPutDouble(AreaField, AB);
    WDialogPutDouble(InertiaField, second);
}
