/*
 * Runs the game, draws the scene into a picture and checks what shows at chosen places. A test
 * sets something up, lets time pass if it must, takes a picture, and uses ScreenOf to turn a world
 * position into the pixel to read. Colours are compared by distance with a tolerance, against
 * another picture or an earlier reading. The effect and turret tests read the nodes directly
 * instead of pixels.
 */
#include "game/art/CombatLook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/art/ArtPath.h"
#include "game/art/CharacterArt.h"
#include "game/combat/Box.h"
#include "game/combat/Effect.h"
#include "game/combat/Turret.h"
#include "game/data/DataTableManager.h"
#include "tests/game/core/PictureProbe.h"
#include "tests/game/core/PlayingFixture.h"

namespace game {
namespace {

// The side of the square that a box covers on screen, in picture pixels.
constexpr int kCrateSide = 48;

// The share of pixels in which two pictures of one size differ visibly.
float DifferingShare(const engine::Picture& a, const engine::Picture& b) {
    int32_t differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += ColorDistance(ColorAt(a, x, y), ColorAt(b, x, y)) > 0.1f;
    return static_cast<float>(differing) / static_cast<float>(a.width() * a.height());
}

// The field as a player sees it.
class CombatLookTest : public PlayingFixture {
  protected:
    // Gives the row's index in the table, which is what wearDressList holds. An unknown name is
    // recorded as a failure but does not stop the test, and 0 is returned so that the caller still
    // has a valid value.
    int32_t DressRow(const std::string& engName) {
        const auto& rows = DataTableManager::instance->dressDT;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].engName == engName) return static_cast<int32_t>(i);
        ADD_FAILURE() << "no costume " << engName;
        return 0;
    }
    // The colour drawn at a point of the character's body (a unit offset from its centre).
    engine::Color OnCharacter(engine::Vec2 offset) {
        // The offset is in world units and is added before projection, so the point stays on the
        // same part of the body wherever the character stands.
        const engine::Vec3 c = player().node().WorldPosition();
        const engine::Picture picture = PictureAt(scene_, c);
        const engine::Vec2 at = ScreenOf(scene_, {c.x + offset.x, c.y + offset.y, 0});
        return MeanColor(picture, static_cast<int>(at.x), static_cast<int>(at.y), 1);
    }
    // An empty hat name stands for 0, no hat, while the cloth must name a real row. The record is
    // written before Setting, so that the character is set up with the new list.
    void Wear(const std::string& hat, const std::string& cloth) {
        record().wearDressList = {hat.empty() ? 0 : DressRow(hat), DressRow(cloth)};
        player().Setting(false);
    }
};

TEST_F(CombatLookTest, BoxesLookDifferentByFloorAndByLevel) {
    EmptyStage(3);
    struct Spawned {
        int32_t level;
        engine::Picture crate;  // the square the box covers on screen
    };
    std::vector<Spawned> boxes;
    // Level 4 x (floor - 1) + step: floor 1 steps 1 and 2, floor 2 step 1, floor 12 step 4.
    for (int32_t level : {1, 2, 5, 48}) {
        Box* box = pool().SpawnBox(BoxName::BOX, {3, -15, 0}, level);
        ASSERT_NE(box, nullptr);
        const engine::Picture picture = PictureAt(scene_, {3, -15, 0});
        const engine::Vec2 at = ScreenOf(scene_, {3, -15, 0});
        // Cuts a 48 by 48 square out of the picture, from 24 pixels left of and above the box's
        // centre to 23 pixels right of and below it.
        engine::Picture crate(kCrateSide, kCrateSide);
        for (int y = 0; y < kCrateSide; ++y)
            for (int x = 0; x < kCrateSide; ++x)
                crate.Set(x, y,
                          picture.At(static_cast<int>(at.x) - kCrateSide / 2 + x,
                                     static_cast<int>(at.y) - kCrateSide / 2 + y));
        boxes.push_back({level, std::move(crate)});
        // The next box is spawned at the same place, so this one has to be hidden or both would be
        // in the next picture.
        box->node().SetActive(false);
    }
    // Four crates make six pairs. More than 0.03 of 2304 pixels must differ, so at least 70, even
    // for levels 1 and 2 of the same floor.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_GT(DifferingShare(boxes[i].crate, boxes[j].crate), 0.03f)
                << "levels " << boxes[i].level << " and " << boxes[j].level;
}

