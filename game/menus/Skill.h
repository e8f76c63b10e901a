#pragma once
// The skill menu: the skill book (levels, the three wear slots, a skill's description with its
// numbers) and the skill store (a row of offers, each bought once, and the daily re-roll).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PlayerDT;
class SkillSlot;
class SkillStoreSlot;
struct SkillDT;

class Skill : public engine::Component, public engine::Singleton<Skill> {
  public:
    static constexpr int32_t kWearSlots = 3;
    static constexpr int32_t kMaxSkillLevel = 100;
    static constexpr int32_t kEtc7FromLevel = 10;  // levels from here on take a skill book too

    // Whether the index names a row of the skill table.
    static bool IsSkill(int32_t skillIndex);
    // The skill's level in the record, 0 ... 100; 0 for an index outside the list.
    static int32_t LevelOf(const PlayerDT& record, int32_t skillIndex);

    void Awake() override;

    void Init();  // every opening shows the skill book
    void Btn_EnableSkillInvenBox();
    void Btn_EnableSkillStoreBox();
    void EnableSkillInfoBox();  // toggles the info box; opening fills it
    void Btn_CancelSkillInfoBox();
    void Btn_SelectSkillSlot(int32_t index);
    void Btn_WearSkill();
    void Btn_ResetSkillStore();
    void ResetSkillStore();
    void EnableWidget();

    void UpdateWearSkillBox();
    void UpdateSkillSlotList();
    void UpdateResetSkillBox();
    void UpdateSkillStoreSlotList();
    void UpdateSkillInfoBox();

    // The description of row `row` at `level`, every marker replaced by its coloured number.
    std::string ExplainText(const SkillDT& row, int32_t level) const;
    // The worn skill of wear slot 0..2 (-1 for none).
    int32_t WearSkill(int32_t index) const;
    // Whether wear slot 0..2 may hold a skill: slots 1 and 2 need their dishes.
    bool IsWearSlotOpen(int32_t index) const;
    // The store positions shown: 3 and more with dishes 14, 15 and 16.
    int32_t VisibleStoreCount() const;

    int32_t curSkillIndex = 0;
    bool isSelectSkillSlot = false;
    std::vector<SkillSlot*> skillSlotList;
    std::vector<SkillStoreSlot*> skillStoreSlotList;

    engine::Node* skillInvenBox = nullptr;
    engine::Node* skillStoreBox = nullptr;
    std::array<engine::Node*, kWearSlots> wearSkillImgBox{};
    std::array<engine::ui::Image*, kWearSlots> wearSkillImg{};
    std::array<engine::ui::Text*, kWearSlots> wearSkillLevel{};
    std::array<engine::ui::Text*, kWearSlots> wearSkillName{};
    std::array<engine::ui::Button*, kWearSlots> selectSkillSlotBtn{};
    std::array<engine::Node*, kWearSlots> selectSkillSlotEffect{};
    engine::Node* skillSlotLockBox2 = nullptr;
    engine::Node* skillSlotLockBox3 = nullptr;
    engine::ui::Image* skillInvenBtnImg = nullptr;
    engine::ui::Image* skillStoreBtnImg = nullptr;
    engine::Node* skillInfoBox = nullptr;
    engine::ui::Image* info_skillImg = nullptr;
    engine::ui::Text* info_levelTxt = nullptr;
    engine::ui::Text* info_categoryTxt = nullptr;
    engine::ui::Text* info_nameTxt = nullptr;
    engine::ui::Text* info_explainTxt = nullptr;
    engine::ui::Button* info_wearBtn = nullptr;
    engine::ui::Image* info_wearBtnImg = nullptr;
    engine::ui::Text* info_wearBtnTxt = nullptr;
    engine::Node* resetPriceBox = nullptr;
    engine::ui::Text* resetPriceTxt = nullptr;
    engine::Node* skillSlotContents = nullptr;       // the book's cells
    engine::Node* skillStoreSlotContents = nullptr;  // the store's positions

  private:
    void BuildLayout();  // SkillLayout.cpp
    void BuildWearSlots(engine::Node& parent);
    void BuildInfoBox(engine::Node& root);
    void BuildStoreBox(engine::Node& parent);
    void MakeSlotLists();
    void SetWearSkill(int32_t index, int32_t skillIndex);  // the record and its saver
    void ShowTab(bool isStore);
};

}  // namespace game
