#pragma once
// The debug file: one plain text file per run for diagnostics, created in the current
// directory on the first line of the run (replacing an older one) under the first name that can
// be created of the configured name, "debug", "debug.txt" and "debug.dat". Lines end in CR LF
// and are written straight to the operating system, so nothing is lost when the program stops.
// When no name can be created, every line of the run is lost silently.
#include <string_view>

// Creates the file unless that was tried already in this run.
void YYDebugFileOpen();
// Writes a zero-terminated text and CR LF.
void YYDebugWriteLine(const char* text);
// Replaces the configured name (blank: none), closing an open debug file so that the next line
// creates the file anew.
void YYDebugFileName(std::string_view name);

// The whole text, trailing blanks included, as one line.
void WDebugText(std::string_view text);
// The label without trailing blanks, "=", and the value: "PMOption = " and 2 give "PMOption ==2".
void WDebugInteger(std::string_view label, int value);
// As WDebugInteger with the value written by the format, "(G15.5E2)" when none or a blank one
// is given, leading and trailing blanks dropped.
void WDebugReal(std::string_view label, float value, std::string_view format = {});
void WDebugDouble(std::string_view label, double value, std::string_view format = {});
// "name=value" and CR LF in one write.
void YYDebugNameValue(const char* name, int value);
