#pragma once
// Draws a small model into the context current on the calling thread, in the styles the views
// use most, and deletes its display lists again: the driver makes the code for those drawing
// states at their first use, so a context prepared this way draws its first real model without
// that wait. Touches no state of the toolkit: it may run on any thread.
namespace vl {
void warmRenderer();
}
