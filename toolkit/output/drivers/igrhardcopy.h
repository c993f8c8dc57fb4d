#pragma once
// Starting and ending a hard copy. Between the two, every graphics element goes to the current
// hardcopy driver as well as to the screen (or to the driver alone while screen output is off).
#include <string_view>

// Ends a pending hard copy: the driver ends its picture and its output, and a pending print
// command runs on the finished file. With the option "S" (either case) graphics output then
// stays on the screen. Otherwise a new hard copy opens on the current driver: into the option
// text, a file name or, for drivers that take them, a print command with " @ " for the file
// (blank: the driver's default name); a title that is not blank goes with the picture.
void IGrHardcopy(std::string_view option = {}, std::string_view title = {});
// The same routine under the name the toolkit's own code uses for the return to the screen.
void YYOutputToScreen(std::string_view option = "S", std::string_view title = {});
