// The program's own resources: everything loads, and every id the program refers to is there
// with the content the program relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

using res::MenuItemKind;

// Checks the program's own catalogue in two ways: a general pass over its entries shows that
// lookups lead back to them and that pixels stay inside their palettes, and the other tests pin
// the ids, texts, orders and sizes the program relies on. Menus are trees, so a search by command
// first flattens the tree with collect and then scans the list in itemById. Spans are copied into
// vectors by ids so that gtest can compare and print them. The tests select no catalogue and
// expect the program's to be in use.
std::vector<int> ids(std::span<const int> s) { return {s.begin(), s.end()}; }

// Every item of a menu with its popup path, for lookups by command id.
void collect(std::span<const res::MenuItem> items, std::vector<const res::MenuItem*>& out) {
    for (const auto& i : items) {
        // An entry goes in before its children, so the list follows the menu from top to bottom.
        // It holds pointers to the catalogue's entries, not copies.
        out.push_back(&i);
        // An item without children gives an empty span, which ends the recursion.
        collect(i.items(), out);
    }
}

// Returns the first plain item with this command id, or null. Popups and separators are passed
// over even if their id matches. The result points into the catalogue, so it outlives the local
// list.
const res::MenuItem* itemById(const res::Menu& m, int id) {
    std::vector<const res::MenuItem*> all;
    collect(m.items(), all);
    for (const auto* i : all)
        if (i->kind == MenuItemKind::Item && i->id == id) return i;
    return nullptr;
}

TEST(ProgramResources, EveryResourceLoads) {
    const res::Catalogue& c = res::programCatalogue();
    // Comparing addresses also finds duplicates: if two menus had the same id, the lookup could
    // return only one of them and the check would fail for the other.
    for (const auto& m : c.menus) ASSERT_EQ(res::findMenu(m.id), &m);
    for (const auto& t : c.toolbars) {
        ASSERT_EQ(res::findToolbar(t.id), &t);
        // A toolbar's images are a bitmap stored under the toolbar's own id.
        ASSERT_NE(res::findBitmap(t.id), nullptr) << "strip of toolbar " << t.id;
    }
    for (const auto& s : c.strings) ASSERT_STREQ(res::findString(s.id), s.text);
    for (const auto& d : c.dialogs) ASSERT_EQ(res::findDialog(d.id), &d);
    for (const auto& i : c.icons) {
        // With a count of 0 the loop below would pass without checking anything, and the icon test
        // further down reads sizes()[0] directly.
        ASSERT_GT(i.count, 0);
        for (const auto& im : i.sizes()) {
            ASSERT_GT(im.width * im.height, 0);
            // A pixel is an index into the image's palette, so with 2 colours only 0 and 1 are
            // valid; a larger index would read past the palette's end.
            for (int k = 0; k < im.width * im.height; ++k) ASSERT_LT(im.pixels[k], im.paletteSize);
        }
    }
    for (const auto& b : c.bitmaps)
        for (int k = 0; k < b.image.width * b.image.height; ++k) ASSERT_LT(b.image.pixels[k], b.image.paletteSize);
}

