/*
 * Checks which sprite paths GameArt::Paint answers with a picture and that numbered pictures of
 * one family look different. The first part is a table of paths with the expected yes or no. The
 * second paints two members of a family at a time and measures the share of pixels that differ.
 */
#include "game/art/GameArt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/game/core/PictureProbe.h"

namespace game {
namespace {

// painted is whether Paint gives a picture for the path; false expects an empty optional, not an
// error.
struct PathCase {
    const char* path;
    bool painted;
};

class GameArtPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(GameArtPathTest, ScenerySkinsFieldObjectsAndBoxesArePaintedItemsAreNot) {
    // Only the presence of a picture is compared. The path is printed because a failing case is
    // otherwise known just by its index.
    EXPECT_EQ(GameArt::Paint(GetParam().path).has_value(), GetParam().painted) << GetParam().path;
}

// Several cases sit next to each other on purpose-built borders: Cloth2_0 is a painted part and
// Cloth2_7 is not, TREASURE2 is painted and TREASURE0 is not. A bare folder and an empty path give
// no picture.
INSTANTIATE_TEST_SUITE_P(
    Paths, GameArtPathTest,
    ::testing::Values(
        PathCase{"Sprite/Lobby/Beacon0", true}, PathCase{"Sprite/Lobby/Beacon19", true},
        PathCase{"Sprite/Lobby/WoodTile", true}, PathCase{"Sprite/Lobby/FlowerPot", true},
        PathCase{"Sprite/RankTier/LobbyTier3", true}, PathCase{"Sprite/Field/Portal", true},
        PathCase{"Sprite/Field/Block", true}, PathCase{"Sprite/Loot/Gold", true},
        PathCase{"Sprite/Effect/Hit", true}, PathCase{"Sprite/Player/Body", true},
        PathCase{"Sprite/Dress/Helmet4", true}, PathCase{"Sprite/Dress/Cloth2_0", true},
        PathCase{"Sprite/Dress/Cloth2", true}, PathCase{"Sprite/Equip/Weapon3", true},
        PathCase{"Sprite/Box/TREASURE2", true}, PathCase{"Sprite/Box/BoxMoney", true},
        PathCase{"Sprite/UI/Heart", true}, PathCase{"Sprite/Gold", true},
        PathCase{"Sprite/GoldBar", true}, PathCase{"Sprite/Box/BOX17", true},
        PathCase{"Sprite/Box/Box48", true}, PathCase{"Sprite/Stage/Floor12", true},
        // Necklaces, materials and icons come from the icon packages, not the painter.
        PathCase{"Sprite/Equip/Necklace3", false}, PathCase{"Sprite/Box/TREASURE0", false},
        PathCase{"Sprite/Etc/Etc4", false}, PathCase{"Sprite/Dress/None", false},
        PathCase{"Sprite/Dress/Cloth2_7", false}, PathCase{"Sprite/Lobby/Unknown", false},
        PathCase{"Sprite/Field", false}, PathCase{"Prefabs/Box", false}, PathCase{"", false}));

// The share of pixels in which two pictures of one size differ visibly (colour or cover).
float Difference(const std::string& a, const std::string& b) {
    // Both paths must be painted, because the optionals are dereferenced without a test.
    const engine::Picture pa = *GameArt::Paint(a), pb = *GameArt::Paint(b);
    // Pictures of unequal size count as wholly different, which also keeps the loop below from
    // reading outside the second one.
    if (pa.width() != pb.width() || pa.height() != pb.height()) return 1;
    int32_t differing = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const engine::Color ca = ColorAt(pa, x, y), cb = ColorAt(pb, x, y);
            // Colour is multiplied by alpha before comparing, while alpha itself is kept. Clear
            // red and clear blue both become clear black and count as equal, but opaque black
            // against clear black still differs.
            differing += ColorDistance(ca * engine::Color{ca.a, ca.a, ca.a, 1},
                                       cb * engine::Color{cb.a, cb.a, cb.a, 1}) > 0.1f;
        }
    return static_cast<float>(differing) / static_cast<float>(pa.width() * pa.height());
}

TEST(GameArtTest, NumberedPicturesAreToldApart) {
    // The path is a prefix that a number from 1 to count completes, so every number in that range
    // must be painted.
    struct Family {
        const char* path;
        int count;
    };
    for (Family family : {Family{"Sprite/Dress/Cloth", 6}, Family{"Sprite/Dress/Helmet", 6},
                          Family{"Sprite/RankTier/LobbyTier", 6}, Family{"Sprite/Box/TREASURE", 3},
                          Family{"Sprite/Equip/Weapon", 33}}) {
        SCOPED_TRACE(family.path);
        // Every pair is compared once: 6 pictures give 15 pairs, and the 33 weapons give 528.
        for (int a = 1; a <= family.count; ++a)
            for (int b = a + 1; b <= family.count; ++b)
                EXPECT_GT(
                    Difference(family.path + std::to_string(a), family.path + std::to_string(b)),
                    0.02f)
                    << a << " and " << b;
    }
}

}  // namespace
}  // namespace game
