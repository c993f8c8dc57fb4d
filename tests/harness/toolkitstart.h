#pragma once
// The toolkit started afresh around a test, as the toolkit tests' fixtures start it: the start
// settings reset and WInitialise run, and an end of the process (a fatal error's exit) thrown as
// std::runtime_error("exit N") so that it fails the test instead of ending the run. Layers the
// fixture binds (dialogs, graphics, output) are bound by the fixture, before or after.
namespace harness {

void startToolkit();
// Every window closed and what that posted served; process exits end the process again.
void stopToolkit();

}  // namespace harness