TEST(ProgramResources, MainMenuHasItsPopupsIdsAndPrompt) {
    const res::Menu* m = res::findMenu(30001);
    ASSERT_NE(m, nullptr);
    const char* titles[] = {"&File", "&Project", "&Define", "&View", "&Analyze", "&Deformations 3D",
                            "&Forces 3D", "&Result Graph", "&Help"};
    // This has to be an ASSERT, since the loop below indexes nine entries and would run past the
    // end of a shorter menu.
    ASSERT_EQ(m->items().size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(m->items()[k].kind, MenuItemKind::Popup);
        EXPECT_STREQ(m->items()[k].text, titles[k]);
    }
    // Companion data: the popups' ids by position path.
    struct Rec { int id; std::vector<int> path; };
    // Positions count from 1, while items() counts from 0: {1, 7} is items()[0].items()[6]. A
    // nested popup comes right after the popup that holds it.
    const std::vector<Rec> expected = {{40002, {1}}, {40020, {1, 7}}, {40006, {2}}, {40003, {3}}, {40060, {4}},
                                       {40004, {5}}, {40067, {6}}, {40071, {7}}, {40051, {8}}, {40017, {9}}};
    ASSERT_EQ(m->ids().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(m->ids()[k].id, expected[k].id);
        EXPECT_EQ(ids(m->ids()[k].positions()), expected[k].path);
    }
    // The path 1.7 leads to the Recent Files popup with its four "Empty" entries.
    const res::MenuItem& recent = m->items()[0].items()[6];
    EXPECT_EQ(recent.kind, MenuItemKind::Popup);
    EXPECT_STREQ(recent.text, "Recent Files");
    ASSERT_EQ(recent.items().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(recent.items()[k].id, 40010 + k);
        EXPECT_STREQ(recent.items()[k].text, "Empty");
    }
    ASSERT_EQ(m->menuPrompts().size(), 1u);
    // A prompt may belong to a popup and not only to a command: 40006 is the id listed above for
    // path {2}, the Project popup.
    EXPECT_EQ(m->menuPrompts()[0].id, 40006);
    EXPECT_STREQ(m->menuPrompts()[0].text, "Project Information");

    // Every command the shell greys, enables or retitles is an item of the main menu.
    for (int id : {40040, 40045, 40010, 40011, 40012, 40013, 40054, 40009, 40058, 40030, 40047, 40081, 40049,
                   40014, 40083, 40015, 40050, 40084, 40052, 40053, 40085, 40016, 40068, 40069, 40070, 40072,
                   40073, 40074, 40075, 40076, 40077, 40062, 40088, 40090, 40089, 40043, 40005, 40029, 40036,
                   40007, 40008, 40048, 40055, 40026, 40001, 40063})
        EXPECT_NE(itemById(*m, id), nullptr) << id;
    EXPECT_STREQ(itemById(*m, 40001)->text, "E&xit");
    EXPECT_STREQ(itemById(*m, 40063)->text, "About Vellisont");
    // Nothing starts greyed or checked.
    std::vector<const res::MenuItem*> all;
    // The flat list also holds popups and separators, so their flags are checked along with those
    // of the commands.
    collect(m->items(), all);
    for (const auto* i : all) EXPECT_EQ(i->flags, 0u) << i->text;
}

TEST(ProgramResources, OtherMenus) {
    const res::Menu* tree = res::findMenu(30002);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->items().size(), 4u);
    const int branchIds[] = {40024, 40025, 40028, 40031};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(tree->items()[k].kind, MenuItemKind::Popup);
        // The flag is masked out, so other flags on the same popup would not fail this check.
        EXPECT_TRUE(tree->items()[k].flags & res::MenuChecked);  // the tree opens expanded
        EXPECT_EQ(tree->ids()[k].id, branchIds[k]);
    }
    for (int id : {40022, 40023, 1122, 1048, 40027, 40019, 40021, 40032, 40033, 40034, 40035})
        EXPECT_NE(itemById(*tree, id), nullptr) << id;

    const res::Menu* viewer = res::findMenu(30003);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->ids()[0].id, 40078);
    EXPECT_STREQ(itemById(*viewer, 40079)->text, "Save As BMP File");

    const res::Menu* context = res::findMenu(30004);
    ASSERT_NE(context, nullptr);
    std::vector<int> order;
    // Separators are written as 0, so a single comparison covers both the order of the commands
    // and where the groups divide.
    for (const auto& i : context->items()) order.push_back(i.kind == MenuItemKind::Separator ? 0 : i.id);
    EXPECT_EQ(order, (std::vector<int>{40029, 40007, 40008, 0, 40080, 40082, 40094, 40086, 0, 40087, 0, 40090, 40089}));
    // A menu without popup ids gives an empty list, so reading ids()[0] needs a check first.
    EXPECT_TRUE(context->ids().empty());

    const res::Menu* curves = res::findMenu(30005);
    ASSERT_NE(curves, nullptr);
    ASSERT_EQ(curves->items().size(), 2u);
    EXPECT_STREQ(curves->items()[0].text, "Copy Results to Screenshot");
    EXPECT_EQ(curves->items()[1].id, 40092);

    const res::Menu* mesh = res::findMenu(30006);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->ids()[0].id, 40065);
    EXPECT_STREQ(itemById(*mesh, 40066)->text, "Mesh Option: Automatic mesh");
}

