#pragma once
// The reinforcement workshop: one weapon or necklace at a time is enhanced (gold and stones for
// a level), given another item's level (a mirror), fused with a sacrifice (new options, a fresh
// start at +1) or broken down into a jewel. Its lists are built from the record like the bag's,
// and every change is written back to the same list position and saved at once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"
#include "game/core/EnumItem.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemInfoBox;
class ItemSlot;

class Reinforce : public engine::Component, public engine::Singleton<Reinforce> {
  public:
    static constexpr size_t kSlots = 84;  // the largest bag
    static constexpr size_t kOptions = 5;
    static constexpr int32_t kTransferSpins = 30;
    static constexpr int32_t kMaxReinforce = 99;            // the highest enhancement
    static constexpr engine::Color kRed{1, 0.2f, 0.2f, 1};  // a price or stock that falls short

    void Awake() override;
    // Closed in the middle of a transfer or a fusion: the overlay they hold goes with it.
    void OnDisable() override;

    // --- The workshop and its list (Reinforce.cpp).
    void Btn_weaponCategory();
    void Btn_NecklaceCategory();
    void Btn_Cancel();
    void Init();
    void UpdateItemSlotList();
    void UpdateCurItemInfoBox();

    // --- Enhancing (ReinforceEnhance.cpp).
    void Btn_ReinforceBox();
    void Btn_ReinforceToggle();
    void Btn_TryReinforce();
    void Btn_CancelReinforce();
    void Btn_EffectCancel();
    void UpdateReinforceBox();
    void UpdatePriceBox(bool isToggle);
    void ShowReinforceEffect(bool isSuccess);
    void ShowReinforceEffect_();
    engine::Routine TryReinforce_();

    // --- Transfer (ReinforceTransfer.cpp).
    void Btn_TransferBox();
    void Btn_Transfer();
    engine::Routine Btn_Transfer_();
    void UpdateTransferBox();
    void UpdateTransferEquipSlot();

    // --- Fusion and extraction (ReinforceUnion.cpp).
    void Btn_UnionBox();
    void Btn_TryUnion();
    engine::Routine Btn_TryUnion_();
    void Btn_UnionSuccess();
    void Btn_UnionCancel();
    void UpdateUnionBox();
    void UpdateUnionItemSlot();
    void UpdateUnionStat();
    void UpdateUnionItemSlotListBox();
    void Btn_ExtractBox();
    void Btn_TryExtract();
    void UpdateExtractBox();

    // A transfer or a fusion is playing: its overlay keeps every other control off.
    bool IsAnimating() const;
    // Any routine of the workshop runs: the target, the tab and the chosen items stay as they are.
    bool IsBusy() const;

    EnumItem curItem = EnumItem::WEAPON;
    int32_t curIndex = 0;
    bool hasTarget = false;  // a target was chosen since the workshop opened
    engine::ui::Toggle* randUpToggle = nullptr;
    engine::ui::Toggle* guardToggle = nullptr;
    engine::ui::Toggle* continuToggle = nullptr;
    bool isEndEffect = false;
    bool isSelectTransfer = false;
    int32_t transferItemIndex = 0;
    int32_t unionIndex = 0;
    bool isSelectUnion = false;
    std::array<std::string, kOptions> unionStat;
    std::string extract_curStatName;
    int32_t extract_curStatCount = 0;
    int32_t extract_jewelIndex = 0;
    int32_t extract_jewelLevel = 0;

    std::vector<ItemSlot*> itemSlotList;
    std::vector<ItemSlot*> transferItemSlotList;
    std::vector<ItemSlot*> unionItemSlotList;

    engine::Node* itemBox = nullptr;
    ItemInfoBox* curItemInfoBox = nullptr;
    std::array<engine::ui::Image*, 2> categoryImg{};
    std::array<engine::ui::Text*, 2> categoryTxt{};
    engine::Node* opBtnBox = nullptr;
    engine::Node* reinforceBox = nullptr;
    engine::Node* transferBox = nullptr;
    engine::Node* unionBox = nullptr;
    engine::Node* extractBox = nullptr;

