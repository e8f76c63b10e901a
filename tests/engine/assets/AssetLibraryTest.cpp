/*
 * Checks where AssetLibrary takes a picture from: a file before the painter, the painter before a
 * placeholder, and a hand-made file before one in the generated folder. Each test writes small
 * square PNGs into a temporary root, builds the library on it and reads the width of the result to
 * tell which source answered. Pictures are kept, so a second request for a path must give the same
 * pointer, and placeholderCount tells how many paths had no better source. The last test covers
 * the search for the root folder itself.
 */
#include "engine/assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PlaceholderArt.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetLibraryTest : public ::testing::Test {
  protected:
    // gtest runs this before each test and TearDown after it, even when an assertion has failed,
    // so no picture carries over into the next test.
    void SetUp() override { fs::create_directories(root_ / "Sprite/Icon"); }
    void TearDown() override { fs::remove_all(root_); }
    // The path comes without an extension, just as the library is asked for it. ASSERT_TRUE
    // returns from this helper only: a failed save marks the test as failed, but the test body
    // goes on.
    void Write(const std::string& path, int size, Color c) {
        fs::create_directories((root_ / path).parent_path());
        ASSERT_TRUE(Picture(size, size, c).SavePng((root_ / (path + ".png")).string()));
    }

    // The process id keeps test programs that run at the same time from sharing, and removing, one
    // another's folder.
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

    // Exists does not count a placeholder: Blue was handed out above and is still missing here.
    // Declare makes a path exist without any file.
    EXPECT_TRUE(assets.Exists("Sprite/Icon/Red"));
    EXPECT_FALSE(assets.Exists("Sprite/Icon/Blue"));
    assets.Declare("Sprite/Icon/Blue");
    EXPECT_TRUE(assets.Exists("Sprite/Icon/Blue"));
    // Not found is an empty string, here for a path that leads out of the root.
    EXPECT_EQ(assets.FindFile("../escape", {".png"}), "");
    EXPECT_EQ(assets.Sprite(""), nullptr);
}

TEST_F(AssetLibraryTest, SheetsComeFromNumberedFilesOrAsGeneratedParts) {
    // The sizes 4, 5 and 6 mark the files, so a width further down names the file behind a part.
    Write("Sprite/Dress/Cloth1_0", 4, Color{1, 0, 0, 1});
    Write("Sprite/Dress/Cloth1_1", 5, Color{0, 1, 0, 1});
    Write("Sprite/Dress/Cloth2", 6, Color{0, 0, 1, 1});
    AssetLibrary assets(root_.string());

    auto two = assets.Sheet("Sprite/Dress/Cloth1");  // a cloth with no third part
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]->width(), 4);
    EXPECT_EQ(two[1]->width(), 5);
    // With no numbered files, the plain file alone makes a sheet of one part.
    auto one = assets.Sheet("Sprite/Dress/Cloth2");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->width(), 6);
    EXPECT_EQ(assets.placeholderCount(), 0u);

    auto made = assets.Sheet("Sprite/Dress/Cloth9");
    EXPECT_EQ(made.size(), static_cast<size_t>(AssetLibrary::kSheetParts));
    EXPECT_EQ(assets.Sheet("Sprite/Dress/Cloth9")[0], made[0]);  // kept
    // The whole sheet is listed once under its own path, not once for each of its parts.
    EXPECT_EQ(assets.placeholders(), std::vector<std::string>{"Sprite/Dress/Cloth9"});
    EXPECT_TRUE(assets.Sheet("").empty());

    // Without files the painter's parts make the sheet, and the sprites are those same pictures.
    assets.SetPainter([](std::string_view path) -> std::optional<Picture> {
        // The painter is asked for numbered part paths. It declines from _2 on, so the sheet ends
        // at two parts instead of being filled up to kSheetParts.
        if (path == "Sprite/Dress/Cloth5_0" || path == "Sprite/Dress/Cloth5_1")
            return Picture(7, 7, Color{1, 1, 0, 1});
        return std::nullopt;
    });
    auto painted = assets.Sheet("Sprite/Dress/Cloth5");
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[1], assets.Sprite("Sprite/Dress/Cloth5_1"));
    // The one counted is still Cloth9; painted parts are no placeholders.
    EXPECT_EQ(assets.placeholderCount(), 1u);
}

