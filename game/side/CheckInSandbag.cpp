// The check-in's sandbag step: the day's sandbag score pays by its position on the board of the
// sandbag that is open, then the record starts over.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/Split.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/FirebaseManager.h"
#include "game/side/CheckIn.h"
#include "game/side/Sandbag.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"

namespace game {

namespace {
constexpr float kDimmed = 0.31f;
constexpr int32_t kRewardSound = 15;
constexpr const char* kTreasureChest = "Etc8";
constexpr const char* kJewelChest = "Etc21";

}  // namespace

// Shows the panel before its figures are known. Clearing the reward text is more than cosmetic:
// Btn_GetSandbag refuses to pay while it is empty, which covers the whole time the board is
// loading.
void CheckIn::UpdateGetSandbag() {
    getSandbagBox->SetActive(true);
    sandbagRankTxt->text.clear();
    sandbagRewardTxt->text.clear();
    StartRoutine(UpdateGetSandbagCor());
}

engine::Routine CheckIn::UpdateGetSandbagCor() {
    FirebaseManager& online = *FirebaseManager::instance;
    GameManager& gm = *GameManager::instance;
    // Taken once before the wait, so that the board requested, the cache written and the reward
    // shown all belong to the same sandbag.
    const bool isHighSandbag = online.userInfo.isHighSandbag;
    if (Loading::instance) Loading::instance->LoadingSetting(kDimmed);
    if (isHighSandbag) {
        online.LoadHighSandbagRank();
    } else {
        online.LoadSandbagRank();
    }
    // The routine resumes in a later frame once the request has ended either way; isSuccess and
    // the two strings are read only after that.
    co_await engine::WaitUntil([&online] { return !online.isWaiting; });
    // A failed read pays nothing, yet the record still starts over and the chain closes. The
    // loading screen must be taken down on this path too, since co_return skips the call further
    // down.
    if (!online.isSuccess) {
        Message::instance->Setting(Message::kConnectionFailedText, "확인", false);
        ResetSandbag();
        if (Loading::instance) Loading::instance->DisableLoading();
        Close();
        co_return;
    }
    // The board's cache takes what was read; its expiry stays as it was.
    if (isHighSandbag) {
        gm.SaveHighSandbagRankKey(online.stringB1);
        gm.SaveHighSandbagRankValue(online.stringB2);
    } else {
        gm.SaveSandbagRankKey(online.stringB1);
        gm.SaveSandbagRankValue(online.stringB2);
    }
    RankFromBoard(online.stringB1);
    if (Loading::instance) Loading::instance->DisableLoading();
    ShowSandbagReward(isHighSandbag);
}

// Turns an index into a position counted from the end: with three keys, index 2 gives 3 - 2 = 1
// and index 0 gives 3. If the nickname occurs twice, the later and therefore better place wins. An
// empty board or a missing name leaves kNotRanked.
void CheckIn::RankFromBoard(const std::string& keys) {
    const std::string& nickname = GameManager::instance->record().nickname;
    const std::vector<std::string> list = SplitUnderscores(keys);
    const auto n = static_cast<int32_t>(list.size());
    sandbagRank = kNotRanked;
    for (int32_t i = 0; i < n; ++i) {
        if (list[static_cast<size_t>(i)] == nickname) sandbagRank = n - i;
    }
}

// Stores the amounts in members and shows them; Btn_GetSandbag pays those members without working
// them out again. Needs sandbagRank from RankFromBoard first.
void CheckIn::ShowSandbagReward(bool isHighSandbag) {
    GameManager& gm = *GameManager::instance;
    const std::string rank = std::to_string(sandbagRank);
    if (isHighSandbag) {
        // The reinforced board pays the top gold bars and chests to all; its jewels by position.
        sandbagCoin = gm.GetSandbagReward1(1);
        chestCount1 = gm.GetSandbagReward2(1);
        chestCount2 = gm.GetSandbagReward3(sandbagRank);
        sandbagRankTxt->text = sandbagRank == kNotRanked ? "< 강화 샌드백 순위권 밖 >"
                                                         : "< 강화 샌드백 " + rank + "위 >";
    } else {
        sandbagCoin = gm.GetSandbagReward1(sandbagRank);
        chestCount1 = gm.GetSandbagReward2(sandbagRank);
        chestCount2 = 0;
        sandbagRankTxt->text = sandbagRank == kNotRanked ? "< 순위권 밖 >" : "< " + rank + "위 >";
    }
    // Written even for an amount of 0, as "x 0", because a text that is not empty is what opens
    // the claim.
    sandbagRewardTxt->text = "x " + std::to_string(sandbagCoin);
    sandbagRewardBox2->SetActive(chestCount1 > 0);
    sandbagRewardTxt2->text = "x " + std::to_string(chestCount1);
    sandbagRewardBox3->SetActive(chestCount2 > 0);
    sandbagRewardTxt3->text = "x " + std::to_string(chestCount2);
}

void CheckIn::Btn_GetSandbag() {
    // Paid once, and only after the board was read (the reward shows then).
    if (!getSandbagBox->activeInHierarchy() || sandbagRewardTxt->text.empty()) return;
    SoundManager::instance->PlayEffect(0);
    SoundManager::instance->PlayEffect(kRewardSound);
    GameManager& gm = *GameManager::instance;
    gm.AddCoin(sandbagCoin);
    gm.SaveCoin();
    if (chestCount1 > 0) gm.SetEtc(kTreasureChest, chestCount1);
    if (chestCount2 > 0) gm.SetEtc(kJewelChest, chestCount2);
    // One save covers both kinds of chest, and none is made when neither was added.
    if (chestCount1 > 0 || chestCount2 > 0) gm.SaveEtcList();
    ResetSandbag();
    Close();
}

// Clears the local flag as well as sending it, because UpdateGetSandbagCor chooses the board by
// userInfo. The reward must already be shown or paid by then, as the best damage it rests on is
// gone afterwards.
void CheckIn::ResetSandbag() {
    FirebaseManager& online = *FirebaseManager::instance;
    online.SetSandbagCount(Sandbag::kDailyTries);
    online.SetSandbagMaxDamage(0);
    online.SetSandbagRank(0);
    online.SetHighSandbagRank(0);
    online.userInfo.isHighSandbag = false;
    online.SetIsHighSandbag(false);
}

}  // namespace game