    engine::ui::Text* randTxt = nullptr;
    engine::ui::Text* preReinforceTxt = nullptr;
    engine::ui::Text* preStatTxt = nullptr;
    engine::ui::Text* preUnionStatTxt = nullptr;
    engine::ui::Text* nexReinforceTxt = nullptr;
    engine::ui::Text* nexStatTxt = nullptr;
    engine::ui::Text* nexUnionStatTxt = nullptr;
    engine::ui::Text* goldTxt = nullptr;
    engine::Node* redStoneCountTxtBox = nullptr;
    engine::ui::Text* redStoneCountTxt = nullptr;
    engine::Node* randUpCountTxtBox = nullptr;
    engine::ui::Text* randUpCountTxt = nullptr;
    engine::Node* guardCountTxtBox = nullptr;
    engine::ui::Text* guardCountTxt = nullptr;
    engine::ui::Button* reinforceBtn = nullptr;
    engine::ui::Button* reinforceCancelBtn = nullptr;

    engine::Node* reinforceEffectBox = nullptr;
    engine::Node* successEffect = nullptr;
    engine::Node* failedEffect = nullptr;
    engine::ui::Image* effectSlotImg = nullptr;
    engine::ui::Image* effectItemImg = nullptr;
    engine::ui::Text* successReinforceTxt = nullptr;

    ItemSlot* transfer_CurItemSlot = nullptr;
    ItemSlot* transfer_SelectItemslot = nullptr;
    engine::ui::Text* transferPriceTxt = nullptr;
    engine::Node* transferEffect = nullptr;
    engine::Node* transferEffectListBox = nullptr;

    ItemSlot* union_curItemSlot = nullptr;
    ItemSlot* union_nexItemSlot = nullptr;
    engine::Node* union_statBox1 = nullptr;
    engine::Node* union_statBox2 = nullptr;
    std::array<engine::ui::Text*, kOptions> union_statList1{};
    std::array<engine::ui::Text*, kOptions> union_statList2{};
    engine::ui::Text* union_successTxt = nullptr;
    engine::Node* unionParticle = nullptr;
    engine::Node* unionEffectScreen = nullptr;
    engine::Node* unionBtn = nullptr;
    engine::Node* unionSuccessBox = nullptr;

    ItemSlot* extract_curItemSlot = nullptr;
    std::array<engine::ui::Text*, kOptions> extract_statList{};
    engine::ui::Image* extract_jewelImg = nullptr;
    engine::ui::Text* extract_jewelLevelTxt = nullptr;
    engine::ui::Text* extract_jewelStatTxt = nullptr;

  private:
    // Layout (ReinforceLayout.cpp).
    void MakeLayout();
    void MakeMain(engine::Node& window);
    void MakeReinforceBox();
    void MakeEffectBox();
    void MakeTransferBox();
    void MakeUnionBox();
    void MakeExtractBox();
    std::vector<ItemSlot*> MakeSlotList(engine::Node& parent, const char* name, engine::RectF rect);

    // Leaves the fusion result: the rolled options forgotten, the lists and the box shown anew.
    void CloseUnionResult();

    // The target and the other items, decoded from the open tab's list.
    std::vector<std::string>& List();
    void SaveList();
    void PushList();
    bool IsValid(int32_t index) const;
    struct Item {
        int32_t grade, level, reinforce, union_;
        bool isWear, isLock;
        std::vector<std::string> stat;
    };
    Item ItemAt(int32_t index);
    void SetReinforceAt(int32_t index, int32_t reinforce);
    void FillSlot(ItemSlot& slot, int32_t index, bool isTouch);
    float PerDamage(int32_t index, int32_t reinforce);
    float PerUnionDamage(int32_t index, int32_t reinforce);
    std::string OptionLine(const std::string& key, int32_t grade, int32_t level);
    void SelectTarget(ItemSlot& slot);
    void ShowOnly(engine::Node* box);

    void StopContinuous();
    void HoldOverlay(float colorA);
    void ReleaseOverlay();
    void SetColumnColor(std::array<engine::ui::Text*, kOptions>& column, engine::Color color);

    engine::RoutineHandle tryReinforce_;
    engine::RoutineHandle transfer_;
    engine::RoutineHandle tryUnion_;
    bool overlayHeld_ = false;
};

}  // namespace game
