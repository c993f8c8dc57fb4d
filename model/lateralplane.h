#pragma once
// The two lateral planes of a pile and the section and soil data each one bends on. Plane UV
// moves the head along v, across global z (v = -z for a vertical pile), and bends the pile about
// global x: the soil bears on the width across z, with the soil data computed for that width,
// and the section bends with its inertia about x. Plane UW moves the head in the x-y plane:
// width across x and its soil data, inertia about z. Every lateral solve of a plane and every
// curve shown for one takes its width, inertia and soil data from here.
enum class LateralPlane { UV, UW };

struct PlaneSection {
    double width;
    double inertia;
};

inline PlaneSection planeSection(LateralPlane plane, double widthAcrossX, double widthAcrossZ, double inertiaAboutX,
                                 double inertiaAboutZ) {
    if (plane == LateralPlane::UV) return {widthAcrossZ, inertiaAboutX};
    return {widthAcrossX, inertiaAboutZ};
}

// The plane's soil data, out of those computed for the width across x and across z.
template <class T>
T& planeSoil(LateralPlane plane, T& ofWidthAcrossX, T& ofWidthAcrossZ) {
    return plane == LateralPlane::UV ? ofWidthAcrossZ : ofWidthAcrossX;
}
