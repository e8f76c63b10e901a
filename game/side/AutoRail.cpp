/*
 * Runs the training room's automatic rail, which spends tickets to send boxes past the player. The
 * panel picks a stage and starts the rail; a single endless routine then does fixed steps that use
 * up ticket time, spawn boxes and move them. `isRunRail` says that the rail is on and `isPaused_`
 * holds the routine back, so boxes move only when the rail is on and the panel is closed. Hooks on
 * the GameManager tell it when the room is entered, left or cleared and when a box breaks.
 */
#include "game/side/AutoRail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Box.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLayout.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kOutOfReach{1, 0, 0, 1};
constexpr const char* kTorch = "Etc0";

// A box on the rail moves, so its body may not keep the field's promise of standing still; it
// keeps it again once it leaves the rail.
void Pin(Box& box, bool isStatic) {
    auto* body = box.node().GetComponent<engine::BoxCollider>();
    // Nothing is done when the body is already in the wanted state, which spares a needless
    // Attach.
    if (!body || body->isStatic == isStatic) return;
    body->isStatic = isStatic;
    // Looked at again as it is now.
    if (box.node().activeInHierarchy()) box.scene().physics().Attach(*body);
}
}  // namespace

void AutoRail::Awake() {
    // When registration fails, no layout, hooks or routine are set up.
    if (!RegisterSingleton()) return;
    BuildLayout();
    widget->SetActive(false);
    InstallHooks();
    iEnumStartRail = StartRoutine(StartRailCor());
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->autoRail = this;
        // Works as a toggle: the result is true when the panel was opened and false when it was
        // closed.
        canvas->SetWidgetAction(EnumWidget::AUTORAIL, [this] {
            if (widget->activeSelf()) {
                ClosePanel();
                return false;
            }
            widget->SetActive(true);
            UpdateAutoRailBox();
            return true;
        });
    }
}

// The hooks capture `this`, so they must be emptied before the object goes. If the GameManager has
// already gone, there is nothing to empty.
void AutoRail::OnDestroy() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    SideHooks& hooks = gm->sideHooks;
    hooks.onTrainingRoomEnter = {};
    hooks.onTrainingRoomLeave = {};
    hooks.onFieldCleared = {};
    hooks.onTrainingBoxBroken = {};
}

void AutoRail::InstallHooks() {
    SideHooks& hooks = GameManager::instance->sideHooks;
    // Time left over from an earlier ticket is not carried into a new visit.
    hooks.onTrainingRoomEnter = [this] { timer = 0; };
    hooks.onTrainingRoomLeave = [this] { StopRail(); };
    hooks.onFieldCleared = [this] { ForgetBoxes(); };
    hooks.onTrainingBoxBroken = [this](Box* box) { RemoveBox(box); };
}

void AutoRail::BuildLayout() {
    engine::Node& panel = ui::MakeFill(node(), "widget");
    widget = &panel;
    UiLayout::Backdrop(panel);
    engine::Node& window = UiLayout::Window(panel, "window", {40, 280, 460, 440});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 360, 44}, "<b>자동 레일</b>", 28);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    runImgBox = &ui::MakeNode(window, "runImgBox", {330, 70, 110, 36});
    runImgBox->AddComponent<ui::Image>().color = {0.2f, 0.6f, 0.3f, 1};
    ui::Make<ui::Text>(*runImgBox, "runTxt", {0, 0, 110, 36}, "작동중", 20);
    ui::Make<ui::Image>(window, "railImg", {20, 70, 120, 36}, "Sprite/Training/Rail");
    curStageNameTxt = &ui::Make<ui::Text>(window, "curStageNameTxt", {20, 120, 420, 40}, "", 26);
    stageSlider = &ui::Make<ui::Slider>(window, "stageSlider", {20, 170, 420, 40});
    stageSlider->wholeNumbers = true;
    stageSlider->minValue = 1;
    stageSlider->maxValue = static_cast<float>(GameManager::instance->maxStage);
    // Set before the listener is added, so building the panel does not run Btn_MoveStageSlider.
    stageSlider->SetValue(1);
    stageSlider->AddListener([this](float) { Btn_MoveStageSlider(); });
    ui::Make<ui::Image>(window, "ticketImg", {20, 226, 36, 36}, "Sprite/Etc/Etc6");
    curTicketTxt = &ui::Make<ui::Text>(window, "curTicketTxt", {64, 226, 120, 36}, "", 22,
                                       engine::TextAlign::Left);
    maxRunTimeTxt = &ui::Make<ui::Text>(window, "maxRunTimeTxt", {180, 226, 260, 36}, "", 22,
                                        engine::TextAlign::Right);
    ui::Make<ui::Text>(window, "ruleTxt", {20, 272, 420, 36}, "티켓 1장 = 20분", 20);
    runRailBtn = &ui::MakeButton(window, "Btn_StartRail", {130, 340, 200, 64}, "작동");
    runRailBtn->Bind("Btn_StartRail", [this] { Btn_StartRail(); });
}

