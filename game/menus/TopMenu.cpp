#include "game/menus/TopMenu.h"

#include "game/core/GameManager.h"

namespace game {

namespace {

const char* KindName(EnumItem item) {
    switch (item) {
        case EnumItem::WEAPON:
            return "무기";
        case EnumItem::NECKLACE:
            return "목걸이";
        case EnumItem::ETC:
            return "재료";
        case EnumItem::TREASURE:
            return "보물";
    }
    return "";
}

}  // namespace

void TopMenu::AddGettingSlot(int32_t grade, EnumItem item, const std::string& name, int32_t count) {
    std::string text = std::string("[") + KindName(item) + "] " + name;
    if (count > 1) text += " +" + std::to_string(count);
    std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};
    if (GameManager::instance) color = GameManager::instance->GetGradeColor(grade, 1.0f);
    gettingLines.push_back({text, color, item == EnumItem::TREASURE});
}

void TopMenu::AddGettingMessage(const std::string& message, bool isYellow) {
    const std::array<float, 4> color = isYellow ? std::array<float, 4>{1.0f, 1.0f, 0.0f, 1.0f}
                                                : std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f};
    gettingLines.push_back({message, color, false});
}

}  // namespace game
