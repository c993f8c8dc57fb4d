#pragma once
// The switch between the graphics layer and the ten hardcopy drivers. Each driver takes one
// graphics element per call; its arguments wait in the element argument block and the graphics
// state. A driver plugs in with setHardcopyDriver; a device without one answers nothing.

using HardcopyDriver = void (*)(int element);
void setHardcopyDriver(int device, HardcopyDriver driver);

// Passes the element to the driver of HardcopyDeviceType; any other device does nothing.
void YYDriverRequest(int element);
// The set-up element (1) makes the device current and sets its driver up; any other element
// does nothing.
void YYDriverSelect(int element, int device);
// Whether the device prints several copies itself.
bool YYDeviceCopies(int device, int eps);
// The set-up a window asks for when it opens: with ElementReply -998 the options in force
// (1 to 41, 101 to 110) and DefaultOutputName are kept over the driver's set-up and applied
// again afterwards; otherwise a plain set-up.
void YYDriverSetUpForWindow();
