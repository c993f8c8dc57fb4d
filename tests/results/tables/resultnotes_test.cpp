// The result windows' notes and sizes as their dialogs give them: the cap and pile top notes, the
// contour's note, and the tables that hold their grid alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

// Ids come back in the template's order with repeats kept, so comparing the result with a list of
// one id checks both that the control is there and that nothing else is.
std::vector<int> controlIds(const res::Dialog& d) {
    std::vector<int> ids;
    for (const res::Control& c : d.items()) ids.push_back(c.id);
    return ids;
}

// The first control with the id decides. A control without text gives an empty string and an
// absent control gives "(no control)", so a failed comparison tells a missing note from a blank
// one.
std::string controlText(const res::Dialog& d, int control) {
    for (const res::Control& c : d.items())
        if (c.id == control) return c.text ? c.text : "";
    return "(no control)";
}

TEST(ResultNotes, EachWindowHasItsNoteAndSize) {
    const struct {
        int dialog, width, height, note;
        std::string text;
    } notes[] = {
        {156, 600, 330, 1065,
         "(1) Pile cap results are based on global coordinate system;               (2) Pile top results for "
         "individual piles are based on local coordinate system."},
        {147, 408, 415, 1315,
         "Notes: (1) Pile cap results are based on the origin of the global axis, X, Y, Z; (2) Pile top "
         "deformation and reaction force results are based on the local axes, x, y, z."},
        {158, 470, 262, 1002, "Pile cap deformation results are displayed in accordance with the global axes, X, Y and Z."},
    };
    for (const auto& n : notes) {
        // The null check has to be an ASSERT, because the following lines dereference the pointer.
        const res::Dialog* d = res::findDialog(n.dialog);
        ASSERT_NE(d, nullptr) << n.dialog;
        EXPECT_EQ(controlText(*d, n.note), n.text) << n.dialog;
        EXPECT_EQ(d->width, n.width) << n.dialog;
        EXPECT_EQ(d->height, n.height) << n.dialog;
    }
    // In dialog 156 both numbered remarks stand in the one control 1065, so no control 1066 may
    // exist. The lookup is dereferenced unchecked here, which relies on the loop above having
    // stopped the test if 156 was not found.
    EXPECT_EQ(controlText(*res::findDialog(156), 1066), "(no control)");
}

TEST(ResultNotes, TheTablesHoldTheirGridAlone) {
    const struct {
        int dialog, width, height, grid;
    } tables[] = {
        {174, 705, 304, 1104}, {178, 567, 304, 1515}, {176, 475, 152, 1115}, {142, 399, 258, 1201}, {180, 440, 260, 1517},
    };
    for (const auto& t : tables) {
        const res::Dialog* d = res::findDialog(t.dialog);
        ASSERT_NE(d, nullptr) << t.dialog;
        // Whole lists are compared, so a button or note added to one of these dialogs fails here
        // even if the grid is still present.
        EXPECT_EQ(controlIds(*d), std::vector<int>{t.grid}) << t.dialog;
        EXPECT_EQ(d->width, t.width) << t.dialog;
        EXPECT_EQ(d->height, t.height) << t.dialog;
    }
}

}  // namespace