// Leaves out parts that are zero. 3725 seconds gives "1시간 2분 5초": 62 whole minutes make 1 hour,
// the 125 seconds left in the hour make 2 minutes, and 5 seconds remain. Zero seconds gives an
// empty text.
std::string AutoRail::RunTimeText(float seconds) {
    std::string text;
    const auto minutes = static_cast<int32_t>(seconds / 60);
    if (minutes >= 60) text += std::to_string(minutes / 60) + "시간 ";
    const auto inHour = static_cast<int32_t>(std::fmod(seconds, 3600.0f));
    if (inHour >= 60) text += std::to_string(inHour / 60) + "분 ";
    const auto inMinute = static_cast<int32_t>(std::fmod(seconds, 60.0f));
    if (inMinute > 0) text += std::to_string(inMinute) + "초";
    return text;
}

void AutoRail::UpdateAutoRailBox() {
    GameManager& gm = *GameManager::instance;
    // Looking at the panel pauses a running rail, and ClosePanel lets it go on. Btn_StartRail also
    // comes through here, so a rail just started does not move until the panel is closed.
    if (isRunRail) isPaused_ = true;
    limitMaxStage = gm.GetMaxStageFromLimitDamage();
    UpdateStageName();
    runImgBox->SetActive(isRunRail);
    const int32_t tickets = gm.GetEtcCount(kTicket);
    curTicketTxt->text = std::to_string(tickets);
    // What is left of the current ticket plus all unspent ones. At the 20 minutes the panel
    // states, 300 seconds left and 3 tickets make 3900 seconds, or 1 hour 5 minutes.
    maxRunTimeTxt->text = RunTimeText(timer + static_cast<float>(tickets) * kTicketTime);
    runRailBtn->interactable = tickets >= 1 && !isRunRail;
}

void AutoRail::UpdateStageName() {
    curStageNameTxt->text = GameManager::instance->GetStageBoxKorName(curStage);
    // A stage out of reach can still be looked at on the slider; red marks it, and ClosePanel
    // pulls the choice back.
    curStageNameTxt->color = curStage > limitMaxStage ? kOutOfReach : engine::colors::kWhite;
}

void AutoRail::Btn_MoveStageSlider() {
    curStage = static_cast<int32_t>(stageSlider->value());
    UpdateStageName();
}

void AutoRail::Btn_StartRail() {
    if (isRunRail) return;
    GameManager& gm = *GameManager::instance;
    // The ticket is taken and checked in one call, so the start does not rely on the button having
    // been disabled in time.
    if (!gm.SetEtc(kTicket, -1)) {
        Message::instance->Setting("티켓이 부족합니다", "확인", false);
        return;
    }
    SoundManager::instance->PlayEffect(kStartSound);
    gm.SaveEtcList();
    isRunRail = true;
    timer = kTicketTime;
    UpdateAutoRailBox();
}

void AutoRail::Btn_Cancel() {
    SoundManager::instance->PlayEffect(0);
    ClosePanel();
}

void AutoRail::ClosePanel() {
    // With stage 12 chosen and a limit of 9, the choice falls to 9. A limit below 1 still gives
    // stage 1, the slider's lowest value.
    if (curStage > limitMaxStage) {
        curStage = std::max(limitMaxStage, 1);
        stageSlider->SetValue(static_cast<float>(curStage));
    }
    // The game's stage follows the slider only on closing, so browsing stages in the panel changes
    // nothing outside it.
    GameManager::instance->curStage = curStage;
    if (isRunRail) isPaused_ = false;
    widget->SetActive(false);
}

// Only halts the routine. Boxes already on the rail stay in `boxList` until they are broken or the
// field is cleared.
void AutoRail::StopRail() {
    if (!isRunRail) return;
    isRunRail = false;
    isPaused_ = true;
}

