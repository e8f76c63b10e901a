#pragma once
// The torch cave's instant clear: turns torches into red stones, ten per clear, without playing
// the cave. A slider picks how many clears to pay for.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class DungeonAAutoClear : public engine::Component, public engine::Singleton<DungeonAAutoClear> {
  public:
    static constexpr int32_t kStonesPerClear = 10;

    void Awake() override;

    void Init();
    // On every change of the slider.
    void Slider_Setting();
    void Btn_MaxValue();
    void Btn_AutoClear();
    void Btn_Cancel();

    engine::ui::Text* etcCountTxt = nullptr;
    engine::ui::Slider* clearNumSlider = nullptr;
    engine::ui::Text* clearNumTxt = nullptr;
    engine::ui::Text* rewardCountTxt = nullptr;
    int32_t curC = 0;        // torches held
    int32_t needScale = 0;   // torches per clear
    int32_t curRewardC = 0;  // red stones held
    int32_t maxV = 0;        // clears the torches pay for
    int32_t needCount = 0;   // torches the chosen number of clears costs

  private:
    void BuildLayout();
    int32_t ClearNum() const;
};

}  // namespace game
