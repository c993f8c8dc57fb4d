#pragma once
// Before a reset of the distributed load table takes the loads typed into its rows, the engineer
// is asked.
#include <string>

// Whether the table may be reset: true when no row shows a load (nothing is lost, nothing asked),
// else the engineer's Yes. `change` says what resets the table ("Changing the number of pile
// elements from 50 to 30"), `question` asks for it, `keeps` is what No keeps, `caption` the
// box's title. Anything but Yes keeps the table.
bool distributedLoadsMayGo(const std::string& change, const std::string& question, const std::string& keeps,
                           const std::string& caption);
