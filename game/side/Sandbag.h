#pragma once
// The sandbag challenge's screen: the attempts left today, the day's best and what the next
// day's check-in pays by leaderboard position, for the sandbag that is open.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class UserInfo;

class Sandbag : public engine::Component, public engine::Singleton<Sandbag> {
  public:
    static constexpr int32_t kDailyTries = 3;

    // The attempts the account has left today; a stored count out of 0 to 3 (a damaged value)
    // is held to that range, so it never grants more than a day's attempts.
    static int32_t TriesLeft(const UserInfo& account);

    void Awake() override;

    void UpdateBox();
    // Spends an attempt and starts it; refused without attempts left.
    void Btn_Try();
    void Btn_Cancel();

    engine::ui::Text* tryCountTxt = nullptr;
    engine::ui::Text* maxDamageTxt = nullptr;
    engine::Node* rewardBox1 = nullptr;  // what the normal sandbag's board pays
    engine::Node* rewardBox2 = nullptr;  // what the reinforced sandbag's board pays

  private:
    void BuildLayout();
    // One table of rewards by position: its rows, under the window.
    engine::Node& RewardBox(engine::Node& window, const char* name, bool isHighSandbag);
};

}  // namespace game
