/*
 * Draws the lobby and checks that its beacons, their labels and the motto can be seen where they
 * belong. Beacons are gathered by walking the node tree below "Lobby", then each is photographed
 * at its own position and read through ScreenOf. Names and colours are compared with what
 * LobbyLook and LobbyArt give for the beacon's widget.
 */
#include "game/art/LobbyLook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextSprite.h"
#include "game/art/LobbyArt.h"
#include "game/combat/OpenWidget.h"
#include "game/ui/CanvasManager.h"
#include "tests/game/core/PictureProbe.h"
#include "tests/game/core/PlayingFixture.h"

namespace game {
namespace {

// The lobby as a player sees it.
class LobbyLookTest : public PlayingFixture {
  protected:
    // The scene must have a node named "Lobby", since the result of the search is dereferenced.
    // The pointers belong to the scene and are in depth-first order.
    std::vector<OpenWidget*> LobbyBeacons() {
        std::vector<OpenWidget*> found;
        Collect(*scene_.FindByName("Lobby"), found);
        return found;
    }
    // Stops at an inactive node, so nothing below it is visited. A parent's beacon comes before
    // those of its children.
    static void Collect(engine::Node& n, std::vector<OpenWidget*>& found) {
        if (!n.activeInHierarchy()) return;
        if (auto* beacon = n.GetComponent<OpenWidget>()) found.push_back(beacon);
        for (engine::Node* child : n.children()) Collect(*child, found);
    }
    // Pixels of the band under a beacon that its label changes.
    int32_t LabelPixels(OpenWidget& beacon) {
        // Takes one picture with the beacon's children and one without, and counts the pixels that
        // change. All children are switched on at the end, so it expects them to have been on
        // before.
        const engine::Vec3 p = beacon.node().WorldPosition();
        engine::Picture with = PictureAt(scene_, p);
        const engine::Vec2 band = ScreenOf(scene_, {p.x, p.y - 0.95f, 0});
        for (engine::Node* child : beacon.node().children()) child->SetActive(false);
        engine::Picture without = PictureAt(scene_, p);
        for (engine::Node* child : beacon.node().children()) child->SetActive(true);
        int32_t changed = 0;
        // The band is 25 rows by 121 columns, centred 0.95 units below the beacon. Limiting the
        // count to it leaves out changes elsewhere in the picture.
        for (int y = static_cast<int>(band.y) - 12; y <= static_cast<int>(band.y) + 12; ++y)
            for (int x = static_cast<int>(band.x) - 60; x <= static_cast<int>(band.x) + 60; ++x)
                changed += ColorDistance(ColorAt(with, x, y), ColorAt(without, x, y)) > 0.3f;
        return changed;
    }
};

TEST_F(LobbyLookTest, EveryBeaconShowsItsOwnColourWhereTheLayoutPutsIt) {
    const std::vector<OpenWidget*> beacons = LobbyBeacons();
    // Without a minimum, an empty list would skip the loop and pass.
    ASSERT_GE(beacons.size(), 16u);
    std::vector<engine::Color> seen;
    for (OpenWidget* beacon : beacons) {
        const engine::Vec3 p = beacon->node().WorldPosition();
        const engine::Picture picture = PictureAt(scene_, p);
        const engine::Vec2 at = ScreenOf(scene_, p);
        const engine::Color pad =
            MeanColor(picture, static_cast<int>(at.x), static_cast<int>(at.y), 2);
        const engine::Color own = LobbyArt::BeaconColor(static_cast<int32_t>(beacon->enumWidget));
        SCOPED_TRACE(std::string(LobbyLook::BeaconName(beacon->enumWidget)));
        EXPECT_LT(ColorDistance(pad, own), 0.25f) << "the pad is drawn at the beacon";
        const engine::Color beside =
            MeanColor(picture, static_cast<int>(at.x) + 90, static_cast<int>(at.y), 2);
        EXPECT_GT(ColorDistance(beside, own), 0.25f) << "and only there";
        // seen holds only the earlier beacons, so every pair is compared once and no pad with
        // itself.
        for (const engine::Color& other : seen) EXPECT_GT(ColorDistance(pad, other), 0.08f);
        seen.push_back(pad);
    }
}

TEST_F(LobbyLookTest, EveryBeaconIsLabelledWithTheMenuItOpens) {
    for (OpenWidget* beacon : LobbyBeacons()) {
        const std::string name(LobbyLook::BeaconName(beacon->enumWidget));
        SCOPED_TRACE(name);
        // An empty name has to fail here, or an empty label would match it below.
        ASSERT_FALSE(name.empty());
        // Stays null both when there is no child called Label and when that child has no
        // TextSprite.
        const engine::TextSprite* label = nullptr;
        for (engine::Node* child : beacon->node().children())
            if (child->name == "Label") label = child->GetComponent<engine::TextSprite>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, name);
        // The right text alone does not prove that it is drawn, so the pixels are counted as well.
        EXPECT_GT(LabelPixels(*beacon), 40) << "the label is drawn under the pad";
    }
}

TEST_F(LobbyLookTest, TheTutorialsBeaconsCarryTheNamesItsTasksUse) {
    // task is the task's word without its ending: for "가방비콘" the beacon must be called "가방".
    struct Named {
        EnumWidget widget;
        const char* task;
    };
    // The tasks send the player to "가방비콘", "옷장비콘", "요리비콘", "박스창고비콘", "제련비콘",
    // "스킬비콘".
    for (const Named& n :
         {Named{EnumWidget::INVENTORY, "가방"}, Named{EnumWidget::DRESSROOM, "옷장"},
          Named{EnumWidget::COOKING, "요리"}, Named{EnumWidget::STAGE, "박스창고"},
          Named{EnumWidget::REINFORCE, "제련"}, Named{EnumWidget::SKILL, "스킬"}})
        EXPECT_EQ(LobbyLook::BeaconName(n.widget), n.task);
}

TEST_F(LobbyLookTest, TheMottoHangsOnItsBoardClearOfThePedestals) {
    // The worn treasure is recorded before the lobby pictures are updated, so its pedestal is
    // filled when the distance is measured.
    record().wearTreasure1 = 3;
    gm().UpdateLobbyTreasureImg();
    CanvasManager::instance->ShowMotto("상자는 부수라고 있다");
    const engine::Vec3 motto = gm().mottoTxt->WorldPosition();
    const engine::Vec3 treasure = gm().treasureImg[0]->WorldPosition();
    EXPECT_GE(motto.y - treasure.y, 1.0f) << "the treasure's picture and the motto do not overlap";

    const engine::Picture picture = PictureAt(scene_, motto);
    const engine::Vec2 at = ScreenOf(scene_, motto);
    int32_t light = 0, dark = 0;  // the text's light letters on the board's dark wood
    // Reads a single row of 401 pixels through the motto's centre.
    for (int x = static_cast<int>(at.x) - 200; x <= static_cast<int>(at.x) + 200; ++x) {
        const engine::Color c = ColorAt(picture, x, static_cast<int>(at.y));
        light += c.r > 0.85f && c.g > 0.8f;
        // Red above blue makes the dark pixel brownish, so neutral black or grey does not count as
        // wood. Tones between the two limits, such as blurred letter edges, count as neither.
        dark += c.r < 0.5f && c.r > c.b;
    }
    EXPECT_GT(light, 20);
    EXPECT_GT(dark, 100);
}

}  // namespace
}  // namespace game
