/*
 * Lets the user pick a colour through the platform's answer source and carries the custom colours
 * from one call to the next. WSelectColour first loads the caller's custom colours, if given, into
 * the shared CustomColours; YYColourDialog offers that array and writes the edited colours back
 * into it.
 */
#include "toolkit/core/commondialogs/selectcolour.h"

#include <algorithm>

#include "platform/dialogs/answers.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/commondialogs/commondialogplace.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"

std::array<int, 16> CustomColours{};

void YYColourDialog(int& colour, std::array<int, 16>& custom, int& answer, int& error, int& extendedError,
                    const std::string& title) {
    plat::ColourRequest r;
    r.title = title;
    r.colour = colour;
    r.custom.assign(custom.begin(), custom.end());
    plat::ColourAnswer a;
    runPlacedModal([&] { a = plat::answers().selectColour(r); });
    error = 0;
    extendedError = 0;
    answer = a.confirmed ? 1 : 2;
    // Cancelling leaves the colour and the custom array as passed in; custom colours loaded by
    // WSelectColour beforehand stay loaded.
    if (!a.confirmed) return;
    // Only the three colour bytes are kept: 0x01FF8040 becomes 0xFF8040.
    colour = a.colour & 0xFFFFFF;
    for (std::size_t i = 0; i < custom.size() && i < a.custom.size(); ++i) custom[i] = a.custom[i];
}

void WSelectColour(int& colour, std::optional<std::string_view> title, std::optional<std::span<const int, 16>> custom) {
    if (custom) std::copy(custom->begin(), custom->end(), CustomColours.begin());
    const std::string caption = title ? std::string(*title) : std::string("Colour");
    modalRefreshBegin();
    int answer = 2, error = 0, extendedError = 0;
    YYColourDialog(colour, CustomColours, answer, error, extendedError, caption);
    vl::setLastAnswer(answer);
    if (answer != 1 && extendedError != 0) {
        vl::setCommonDialogError(extendedError);
        YYErrorReport(ToolkitError::CommonDialogFailed, "WSelectColour");
    }
    modalRefreshEnd();
}
