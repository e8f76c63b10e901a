// Every picture the game asks for is a real one: a file that set-up made from the manifest
// (assets/pictures.tsv) or one of the game's paintings, never the labelled placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "game/art/GameArt.h"
#include "game/data/DataTables.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(CHANGGO_SOURCE_DIR) / "assets";

void AddNumbered(std::set<std::string>& paths, const std::string& stem, int first, int last) {
    for (int n = first; n <= last; ++n) paths.insert(stem + std::to_string(n));
}

// The paths the tables name, and the numbered families the code builds from a prefix.
std::set<std::string> TableAndFamilyPaths() {
    std::set<std::string> paths;
    for (const auto& row : MakeWeaponTable()) paths.insert(row.sprPath);
    for (const auto& row : MakeNecklaceTable()) paths.insert(row.sprPath);
    for (const auto& row : MakeEtcTable()) paths.insert(row.sprPath);
    for (const auto& row : MakeSkillTable()) paths.insert(row.sprPath);
    for (const auto& row : MakeTreasureTable()) paths.insert(row.sprPath);
    for (const auto& row : MakeCookingTable()) paths.insert(row.sprPath);
    for (const auto& row : MakeDressTable()) paths.insert(row.sprPath);
    for (const auto& row : MakeJewelTable()) paths.insert(row.imgPath);
    for (const auto& row : MakeJobTable()) {
        paths.insert(row.jobImgPath);
        AddNumbered(paths, row.skillImgPath, 1, 4);  // the job's four skills
    }
    AddNumbered(paths, "Sprite/Box/BOX", 1, 48);  // the field's boxes
    AddNumbered(paths, "Sprite/Box/Box", 1, 48);  // the box book and the boss of the arena
    AddNumbered(paths, "Sprite/Box/TREASURE", 1, 3);
    AddNumbered(paths, "Sprite/RankTier/Tier", 1, 6);
    AddNumbered(paths, "Sprite/RankTier/LobbyTier", 1, 6);
    AddNumbered(paths, "Sprite/Stage/Floor", 1, 12);
    AddNumbered(paths, "Sprite/Lobby/Beacon", 0, 19);
    return paths;
}

// Every whole path written out in the game's code ("Sprite/Icon/Lock"; not a prefix such as
// "Sprite/Skill/Skill" that a number completes). The tables' columns, some of them prefixes, are
// read from the tables themselves.
std::set<std::string> PathsInTheCode() {
    const std::regex literal(R"re("(Sprite/[A-Za-z0-9_/]*[A-Za-z0-9_])"(\s*[^\s+]|\s*$))re");
    std::set<std::string> paths;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(CHANGGO_SOURCE_DIR) / "game")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        if (entry.path().parent_path().filename() == "data") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                paths.insert((*m)[1]);
    }
    return paths;
}

TEST(PictureCoverage, EveryPathTheTablesAndTheCodeNameHasAPicture) {
    ASSERT_TRUE(fs::exists(kAssets / engine::AssetLibrary::kGenerated / "Sprite"))
        << "the pictures are made at set-up: run scripts/setup (or scripts/assets/make-assets)";
    engine::AssetLibrary assets(kAssets.string());
    assets.SetPainter(&GameArt::Paint);
    std::set<std::string> paths = TableAndFamilyPaths();
    const std::set<std::string> written = PathsInTheCode();
    ASSERT_GT(written.size(), 20u) << "the search of the code found no paths";
    paths.insert(written.begin(), written.end());
    for (const std::string& path : paths) assets.Sprite(path);
    EXPECT_EQ(assets.placeholders(), std::vector<std::string>{});
}

// A costume's cloth is a sheet of parts; every cloth of the table has all of its parts.
TEST(PictureCoverage, EveryClothIsASheetOfPaintedParts) {
    engine::AssetLibrary assets(kAssets.string());
    assets.SetPainter(&GameArt::Paint);
    for (const auto& row : MakeDressTable()) {
        if (row.engName.starts_with("Cloth")) {
            EXPECT_FALSE(assets.Sheet(row.sprPath).empty()) << row.sprPath;
        }
    }
    EXPECT_EQ(assets.placeholders(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