TEST_F(AssetLibraryTest, ThePainterFillsPathsWithoutFilesAndDeclinesTheRest) {
    Write("Sprite/Lobby/Pot", 4, Color{1, 0, 0, 1});
    AssetLibrary assets(root_.string());
    int32_t asked = 0;
    assets.SetPainter([&](std::string_view path) -> std::optional<Picture> {
        ++asked;
        // An empty optional is how a painter declines a path and leaves it to the placeholder.
        if (!path.starts_with("Sprite/Lobby/")) return std::nullopt;
        return Picture(3, 2, Color{0, 1, 0, 1});
    });

    auto file = assets.Sprite("Sprite/Lobby/Pot");  // a file wins over the painter
    ASSERT_TRUE(file);
    EXPECT_EQ(file->width(), 4);
    // Still 0, so the painter is not even asked when a file exists.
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
    // Only the declined path is listed; the painted Floor is not.
    EXPECT_EQ(assets.placeholders(), std::vector<std::string>{"Sprite/Icon/Blue"});
}

TEST_F(AssetLibraryTest, GeneratedFilesFillInBehindHandMadeOnes) {
    Write("Sprite/Icon/Both", 4, Color{1, 0, 0, 1});
    Write("generated/Sprite/Icon/Both", 5, Color{0, 1, 0, 1});
    Write("generated/Sprite/Icon/Made", 6, Color{0, 0, 1, 1});
    AssetLibrary assets(root_.string());
    // Both exists in two places, 4 wide by hand and 5 wide generated, so a width of 4 shows that
    // the hand-made one wins.
    EXPECT_EQ(assets.Sprite("Sprite/Icon/Both")->width(), 4);
    EXPECT_EQ(assets.Sprite("Sprite/Icon/Made")->width(), 6);
    EXPECT_TRUE(assets.Exists("Sprite/Icon/Made"));
    // No .wav exists for this path, so the search goes on to .png and returns the full path,
    // generated folder included.
    EXPECT_EQ(assets.FindFile("Sprite/Icon/Made", {".wav", ".png"}),
              (root_ / "generated/Sprite/Icon/Made.png").string());
    EXPECT_TRUE(assets.placeholders().empty());
}

// Where a player or a script may start the program from, and where its folder may be.
TEST_F(AssetLibraryTest, TheRootIsFoundFromTheProgramsFolderAndAboveIt) {
    // Two layouts are built: a source tree with its assets folder inside, and an installed one
    // where bin lies beside share/changgo/assets. The marker file is what makes a folder count as
    // the root.
    const fs::path source = root_ / "src";
    fs::create_directories(source / "assets");
    std::ofstream(source / "assets" / std::string(AssetLibrary::kMarker)) << "# pictures\n";
    const fs::path prefix = root_ / "usr";
    fs::create_directories(prefix / "share/changgo/assets");
    fs::create_directories(prefix / "bin");
    std::ofstream(prefix / "share/changgo/assets" / std::string(AssetLibrary::kMarker)) << "\n";
    fs::create_directories(source / "build/ci/apps/changgo");
    fs::create_directories(root_ / "elsewhere/assets");  // a folder named so, but not ours

    struct Case {
        std::vector<std::string> starts;
        fs::path expected;
    };
    // From src/build/ci/apps/changgo the search climbs through apps, ci and build to src, whose
    // assets folder holds the marker. From usr/bin it climbs to usr and finds
    // share/changgo/assets. Starts are tried in turn, so one that leads nowhere, or is empty,
    // gives way to the next; if none is left the result is empty.
    const Case cases[] = {
        {{(source / "build/ci/apps/changgo/").string()}, source / "assets"},  // trailing slash
        {{(source / "build/ci/apps/changgo").string()}, source / "assets"},
        {{(source / "build/ci").string()}, source / "assets"},
        {{source.string()}, source / "assets"},
        {{(prefix / "bin/").string()}, prefix / "share/changgo/assets"},
        {{(root_ / "elsewhere").string(), (prefix / "bin").string()},
         prefix / "share/changgo/assets"},
        {{"", (source / "build").string()}, source / "assets"},
        {{(root_ / "elsewhere").string()}, fs::path()},
    };
    for (const Case& c : cases) {
        // Names the failing row by its last start, which needs each row to have at least one.
        SCOPED_TRACE(c.starts.back());
        EXPECT_EQ(AssetLibrary::FindRoot(c.starts), c.expected.string());
    }
}

}  // namespace
}  // namespace engine
