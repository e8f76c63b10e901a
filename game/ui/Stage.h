#pragma once
// The stage screen: one select box per warehouse, in normal mode or in underground mode (the deep
// warehouses only). The mode flag is also read by the one-second loop and the floor formulas, and
// cleared by the return to the lobby. Its widgets are made once when it is created.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
}

namespace game {

class StageSelectBox;

class Stage : public engine::Component, public engine::Singleton<Stage> {
  public:
    static constexpr int32_t kUndergroundFrom = 9;  // the first warehouse with an underground

    void Awake() override;

    // Fills every select box from the character's damage, in the given mode.
    void Init(bool isUnderground);
    // Switches the mode.
    void Btn_EnableUnderground();
    // Closes the screen and leaves underground mode.
    void Btn_Cancel();

    engine::Node* stageListBox = nullptr;
    std::vector<StageSelectBox*> stageSelectBoxList;
    engine::Node* undergroundBox = nullptr;  // the underground-mode panel
    bool isUnderground = false;

  private:
    void BuildLayout();
    void MakeStageSelectBoxes();
};

}  // namespace game
