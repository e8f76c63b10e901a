#pragma once
// The daily check-in: on the first start of a day, up to three claims one after another —
// 40 gold bars; a share of the gold (3 % with the market's credit, 1 % without) with the day's
// random buff for credit owners; then, when the player set a sandbag score, gold bars and chests
// by sandbag leaderboard position, after which the day's sandbag record starts over.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class CheckIn : public engine::Component, public engine::Singleton<CheckIn> {
  public:
    static constexpr int32_t kCoinReward = 40;
    static constexpr float kNextPanelDelay = 0.3f;
    static constexpr float kShare = 0.01f;
    static constexpr float kCreditShare = 0.03f;
    static constexpr int32_t kNotRanked = 1000;

    void Awake() override;

    // Opens the chain at its first claim (the daily reset calls it).
    void Init();
    void Btn_GetGoin();
    void UpdateGetGoldBox();
    void Btn_GetGold();
    // The sandbag step: reads the board of the open sandbag and shows what its position pays.
    void UpdateGetSandbag();
    void Btn_GetSandbag();

    engine::Node* getCoinBox = nullptr;
    engine::Node* getGoldBox = nullptr;
    engine::Node* getSandbagBox = nullptr;
    engine::Node* curGoldBox = nullptr;
    engine::ui::Text* curGoldTxt = nullptr;
    engine::ui::Text* scaleTxt = nullptr;
    engine::Node* rewardGoldBox = nullptr;
    engine::ui::Text* rewardGoldTxt = nullptr;
    engine::ui::Text* randomBuffTxt = nullptr;
    int32_t buffIndex = 0;

    engine::ui::Text* sandbagRewardTxt = nullptr;  // gold bars
    engine::Node* sandbagRewardBox2 = nullptr;     // treasure chests
    engine::ui::Text* sandbagRewardTxt2 = nullptr;
    engine::Node* sandbagRewardBox3 = nullptr;  // jewel chests
    engine::ui::Text* sandbagRewardTxt3 = nullptr;
    engine::ui::Text* sandbagRankTxt = nullptr;
    int32_t sandbagRank = kNotRanked;
    int32_t sandbagCoin = 0;  // the gold bars shown, which the claim pays
    int32_t chestCount1 = 0;
    int32_t chestCount2 = 0;

  private:
    void BuildLayout();
    void BuildCoinBox(engine::Node& window);
    void BuildGoldBox(engine::Node& window);
    void BuildSandbagBox(engine::Node& window);
    float Share() const;
    engine::Routine UpdateGetSandbagCor();
    // Position on the board just read: its keys ascend by value, so the last is first.
    void RankFromBoard(const std::string& keys);
    void ShowSandbagReward(bool isHighSandbag);
    // The day's sandbag record starts over: three attempts, no best, both board entries 0, the
    // reinforced sandbag closed.
    void ResetSandbag();
    void Close();
};

}  // namespace game
