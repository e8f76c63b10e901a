/*
 * Checks the game manager's start-up and its timed work: defaults, the single instance, the wall
 * ring, the one-second counters, the quit dialogs, the periodic save and the chat delay. The
 * device service with its fake network probe is put into the scene before the game is created,
 * because creation already reads from it. Counters are driven either by calling the one-second
 * tick directly or by letting the scene run, which also exercises the loop around it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Wall.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"
#include "game/ui/Message.h"
#include "game/ui/Stage.h"

namespace game {
namespace {

class GameManagerStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto device = std::make_unique<engine::Device>("device-1");
        // The probe captures the fixture and reads online_ when it is called, so a test can change
        // the answer after creation.
        device->SetReachabilityProbe([this] { return online_; });
        scene_.setService(std::move(device));
        gm_ = &CreateGame(scene_);
    }

    // Calls the tick by hand, so no scene time passes and thousands of seconds cost little.
    void Second(int32_t count = 1) {
        for (int32_t i = 0; i < count; ++i) gm_->TickOneSecond();
    }

    engine::Scene scene_{engine::SceneOptions{7, ""}};
    GameManager* gm_ = nullptr;
    bool online_ = true;
};

TEST_F(GameManagerStartTest, CreationSetsTheDefaultsAndTheDevice) {
    EXPECT_EQ(GameManager::instance, gm_);
    EXPECT_EQ(gm_->deviceID, "device-1");
    EXPECT_EQ(scene_.service<engine::Device>()->targetFrameRate, 60);
    EXPECT_TRUE(scene_.service<engine::Device>()->neverSleep);
    EXPECT_EQ(gm_->curArea, EnumArea::LOBBY);
    EXPECT_EQ(gm_->maxStage, 12);
    EXPECT_EQ(gm_->maxCode, 18);
    EXPECT_NE(Message::instance, nullptr);
}

TEST_F(GameManagerStartTest, ASecondGameManagerRemovesItself) {
    engine::Node& other = scene_.CreateNode("GameManager");
    other.AddComponent<GameManager>();
    // A tick of zero length gives the second manager its chance to go without moving the clock.
    scene_.Tick(0);
    EXPECT_EQ(GameManager::instance, gm_);
    EXPECT_EQ(scene_.FindByName("GameManager")->GetComponent<GameManager>(), gm_);
}

TEST_F(GameManagerStartTest, TheWallRingIsClosedWithOneWallPerCell) {
    // The ring runs from -22 to 22, 45 cells a side, and the corners are shared: 4 * 45 - 4 = 176.
    ASSERT_EQ(gm_->wallList.size(), 176u);
    std::set<std::pair<int, int>> cells;
    for (Wall* wall : gm_->wallList) {
        engine::Vec3 p = wall->node().WorldPosition();
        cells.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
        EXPECT_TRUE(p.x == -22 || p.x == 22 || p.y == -22 || p.y == 22) << p.x << "," << p.y;
    }
    // With 176 walls in the list, 176 distinct cells mean that no cell is used twice.
    EXPECT_EQ(cells.size(), 176u) << "a cell holds two walls";
    for (auto corner :
         {std::pair{-22, 22}, std::pair{22, 22}, std::pair{22, -22}, std::pair{-22, -22}})
        EXPECT_TRUE(cells.count(corner)) << corner.first << "," << corner.second;
    EXPECT_EQ(gm_->wallList.front()->node().tag, "Wall");
}

TEST_F(GameManagerStartTest, TheHourlyFlagIsSetOnTick3601AndHoldsTheCounter) {
    // The limit is tested before the counter grows: after 3600 ticks it reads 3600 and the flag is
    // down. The next tick raises the flag and resets the counter, which then rests at 0 while the
    // flag stays up.
    Second(3600);
    EXPECT_FALSE(gm_->isAutoSave);
    EXPECT_EQ(gm_->autoSaveTimer, 3600);
    Second();
    EXPECT_TRUE(gm_->isAutoSave);
    EXPECT_EQ(gm_->autoSaveTimer, 0);
    Second(100);
    EXPECT_TRUE(gm_->isAutoSave);
    EXPECT_EQ(gm_->autoSaveTimer, 0);
}

TEST_F(GameManagerStartTest, TheUndergroundTimerRunsOnlyOnUndergroundFloors) {
    Stage::instance->isUnderground = true;
    Second(30);
    EXPECT_EQ(gm_->undergroundTimer, 0) << "in the lobby";
    gm_->curArea = EnumArea::STAGE;
    Second(60);
    // The same pattern with a limit of 60: the counter may show 60, and the tick after that starts
    // it again.
    EXPECT_EQ(gm_->undergroundTimer, 60);
    Second();
    EXPECT_EQ(gm_->undergroundTimer, 0) << "the 61st tick strikes and starts again";
    Stage::instance->isUnderground = false;
    Second(5);
    EXPECT_EQ(gm_->undergroundTimer, 0);
}

TEST_F(GameManagerStartTest, TheLoopTicksOnceASecondAndStartsOnlyOnce) {
    gm_->StartGame();
    gm_->StartGame();
    // Two loops would count to 20. The extra half second keeps the end away from a tick, so
    // rounding cannot change the result.
    scene_.RunFor(10.5f);
    EXPECT_EQ(gm_->autoSaveTimer, 10);
}

TEST_F(GameManagerStartTest, TheFlowerpotFollowsDish22) {
    engine::Node& pot = scene_.CreateNode("bottomRoadBlock");
    gm_->bottomRoadBlock = &pot;
    // Set before StartGame, since that is where the flowerpot is hidden.
    gm_->record().cookingList.at(22) = true;
    gm_->StartGame();
    EXPECT_FALSE(pot.activeSelf());
}

TEST_F(GameManagerStartTest, TheGatesShowTheQuitDialogAndQuitOnItsButton) {
    struct Case {
        bool online;
        bool serverOn;
        const char* text;
        const char* button;
    };
    for (const Case& c : {Case{false, true, "failed : internet", "확인"},
                          Case{true, false, "점검 중입니다\n게임을 종료합니다", "종료"}}) {
        // Each case gets its own scene, because a quit request stays with the scene and would
        // spoil the next case.
        engine::Scene scene(engine::SceneOptions{1, ""});
        auto device = std::make_unique<engine::Device>("d");
        device->SetReachabilityProbe([online = c.online] { return online; });
        scene.setService(std::move(device));
        GameManager& gm = CreateGame(scene);
        gm.server.onoff = c.serverOn;
        // Only the gate that is meant to fail is asked: the network check for the offline case,
        // the server check for the other.
        bool passed = c.online ? gm.CheckServerOnoff() : gm.CheckInternet();
        EXPECT_FALSE(passed);
        ASSERT_TRUE(Message::instance->isShown());
        EXPECT_EQ(Message::instance->messageTxt->text, c.text);
        EXPECT_EQ(Message::instance->buttonTxt->text, c.button);
        EXPECT_FALSE(Message::instance->isCancelShown());
        // Showing the dialog must not quit yet; the request may come only from its button.
        EXPECT_FALSE(scene.quitRequested());
        Message::instance->btn();
        EXPECT_TRUE(scene.quitRequested());
    }
}

TEST_F(GameManagerStartTest, TheTrainingRoomSaveQuitsWhenTheServerIsOff) {
    gm_->server.onoff = true;
    gm_->record().gold = 777;
    gm_->iEnumAutoSave = gm_->StartRoutine(gm_->AutoSave(300));
    // The first save falls at 300 s, inside this stretch. The next one at 600 s falls inside the
    // following stretch, which ends at 601 s, and meets the switched-off server.
    scene_.RunFor(301);
    EXPECT_EQ(scene_.prefs().GetLong("gold"), 777);
    EXPECT_FALSE(scene_.quitRequested());
    gm_->server.onoff = false;
    scene_.RunFor(300);
    EXPECT_TRUE(scene_.quitRequested());
}

TEST_F(GameManagerStartTest, TheChatDelayClearsThreeSecondsLater) {
    gm_->isSendDelay = true;
    gm_->SendDelay();
    // 2.9 s and then 3.1 s after the call bracket the three-second delay from both sides.
    scene_.RunFor(2.9f);
    EXPECT_TRUE(gm_->isSendDelay);
    scene_.RunFor(0.2f);
    EXPECT_FALSE(gm_->isSendDelay);
}

}  // namespace
}  // namespace game
