/*
 * Checks that PlaceholderArt turns an asset path into a recognisable picture. LookFor derives the
 * label, fill and shape from the path, and Make and MakePart draw from a path in the same way. The
 * text renderer is optional: with null the label is left off, which lets a test compare the
 * picture with and without it.
 */
#include "engine/assets/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/text/TextRenderer.h"

namespace engine {
namespace {

TEST(PlaceholderArt, BoxesAreLabelledByFloorAndLevel) {
    EXPECT_EQ(PlaceholderArt::LookFor("Sprite/Box/BOX1").label, "1-1");
    // There are four levels to a floor: for 17, (17 - 1) / 4 + 1 is floor 5 and (17 - 1) % 4 + 1
    // is level 1. Likewise 48 gives 12-4.
    EXPECT_EQ(PlaceholderArt::LookFor("Sprite/Box/BOX17").label, "5-1");
    EXPECT_EQ(PlaceholderArt::LookFor("Sprite/Box/BOX48").label, "12-4");
    EXPECT_EQ(PlaceholderArt::LookFor("Sprite/Box/TREASURE2").label, "T2");
    EXPECT_EQ(PlaceholderArt::LookFor("Sprite/Box/BOX5").shape, PlaceholderArt::Shape::Crate);
}

TEST(PlaceholderArt, EveryIndexOfAFolderLooksDifferent) {
    std::set<std::tuple<std::string, int, int, int>> looks;
    for (int i = 0; i < 30; ++i) {
        auto look = PlaceholderArt::LookFor("Sprite/Equip/Weapon" + std::to_string(i));
        looks.insert({look.label, look.fill.R8(), look.fill.G8(), look.fill.B8()});
        EXPECT_EQ(look.label, "W" + std::to_string(i));
    }
    // The set drops duplicates, so two equal looks would leave fewer than 30 entries.
    EXPECT_EQ(looks.size(), 30u);
    EXPECT_NE(PlaceholderArt::LookFor("Sprite/Equip/Weapon1").label,
              PlaceholderArt::LookFor("Sprite/Equip/Necklace1").label);
}

TEST(PlaceholderArt, PicturesCarryShapeAndLabel) {
    TextRenderer text;
    Picture labelled = PlaceholderArt::Make("Sprite/Skill/Skill3", &text);
    Picture bare = PlaceholderArt::Make("Sprite/Skill/Skill3", nullptr);
    ASSERT_EQ(labelled.width(), PlaceholderArt::kSize);
    int differing = 0, opaque = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            // Each comparison adds 0 or 1, so these sums count pixels.
            differing += !(labelled.At(x, y) == bare.At(x, y));
            opaque += bare.At(x, y).a == 255;
        }
    EXPECT_GT(opaque, 500);    // a shape, not an empty square
    EXPECT_GT(differing, 30);  // the label is drawn on it
}

TEST(PlaceholderArt, ButtonPlatesAndEmptyCostumes) {
    auto red = PlaceholderArt::LookFor("Sprite/BtnRed"),
         green = PlaceholderArt::LookFor("Sprite/BtnGreen");
    EXPECT_EQ(red.label, "");  // the button's own text goes on top
    EXPECT_GT(red.fill.r, red.fill.g);
    EXPECT_GT(green.fill.g, green.fill.r);
    Picture none = PlaceholderArt::Make("Sprite/Dress/None", nullptr);
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x) ASSERT_EQ(none.At(x, y).a, 0);
}

TEST(PlaceholderArt, SheetPartsKeepTheSheetsLookAndDiffer) {
    Picture p0 = PlaceholderArt::MakePart("Sprite/Dress/Cloth3", 0, nullptr);
    Picture p1 = PlaceholderArt::MakePart("Sprite/Dress/Cloth3", 1, nullptr);
    EXPECT_EQ(p0.width(), PlaceholderArt::kSize);
    // The path is the same for both, so only the part number can change this pixel.
    EXPECT_NE(p0.At(32, 32), p1.At(32, 32));
}

}  // namespace
}  // namespace engine
