#pragma once
// The book menu: the box book (48 floor-and-level entries claimed for book levels and gold
// bars), the weapon book (fused weapons given up for lasting critical bonuses) and the jewel
// book (the jewels held by level, combined three into one).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BookSlot;
class ItemSlot;
class JewelCountTxt;
class JewelSlot;
class WeaponBookSlot;

class Book : public engine::Component, public engine::Singleton<Book> {
  public:
    static constexpr int32_t kTabs = 3;
    static constexpr int32_t kSelectItemSlots = 10;
    static constexpr int32_t kBookReward = 5;  // gold bars per claimed level

    void Awake() override;

    // The counter that claims the next level from `bookLevel`.
    static int32_t GetBookMaxCount(int32_t bookLevel);
    static int32_t GetBookReward(int32_t bookLevel);
    static std::string GetWeaponBookStatName(int32_t weaponIndex);
    static float GetWeaponBookStatValue(int32_t weaponIndex);

    void Btn_BoxBookBox();
    void Btn_WeaponBookBox();
    void Btn_JewelBox();
    void Btn_Cancel();
    void Btn_SelectWeaponItem();
    void Btn_SelectWeaponItem_();
    void Btn_CancelSelectBox();
    void Btn_JewelCombine();
    engine::Routine Btn_JewelCombine_();
    void Btn_CancelJewelInfoBox();

    void UpdateBookBox();
    void UpdateWeaponBookBox();
    void UpdateSelectBox();
    void UpdateJewelBox();
    void UpdateJewelInfoBox();

    // The counts of jewel kind `jewelIndex` by level (index 0 = level 1), always maxJewelLevel
    // long: a damaged stored string reads as its nearest whole list.
    std::vector<int32_t> JewelCounts(int32_t jewelIndex) const;
    // The highest level held of the kind, 0 when none.
    int32_t JewelLastLevel(int32_t jewelIndex) const;
    // One row's stat text: the kind's stat for `level`.
    std::string JewelStatText(int32_t jewelIndex, int32_t level) const;
    // A tap on a weapon of the registration list.
    void SelectItem(int32_t weaponListIndex, int32_t slotIndex);

    engine::Color blackColor{0, 0, 0, 0.35f};
    bool isSelectItem = false;
    int32_t curWeaponIndex = 0;
    int32_t curSelectItemListIndex = 0;
    int32_t curJewelIndex = 0;
    std::vector<BookSlot*> bookSlotList;
    std::vector<WeaponBookSlot*> weaponBookSlotList;
    std::vector<JewelSlot*> jewelSlotList;
    std::vector<ItemSlot*> selectItemSlotList;
    std::vector<JewelCountTxt*> jewelInfo_slotList;

    engine::Node* box1 = nullptr;
    engine::Node* box2 = nullptr;
    std::array<engine::ui::Image*, kTabs> bookMenuBtnImg{};
    engine::ui::Text* addGoldTxt = nullptr;
    engine::Node* selectItemSlotBox = nullptr;
    engine::ui::Text* selectAddStatStr = nullptr;
    engine::ui::Button* SelectRegistBtn = nullptr;
    engine::Node* jewelInfoBox = nullptr;
    engine::ui::Image* jewelInfo_img = nullptr;
    engine::ui::Text* jewelInfo_stat = nullptr;
    engine::ui::ScrollView* jewelInfo_scrollRect = nullptr;
    engine::Node* bookContents = nullptr;        // box and weapon book entries
    engine::Node* jewelContents = nullptr;       // the jewel kinds
    engine::Node* selectItemContents = nullptr;  // the registration list
    engine::Node* jewelCountContents = nullptr;  // the info box's rows

  private:
    void BuildLayout();  // BookLayout.cpp
    void BuildSelectBox(engine::Node& root);
    void BuildJewelInfoBox(engine::Node& root);
    void MakeSlotLists();
    void MakeSelectItemSlots();  // BookRegistration.cpp
    void SelectTab(int32_t tab);
    void ShowJewelRow(int32_t row, int32_t count);
};

}  // namespace game