TEST(ProgramResources, ToolbarsWithTheirStripsAndTips) {
    struct Expected { int id; std::vector<int> buttons; int stripWidth; };
    // The width follows from the buttons, as a 0 takes no image: the first toolbar has 29 entries,
    // 8 of them 0, and 21 images of 16 pixels make 336. The others have 9 and 13 buttons, giving
    // 144 and 208. Adding or removing a button changes both the list and the width.
    const std::vector<Expected> toolbars = {
        {30101, {40126, 40118, 0, 40117, 40116, 40125, 0, 40106, 40113, 0, 40147, 40114, 40119, 0, 40111, 0,
                 40112, 40123, 40120, 0, 40144, 40124, 40140, 40141, 0, 40146, 40108, 0, 40105}, 336},
        {30102, {40101, 40104, 40145, 0, 40148, 40121, 40137, 40103, 40110, 40107}, 144},
        {30104, {40127, 40129, 0, 40139, 40109, 40122, 0, 40132, 40115, 40128, 40130, 0, 40135, 40133, 40131, 0,
                 40134}, 208},
    };
    std::set<int> buttons;
    for (const auto& e : toolbars) {
        const res::Toolbar* t = res::findToolbar(e.id);
        ASSERT_NE(t, nullptr) << e.id;
        EXPECT_EQ(t->imageWidth, 16);
        EXPECT_EQ(t->imageHeight, 16);
        EXPECT_EQ(ids(t->ids()), e.buttons) << e.id;
        const res::Image* strip = res::findBitmap(e.id);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->width, e.stripWidth);
        EXPECT_EQ(strip->height, 16);
        EXPECT_LE(strip->paletteSize, 256);
        for (int b : e.buttons)
            if (b) buttons.insert(b);
    }
    // The set drops repeats, and 21 + 9 + 13 = 43, so this total also shows that no button stands
    // in two toolbars or twice in one.
    EXPECT_EQ(buttons.size(), 43u);
    // Each button has its tool tip, at most 79 characters long.
    for (int b : buttons) {
        const char* tip = res::findString(b);
        ASSERT_NE(tip, nullptr) << b;
        // size() counts bytes, so a letter that takes two bytes in UTF-8 would count twice towards
        // the 79.
        EXPECT_LE(std::string(tip).size(), 79u);
    }
    EXPECT_STREQ(res::findString(40107), "Pile settlement and Torque torsion curves");
    EXPECT_STREQ(res::findString(40126), "New File");
    // The buttons without a tip have none.
    for (int b : {40102, 40136, 40138, 40142, 40143}) EXPECT_EQ(res::findString(b), nullptr);
}

TEST(ProgramResources, IconsCursorAndPicture) {
    for (int id : {2001, 2002, 2003, 2005, 2007, 2009, 2011, 2013, 2015, 2022, 2024, 2026, 2028, 2030, 2032, 2034,
                   2036, 2038, 2042, 2043, 2044, 2049, 2050, 2051, 2052, 2053}) {
        const res::Icon* icon = res::findIcon(id);
        ASSERT_NE(icon, nullptr) << id;
        EXPECT_GE(icon->sizes()[0].width, 16);
    }
    const res::Icon* program = res::findIcon("icon1");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(res::findIcon("ICON1"), program);  // names compare without case
    std::vector<int> sizes;
    for (const auto& im : program->sizes()) sizes.push_back(im.width);
    // The order counts as well as the sizes: the images are stored from smallest to largest.
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48}));

    const res::Image* cursor = res::findCursor(2047);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->width, 32);
    // The hotspot is the middle of the 32 pixel wide cursor.
    EXPECT_EQ(cursor->hotspotX, 16);
    EXPECT_EQ(cursor->hotspotY, 16);

    const res::Image* picture = res::findBitmap(2040);
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(picture->width, 200);

    // Icon 2026: a dark red block with a blue arrow pointing right above it.
    const res::Image& ic = res::findIcon(2026)->sizes()[0];
    // pixel takes the column first and then the row, counted from the top: (7, 12) lies in the
    // block, and (5, 3) in the arrow above it. The leading FF makes both colours opaque.
    EXPECT_EQ(ic.pixel(7, 12), 0xFF800000u);
    EXPECT_EQ(ic.pixel(5, 3), 0xFF2050D0u);
}

}  // namespace