TEST_F(CombatLookTest, TheCharacterWearsItsCostumeAndItsHat) {
    const engine::Vec2 torso = CharacterArt::kTorso;
    // A point 0.1 above the top of the skull, where a bare head shows only the background and a
    // hat shows itself.
    const engine::Vec2 aboveHead{0, CharacterArt::kHead.y + CharacterArt::kHeadRadius + 0.1f};
    Wear("", "Cloth0");
    const engine::Color shirt = OnCharacter(torso), bare = OnCharacter(aboveHead);
    Wear("Helmet1", "Cloth3");
    EXPECT_GT(ColorDistance(OnCharacter(torso), shirt), 0.15f) << "another costume, another colour";
    EXPECT_GT(ColorDistance(OnCharacter(aboveHead), bare), 0.15f)
        << "the hat covers the top of the head";
    Wear("", "Cloth0");
    // The limit is far tighter than the 0.15 above: the first look must come back, with no trace
    // of the helmet or the other cloth.
    EXPECT_LT(ColorDistance(OnCharacter(torso), shirt), 0.02f);
    EXPECT_LT(ColorDistance(OnCharacter(aboveHead), bare), 0.02f) << "taken off again";
}

TEST_F(CombatLookTest, TheCameraKeepsTheCharacterAtThePicturesCentre) {
    const engine::Picture body = *CharacterArt::Paint(*ArtPath::Of("Sprite/Player/Body"));
    // The forehead, above the eyes: skin whichever way the character faces.
    const float forehead = CharacterArt::kHead.y + 0.1f;
    // Picture rows run downwards while world y runs upwards, with 64 pixels to a unit and the
    // centre at 32. A forehead at 0.25 would be read from row 16.
    const engine::Color skin = ColorAt(body, 32, static_cast<int>(32 - forehead * 64));
    for (engine::Vec3 walkTo : {engine::Vec3{-106, 0, 0}, engine::Vec3{-94, 8, 0}}) {
        PlaceCharacter(walkTo);
        Run(3);  // the camera eases after it
        const engine::Picture picture = DrawPicture(scene_);
        const engine::Vec2 head = ScreenOf(scene_, {walkTo.x, walkTo.y + forehead, 0});
        // 270 is the picture's middle column. The forehead's height is not checked here, only used
        // to find the pixel for the skin test.
        EXPECT_NEAR(head.x, 270, 3);
        EXPECT_LT(
            ColorDistance(MeanColor(picture, static_cast<int>(head.x), static_cast<int>(head.y), 2),
                          skin),
            0.1f);
    }
}

TEST_F(CombatLookTest, AnEffectSwellsAndFadesEachTimeItPlays) {
    // The second round catches alpha or size left over from the first, should the pool hand out
    // the same effect again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pool().SpawnHitEffect({0, 0, 0});
        Effect* effect = nullptr;
        // The pool's list also holds effects that are switched off. The previous round ended with
        // its effect inactive, so the active one is the new one.
        for (Effect* e : pool().hitEffectList.entries())
            if (e->node().activeSelf()) effect = e;
        ASSERT_NE(effect, nullptr);
        auto& sprite = *effect->node().GetComponent<engine::SpriteRenderer>();
        Run(0.05f);
        const float earlyAlpha = sprite.color.a, earlySize = sprite.size.x;
        EXPECT_GT(earlyAlpha, 0.9f) << "every play starts opaque";
        // About 0.7 of the play is now over: the sprite must have lost over 30 percent of its
        // early alpha and have grown.
        Run(effect->duration * 0.7f);
        EXPECT_LT(sprite.color.a, earlyAlpha * 0.7f);
        EXPECT_GT(sprite.size.x, earlySize);
        // Another full duration is more than what remained, so the effect must have switched
        // itself off.
        Run(effect->duration);
        EXPECT_FALSE(effect->node().activeSelf());
    }
}

TEST_F(CombatLookTest, ATurretsBarrelPointsWhereItFires) {
    EmptyStage(3);
    for (float angle : {0.f, 90.f, 270.f}) {
        Turret* turret = pool().SpawnTurret({4, 4, 0}, false, 20, false, angle);
        ASSERT_NE(turret, nullptr);
        Run(0.1f);
        // The barrel is the child named Spr2. Its rotation must equal the angle exactly after time
        // has run, so the turret may not turn it while idle.
        EXPECT_EQ(turret->node().Find("Spr2")->transform.rotation, angle);
        turret->node().SetActive(false);
    }
}

}  // namespace
}  // namespace game
