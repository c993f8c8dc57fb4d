#pragma once
// The caption of the current dialog.
#include <string_view>

void WDialogTitle(std::string_view title);
