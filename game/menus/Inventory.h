#pragma once
// The bag: weapons, necklaces and materials in three tabs. Equipment is worn, locked, sorted
// and sold here (one item, or everything up to a grade), the auto sale of dropped weapons is
// set, and materials are used (InventoryEtc.cpp). The menu keeps no copy of the items: every
// operation decodes the entry it needs from the record, writes the new code back at the same
// position and saves that list.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "game/core/EnumItem.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemInfoBox;
class ItemSlot;
struct PlayerDT;

class Inventory : public engine::Component, public engine::Singleton<Inventory> {
  public:
    static constexpr int32_t kGrades = 6;
    static constexpr size_t kWaffleLines = 7;

    void Awake() override;
    void OnDisable() override;

    // --- The menu (Inventory.cpp).
    void Btn_WeaponCategory();
    void Btn_NecklaceCategory();
    void Btn_EtcCategory();
    void Btn_Sort();
    void Btn_WearEquip();
    void Btn_LockEquip();
    // grade 0: the selected item; 1 ... 6: everything sellable up to that grade.
    void Btn_SellBox(int32_t grade);
    // The sell box after the reinforced-entry confirmation.
    void Btn_SellBox_();
    void Btn_Sell();
    void Btn_AllSellBox();
    void Btn_AutoSellBox();
    void UpdateAutoSellBox();
    void Btn_CancelAutoSellBox();

    // Rebuilds the whole view from the record; the switch runs it when the menu opens.
    void Init();
    void EnableWidget();
    void UpdateWeaponSlotList();
    void UpdateNecklaceSlotList();
    void UdpateEtcSlotList();
    void EnableSellBox(bool isEnable);
    void UpdateSellBox(bool isOne, int32_t grade);

    // --- Material use (InventoryEtc.cpp).
    void Btn_UseEtc();
    void UseEtc5();
    void UseEtc8();
    void UseEtc10();
    void UseEtc11();
    void UseEtc12();
    void UseEtc13();
    void UseEtc14();
    void UseEtc15();
    void UseEtc16();
    void UseEtc16_();
    void UseEtc17();
    void UseEtc19();
    void UseEtc20();
    void UseEtc21();
    // The refresh after a use.
    void SortBox(const std::string& etcName);

    EnumItem curItem = EnumItem::WEAPON;
    int32_t curIndex = 0;
    bool isSellOne = false;
    int32_t curSellGrade = 0;
    std::vector<ItemSlot*> itemSlotList;
    std::array<std::string, kWaffleLines> waffleMsg;

    engine::Node* weaponTopBox = nullptr;
    ItemInfoBox* wearItemInfoBox = nullptr;
    ItemInfoBox* curItemInfoBox = nullptr;
    std::array<engine::ui::Image*, 3> categoryImg{};
    std::array<engine::ui::Text*, 3> categoryTxt{};
    engine::Node* weaponBtnBox = nullptr;
    engine::Node* etcBtnBox = nullptr;
    engine::ui::Text* weaponCountTxt = nullptr;
    engine::ui::Text* maxInvenCountTxt = nullptr;
    engine::Node* sellBox = nullptr;
    engine::Node* noticeBox = nullptr;
    std::array<engine::Node*, kGrades> sellGradeBox{};
    std::array<engine::ui::Text*, kGrades> sellGradeCountTxt{};
    engine::ui::Text* sellGoldTxt = nullptr;
    engine::Node* sellRedStoneBox = nullptr;
    engine::ui::Text* sellRedStoneTxt = nullptr;
    engine::Node* allSellBtnBox = nullptr;
    engine::Node* otherSellBtn = nullptr;
    engine::Node* autoSellBtn = nullptr;
    engine::Node* sortBtn = nullptr;
    engine::Node* autoSellBox = nullptr;
    engine::ui::Slider* autoSellSlider = nullptr;
    engine::ui::Text* autoSellNoticeTxt = nullptr;

  private:
    void MakeLayout();
    void MakeTabs(engine::Node& window);
    void MakeButtons(engine::Node& window);
    void MakeSlotList(engine::Node& window);
    void MakeSellBox();
    void MakeAutoSellBox();
    void GrowSlots(size_t count);
    // Shows one cell per code of `list`, decoded by `decode`, and hides the cells past it.
    template <class Decode>
    void FillSlotList(const std::vector<std::string>& list, Decode decode);
    void ShowEquipCount(size_t count);
    void SelectSlot(ItemSlot& slot);
    void HideSelection();
    void FillSlots();
    void ShowWornBox();
    // The open equipment tab's list and its saver.
    std::vector<std::string>& EquipList();
    void SaveEquipList();
    bool IsSellable(const std::string& code);
    bool IsSelectionValid() const;

    // Material use: the checks and confirmations, the one-piece payment every use starts with,
    // and the effects shared by several materials.
    void AskUse(const std::string& text, void (Inventory::*use)());
    bool TakeOnePiece(const std::string& engName, bool checkNetwork);
    void UseHammer(const std::string& engName, float chance, int32_t limit);
    void UseAxe(const std::string& engName, float chance, int32_t limit);
    void UseCandy(const std::string& engName, bool allOptions);
    bool CheckWornWeapon(int32_t limit, const std::string& tool);
    bool CheckWornNecklace(int32_t limit, const std::string& tool);
    void WinWaffleGold();
    void WinWaffleCoin();
    void WinWaffleEtc(const std::string& engName);
    void WinWaffleWeapon();

    bool wafflePending_ = false;  // a waffle is eaten and its prize not drawn yet
    engine::Node* slotContent_ = nullptr;
};

}  // namespace game