engine::Routine AutoRail::StartRailCor() {
    while (true) {
        co_await engine::WaitUntil([this] { return !isPaused_; });
        co_await engine::Wait(kStep);
        // Checked again because the panel may have opened, or the rail stopped, during the wait;
        // such a step must not use up ticket time.
        if (!isPaused_) RailStep();
    }
}

void AutoRail::RailStep() {
    // However the character left the room (the lobby-return dialog stops the rail itself, a
    // reload or a device move do not), the rail spends no ticket while nobody stands by it.
    if (GameManager::instance->curArea != EnumArea::TRAININGROOM) {
        StopRail();
        return;
    }
    // Time is counted in whole steps, not frames, so a paused rail spends none of its ticket.
    timer -= kStep;
    spawnTimer_ += kStep;
    if (timer < 0) {
        // Without another ticket the step ends here and the boxes stay put. With one, they still
        // move, but a box that is due waits for the next step.
        if (!TakeNextTicket()) return;
    } else if (spawnTimer_ > kSpawnDelay) {
        spawnTimer_ = 0;
        SpawnRailBox();
    }
    MoveBoxes();
}

bool AutoRail::TakeNextTicket() {
    GameManager& gm = *GameManager::instance;
    if (!gm.SetEtc(kTicket, -1)) {
        // Stopped before the message, so the rail is already off when the player reads it.
        StopRail();
        Message::instance->Setting("티켓이 부족하여 레일이 멈춥니다", "확인", false);
        return false;
    }
    if (gm.record().cookingList.at(kTorchDish)) gm.SetEtc(kTorch, kDishTorches);
    // Saved after both changes, so the spent ticket and any torches gained go out together.
    gm.SaveEtcList();
    timer = kTicketTime;
    return true;
}

void AutoRail::SpawnRailBox() {
    GameManager& gm = *GameManager::instance;
    const int32_t k = scene().random().Range(1, 5);
    const engine::Vec3 start = gm.pointArr[SceneLayout::kRailStartPoint]->WorldPosition();
    Box* box = PoolManager::instance->SpawnBox(BoxName::BOX, start, gm.GetBoxLevel(curStage, k));
    // The spawn timer was reset before the call, so when no box is given the next try comes after
    // a full delay.
    if (!box) return;
    Pin(*box, false);
    // A box on the rail is in two lists, the player's targets and `boxList`, and has to leave both
    // when it reaches the end.
    gm.player->targetList.push_back(box);
    boxList.push_back(box);
}

void AutoRail::MoveBoxes() {
    GameManager& gm = *GameManager::instance;
    const engine::Vec3 end = gm.pointArr[SceneLayout::kRailEndPoint]->WorldPosition();
    // Arrivals are collected first because RemoveBox erases from `boxList`, which would break the
    // loop running over it.
    std::vector<Box*> arrived;
    for (Box* box : boxList) {
        engine::Vec3& pos = box->node().transform.position;
        // The shift is per step and not scaled by time, so changing kStep changes the boxes' speed
        // too.
        pos = pos + moveSpeed;
        const float dx = pos.x - end.x;
        const float dy = pos.y - end.y;
        // Depth is ignored. kEndReach must be wide enough that one shift of `moveSpeed` cannot
        // carry a box across the end zone, or the box would never count as arrived.
        if (std::sqrt(dx * dx + dy * dy) < kEndReach) arrived.push_back(box);
    }
    for (Box* box : arrived) {
        // Switched off first, so that Pin, called from RemoveBox, does not attach the body to the
        // physics again.
        box->node().SetActive(false);
        gm.player->RemoveTarget(box);
        RemoveBox(box);
    }
}

// A box that is not on the rail is ignored, so the hook can pass one that came from elsewhere, and
// a second call for the same box does no harm.
void AutoRail::RemoveBox(Box* box) {
    auto at = std::find(boxList.begin(), boxList.end(), box);
    if (at == boxList.end()) return;
    boxList.erase(at);
    Pin(*box, true);
}

// Makes the bodies static again and drops the list, but neither hides the boxes nor takes them
// from the player's targets.
void AutoRail::ForgetBoxes() {
    for (Box* box : boxList) Pin(*box, true);
    boxList.clear();
}

}  // namespace game
