// GameManager's start-up, the one-second loop, the training-room save and the two gate checks.
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"

#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/core/SceneLayout.h"
#include "game/core/Wall.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Cover.h"
#include "game/ui/Message.h"
#include "game/ui/Stage.h"
#include "game/ui/TopState.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {
// Both tick limits are compared with ">", so they trip on the tick after the count given here.
constexpr int32_t kHourTicks = 3600;
constexpr int32_t kUndergroundTicks = 60;
constexpr int32_t kWallHalfSide = 22;
// Twice kWallHalfSide, at one wall per unit of length; change the two together or the ring no
// longer closes.
constexpr int32_t kWallsPerSide = 44;
}  // namespace

// A GameManager that fails to register as the singleton stops here and builds nothing.
// DefaultSetting comes last because it reads nextStagePortalBox and, through BuildWallRing,
// pointArr.
void GameManager::Awake() {
    if (!RegisterSingleton()) return;
    // The scene's fixed objects stand before the managers are made.
    SceneLayout::Build(scene(), *this);
    if (auto* device = scene().service<engine::Device>()) {
        deviceID = device->deviceUniqueIdentifier();
        device->targetFrameRate = 60;
        device->neverSleep = true;
    }
    isSendDelay = false;
    boxKill = {0, 0, 0, 0};
    DefaultSetting();
}

// The limits are assigned before MakeManagers, so GetRecordSizes already gives its final values to
// any manager that asks while being made.
void GameManager::DefaultSetting() {
    version = 43;
    maxInven = 42;
    maxEtcCount = 499;
    maxSkillStore = 10;
    maxStage = 12;
    maxBookLevel = 25;
    maxJewelLevel = 20;
    maxCode = 18;
    goldColor = {1.0f, 0.85f, 0.0f, 1.0f};
    tunnelTargetList.clear();
    isSimpleString = LoadIsSimpleString();
    curArea = EnumArea::LOBBY;
    nextStagePortalPointArr.clear();
    if (nextStagePortalBox) CollectSubtree(*nextStagePortalBox, nextStagePortalPointArr);
    MakeManagers();
    BuildWallRing();
}

// Dereferences player, so it may be called only once MakeManagers has set it.
PlayerDT& GameManager::record() {
    return player->playerDT;
}

RecordSizes GameManager::GetRecordSizes() const {
    constexpr int32_t kBoxLevels = 4;
    RecordSizes sizes;
    sizes.skillStore = maxSkillStore;
    // One entry per floor and box level: 12 floors of 4 levels give 48.
    sizes.bookEntries = maxStage * kBoxLevels;
    sizes.jewelLevels = maxJewelLevel;
    return sizes;
}

// Parent before children, with the root itself as the first entry.
void GameManager::CollectSubtree(engine::Node& root, std::vector<engine::Node*>& out) {
    out.push_back(&root);
    for (engine::Node* child : root.children()) CollectSubtree(*child, out);
}

void GameManager::MakeManagers() {
    // The record sizes its lists from the tables and the menus reach the player: keep this order.
    engine::Scene& s = scene();
    s.Instantiate("Prefabs/SoundManager");
    s.Instantiate("Prefabs/DataTableManager");
    s.Instantiate("Prefabs/ObjectPool");
    player = s.Instantiate("Prefabs/Player").GetComponent<Player>();
    s.Instantiate("Prefabs/CanvasManager");
}

// Falls back to the origin when the anchor is missing, so the wall ring is still built.
engine::Vec3 GameManager::StageCentre() const {
    if (pointArr.size() > 2 && pointArr[2]) return pointArr[2]->WorldPosition();
    return {};
}

// Walks the square clockwise, each side stopping one unit short of the corner that the next side
// starts with, so no corner gets two walls. Around centre (0, 0) the top runs from x = -22 to 21
// at y = 22, and the right side begins at (22, 22). The four sides make 176 walls.
void GameManager::BuildWallRing() {
    wallList.clear();
    const engine::Vec3 c = StageCentre();
    const float h = kWallHalfSide;
    auto place = [&](float x, float y) {
        engine::Node& node = scene().Instantiate("Prefabs/Wall", nullptr, {x, y, c.z});
        wallList.push_back(node.GetComponent<Wall>());
    };
    for (int32_t i = 0; i < kWallsPerSide; ++i) place(c.x - h + i, c.y + h);  // top
    for (int32_t i = 0; i < kWallsPerSide; ++i) place(c.x + h, c.y + h - i);  // right
    for (int32_t i = 0; i < kWallsPerSide; ++i) place(c.x + h - i, c.y - h);  // bottom
    for (int32_t i = 0; i < kWallsPerSide; ++i) place(c.x - h, c.y - h + i);  // left
}

