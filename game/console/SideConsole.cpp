/*
 * Reports the sandbag, rail and check-in modes under one `side` section, and binds calls that
 * strike the sandbag and stop the rail. The sandbag's record comes from the online account and its
 * running score from the pooled object, so the two can be present independently. Each of the three
 * parts is null while its own singleton is missing, without hiding the others.
 */
#include "game/console/SideConsole.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/combat/PoolManager.h"
#include "game/combat/Sand.h"
#include "game/console/CallRegistry.h"
#include "game/console/Console.h"
#include "game/core/GameManager.h"
#include "game/online/FirebaseManager.h"
#include "game/side/AutoRail.h"
#include "game/side/CheckIn.h"

namespace game {

namespace {

// An attempt counts as running while a pooled Sand is switched on; the first such entry is taken.
// Null covers both no pool and no active entry, so callers need a single test.
Sand* ActiveSand() {
    if (!PoolManager::instance) return nullptr;
    for (Sand* sand : PoolManager::instance->sandList.entries()) {
        if (sand->node().activeSelf()) return sand;
    }
    return nullptr;
}

nlohmann::json SandbagState() {
    const FirebaseManager* online = FirebaseManager::instance;
    if (!online) return nullptr;
    const UserInfo& account = online->userInfo;
    const Sand* sand = ActiveSand();
    // Count and best are the account's stored figures, whereas score is the live total and is null
    // when no attempt runs, which keeps it distinct from a score of 0.
    return {{"count", account.sandbagCount},
            {"best", account.sandbagMaxDamage},
            {"isHighSandbag", account.isHighSandbag},
            {"score", sand ? nlohmann::json(sand->totalDamge) : nlohmann::json(nullptr)}};
}

nlohmann::json RailState() {
    const AutoRail* rail = AutoRail::instance;
    if (!rail) return nullptr;
    return {{"running", rail->isRunRail},
            {"timer", rail->timer},
            {"stage", rail->curStage},
            {"boxes", rail->boxList.size()},
            {"panel", rail->widget->activeSelf()}};
}

nlohmann::json CheckInState() {
    const CheckIn* checkIn = CheckIn::instance;
    if (!checkIn) return nullptr;
    // The panels are tested in order and the first active one wins: with both coin and gold on,
    // the answer is "coin". An empty string means none of the three is up.
    const char* panel = checkIn->getCoinBox->activeSelf()      ? "coin"
                        : checkIn->getGoldBox->activeSelf()    ? "gold"
                        : checkIn->getSandbagBox->activeSelf() ? "sandbag"
                                                               : "";
    // What the gold and sandbag panels show, once filled.
    return {{"open", checkIn->node().activeSelf()},  {"panel", panel},
            {"share", checkIn->scaleTxt->text},      {"reward", checkIn->rewardGoldTxt->text},
            {"buff", checkIn->randomBuffTxt->text},  {"buffIndex", checkIn->buffIndex},
            {"rank", checkIn->sandbagRankTxt->text}, {"bars", checkIn->sandbagRewardTxt->text},
            {"chests", checkIn->chestCount1},        {"jewels", checkIn->chestCount2}};
}

}  // namespace

void RegisterSideConsole(Console& console) {
    console.AddStateSection("side", [] {
        return nlohmann::json{
            {"sandbag", SandbagState()}, {"rail", RailState()}, {"checkIn", CheckInState()}};
    });
    CallRegistry& calls = console.calls();
    // A hit of the character's, on the sandbag of the running attempt.
    calls.Bind("SandAnyDamage", [](int64_t damage, bool isStackDamage) {
        // Reading the state treats a missing sandbag as null, but a hit needs a target, so here it
        // is an error. The answer is the total after the hit.
        Sand* sand = ActiveSand();
        if (!sand) throw std::runtime_error("no sandbag attempt is running");
        sand->AnyDamage(damage, isStackDamage, false, false);
        return sand->totalDamge;
    });
    calls.Bind("StopRail", [] {
        // Without a rail the call quietly does nothing.
        if (AutoRail::instance) AutoRail::instance->StopRail();
    });
}

}  // namespace game
