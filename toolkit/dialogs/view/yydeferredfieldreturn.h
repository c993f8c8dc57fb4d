#pragma once
// YYDeferredFieldReturn: the numeric field whose refused leave waits for a push-button click gets
// the focus back, when the click is on the button with id 1 or does not come at all (the button
// let go outside itself, or left). The wait ends; the field's text stays selected and still to
// be checked, with the refused-value beep and word. False when no field waits.
bool YYDeferredFieldReturn();
