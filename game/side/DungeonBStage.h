#pragma once
// The boss dungeon's grade screen: one entry per boss grade with the necklace grade it drops,
// and the torches held (five pay for a visit).

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class DungeonBStage : public engine::Component, public engine::Singleton<DungeonBStage> {
  public:
    static constexpr int32_t kGradeCount = 5;

    void Awake() override;

    void MakeBox();
    void UpdateBox();
    void Btn_EnterStage(int32_t grade);
    void Btn_cancel();

    std::vector<engine::ui::Text*> rewardTxt;  // one per boss grade
    engine::Node* etcCountBox = nullptr;
    engine::ui::Text* curEtcCountTxt = nullptr;

  private:
    void BuildLayout();
};

}  // namespace game
