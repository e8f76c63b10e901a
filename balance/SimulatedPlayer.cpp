/*
 * Plays the game in game time until the plan's hours are up and records the run as a trace. Play
 * repeats one round: train, enter the highest open floor, and play its rooms until the character
 * falls, leaves or runs out of time. Run advances the scene in short steps and settles the books
 * after each one. The books compare the gold held with lastGold_, so whatever changes gold on
 * purpose must reset it, as Train does.
 */
#include "balance/SimulatedPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "balance/RoomWalker.h"
#include "balance/Trainer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"
#include "game/ui/Stage.h"
#include "game/ui/StageSelectBox.h"
#include "game/ui/TopMenu.h"

namespace balance {

namespace {

constexpr double kFrame = 1 / 60.0;
constexpr double kTravel = 1.6;  // the travel screen of an area change, and a little more
constexpr int32_t kLastRoom = 8;
constexpr double kStack = 1e12;

}  // namespace

SimulatedPlayer::SimulatedPlayer(const BalancePlan& plan, uint32_t seed)
    : plan_(plan), scene_(std::make_unique<engine::Scene>(engine::SceneOptions{seed, ""})) {
    plan_.Check();
    gm_ = &game::CreateGame(*scene_);
    gm_->server.onoff = true;  // no cloud: the servers are taken as open
    walker_ = std::make_unique<RoomWalker>(*scene_, *gm_);
    trace_.seed = seed;
    // Both lists are indexed by floor - 1, so lastFloor must be at least 1 for the entry set
    // below.
    trace_.floors.resize(static_cast<size_t>(plan_.lastFloor));
    trace_.unlockHours.resize(static_cast<size_t>(plan_.lastFloor));
    trace_.unlockHours[0] = 0.0;
}

SimulatedPlayer::~SimulatedPlayer() = default;

PlayTrace SimulatedPlayer::Play() {
    gm_->StartGame();
    lastGold_ = gm_->record().gold;
    TakeSample();
    Run(kTravel);
    while (!TimeUp()) {
        Train();
        EnterFloor(OpenFloor());
        PlayFloor();
    }
    TakeSample();
    return trace_;
}

std::vector<std::string> SimulatedPlayer::FloorNames() const {
    std::vector<std::string> names;
    for (int32_t f = 1; f <= plan_.lastFloor; ++f) names.push_back(gm_->GetStageBoxKorName(f));
    return names;
}

bool SimulatedPlayer::TimeUp() const {
    return scene_->time() >= plan_.hours * 3600;
}

void SimulatedPlayer::Run(double seconds) {
    // Taking 0.1 off again and again leaves rounding dust; the small bound keeps 1.6 seconds from
    // ending in an extra sliver of a step.
    for (double left = seconds; left > 1e-9 && !TimeUp(); left -= RoomWalker::kStep) {
        const double step = std::min(left, RoomWalker::kStep);
        scene_->RunFor(step, kFrame);
        KeepBooks(step);
    }
}

void SimulatedPlayer::KeepBooks(double seconds) {
    // Outside the plan's floors lastFloor_ keeps its value, so gold that arrives after leaving
    // still counts for the floor last played, but time does not.
    const bool inFloor = gm_->curArea == game::EnumArea::STAGE && gm_->curStage >= 1 &&
                         gm_->curStage <= plan_.lastFloor;
    if (inFloor) lastFloor_ = gm_->curStage;
    FloorTotals& floor = trace_.floors[static_cast<size_t>(lastFloor_ - 1)];
    const int64_t gold = gm_->record().gold;
    // Only the net change of a step is seen: from 500 to 620 earns 120, and from 620 to 600 adds
    // 20 to the losses.
    if (gold > lastGold_) {
        earned_ += gold - lastGold_;
        floor.earned += gold - lastGold_;
    } else {
        trace_.lost += lastGold_ - gold;
    }
    lastGold_ = gold;
    if (inFloor) floor.seconds += seconds;
    const int32_t open = OpenFloor();
    // Floors that open together get the same hour, and an hour once set stays.
    for (int32_t f = 2; f <= open; ++f) {
        auto& unlock = trace_.unlockHours[static_cast<size_t>(f - 1)];
        if (!unlock) unlock = scene_->time() / 3600;
    }
    if (scene_->time() >= nextSample_) TakeSample();
}

void SimulatedPlayer::TakeSample() {
    const game::PlayerDT& record = gm_->record();
    const game::Player& player = *gm_->player;
    PlaySample sample;
    sample.hours = scene_->time() / 3600;
    sample.floor = lastFloor_;
    sample.gold = record.gold;
    sample.earned = earned_;
    for (int32_t i = 0; i < kTrainingSlots; ++i)
        sample.levels[static_cast<size_t>(i)] = record.stat.at(static_cast<size_t>(i));
    // Both forms of damage on one scale: 3 with the stack flag set becomes 3e12.
    sample.damage = static_cast<double>(player.damage) * (player.isStackDamage ? kStack : 1);
    trace_.samples.push_back(sample);
    // Counted from now, not from the time that was due, so samples lie at least sampleSeconds
    // apart, save the last one.
    nextSample_ = scene_->time() + plan_.sampleSeconds;
}

void SimulatedPlayer::Train() {
    KeepBooks(0);  // gold picked up so far counts as earned before any is spent
    trace_.spent += Trainer::Spend(*gm_, *game::TopMenu::instance);
    // Without this the next KeepBooks would book the gold paid as lost.
    lastGold_ = gm_->record().gold;
}

int32_t SimulatedPlayer::OpenFloor() {
    // The clamp keeps the floor a valid index for the trace and the select boxes.
    return std::clamp(gm_->GetMaxStageFromLimitDamage(), 1, plan_.lastFloor);
}

void SimulatedPlayer::EnterFloor(int32_t floor) {
    game::Stage& screen = *game::Stage::instance;
    screen.Init(false);
    screen.stageSelectBoxList.at(static_cast<size_t>(floor - 1))->Enter();
    // Checked at once, before any game time runs: playing on in the wrong place would credit
    // another floor.
    if (gm_->curArea != game::EnumArea::STAGE || gm_->curStage != floor) {
        throw std::runtime_error("the stage screen did not open warehouse " +
                                 std::to_string(floor));
    }
}

void SimulatedPlayer::PlayFloor() {
    while (!TimeUp()) {
        // Counted on arrival, so a room the character falls in is included.
        trace_.floors[static_cast<size_t>(gm_->curStage - 1)].rooms += 1;
        // The thumb lifts as the room changes; a thumb still down would not walk in the next.
        walker_->Stop();
        Run(kTravel);
        const RoomEnd end = PlayRoom();
        walker_->Stop();
        if (end == RoomEnd::FALLEN) return ComeHome();
        if (TimeUp()) return;
        Train();
        // A newly opened floor is worth leaving for at once, even with the portal at hand; Play
        // then enters it.
        if (OpenFloor() > gm_->curStage || gm_->curRoom >= kLastRoom) return Leave();
        if (!WalkToPortal()) {
            // WalkToPortal also returns false after a fall, which must not count as a portal given
            // up.
            if (Fallen()) return ComeHome();
            trace_.portalsGivenUp += 1;
            return Leave();
        }
    }
}

SimulatedPlayer::RoomEnd SimulatedPlayer::PlayRoom() {
    const double start = scene_->time();
    walker_->NewRoom();
    while (!TimeUp() && scene_->time() - start < plan_.roomSeconds) {
        if (Fallen()) return RoomEnd::FALLEN;
        if (!walker_->Fight()) return RoomEnd::CLEARED;
        Run(RoomWalker::kStep);
    }
    // PlayFloor treats this like a cleared room and still tries the portal.
    return RoomEnd::GIVEN_UP;
}

void SimulatedPlayer::ComeHome() {
    // The game takes a fallen character home by itself.
    if (gm_->player->isDie) trace_.floors[static_cast<size_t>(lastFloor_ - 1)].deaths += 1;
    // This wait bypasses Run and its books; the Run after it picks up what the gold did meanwhile,
    // such as a penalty.
    scene_->RunUntil([this] { return gm_->curArea == game::EnumArea::LOBBY; }, 10, kFrame);
    Run(kTravel);
}

bool SimulatedPlayer::WalkToPortal() {
    // A changed room number is the sign that the portal was taken.
    const int32_t room = gm_->curRoom;
    const double start = scene_->time();
    while (!TimeUp() && scene_->time() - start < plan_.portalSeconds) {
        if (gm_->curRoom != room) return true;
        if (Fallen() || !gm_->nextStagePortal || !gm_->nextStagePortal->activeSelf()) return false;
        if (!walker_->WalkTo(gm_->nextStagePortal->WorldPosition())) return false;
        Run(RoomWalker::kStep);
    }
    // The last step may have carried the character through just as the time ran out.
    return gm_->curRoom != room;
}

void SimulatedPlayer::Leave() {
    walker_->Stop();
    game::TopMenu::instance->Btn_LeaveStage();
    Run(kTravel);
}

bool SimulatedPlayer::Fallen() const {
    // Being outside the stage counts too, since the game may have taken the character home between
    // two looks; ComeHome adds a death only if isDie still holds.
    return gm_->player->isDie || gm_->curArea != game::EnumArea::STAGE;
}

}  // namespace balance
