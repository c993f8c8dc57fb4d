#pragma once
// An opened project whose 3D routines are recorders, with a view of the opening's kind: eye
// distance D0 with its limits and step, and a turned view matrix.
#include <string>

#include "app/shellhooks.h"
#include "model/view3dstate.h"
#include "tests/app/shellfixture.h"
#include "toolkit/graphics3d/model/w3dtransform.h"

// The 3D routines and the result pictures as recorders: each call appends its name (with its
// number) to the log.
class View3DRecorder : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
        ShellHooks& h = shellHooks();
        const auto record = [this](const char* name) { return [this, name] { log += std::string(name) + " "; }; };
        h.BUILDVELLISONT3DVIEW = record("build");
        h.BUILDDEFORMEDVELLISONT3DVIEW = [this] {
            log += "deformed(axes " + std::to_string(VIEW3DSTATE.options.SHOWLOCALAXES) + " cap " +
                   std::to_string(VIEW3DSTATE.options.SHOWPILECAP) + ") ";
        };
        h.VELLISONT3DVIEW = record("show");
        h.RESETVELLISONT3DVIEW = record("reset");
        h.TOPVELLISONT3DVIEW = record("top");
        h.LEFTVELLISONT3DVIEW = record("left");
        h.FRONTVELLISONT3DVIEW = record("front");
        h.LOADDISPLAYSETTINGDIALOG = record("settings");
        h.LOADHYCURVEDIALOG = record("headcurves");
        const auto withNumber = [this](const char* name) {
            return [this, name](int k) { log += std::string(name) + "(" + std::to_string(k) + ") "; };
        };
        h.DISPLAYPILECAPRESULTS = withNumber("capresults");
        h.DRAWPILELAYOUTRESULTSDISPLAY = withNumber("plan");
        h.DRAWPILECAPDISPCONTOURPLOT = withNumber("contour");
        h.RESULTSPLOT = withNumber("plot");
        // A view of the opening's kind: eye distance D0 with its limits and step.
        VIEW3DSTATE_T& v = VIEW3DSTATE;
        v.EYEDISTANCE = D0;
        v.EYEDISTANCEMIN = D0 / 21;
        v.EYEDISTANCEMAX = 2 * D0;
        v.ZOOMSTEP = D0 / 60;
        v.VIEWMATRIX = turned;
        log.clear();
    }
    static constexpr float D0 = 42.0f;
    // A view matrix with a rotation (about z by 30 degrees, then x by 60) and a point looked at.
    static constexpr float c30 = 0.8660254f, s30 = 0.5f, c60 = 0.5f, s60 = 0.8660254f;
    const Matrix4 turned = {c30,        s30,       0, 0,  // column 1
                            -s30 * c60, c30 * c60, s60, 0,  //
                            s30 * s60,  -c30 * s60, c60, 0,  //
                            1.5f,       -2.0f,     3.0f, 1};
    std::string log;
};
