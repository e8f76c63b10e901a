#include "engine/assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/PlaceholderArt.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(root_ / "Sprite/Icon"); }
    void TearDown() override { fs::remove_all(root_); }
    void Write(const std::string& path, int size, Color c) {
        fs::create_directories((root_ / path).parent_path());
        ASSERT_TRUE(Picture(size, size, c).SavePng((root_ / (path + ".png")).string()));
    }

    fs::path root_ =
        fs::path(::testing::TempDir()) / ("changgo-assets-" + std::to_string(::getpid()));
};

TEST_F(AssetLibraryTest, FilesReplacePlaceholdersByPath) {
    Write("Sprite/Icon/Red", 4, Color{1, 0, 0, 1});
    AssetLibrary assets(root_.string());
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
}

TEST_F(AssetLibraryTest, SheetsComeFromNumberedFilesOrAsGeneratedParts) {
    Write("Sprite/Dress/Cloth1_0", 4, Color{1, 0, 0, 1});
    Write("Sprite/Dress/Cloth1_1", 5, Color{0, 1, 0, 1});
    Write("Sprite/Dress/Cloth2", 6, Color{0, 0, 1, 1});
    AssetLibrary assets(root_.string());

    auto two = assets.Sheet("Sprite/Dress/Cloth1");  // a cloth with no third part
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]->width(), 4);
    EXPECT_EQ(two[1]->width(), 5);
    auto one = assets.Sheet("Sprite/Dress/Cloth2");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->width(), 6);
    EXPECT_EQ(assets.placeholderCount(), 0u);

    auto made = assets.Sheet("Sprite/Dress/Cloth9");
    EXPECT_EQ(made.size(), static_cast<size_t>(AssetLibrary::kSheetParts));
    EXPECT_EQ(assets.Sheet("Sprite/Dress/Cloth9")[0], made[0]);  // kept
    EXPECT_TRUE(assets.Sheet("").empty());
}

TEST_F(AssetLibraryTest, ThePainterFillsPathsWithoutFilesAndDeclinesTheRest) {
    Write("Sprite/Lobby/Pot", 4, Color{1, 0, 0, 1});
    AssetLibrary assets(root_.string());
    int32_t asked = 0;
    assets.SetPainter([&](std::string_view path) -> std::optional<Picture> {
        ++asked;
        if (!path.starts_with("Sprite/Lobby/")) return std::nullopt;
        return Picture(3, 2, Color{0, 1, 0, 1});
    });

    auto file = assets.Sprite("Sprite/Lobby/Pot");  // a file wins over the painter
    ASSERT_TRUE(file);
    EXPECT_EQ(file->width(), 4);
    EXPECT_EQ(asked, 0);

    auto painted = assets.Sprite("Sprite/Lobby/Floor");
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->width(), 3);
    EXPECT_EQ(painted->At(1, 1).g, 255);
    EXPECT_EQ(assets.Sprite("Sprite/Lobby/Floor"), painted);  // painted once, then kept
    EXPECT_EQ(asked, 1);

    auto declined = assets.Sprite("Sprite/Icon/Blue");
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->width(), PlaceholderArt::kSize);
    EXPECT_EQ(assets.placeholderCount(), 1u);
}

}  // namespace
}  // namespace engine