void GameManager::StartGame() {
    if (isStarted)
        return;  // the sign-in chain ends in one call; a second would start a second loop
    // Set before the work below; ReloadRecord also reads it to tell whether the lobby and bars
    // have to be rebuilt.
    isStarted = true;
    if (CanvasManager::instance) CanvasManager::instance->ShowMotto(LoadMotto());
    if (TopState::instance) TopState::instance->Init();
    if (BottomState::instance) BottomState::instance->UpdateSkillBox();
    FirebaseManager* online = FirebaseManager::instance;
    if (online) online->SetGoldRank();
    if (online && online->isDaily) DailyReset();
    // An empty std::function throws when called, hence the test.
    if (showPost) showPost();
    if (BottomState::instance) BottomState::instance->UpdateBuffBox();
    loopOneSecond = StartRoutine(LoopOneSecondCor());
    if (Cover::instance) Cover::instance->node().SetActive(false);
    EnterWithRecord();
}

void GameManager::EnterWithRecord() {
    MoveLobby();
    UpdateLobbyTreasureImg();
    if (Tutorial::instance) Tutorial::instance->Setting(LoadTutorial());
    // The road block stands until cooking entry 22 is set in the record.
    if (bottomRoadBlock) bottomRoadBlock->SetActive(!record().cookingList.at(22));
    UpdateMaxInven();
    CheckOverUnion();
}

bool GameManager::ReloadRecord() {
    if (!LoadPrefs()) return false;
    isSimpleString = LoadIsSimpleString();
    // Before the start only the character is set up again, since StartGame will build the rest.
    // Afterwards the bars and the lobby are rebuilt here, without repeating the daily reset, the
    // mailbox or the loop.
    if (!isStarted) {
        player->Setting(true);
        return true;
    }
    if (CanvasManager::instance) CanvasManager::instance->ShowMotto(LoadMotto());
    if (TopState::instance) TopState::instance->Init();
    if (BottomState::instance) {
        BottomState::instance->UpdateSkillBox();
        BottomState::instance->UpdateBuffBox();
    }
    EnterWithRecord();
    return true;
}

// Waits before the first tick, so StartGame has finished by then. The loop has no exit of its own.
engine::Routine GameManager::LoopOneSecondCor() {
    isAutoSave = false;
    autoSaveTimer = 0;
    co_await engine::Wait(1.0f);
    while (true) {
        TickOneSecond();
        co_await engine::Wait(1.0f);
    }
}

void GameManager::TickOneSecond() {
    // The count stands still while isAutoSave is set, and starts from 0 once the flag is cleared.
    if (!isAutoSave) {
        autoSaveTimer += 1;
        if (autoSaveTimer > kHourTicks) {
            isAutoSave = true;
            autoSaveTimer = 0;
        }
    }
    // Measured on the scene's clock, not in ticks.
    if (scene().time() - storeBackupTime >= kStoreBackupSeconds) BackUpStore();
    // Underground on a stage, the counter climbs to 61, the character takes 1 damage and the count
    // restarts at 0. Elsewhere this method leaves the counter as it is, so an interrupted count
    // resumes.
    if (Stage::instance && Stage::instance->isUnderground && curArea == EnumArea::STAGE) {
        undergroundTimer += 1;
        if (undergroundTimer > kUndergroundTicks) {
            undergroundTimer = 0;
            player->AnyDamage(1, false, false, false);
        }
    }
}

// The server switch is read anew after each wait, so a shutdown takes effect at the next save,
// which is then skipped. Gold, experience and weapons go to the local store before the online gold
// update.
engine::Routine GameManager::AutoSave(float time) {
    co_await engine::Wait(time);
    while (true) {
        if (!server.onoff) {
            QuitGame();
            co_return;
        }
        SaveGold();
        SaveExp();
        SaveWeaponList();
        if (FirebaseManager::instance) FirebaseManager::instance->SetGold();
        co_await engine::Wait(time);
    }
}

bool GameManager::CheckInternet() {
    auto* device = scene().service<engine::Device>();
    // Without a Device service there is nothing to ask, and the check passes.
    if (!device || device->IsNetworkReachable()) return true;
    ShowQuitDialog("failed : internet", "확인");
    return false;
}

bool GameManager::CheckServerOnoff() {
    if (server.onoff) return true;
    ShowQuitDialog("점검 중입니다\n게임을 종료합니다", "종료");
    return false;
}

// With no Message to show, the game quits at once instead of waiting for the button. The handler
// captures this, so the manager must still exist when it runs.
void GameManager::ShowQuitDialog(const std::string& text, const std::string& button) {
    if (!Message::instance) {
        QuitGame();
        return;
    }
    Message::instance->Setting(text, button, false);
    Message::onBtn.push_back([this] { QuitGame(); });
}

void GameManager::QuitGame() {
    scene().Quit();
}

// Only schedules the clearing of isSendDelay, three seconds from now; it does not set the flag.
void GameManager::SendDelay() {
    Invoke([this] { SendDelay_(); }, 3.0f);
}

void GameManager::SendDelay_() {
    isSendDelay = false;
}

}  // namespace game
