#pragma once
// The upper halves of the vector registers. Code using the wide vector instructions that does
// not clear them when it is done (some libraries in the program's process do so) leaves them in
// use; on many processors every later instruction of the older, narrower encoding then pays for
// carrying them along, and a thread started meanwhile inherits the state. The engine's numbers
// are computed in the narrower encoding, so its work starts with the upper halves cleared.
namespace vl {

// Clears the upper halves on a processor that has them; does nothing elsewhere. No value the
// program holds is lost: no register's upper half is kept across a call.
void clearUpperVectorState();

// Whether the upper halves are in use on the calling thread: 1 or 0; -1 where the processor does
// not tell.
int upperVectorStateInUse();

// Leaves the upper halves in use as such a library does (where the processor has them): for the
// tests and benchmarks that show the engine unaffected.
void dirtyUpperVectorState();

}  // namespace vl
