#pragma once
// Where the toolkit puts the system dialogs it places itself (colour, font, folder, printer
// choice): their top-left corner at the common-dialog offset from the client origin of a
// reference window.
#include <functional>

#include "platform/windows/widget.h"

// The screen point for reference window n; -1 the top-level toolkit window that holds the
// dialog or window activated last.
plat::Point YYCommonDialogPlace(int reference);
// Runs the dialog under the modal discipline, placed for reference -1.
void runPlacedModal(const std::function<void()>& dialog);
