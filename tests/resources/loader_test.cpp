// The loader over a catalogue made by the resource compiler at build time (fixtures.vlr).
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace res {
// Checks the loader's lookups against a small catalogue with known contents: dialogs, menus,
// accelerators, strings, a toolbar, icons and a cursor. The catalogue in use is state shared by
// all lookups, so the fixture class selects this one before a test and goes back afterwards. The
// tests then find resources by id or name, compare their fields, and expect null for ids that are
// absent.
extern const Catalogue testResources;
}

namespace {

class Loader : public ::testing::Test {
protected:
    void SetUp() override { res::useCatalogue(&res::testResources); }
    // Null selects the program's own catalogue again. This runs even when an ASSERT ends a test
    // early, so the fixture data cannot leak into a later test.
    void TearDown() override { res::useCatalogue(nullptr); }
};

TEST_F(Loader, FindsDialogsWithTheirControlsAndExtraData) {
    const res::Dialog* d = res::findDialog(7);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->caption, "Fixture");
    EXPECT_EQ(d->width, 200);
    EXPECT_EQ(d->fontSize, 9);
    EXPECT_STREQ(d->fontFace, "Arial");
    EXPECT_EQ(d->fontWeight, 700);
    EXPECT_TRUE(d->style.has(res::Style::Popup));
    EXPECT_TRUE(d->style.has(res::Style::ModalFrame));
    EXPECT_FALSE(d->style.has(res::Style::Child));
    ASSERT_EQ(d->items().size(), 6u);
    const res::Control& label = d->items()[0];
    EXPECT_EQ(label.cls, res::ControlClass::Static);
    EXPECT_EQ(label.id, -1);
    EXPECT_TRUE(label.style.has(res::Style::Left));  // a static is a left-aligned label unless told
    const res::Control& ok = d->items()[4];
    EXPECT_EQ(ok.cls, res::ControlClass::Button);
    EXPECT_TRUE(ok.style.has(res::Style::DefPush));
    // A default button carries DefPush instead of Push, so code that looks for push buttons has to
    // test for both.
    EXPECT_FALSE(ok.style.has(res::Style::Push));
    EXPECT_EQ(ok.x, 145);
    EXPECT_EQ(ok.height, 14);
    // Extra data is kept letter for letter: "  Sand (API)   " still has its two leading and three
    // trailing spaces, and trimming is left to whoever reads it.
    EXPECT_STREQ(d->extraData,
                 "[Menus] \n102 3 2 \n  Sand (API)   \nClay \nRock \n[Formats] \n104 (F9.3) \n[Dialog] \n 0 102 1 0 \n");

    const res::Dialog* child = res::findDialog(8);
    ASSERT_NE(child, nullptr);
    // A dialog without extra data has null here, not an empty string, so test the pointer before
    // reading.
    EXPECT_EQ(child->extraData, nullptr);
    EXPECT_EQ(child->controlCount, 0);
    EXPECT_EQ(res::findDialog(9), nullptr);
}

TEST_F(Loader, FindsMenusAcceleratorsAndStrings) {
    const res::Menu* m = res::findMenu(9);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->items().size(), 2u);
    const res::MenuItem& top = m->items()[0];
    EXPECT_EQ(top.kind, res::MenuItemKind::Popup);
    // The popup item itself has id 0; the id 900 comes from the menu's separate id list.
    EXPECT_EQ(top.id, 0);
    EXPECT_EQ(top.flags, unsigned(res::MenuChecked));
    EXPECT_STREQ(top.items()[0].text, "One\tCtrl+1");
    EXPECT_EQ(top.items()[0].flags, unsigned(res::MenuGrayed));
    EXPECT_EQ(top.items()[1].kind, res::MenuItemKind::Separator);
    ASSERT_EQ(m->ids().size(), 1u);
    EXPECT_EQ(m->ids()[0].id, 900);
    ASSERT_EQ(m->menuPrompts().size(), 2u);
    EXPECT_STREQ(m->menuPrompts()[1].text, "The second");

    const res::AcceleratorTable* a = res::findAccelerators(9);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->items().size(), 3u);
    EXPECT_STREQ(a->items()[0].key, "1");
    EXPECT_EQ(a->items()[0].modifiers, unsigned(res::AccelCtrl));
    EXPECT_STREQ(a->items()[1].key, "F5");
    EXPECT_EQ(a->items()[1].modifiers, unsigned(res::AccelShift));
    EXPECT_EQ(a->items()[2].command, 903);

    EXPECT_STREQ(res::findString(5), "Five");
    EXPECT_STREQ(res::findString(901), "First");
    EXPECT_EQ(res::findString(6), nullptr);
}

TEST_F(Loader, BuildsToolbarStripsOnOneShortPalette) {
    const res::Toolbar* t = res::findToolbar(20);
    ASSERT_NE(t, nullptr);
    // The 0 is the gap between two buttons. It has no image, so three entries give a strip of only
    // two images, 2 x 2 = 4 pixels wide.
    EXPECT_EQ(std::vector<int>(t->ids().begin(), t->ids().end()), (std::vector<int>{902, 0, 901}));
    const res::Image* strip = res::findBitmap(20);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->width, 4);  // two images of 2 x 2, in button order
    EXPECT_EQ(strip->height, 2);
    // Both images share the two entries red and blue instead of bringing a palette each.
    EXPECT_EQ(strip->paletteSize, 2);
    const unsigned red = 0xFFFF0000u, blue = 0xFF0000FFu;
    EXPECT_EQ(strip->pixel(0, 0), red);
    EXPECT_EQ(strip->pixel(1, 0), blue);
    EXPECT_EQ(strip->pixel(0, 1), blue);
    // Column 2 is the first column of the second image, and (3, 1) is that image's lower right
    // pixel.
    EXPECT_EQ(strip->pixel(2, 0), red);
    EXPECT_EQ(strip->pixel(3, 1), red);
}

TEST_F(Loader, FindsIconsCursorsAndTheNearestIconSize) {
    const res::Icon* named = res::findIcon("AppIcon");
    ASSERT_NE(named, nullptr);
    ASSERT_EQ(named->sizes().size(), 2u);
    EXPECT_EQ(res::iconImage(*named, 1).width, 2);
    // 3 is as far from 2 as from 4 and gets the larger image; 64 is beyond both and gets the
    // largest there is.
    EXPECT_EQ(res::iconImage(*named, 3).width, 4);
    EXPECT_EQ(res::iconImage(*named, 64).width, 4);
    EXPECT_EQ(named->sizes()[0].pixel(1, 0), 0u);  // transparent
    // Colours are alpha, red, green, blue from the top byte: half transparent here, with red still
    // at its full FF.
    EXPECT_EQ(res::findIcon(12)->sizes()[0].pixel(0, 0), 0x80FF0000u);
    EXPECT_EQ(res::findIcon(0), nullptr);
    // 13 is the cursor's id; icons and cursors are looked up separately.
    EXPECT_EQ(res::findIcon(13), nullptr);

    const res::Image* c = res::findCursor(13);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->hotspotX, 1);
    EXPECT_EQ(c->hotspotY, 2);
    EXPECT_EQ(c->pixel(1, 1), 0xFF000000u);
}

TEST_F(Loader, GoesBackToTheProgramResources) {
    res::useCatalogue(nullptr);
    EXPECT_EQ(res::findDialog(7), nullptr);
    EXPECT_NE(res::findMenu(30001), nullptr);
}

}  // namespace
