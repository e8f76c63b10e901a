#include "engine/assets/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/AssetLibrary.h"
#include "engine/text/TextRenderer.h"

namespace engine {
namespace {

TEST(PlaceholderArt, BoxesAreLabelledByFloorAndLevel) {
    EXPECT_EQ(PlaceholderArt::LookFor("Sprite/Box/BOX1").label, "1-1");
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
            differing += !(labelled.At(x, y) == bare.At(x, y));
            opaque += bare.At(x, y).a == 255;
        }
    EXPECT_GT(opaque, 500);     // a shape, not an empty square
    EXPECT_GT(differing, 30);   // the label is drawn on it
}

TEST(AssetLibrary, FilesReplacePlaceholdersByPath) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "changgo_assets_test";
    fs::create_directories(root / "Sprite/Icon");
    Picture red(4, 4, Color{1, 0, 0, 1});
    ASSERT_TRUE(red.SavePng((root / "Sprite/Icon/Red.png").string()));

    AssetLibrary assets(root.string());
    auto fromFile = assets.Sprite("Sprite/Icon/Red");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->width(), 4);
    EXPECT_EQ(fromFile->At(1, 1).r, 255);
    EXPECT_EQ(assets.placeholderCount(), 0u);

    auto generated = assets.Sprite("Sprite/Icon/Blue");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->width(), PlaceholderArt::kSize);
    EXPECT_EQ(assets.Sprite("Sprite/Icon/Blue"), generated);  // kept, not made again
    EXPECT_EQ(assets.placeholderCount(), 1u);

    EXPECT_TRUE(assets.Exists("Sprite/Icon/Red"));
    EXPECT_FALSE(assets.Exists("Sprite/Icon/Blue"));
    assets.Declare("Sprite/Icon/Blue");
    EXPECT_TRUE(assets.Exists("Sprite/Icon/Blue"));
    EXPECT_EQ(assets.FindFile("../escape", {".png"}), "");
    EXPECT_EQ(assets.Sprite(""), nullptr);
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
