// Every window whose numbers carry a sign says how it reads, in the words the engine's test holds
// true (model/signconventions.h): the notes of the cap and pile top results and of the group
// summary, the lines under the tables along the piles, at the pile heads, of the loads and of the
// pile-head and p-y curves, and the note of the cap contour.
#include <gtest/gtest.h>

#include <string>

#include "model/signconventions.h"
#include "resources/resources.h"

namespace {

std::string templateText(int dialog, int control) {
    const res::Dialog* d = res::findDialog(dialog);
    if (!d) return "(no dialog)";
    for (const res::Control& c : d->items())
        if (c.id == control) return c.text ? c.text : "";
    return "(no control)";
}

TEST(SignLines, EveryResultWindowStatesItsConvention) {
    const std::string cap(signs::PileCap), top(signs::PileTop), along(signs::AlongPile);
    const struct {
        int dialog, control;
        std::string text;
    } lines[] = {
        {156, 1065, cap},         // Pile Cap and Pile Top Results: the cap
        {156, 1066, top},         // and the pile tops
        {147, 1315, cap + "\n" + top},  // Pile Group Results Summary
        {174, 1105, along},       // Tabulated Results along Pile Length
        {178, 1105, along},       // Tabulated Results at the pile heads
        {176, 1105, std::string(signs::Loads)},      // Summarised Loads
        {158, 1002, std::string(signs::CapPoints)},  // Pile Cap Results Plot
        {180, 1105, std::string(signs::HeadCurves)},  // the table of the pile-head curves
        {142, 1105, std::string(signs::PyCurves)},    // P-Y Curve Result Table
    };
    for (const auto& l : lines) EXPECT_EQ(templateText(l.dialog, l.control), l.text) << l.dialog << "/" << l.control;
}

}  // namespace
