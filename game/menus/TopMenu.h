#pragma once
// The play screen's top menu: the pickup notices, the stage caption, the death-penalty notice
// and the boss health bar. Its widgets are made once when it is created (TopMenuLayout.cpp);
// each group of operations lives in its own TopMenu*.cpp.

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
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class GettingSlot;

class TopMenu : public engine::Component, public engine::Singleton<TopMenu> {
  public:
    static constexpr int32_t kGettingSlotCount = 15;

    void Awake() override;

    // --- Notices (TopMenuNotices.cpp). Each takes the first hidden line, which goes last in the
    // column; with all 15 in use the notice is dropped.
    // "[무기] name", "[재료] name +3" ... in the colour of the grade.
    void AddGettingSlot(int32_t grade, EnumItem item, const std::string& name, int32_t count);
    // A free text, yellow or white.
    void AddGettingMessage(const std::string& message, bool isYellow);

    // --- Stage caption, penalty notice and boss bar (TopMenu.cpp).
    void UpdateStageBox();
    void UpdatePenaltyBox(bool isCooking, int64_t price);
    void UpdateHealthBar(float value);  // fill 0..1
    void UpdateHealthStack(int64_t value);

    // --- Notices.
    std::vector<GettingSlot*> gettingSlotList;
    engine::Node* EmptyGettingSlotBox = nullptr;  // parks the hidden lines
    engine::Node* GettingSlotContents = nullptr;  // the visible column, oldest first

    // --- Caption, penalty notice, boss bar.
    engine::Node* stageBox = nullptr;
    engine::Node* lobbyBox = nullptr;
    engine::ui::Text* stageRoomTxt = nullptr;
    engine::Node* penaltyBox = nullptr;
    engine::Node* penaltyscaleBox = nullptr;
    engine::ui::Text* penaltyNoticeTxt = nullptr;
    engine::ui::Text* penaltyGoldTxt = nullptr;
    engine::Node* healthBarBox = nullptr;
    engine::ui::Image* fillHealthImg = nullptr;
    engine::ui::Text* healthStackTxt = nullptr;

  private:
    void BuildLayout();
    GettingSlot* TakeGettingSlot();
};

}  // namespace game
