#pragma once
// Compares the model in memory with its project file after an input change.
#include <string_view>

#include "model/keptitems.h"

// The change codes: 0 when every compared item matches, otherwise the first item that differs in
// file order (11-15 title fields, 21-27 options, 28-48 piles and sections, 49-50 connections,
// 51-56 soil layers, 57-70 loads and p-multipliers, 71-76 layer colours, default flags and p-y
// output nodes, 77 the results flag), then in the companion's (11 and 15 the title and the
// description beyond the file's 64 characters, 81-83 the distributed loads, the p-multipliers
// per soil layer and the load case names, model/keptitems.h), 84 when the last save could not
// write the companion, or 111 when the file could not be opened.
constexpr int FILEUNCHANGED = 0;
constexpr int LASTINPUTCHANGE = 70;
constexpr int RESULTSFLAGCHANGE = 77;
constexpr int COMPANIONNOTWRITTEN = 84;
constexpr int FILENOTOPENED = 111;

// Whether the code says that the input differs from the file, so that the file's results no
// longer describe the model: the p-multipliers per soil layer count as input. A difference in the
// display block or in the results flag alone (results deleted by Unlock), in the distributed loads
// or in the load case names is a change to save, but leaves the results as they are.
constexpr bool isInputChange(int code) {
    return (code > FILEUNCHANGED && code <= LASTINPUTCHANGE) || code == LAYERPMULTIPLIERCHANGE ||
           code == FILENOTOPENED;
}

// Whether the project changed: whether a save would write other than the project's files hold, so
// that opening them again would give another model. The project file is re-read item by item in
// file order and every item it holds is compared with the model: the input (each real must be
// the model's very number: the file holds it exactly), the display block and whether results are
// kept. An item the file cannot give (the file ends, the value is not a number) counts as changed.
// The results themselves (written only by a run, with the flag) and the date and time stamps are
// not compared. When all of it matches, what only the companion keeps is compared with what an
// open would take: the companion's items when it belongs to the file, a new project's otherwise,
// as remembered when the files were last read or written (model/keptitemsondisk.h). A companion
// the last save could not write counts as a change until a save writes it.
// When the file cannot be opened, the engineer is told and, after OK, the model is written to it
// (code 111). An input change means the results in memory no longer belong to the project file,
// so RESULTSFLAG becomes 0.
void CHECKINPUTBINARYFILECHANGE(std::string_view INPUTFILENAME, int& code);
