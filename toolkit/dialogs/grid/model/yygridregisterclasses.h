#pragma once
// The grid class set: what every grid shares, set up once before the first dialog is loaded.
// Grids are toolkit objects and notify their dialog by direct calls, so no window class or
// message is registered; what remains is the one-time set-up.
struct GridClassSetType {
    bool registered = false;
    bool pageSetupFetched = false;  // the printing page set-up defaults, fetched on first use
};
extern GridClassSetType GridClassSet;

// Once: the class set in place and the page set-up defaults to be fetched again.
void YYGridRegisterClasses();
