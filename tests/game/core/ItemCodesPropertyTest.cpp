/*
 * Sends thousands of drawn codes through the weapon and necklace converters and checks that
 * encoding is stable. Codes made by the game itself must come back unchanged, while arbitrary text
 * may change on its first encoding and not after that. ConvertWeapon and ConvertNecklace are
 * overloaded: a string decodes to a view and a view encodes to a string, so a nested call is one
 * round trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

// Many codes, drawn from a fixed seed, through the decoders and encoders.
class ItemCodesPropertyTest : public GameFixture {
  protected:
    // The fixed seed repeats the same arguments and texts on a rerun, so a failing draw can be
    // found again.
    std::mt19937 draw_{20261223};

    // The alphabet must not be empty, since size() - 1 would wrap around. A drawn length of 0
    // gives the empty code.
    std::string RandomText(const std::string& alphabet, size_t maxLength) {
        std::uniform_int_distribution<size_t> length(0, maxLength);
        std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
        std::string text(length(draw_), ' ');
        for (char& c : text) c = alphabet[pick(draw_)];
        return text;
    }
};

TEST_F(ItemCodesPropertyTest, GeneratedEquipmentCodesRoundTripExactly) {
    std::uniform_int_distribution<int32_t> level(1, 999), grade(0, 9), floor(1, 12);
    for (int i = 0; i < 2000; ++i) {
        // Emptying both lists each round keeps at(0) the code just added and stops the inventory
        // from filling up.
        record().weaponList.clear();
        record().necklaceList.clear();
        gm_->curStage = floor(draw_);
        const auto weapon = gm_->AddRandomWeapon(level(draw_), grade(draw_));
        const auto necklace = gm_->AddRandomNecklace(level(draw_), grade(draw_));
        ASSERT_TRUE(weapon && necklace);
        const std::string weaponCode = record().weaponList.at(0);
        const std::string necklaceCode = record().necklaceList.at(0);
        EXPECT_EQ(gm_->ConvertWeapon(gm_->ConvertWeapon(weaponCode)), weaponCode);
        EXPECT_EQ(gm_->ConvertNecklace(gm_->ConvertNecklace(necklaceCode)), necklaceCode);
    }
}

TEST_F(ItemCodesPropertyTest, AnyTextDecodesAndSettlesAfterOneEncoding) {
    // Digit strings of any length, letters, signs and stray bytes: a defined view, and an
    // encoding that no longer changes once it has been made.
    for (const std::string& alphabet :
         {std::string("0123456789"), std::string("0123456789abcXYZ-+_ \xff")}) {
        for (int i = 0; i < 3000; ++i) {
            const std::string code = RandomText(alphabet, 40);
            // Digits behind an empty stat are lost here: 003000100100100200 becomes
            // 000000100100100200, which then stays.
            const std::string weapon = gm_->ConvertWeapon(gm_->ConvertWeapon(code));
            EXPECT_EQ(weapon.size(), 18u) << code;
            EXPECT_EQ(gm_->ConvertWeapon(gm_->ConvertWeapon(weapon)), weapon) << code;
            const std::string necklace = gm_->ConvertNecklace(gm_->ConvertNecklace(code));
            EXPECT_EQ(gm_->ConvertNecklace(gm_->ConvertNecklace(necklace)), necklace) << code;
        }
    }
}

}  // namespace
}  // namespace game
