#pragma once
// The treasure menu: the collection with its levels, the summed bonus of every owned treasure and
// the five pedestals whose treasures also stand in the lobby. It never changes an owned count.

#include <cstdint>
#include <string>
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

class TreasureSlot;

class Treasure : public engine::Component, public engine::Singleton<Treasure> {
  public:
    static constexpr int32_t kPedestals = 5;

    void Awake() override;

    // The switch's filling step when the menu opens.
    void Init();
    void Btn_Enable(bool isEnable);
    // The info box's "전시" (start picking a pedestal) or "해제" (empty its pedestal).
    void Btn_WearTreasure();
    // Hides the info box without doing anything.
    void Btn_InfoCancel();
    void EnableSelectEffectBox(bool isEnable);
    void UpdateWearTreasureSlotBox();
    void UpdateTreasureSlotBox();
    void UpdateTreasureInfoBox();
    // A tap on a collection cell or a pedestal.
    void OnSlot(const TreasureSlot& slot);

    // The treasure on pedestal `slotIndex`, -1 when empty or out of range.
    int32_t GetWearTreasure(int32_t slotIndex) const;

    int32_t curTreasureIndex = 0;
    int32_t curSlotIndex = 0;
    bool isWear = false;
    bool isSelect = false;
    std::vector<TreasureSlot*> wearTreasureSlotList;
    std::vector<TreasureSlot*> treasureSlotList;
    std::vector<engine::ui::Text*> statTxtList;
    std::vector<engine::Node*> wearSelectEffectList;
    engine::Node* statBox = nullptr;
    engine::Node* contents = nullptr;
    engine::Node* infoBox = nullptr;
    engine::ui::Text* info_nameTxt = nullptr;
    engine::ui::Text* info_levelTxt = nullptr;
    engine::ui::Text* info_statTxt = nullptr;
    engine::ui::Text* info_btnTxt = nullptr;

  private:
    void BuildLayout();
    void MakeTreasureSlotList();
    void SetWearTreasure(int32_t slotIndex, int32_t treasureIndex);
    int32_t OwnedCount(int32_t treasureIndex) const;
    // Writes bonus line `k`, adding line objects while there are fewer than needed.
    void SetStatLine(size_t k, const std::string& text);
};

}  // namespace game
