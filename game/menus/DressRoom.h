#pragma once
// The dress room: costumes for the two layers of the character (category 0 the hat, 1 the
// clothes). Every owned costume adds extra gold; the worn one of each layer is drawn on the
// character.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class DressSlot;

class DressRoom : public engine::Component, public engine::Singleton<DressRoom> {
  public:
    static constexpr int32_t kCategories = 2;
    static constexpr float kGoldPerCostume = 0.05f;

    void Awake() override;

    // The switch's filling step when the room opens: the hats, nothing chosen.
    void Init();
    void Btn_Category(int32_t categoryIndex);
    void Btn_Wear();
    void Btn_Purchase();
    void Btn_Cancel();
    // A costume's cell was tapped.
    void OnSlot(int32_t dressIndex);
    void UpdateCategoryBox();
    void UpdateDressSlotList();
    void UpdateBtnBox();
    void EnableSlotSelectImg(bool isEnable);

    int32_t curCategoryIndex = 0;
    int32_t curDressIndex = 0;
    std::vector<DressSlot*> dressSlotList;
    engine::ui::Text* skinStatTxt1 = nullptr;
    engine::ui::Text* skinStatTxt2 = nullptr;
    engine::Node* wearBtnBox = nullptr;
    engine::Node* purchaseBtnBox = nullptr;
    std::array<engine::ui::Image*, kCategories> categoryBtnImg{};
    engine::Node* contents = nullptr;

  private:
    void BuildLayout();
    void MakeDressSlotList();
};

}  // namespace game
