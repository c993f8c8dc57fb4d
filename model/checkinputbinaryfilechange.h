#pragma once
// Compares the model in memory with its project file after an input change.
#include <string_view>

// The change codes: 0 when every compared item matches, otherwise the first item that differs in
// file order (11-15 title fields, 21-27 options, 28-48 piles and sections, 49-50 connections,
// 51-56 soil layers, 57-70 loads and p-multipliers, 71-76 layer colours, default flags and p-y
// output nodes, 77 the results flag), or 111 when the file could not be opened.
constexpr int FILEUNCHANGED = 0;
constexpr int LASTINPUTCHANGE = 70;
constexpr int RESULTSFLAGCHANGE = 77;
constexpr int FILENOTOPENED = 111;

// Whether the code says that the input differs from the file, so that the file's results no
// longer describe the model. A difference in the display block or in the results flag alone
// (results deleted by Unlock) is a change to save, but leaves the results as they are.
constexpr bool isInputChange(int code) {
    return (code > FILEUNCHANGED && code <= LASTINPUTCHANGE) || code == FILENOTOPENED;
}

// Re-reads the project file item by item in file order and compares every item it holds with the
// model: the input, the display block and whether results are kept. An item the file cannot give
// (the file ends, the value is not a number) counts as changed. The results themselves (written
// only by a run, with the flag) and the date and time stamps are not compared; of the title and
// the description only the 64 characters the file keeps are. When the file cannot be opened, the
// engineer is told and, after OK, the model is written to it (code 111). An input change means
// the results in memory no longer belong to the project file, so RESULTSFLAG becomes 0.
void CHECKINPUTBINARYFILECHANGE(std::string_view INPUTFILENAME, int& code);
