// The resource compiler refuses malformed resources with the file and line of the fault, and
// writes what it accepts.
#include "resources/tool/resourcecompiler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every text is compiled as one file called r.vlr, so the expected messages in these tests begin
// with that name and count lines from the start of the text passed in.
rc::Result compile(const std::string& text) { return rc::compile({{"r.vlr", text}}, "cat"); }

// The first error, or "" when the text compiles.
std::string firstError(const std::string& text) {
    // Only the first error is compared and later ones are ignored. The checked at() makes a
    // refusal that carries no message throw here, where a plain index would read past an empty
    // list.
    rc::Result r = compile(text);
    return r.ok ? std::string() : r.errors.at(0);
}

const char* kDialogHead = "dialog 5 100 60\n  style popup caption\n";

TEST(ResourceCompiler, RefusesMalformedResourcesWithTheirLine) {
    struct Case { const char* text; const char* error; };
    // The two geometry cases start inside the 100x60 dialog and end outside it: 90 + 20 = 110 is
    // past 100, and 58 + 5 = 63 is past 60. Starting inside matters, because a control that begins
    // at or past the edge is accepted.
    const Case cases[] = {
        {"menu 1\n  item \"A\" 10\n", "r.vlr:2: menu without its \"end\""},
        {"menu 0\nend\n", "r.vlr:1: menu id must lie in 1..65535"},
        {"menu 1\n  item \"A\" x\nend\n", "r.vlr:2: command id must be an integer, found \"x\""},
        {"menu 1\n  item A 10\nend\n", "r.vlr:2: expected the item's text in double quotes"},
        {"menu 1\n  item \"A 10\nend\n", "r.vlr:2: text without its closing quote"},
        {"menu 1\n  entry \"A\" 10\nend\n", "r.vlr:2: expected item, popup, separator or end in a menu, found \"entry\""},
        {"menu 1\n  item \"A\" 10 bold\nend\n", "r.vlr:2: unknown menu item option \"bold\""},
        {"widget 1\nend\n", "r.vlr:1: unknown resource kind \"widget\""},
        {"strings\n  5 \"a\"\n  5 \"b\"\nend\n", "r.vlr:3: string 5 is already defined at r.vlr:2"},
        {"accelerators 1\n  Ctrl+Hyper 5\nend\n", "r.vlr:2: unknown key \"Hyper\""},
        {"accelerators 1\n  Super+A 5\nend\n", "r.vlr:2: unknown modifier \"Super\""},
        {"toolbar 3 16 16\n  7 | 8\nend\n", "r.vlr:1: toolbar 3: button 7 has no image"},
        {"dialog 5 100 60\nend\n", "r.vlr:2: dialog 5 has no style line"},
        {"dialog 5 100 60\n  style caption\nend\n", "r.vlr:3: dialog 5 must be either popup or child"},
        {"dialog 5 100 60\n  style popup tabstop\nend\n", "r.vlr:2: style \"tabstop\" does not apply to a dialog"},
        {"dialog 5 100 60\n  style popup\n  control knob 3 \"\" 0 0 5 5\nend\n", "r.vlr:3: unknown control class \"knob\""},
        {"dialog 5 100 60\n  style popup\n  control button 3 \"\" 0 0 5 5 radio check\nend\n",
         "r.vlr:3: styles check and radio exclude each other"},
        {"dialog 5 100 60\n  style popup\n  control edit 3 \"\" 0 0 5 5 dropdown\nend\n",
         "r.vlr:3: style \"dropdown\" does not apply to edit"},
        {"dialog 5 100 60\n  style popup\n  control combobox 3 \"\" 0 0 5 5\nend\n",
         "r.vlr:3: a combobox needs one of its kind words"},
        {"dialog 5 100 60\n  style popup\n  control edit -1 \"\" 0 0 5 5\nend\n",
         "r.vlr:3: only labels and group boxes may have id -1"},
        {"dialog 5 100 60\n  style popup\n  control edit 3 \"\" 90 0 20 5\nend\n",
         "r.vlr:3: control 3 reaches outside its 100x60 dialog"},
        {"dialog 5 100 60\n  style popup\n  control edit 3 \"\" 0 58 20 5\nend\n",
         "r.vlr:3: control 3 reaches outside its 100x60 dialog"},
        {"dialog 5 100 60\n  style popup\n  control edit 3 \"\" 0 0 5 5\n  control edit 3 \"\" 0 9 5 5\nend\n",
         "r.vlr:4: control id 3 is used twice in dialog 5"},
        {"bitmap 4 2 2\n  colour a #ff0000\n  pixels\n  aa\n  a\nend\n", "r.vlr:5: row 2 has 1 pixels, not 2"},
        {"bitmap 4 2 1\n  colour a #ff0000\n  pixels\n  ab\nend\n", "r.vlr:4: pixel 'b' has no colour"},
        {"bitmap 4 2 1\n  colour a red\n  pixels\n  aa\nend\n", "r.vlr:2: colours are written #rrggbb, #aarrggbb or none"},
        {"bitmap 4 1 2\n  colour a #ff0000\n  pixels\n  a\n", "r.vlr:4: image ends after 1 of its 2 rows"},
        {"cursor 4 2 2 hotspot 2 0\n", "r.vlr:1: hotspot outside the cursor"},
        {"data PIC 4\n  0a1\nend\n", "r.vlr:2: data is written as pairs of hexadecimal digits"},
        {"data PIC 4\n  0g\nend\n", "r.vlr:2: \"0g\" is not hexadecimal"},
        {"data PIC 4\nend\n", "r.vlr:2: a data resource needs at least one byte"},
        {"data 4\n  00\nend\n", "r.vlr:1: expected data <kind> <id>"},
        {"data PIC 4\n  00\nend\ndata PIC 4\n  01\nend\n", "r.vlr:4: PIC 4 is already defined at r.vlr:1"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the streamed text tells which case
    // failed.
    for (const auto& c : cases) EXPECT_EQ(firstError(c.text), c.error) << c.text;
}

TEST(ResourceCompiler, RefusesExtraDataThatDoesNotMatchItsDialog) {
    // One control of each class that the sections are tried on, so an entry can name a field of
    // the right class or of a wrong one. The five stand side by side, 20 wide, and end exactly at
    // 80 + 20 = 100, so none is refused for reaching outside the dialog before its extra data is
    // judged.
    const std::string controls =
        "  control listbox 10 \"\" 0 0 20 20\n"
        "  control tab 11 \"\" 20 0 20 20\n"
        "  control treeview 12 \"\" 40 0 20 20\n"
        "  control grid 13 \"\" 60 0 20 20 rowlabels\n"
        "  control doubleedit 14 \"\" 80 0 20 10\n"
        "  extra\n";
    struct Case { const char* extra; const char* error; };
    // The number of lines in the [Menus] message is what the entry asks for, not the shortfall:
    // "10 3 1" followed by two items is told it needs 3. Dialog 5 serves as its own grid template,
    // and its five controls are too few for 6 columns. In the colour case the leading 256 passes
    // as the default colour, and the 256 in the second group of three, whose red is 255, is the
    // fault. A face name of 33 letters gets the same message as a missing comma.
    const Case cases[] = {
        {"  |10 1 1\n", "r.vlr:9: extra data of dialog 5: a line before the first section"},
        {"  |[Colors]\n", "r.vlr:9: extra data of dialog 5: unknown section \"[Colors]\""},
        {"  |[Menus]\n  |99 1 1\n  |A\n", "r.vlr:10: extra data of dialog 5: no field 99 in the dialog"},
        {"  |[Menus]\n  |10 3 1\n  |A\n  |B\n", "r.vlr:10: extra data of dialog 5: the entry needs 3 more lines"},
        {"  |[Menus]\n  |10 2 3\n  |A\n  |B\n", "r.vlr:10: extra data of dialog 5: initial item outside 0..2"},
        {"  |[Menus]\n  |11 1 1\n  |A\n", "r.vlr:10: extra data of dialog 5: field 11 is a tab, which [Menus] does not apply to"},
        {"  |[Tabs]\n  |11 1 5\n  |77 Page\n", "r.vlr:11: extra data of dialog 5: tab page 77 is not a dialog"},
        {"  |[Treeviews]\n  |12 30002 40022\n", "r.vlr:10: extra data of dialog 5: menu 30002 does not exist"},
        {"  |[Grids]\n  |13 2 2 5\n  |100\n  |Row one\n", "r.vlr:10: extra data of dialog 5: the entry needs 2 more lines"},
        {"  |[Grids]\n  |13 2 2 6\n", "r.vlr:10: extra data of dialog 5: template dialog 6 does not exist"},
        {"  |[Grids]\n  |13 6 2 5\n  |100\n  |A\n  |B\n", "r.vlr:10: extra data of dialog 5: template dialog 5 has 5 controls for 6 columns"},
        {"  |[Colours]\n  |10 256 256 256 255 256 213\n",
         "r.vlr:10: extra data of dialog 5: colour component outside 0..255 (a red of 256 for the default colour)"},
        {"  |[Formats]\n  |14 F9.3\n", "r.vlr:10: extra data of dialog 5: a format is written like (F9.3)"},
        {"  |[Formats]\n  |10 (F9.3)\n", "r.vlr:10: extra data of dialog 5: field 10 is a listbox, which [Formats] does not apply to"},
        {"  |[Ranges]\n  |14 0.1 abc\n", "r.vlr:10: extra data of dialog 5: minimum and maximum must be numbers"},
        {"  |[Fonts]\n  |10 8 Arial 700 0\n", "r.vlr:10: extra data of dialog 5: a font is written size face,weight italic"},
        {"  |[Fonts]\n  |10 8 ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg,700 0\n",
         "r.vlr:10: extra data of dialog 5: a font is written size face,weight italic"},
        {"  |[Grids]\n  |10 1 1 5\n", "r.vlr:10: extra data of dialog 5: field 10 is a listbox, which [Grids] does not apply to"},
        {"  |[Dialog]\n  | 0 55 1 0\n", "r.vlr:10: extra data of dialog 5: no field 55 in the dialog to stretch"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstError(std::string(kDialogHead) + controls + c.extra + "end\n"), c.error) << c.extra;
}

// A control wholly beyond the dialog's area is placed there on purpose (the Analyze dialog has one).
TEST(ResourceCompiler, TakesAControlWhollyBeyondItsDialog) {
    // The boundary case: x = 100 equals the dialog's width, so no part of the control lies inside.
    // At x = 90 the same control would straddle the edge and be refused.
    EXPECT_EQ(firstError("dialog 5 100 60\n  style popup\n  control edit 3 \"\" 100 0 20 5\nend\n"), "");
    // Being beyond the area on one axis is enough. Here y = 5 lies within the 60 units of height
    // and the control is 636 high, yet it is accepted because x = 859 is past the right edge.
    EXPECT_EQ(firstError("dialog 5 100 60\n  style popup\n  control edit 3 \"String\" 859 5 843 636\nend\n"), "");
}

// The entries are split into head and tail so that the two item lines of the [Menus] entry can be
// supplied once and left out once, with everything else the same.
TEST(ResourceCompiler, AcceptsWellFormedExtraData) {
    const std::string head = std::string(kDialogHead) +
                             "  control listbox 10 \"\" 0 0 20 20\n"
                             "  control tab 11 \"\" 20 0 20 20\n"
                             "  control grid 13 \"\" 60 0 20 20 rowlabels\n"
                             "  control doubleedit 14 \"\" 80 0 20 10\n"
                             "  control progress 15 \"40\" 80 20 20 10\n"
                             "  extra\n"
                             "  |[Ranges]\n"
                             "  |14     0.10000E-002      80000.\n"
                             "  |15 0 100\n"
                             "  |[Menus]\n"
                             "  |10 2 0\n";
    // Dialog 5 names itself as tab page and as grid template, so the text needs no second dialog.
    // The font line carries one number more than the form quoted in the refusal message, and the
    // [Encoding] line starts with a blank; both are accepted.
    const std::string tail = "  |[Tabs]\n"
                             "  |11 1 5\n"
                             "  |5 Self\n"
                             "  |[Grids]\n"
                             "  |13 1 2 5\n"
                             "  |100\n"
                             "  |Shear Force FX (kN)\n"
                             "  |Moment\n"
                             "  |[Colours]\n"
                             "  |10 256 256 256 255 255 213\n"
                             "  |[Fonts]\n"
                             "  |10 8 Arial,700 0 1\n"
                             "  |[Encoding]\n"
                             "  | 13 -1\n"
                             "end\n";
    rc::Result r = compile(head + "  |Sand\n  |Clay\n" + tail);
    // The streamed errors[0] is evaluated only when the assertion fails, so the empty list of a
    // successful compile is not indexed.
    ASSERT_TRUE(r.ok) << r.errors[0];

    // Without its two item lines the [Menus] entry takes "[Tabs]" and "11 1 5" as its items,
    // as the dialog layer would, and the tab line is then read as a [Menus] entry.
    r = compile(head + tail);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.errors[0], "r.vlr:16: extra data of dialog 5: no field 5 in the dialog");
}

// Text after the bar keeps its leading blanks. A blank is added to lines that end without one, as
// in "Clay ", while the item that already ends in three blanks still has three.
TEST(ResourceCompiler, KeepsExtraDataVerbatimWithABlankAfterEveryLine) {
    rc::Result r = compile(std::string(kDialogHead) +
                           "  control listbox 10 \"\" 0 0 20 20\n"
                           "  extra\n"
                           "  |[Menus]\n"
                           "  |10 2 1\n"
                           "  |  Sand (API)   \n"
                           "  |Clay\n"
                           "end\n");
    ASSERT_TRUE(r.ok) << r.errors[0];
    // The generated file is C++ source, so the search is for the text of a string literal: the
    // quotes are part of it, and each line end is a backslash followed by the letter n, not a
    // newline.
    EXPECT_NE(r.cpp.find("\"[Menus] \\n10 2 1 \\n  Sand (API)   \\nClay \\n\""), std::string::npos) << r.cpp;
}

TEST(ResourceCompiler, AppliesStyleDefaultsAndDerivesMenuCompanionData) {
    // Prompts are given to one popup and one plain item, and popup "Q" has no id although it lies
    // on the way to popup 42. This separates what the records leave out from what the paths must
    // still count.
    rc::Result r = compile(
        "menu 3\n"
        "  item \"Top\" 31\n"
        "  popup \"P\" 40 prompt \"Popup help\"\n"
        "    popup \"Q\"\n"
        "      popup \"R\" 42\n"
        "        item \"x\" 43 prompt \"Item help\"\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n");
    ASSERT_TRUE(r.ok) << r.errors[0];
    // Popup 40 sits at position 2, popup 42 at 2.1.1; a popup without an id has no record.
    EXPECT_NE(r.cpp.find("const int menu3Path0[] = {2, };"), std::string::npos) << r.cpp;
    // Q adds the middle 1 to the path, since positions count from 1 at each level, but it uses up
    // no path number: popup 42 gets Path1, not Path2.
    EXPECT_NE(r.cpp.find("const int menu3Path1[] = {2, 1, 1, };"), std::string::npos);
    // The last number of a record is the length of its path, so it must agree with the array
    // above: one element for popup 40 and three for popup 42.
    EXPECT_NE(r.cpp.find("{40, menu3Path0, 1},"), std::string::npos);
    EXPECT_NE(r.cpp.find("{42, menu3Path1, 3},"), std::string::npos);
    // Popups and plain items share one form of prompt record, found by id.
    EXPECT_NE(r.cpp.find("{40, \"Popup help\"},"), std::string::npos);
    EXPECT_NE(r.cpp.find("{43, \"Item help\"},"), std::string::npos);
    // The template keeps popups without ids.
    EXPECT_NE(r.cpp.find("{MenuItemKind::Popup, \"P\", 0,"), std::string::npos);
}

TEST(ResourceCompiler, KeepsDataBytesByKindAndId) {
    // The same id under two kinds is two resources; the table is sorted by kind, then id.
    rc::Result r = compile("data PIC 4\n  ff00 7F\n  10\nend\ndata ABC 4\n  01\nend\n");
    ASSERT_TRUE(r.ok) << r.errors[0];
    // Pairs may be run together, separated by blanks or spread over lines, and the case of the
    // digits does not matter: "ff00 7F" and "10" give the four bytes ff, 00, 7f and 10.
    EXPECT_NE(r.cpp.find("255, 0, 127, 16,"), std::string::npos) << r.cpp;
    // PIC is written first in the text, so finding ABC earlier in the output shows sorting and not
    // the order of the source.
    std::size_t abc = r.cpp.find("{\"ABC\", 4, bytes"), pic = r.cpp.find("{\"PIC\", 4, bytes");
    ASSERT_NE(abc, std::string::npos);
    // Both positions must be known before they are compared: npos is the largest value of its
    // type, so a missing PIC record would otherwise satisfy the comparison below.
    ASSERT_NE(pic, std::string::npos);
    EXPECT_LT(abc, pic);
    // The search starts at the PIC record to find its closing byte count, 4. The id, also 4, is
    // followed by a comma and cannot match.
    EXPECT_NE(r.cpp.find(", 4},", pic), std::string::npos);
}

TEST(ResourceCompiler, ReportsEveryFaultyFile) {
    rc::Result r = rc::compile({{"a.vlr", "menu 1\n  oops\nend\n"}, {"b.vlr", "strings\n  1 \"x\"\nend\nwidget\n"}}, "c");
    ASSERT_FALSE(r.ok);
    // The exact count comes first because both entries are indexed below. The eight characters
    // compared are the file name, the line number and the colons, leaving the wording free to
    // change.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].substr(0, 8), "a.vlr:2:");
    EXPECT_EQ(r.errors[1].substr(0, 8), "b.vlr:4:");
    // One faulty file is enough to withhold all output, including the well-formed strings of
    // b.vlr.
    EXPECT_TRUE(r.cpp.empty());
}

}  // namespace
